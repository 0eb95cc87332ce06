#include "framework/io/resource_manager.h"
#include "framework/io/sound_base.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

struct CountedSound : SoundBase {
    CountedSound() : SoundBase(nullptr, TYPE_MUSIC, LOOP_NONE) {}
    void Play(int, bool) override { ++starts, playing = true; }
    void SetVolume(int, bool) override {}
    void Stop() override { playing = false; }
    int GetState() const override { return playing ? PLAYING : PAUSED; }
    std::string ToString() const override { return "counted"; }

    int starts = 0;
    bool playing = false;
};

class SoundCues : public GameTest {
protected:
    SoundCues() {
        apdat.resSound_ = std::make_unique<ResourceManager>();
        for (int id = 0; id <= RESSOUND_SND_BGM_TITLE_USHIRO; ++id) {
            apdat.resSound_->sound.Add(std::make_shared<CountedSound>());
        }
    }
    CountedSound& Sound(int id) { return static_cast<CountedSound&>(*apdat.resSound_->sound[id]); }
};

TEST_F(SoundCues, OneTunePlaysAtATimeAndIsNeverRestarted) {
    apdat.PlaySe(RESSOUND_SND_SE_CHEER);
    for (const int tune : {RESSOUND_SND_BGM_SCHOOL, RESSOUND_SND_BGM_MATCH_PRE, RESSOUND_SND_BGM_MATCH_PRE}) {
        apdat.PlayBgm(tune);
    }
    EXPECT_FALSE(Sound(RESSOUND_SND_BGM_SCHOOL).playing);
    EXPECT_EQ(Sound(RESSOUND_SND_BGM_MATCH_PRE).starts, 1);
    EXPECT_TRUE(Sound(RESSOUND_SND_SE_CHEER).playing);
}

TEST_F(SoundCues, SomeDevicesGetNoSound) {
    apdat.platform_ = "ap-100";
    apdat.PlaySe(RESSOUND_SND_SE_CHEER);
    apdat.PlayBgm(RESSOUND_SND_BGM_SCHOOL);
    EXPECT_EQ(Sound(RESSOUND_SND_SE_CHEER).starts + Sound(RESSOUND_SND_BGM_SCHOOL).starts, 0);
}

}  // namespace
}  // namespace game
