#include "framework/io/sound_player.h"

#include <gmock/gmock.h>

#include "framework/base/bytes.h"
#include "framework/io/config.h"
#include "framework/io/sound_ogg.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "tests/support/framework/config_scope.h"
#include "tests/support/framework/scratch_folders.h"
#include "tests/support/platform/value_scope.h"

namespace framework {
namespace {

class Sounds : public testing::Test {
protected:
    const ConfigScope config_;
    // The player outlives the test; its switches start where a fresh one's do.
    const test::ValueScope<Array<int, 2>> volumes_{SoundPlayer::GetInstance().volume_,
                                                   Array<int, 2>{127, 127}};
    const test::ValueScope<Array<bool, 2>> mutes_{SoundPlayer::GetInstance().mute_, Array<bool, 2>{}};
    Sounds() {
        platform::Clock::UseVirtual(1);
        Config::EDITOR = false;
    }

    /// Plays a new sound of one second.
    SoundBase& Play(int type, int loop = SoundBase::LOOP_NONE) {
        sounds.Add(
            std::make_shared<SoundOGG>(std::make_shared<platform::AudioClip>(Bytes(), 1000), type, loop));
        player.Play(*sounds.LastElement());
        return *sounds.LastElement();
    }

    /// One character per sound so far: '*' playing, '-' not.
    std::string States() const {
        std::string states;
        for (const auto& sound : sounds) states += sound->GetState() == SoundBase::PLAYING ? '*' : '-';
        return states;
    }

    float VolumeOf(const SoundBase& sound) { return Require(player.GetAudioSource(sound)).GetVolume(); }

    SoundPlayer& player = SoundPlayer::GetInstance();
    Vector<std::shared_ptr<SoundOGG>> sounds;
};

TEST_F(Sounds, AnEffectRestartsWhilePlayingAndIsPausedOnceOver) {
    SoundBase& effect = Play(SoundBase::TYPE_EFFECT);
    Play(SoundBase::TYPE_MUSIC, SoundBase::LOOP_ENDLESS);
    platform::Clock::Advance(600);
    player.Play(effect);
    platform::Clock::Advance(600);
    EXPECT_EQ(States(), "**");
    platform::Clock::Advance(600);
    EXPECT_EQ(effect.GetState(), SoundBase::PAUSED);
    EXPECT_EQ(States(), "-*");
}

TEST_F(Sounds, TheLeastImportantSoundGivesUpItsChannel) {
    for (const int type : {SoundBase::TYPE_MUSIC, SoundBase::TYPE_EFFECT, SoundBase::TYPE_MUSIC,
                           SoundBase::TYPE_MUSIC, SoundBase::TYPE_EFFECT}) {
        Play(type);
    }
    EXPECT_EQ(States(), "*-***");
    Play(SoundBase::TYPE_MUSIC);
    Play(SoundBase::TYPE_EFFECT);
    EXPECT_EQ(States(), "*-**-*-");
    Play(SoundBase::TYPE_MUSIC, SoundBase::LOOP_ENDLESS);
    EXPECT_EQ(States(), "--**-*-*");
}

TEST_F(Sounds, OnlyLoopsFollowVolumeAndMute) {
    player.SetMute(SoundBase::TYPE_MUSIC, true);
    player.SetMute(SoundBase::TYPE_EFFECT, true);
    const SoundBase& loop = Play(SoundBase::TYPE_MUSIC, SoundBase::LOOP_ENDLESS);
    const SoundBase& jingle = Play(SoundBase::TYPE_MUSIC);
    Play(SoundBase::TYPE_EFFECT);
    EXPECT_EQ(States(), "**-");
    EXPECT_EQ(VolumeOf(loop), 0);

    player.SetMute(SoundBase::TYPE_MUSIC, false);
    player.SetVolume(SoundBase::TYPE_MUSIC, 51);
    EXPECT_FLOAT_EQ(VolumeOf(loop), 0.2f);
    EXPECT_EQ(VolumeOf(jingle), 0);
}

TEST_F(Sounds, OneThatCannotBeDecodedIsNamedAndStaysSilent) {
    const ScratchFolders folders;
    folders.AddAsset("empty.ogg", {});
    folders.AddAsset("noise.ogg", Bytes(300, 0x5a));
    for (const char* name : {"nowhere.ogg", "empty.ogg", "noise.ogg"}) {
        platform::ClearFaults();
        const auto sound = SoundOGG::Load(std::string("Data/") + name);
        player.Play(*sound);
        EXPECT_EQ(sound->GetState(), SoundBase::NO_DATA) << name;
        EXPECT_FALSE(player.GetAudioSource(*sound)) << name;
        ASSERT_EQ(platform::ReportedFaults().size(), 1u) << name;
        EXPECT_THAT(platform::ReportedFaults()[0], testing::HasSubstr(name));
    }
}

}  // namespace
}  // namespace framework
