// A sound that only counts how often it is started, so that tests can tell which cues the game gave.
#pragma once

#include <memory>

#include "framework/io/resource_manager.h"
#include "framework/io/sound_base.h"
#include "game/forward.h"
#include "resources/sound.h"

namespace game {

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

/// A sound pack of counted sounds, one for every sound of the game.
inline std::unique_ptr<ResourceManager> CountedSounds() {
    auto sounds = std::make_unique<ResourceManager>();
    for (int id = 0; id <= RESSOUND_SND_BGM_TITLE_USHIRO; ++id)
        sounds->sound.Add(std::make_shared<CountedSound>());
    return sounds;
}

inline CountedSound& Counted(const ResourceManager& sounds, int id) {
    return static_cast<CountedSound&>(*sounds.sound[id]);
}

}  // namespace game
