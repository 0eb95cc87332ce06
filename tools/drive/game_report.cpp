// What `look` tells of the game behind the picture.
#include <nlohmann/json.hpp>

#include "framework/app/application.h"
#include "framework/app/form_manager_base.h"
#include "game/shell/app_constants.h"
#include "game/subwindow/core/sub_form.h"
#include "tools/drive/commands.h"

namespace drive {
namespace {

/// Only sub-windows have a type.
constexpr int NO_TYPE = -1;

int TypeOf(const framework::FormBase& form) {
    return form.GetId() == game::AppConstants::FORMID_SUB ? static_cast<const game::SubForm&>(form).type_
                                                          : NO_TYPE;
}

Json Forms() {
    Json forms = Json::array();
    const auto* manager = framework::Require(framework::IApplication::GetCurrentApp()).GetFormManager();
    if (!manager) return forms;
    for (const auto& form : manager->formStack_)
        forms.push_back({{"id", form->GetId()}, {"type", TypeOf(*form)}});
    return forms;
}

}  // namespace

void ReportGame(Json& reply) {
    reply["forms"] = Forms();
}

}  // namespace drive
