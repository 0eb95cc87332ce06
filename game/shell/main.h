// The game's application object: builds the game, steps it at 20 frames a second and draws it.
#pragma once

#include "framework/app/application.h"
#include "game/forward.h"

namespace game {

class Main : public IApplication {
public:
    Main();
    /// Null unless the current application is the game.
    static Main* GetInstance();
    /// Keeps the music silent until `wait` frames after `sound` has stopped; null brings it back.
    static void SetJingle(SoundBase* sound, int wait);

    void CreateConfig() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDraw() override;
    void OnSuspend() override;
    void OnDestroy() override;
    FormManagerBase* GetFormManager() override;

    static inline SoundBase* jingle_ = nullptr;
    static inline int jingleWait_ = 0;
};

}  // namespace game
