#include "game/match/digest_msg_manager.h"

namespace game {

DigestMsgManager& DigestMsgManager::GetInstance() {
    if (!instance) {
        instance = new DigestMsgManager;
        instance->Init();
    }
    return *instance;
}

}  // namespace game
