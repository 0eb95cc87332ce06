// Sounds read from the Ogg Vorbis files of the game's assets.
#pragma once

#include "framework/io/sound_base.h"

namespace framework {

/// A sound read from an Ogg Vorbis asset. Any thread may call; errors in playback are only logged.
class SoundOGG final : public SoundBase {
public:
    /// An effect that plays once. A missing file is reported as a fault and gives a sound without data.
    static std::shared_ptr<SoundOGG> Load(const std::string& file);
    using SoundBase::SoundBase;
    ~SoundOGG() override;

    /// A sound that is still playing starts over on its channel.
    void Play(int volume, bool mute) override;
    void SetVolume(int volume, bool mute) override;
    void Stop() override;
    void Dispose() override;
    int GetState() const override;
    std::string ToString() const override;

private:
    void Start(int volume, bool mute);
};

}  // namespace framework
