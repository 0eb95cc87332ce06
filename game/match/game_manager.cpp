// The match's life cycle, its balls and its sides.
#include "game/match/game_manager.h"

namespace game {

GameManager& GameManager::GetInstance() {
    if (!instance) {
        // Init makes a ball, which asks for the manager, so the pointer is published first.
        instance = new GameManager;
        instance->Init();
    }
    return *instance;
}

}  // namespace game
