// `new-game`: from start-up through the title and the set-up window to the school map. Online, the friends'
// service may ask for a nickname on the way; the player can give one later, so the prompt is put aside.
#include "framework/app/application.h"
#include "framework/app/form_manager_base.h"
#include "game/shell/app_data.h"
#include "game/subwindow/core/sub_form.h"
#include "online/social/friend_form.h"
#include "tools/drive/commands.h"

namespace drive {
namespace {

using game::AppData;
using game::SubForm;

using Forms = framework::Vector<std::shared_ptr<framework::FormBase>>;

Forms OpenForms() {
    const auto* manager = framework::Require(framework::IApplication::GetCurrentApp()).GetFormManager();
    return manager ? Forms::From(manager->formStack_) : Forms();
}

/// The label to tap in that window; empty when there is only waiting to do.
std::string WayForward(const SubForm& window) {
    switch (window.type_) {
        case SubForm::TYPE_SAVE_MENU: return SubForm::MENU_STR[SubForm::MENU_NEWGAME];
        case SubForm::TYPE_DIALOG: return window.selectButtons_[0];
        case SubForm::TYPE_NEWGAME_TOP:
            return window.value2_ == 0 ? SubForm::SELECT_STR_DATA[SubForm::SELECT_STRID_GAMESTART] : "";
        default: return "";
    }
}

bool AsksForNickname(const std::shared_ptr<framework::FormBase>& top) {
    using online::social::FriendForm;
    const auto screen = std::dynamic_pointer_cast<FriendForm>(top);
    return screen && screen->Type() == FriendForm::TYPE_INPUT_NAME && !screen->IsWorking();
}

Task<> GoOn(Driver& driver, std::shared_ptr<framework::FormBase> top) {
    const auto window = std::dynamic_pointer_cast<SubForm>(top);
    const std::string label = window ? SubForm::LT(WayForward(*window)) : "";
    if (AsksForNickname(top)) {
        co_await driver.Key(platform::KeyCode::Escape);
    } else if (top && top->GetId() == AppData::FORMID_TITLE) {
        co_await driver.Key(platform::KeyCode::Return);
    } else if (!label.empty() && IsShown(label)) {
        co_await driver.TapText(label);
    } else {
        co_await driver.Wait(1);
    }
}

}  // namespace

Task<> NewGame(Call& call) {
    Driver& driver = call.driver;
    const int64_t deadline = driver.GetFrames() + Driver::WAIT_LIMIT_FRAMES;
    while (driver.GetFrames() < deadline && !driver.HasEnded()) {
        const Forms forms = OpenForms();
        if (!forms.IsEmpty() && forms[0]->GetId() == AppData::FORMID_RODOVOVI) co_return;
        // Named, because GCC 12 destroys a conditional temporary twice inside a co_await.
        const auto top = forms.IsEmpty() ? nullptr : forms.LastElement();
        co_await GoOn(driver, top);
    }
    throw CommandError("the school map did not appear");
}

}  // namespace drive
