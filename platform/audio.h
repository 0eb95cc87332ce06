#pragma once

// Ogg Vorbis clips and the channels that play them. Whether a channel plays follows the clip's length on
// Clock, so it is the same with and without a sound device. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

class AudioClip {
public:
    /// The asset `name`, with or without its extension; null when it is missing or not Ogg Vorbis.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
    /// Null when the bytes are not Ogg Vorbis.
    static std::shared_ptr<AudioClip> FromOgg(std::vector<uint8_t> bytes);

    AudioClip(std::vector<uint8_t> bytes, int64_t lengthMillis);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    int64_t GetLengthMillis() const { return lengthMillis_; }

private:
    friend class AudioSource;
    /// Decodes on first use; null without a sound device.
    Mix_Chunk* GetSamples();
    void FreeSamples();

    std::vector<uint8_t> bytes_;
    int64_t lengthMillis_;
    Mix_Chunk* samples_ = nullptr;
    bool undecodable_ = false;
    std::string name_ = "from memory";
};

/// One channel.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Stops what was playing. Null clears the clip.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& GetClip() const { return clip_; }

    /// From the beginning; nothing without a clip.
    void Play();
    void Stop();
    /// Back to the beginning, if it is playing.
    void Rewind();
    bool IsPlaying() const;

    /// Switched off while playing, the current round still ends.
    void SetLoop(bool loop);
    bool IsLooping() const { return loop_; }
    /// 0 to 1.
    void SetVolume(float volume);
    float GetVolume() const { return volume_; }

private:
    friend class AudioDevice;
    int64_t GetElapsedMillis() const;
    bool IsAudible() const;
    void StartChannel();
    /// The mixer cannot change the looping of a playing channel, so a switch takes effect when the round
    /// ends.
    void FollowLoopSwitch();

    std::shared_ptr<AudioClip> clip_;
    int channel_;
    int64_t startMillis_ = 0;
    float volume_ = 1.0f;
    bool started_ = false;
    bool loop_ = false;
    bool channelLoops_ = false;
};

/// For the engine.
class AudioDevice {
public:
    /// False when there is no sound device; the game then runs silently.
    static bool Open();
    static void Close();
    /// Once per frame.
    static void Update();
};

}  // namespace platform
