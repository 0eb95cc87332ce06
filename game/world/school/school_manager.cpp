#include "game/world/school/school_manager.h"

namespace game {

SchoolManager& SchoolManager::GetInstance() {
    if (!instance) {
        instance = new SchoolManager;
        instance->Init();
    }
    return *instance;
}

}  // namespace game
