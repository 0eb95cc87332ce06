// The four playback channels, and a volume and a mute switch for music and for effects.
#pragma once

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "framework/io/sound_base.h"
#include "platform/audio.h"

namespace framework {

class SoundPlayer {
public:
    static constexpr int PORT_COUNT = 4;
    static constexpr int NO_PORT = -1;
    static constexpr int MAX_VOLUME = 255;

    static SoundPlayer& GetInstance();

    void Play(SoundBase& s);
    /// `type` is SoundBase::TYPE_MUSIC or TYPE_EFFECT. Of the sounds now playing, only loops follow.
    void SetVolume(int type, int volume);
    void SetMute(int type, bool mute);
    void ReflectVolumeAndMute();
    /// These only note that the application is hidden; playback goes on.
    void Suspend() { suspend2_ = true; }
    void Resume() { suspend2_ = false; }

    // For the sounds
    /// A free channel, else the one whose sound matters least, up to `priority`; else NO_PORT.
    int GetPort(int priority);
    void SetPort(int port, SoundBase& sound);
    void RemovePort(int port);
    void RemovePort(const SoundBase& sound);
    platform::AudioSource* GetAudioSource(const SoundBase& sound);
    void AddPlayingList(SoundBase& sound);
    void RemovePlayingList(SoundBase& sound);

    Array<int, 2> volume_ = {127, 127};
    Array<bool, 2> mute_ = {false, false};
    bool suspend2_ = false;

private:
    struct Port {
        platform::AudioSource component;
        SoundBase* sound = nullptr;
    };

    SoundPlayer() = default;
    int GetOutputVolume(int type) const { return volume_[type] * masterVolume_[type]; }
    void UpdateLoopingSounds(int type);

    static inline SoundPlayer* instance_ = nullptr;

    Array<int, 2> masterVolume_ = {1, 1};
    /// The looping sounds that were started and not stopped.
    Vector<SoundBase*> playingList_;
    Array<Port, PORT_COUNT> port_;
};

}  // namespace framework
