// What `look` tells of the game behind the picture.
#include <nlohmann/json.hpp>

#include "framework/app/application.h"
#include "framework/app/form_manager_base.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/school/school_manager.h"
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

/// The last game stays in memory behind the title screen, where it is not being played.
bool IsInGame(const Json& forms) {
    return std::any_of(forms.begin(), forms.end(), [](const Json& form) {
        return form["id"] == game::AppData::FORMID_RODOVOVI ||
               form["id"] == game::AppData::FORMID_RODOVOVI_MATCH;
    });
}

void ReportClub(Json& reply) {
    using game::AppData;
    using game::UserData;
    const framework::Property& save = AppData::GetInstance().Save();
    const UserData& club = UserData::GetInstance();
    reply["year"] = save.ints[AppData::SAVEI_YEAR] + 1;
    reply["month"] = save.ints[AppData::SAVEI_MONTH] + 1;
    reply["money"] = save.lngs[AppData::SAVEL_MONEY];
    reply["members"] = club.playerDataList_.Size();
    reply["facilities"] = game::SchoolManager::GetInstance().tenantList_.Size();
    reply["matches"] =
        club.paramI_[UserData::PARAMI_TEAM_WINNUM] + club.paramI_[UserData::PARAMI_TEAM_LOSENUM];
    reply["wins"] = club.paramI_[UserData::PARAMI_TEAM_WINNUM];
}

}  // namespace

void ReportGame(Json& reply) {
    reply["forms"] = Forms();
    if (IsInGame(reply["forms"])) ReportClub(reply);
}

}  // namespace drive
