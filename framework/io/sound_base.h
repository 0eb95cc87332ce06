// A playable sound. SoundPlayer::Play starts one at the volume of its type.
#pragma once

#include <memory>
#include <string>

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace framework {

class SoundBase {
public:
    static constexpr int TYPE_MUSIC = 0;
    static constexpr int TYPE_EFFECT = 1;

    static constexpr int LOOP_ENDLESS = -1;
    static constexpr int LOOP_NONE = 0;

    static constexpr int MIN_PRIORITY = 0;
    static constexpr int NORM_PRIORITY = 1;
    static constexpr int MAX_PRIORITY = 2;

    // States. A sound that is not playing, for whatever reason, is PAUSED.
    static constexpr int NO_DATA = 0;
    static constexpr int READY = 1;
    static constexpr int PLAYING = 2;
    static constexpr int PAUSED = 3;

    SoundBase(std::shared_ptr<platform::AudioClip> data, int type, int loop);
    SoundBase(const SoundBase&) = delete;
    SoundBase& operator=(const SoundBase&) = delete;
    virtual ~SoundBase() = default;

    /// Volumes run from 0 to 255.
    virtual void Play(int volume, bool mute) = 0;
    virtual void SetVolume(int volume, bool mute) = 0;
    virtual void Stop() = 0;
    virtual void Dispose();
    virtual int GetState() const = 0;
    virtual std::string ToString() const = 0;

    void SetSoundType(int type) { type_ = type; }
    void SetLoop(int loop);

    std::shared_ptr<platform::AudioClip> data_;
    int type_;
    int loop_;
    int priority_ = NORM_PRIORITY;
    std::string name_;

protected:
    /// The channel that holds this sound, or null.
    platform::AudioSource* GetTrack() const;
};

}  // namespace framework
