// How the game reaches the support screen: a long hold over the title, which the game view detects.
#include <memory>

#include "game/shell/app_data.h"
#include "online/layer.h"
#include "online/social/sp_form.h"

namespace online {

void Layer::PushSaveTransferForm() {
    game::AppData::GetInstance().Push(std::make_shared<social::SpForm>());
}

}  // namespace online
