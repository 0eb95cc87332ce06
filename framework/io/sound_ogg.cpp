/*
 * Loads a clip and plays it on a channel borrowed from SoundPlayer. Play runs Start on the UI
 * thread, which rewinds a sound that is still playing, or else stops it, claims a port and sets
 * the track up before starting it. Stop gives the port back and takes the sound off the playing
 * list.
 */
#include "framework/io/sound_ogg.h"

#include "framework/base/log.h"
#include "framework/graphics/ui_thread.h"
#include "framework/io/config.h"
#include "framework/io/sound_player.h"
#include "platform/fault.h"

namespace framework {
namespace {

/// Everything is this much quieter in the editor.
constexpr int EDITOR_DAMPING = 10;

/// Runs `work` on the UI thread; false, after logging, when it threw.
template <class Work>
bool TryOnUiThread(Work work) {
    try {
        OnUiThread(work);
        return true;
    } catch (const std::exception& error) {
        if (Config::PRINT) Log::Info(error);
        return false;
    }
}

}  // namespace

// The path is the name without its extension: "hit.ogg" loads "hit". A name without a dot stays
// whole, since substr then runs to the end.
std::shared_ptr<SoundOGG> SoundOGG::Load(const std::string& file) {
    // A sound that cannot be read or decoded is skipped: the game plays on without it.
    const std::string path = file.substr(0, file.rfind('.'));
    std::shared_ptr<platform::AudioClip> clip;
    try {
        clip = OnUiThread([&] { return platform::AudioClip::Load(path); });
        if (!clip)
            platform::ReportFault("the sound " + file + " is missing or is no Ogg Vorbis; it stays silent");
    } catch (const std::exception& error) {
        platform::ReportFault("cannot read the sound " + file + ": " + error.what() + "; it stays silent");
    }
    return std::make_shared<SoundOGG>(std::move(clip), TYPE_EFFECT, LOOP_NONE);
}

// SoundPlayer keeps bare pointers to sounds, so this one must leave its ports and list before it
// is gone.
SoundOGG::~SoundOGG() {
    Dispose();
}

void SoundOGG::Play(int volume, bool mute) {
    if (!TryOnUiThread([&] { Start(volume, mute); })) Stop();
}

void SoundOGG::Start(int volume, bool mute) {
    if (GetState() == PLAYING) {
        SetVolume(volume, mute);
        Require(GetTrack()).Rewind();
        return;
    }
    // Gives up a port still held from an earlier run, so that the sound cannot occupy two.
    Stop();
    // Muted music still starts, at level 0, so that a loop can be heard once the mute is lifted.
    if (!data_ || (type_ == TYPE_EFFECT && mute)) return;

    const bool loops = loop_ != LOOP_NONE;
    // Set before GetPort, which may take the channel of a sound of equal or lower priority.
    priority_ = loops ? MAX_PRIORITY : type_ == TYPE_MUSIC ? NORM_PRIORITY : MIN_PRIORITY;
    SoundPlayer& player = SoundPlayer::GetInstance();
    const int port = player.GetPort(priority_);
    if (port == SoundPlayer::NO_PORT) return;
    player.SetPort(port, *this);
    // The volume reaches the track through the port, so SetPort has to come first.
    SetVolume(volume, mute);
    platform::AudioSource& track = Require(GetTrack());
    track.SetLoop(loops);
    if (loops) player.AddPlayingList(*this);
    track.Play();
}

void SoundOGG::SetVolume(int volume, bool mute) {
    // The division drops the remainder: in the editor 127 becomes 12, which the track gets as 12 /
    // 255, about 0.047.
    const int level = mute ? 0 : Config::EDITOR ? volume / EDITOR_DAMPING : volume;
    const bool done = TryOnUiThread([&] {
        if (platform::AudioSource* track = GetTrack()) {
            track->SetVolume(static_cast<float>(level) / SoundPlayer::MAX_VOLUME);
        }
    });
    if (!done) Stop();
}

void SoundOGG::Stop() {
    TryOnUiThread([this] {
        // The track can only be found while the port is held, so it is stopped before RemovePort.
        if (platform::AudioSource* track = GetTrack()) track->Stop();
        SoundPlayer& player = SoundPlayer::GetInstance();
        player.RemovePort(*this);
        player.RemovePlayingList(*this);
    });
}

void SoundOGG::Dispose() {
    if (data_) Stop();
    SoundBase::Dispose();
}

int SoundOGG::GetState() const {
    if (!data_) return NO_DATA;
    return OnUiThread([this] {
        const platform::AudioSource* track = GetTrack();
        return track && track->IsPlaying() ? PLAYING : PAUSED;
    });
}

std::string SoundOGG::ToString() const {
    return "[" + name_ + "] SoundOGG";
}

}  // namespace framework
