// `open NAME`: windows that no menu leads to, or that the game shows only at some moment of the year.
#include <string_view>

#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/subwindow/core/sub_form.h"
#include "tools/drive/commands.h"

namespace drive {
namespace {

using game::SubForm;

constexpr int OPENING_FRAMES = 3;

constexpr struct {
    std::string_view name;
    int type;
} WINDOWS[] = {
    {"batting-ranking", SubForm::TYPE_SEMESTER_REPORT_BATTINGRATE_ORDER},
    {"captain-choice", SubForm::TYPE_PLAYER_INFOALL_CAPTAIN},
    {"clear-points", SubForm::TYPE_CLEARPOINT},
    {"combination-list", SubForm::TYPE_TRAININGCOMBI_DICTIONARY_LIST},
    {"corner-list", SubForm::TYPE_SPECIALCONNER_DICTIONARY_LIST},
    {"exam-results", SubForm::TYPE_SEMESTER_REPORT_TESTRESULT_NEWVER},
    {"manager-choice", SubForm::TYPE_PLAYER_INFO_MANAGER_SELECT},
    {"review", SubForm::TYPE_REVIEW},
    {"semester-report", SubForm::TYPE_SEMESTER_REPORT_NEWVER},
    {"stadium", SubForm::TYPE_TOMATCH_01_STUDIUM},
    {"tournament-announcement", SubForm::TYPE_TOURNAMENT_ANNOUNCE},
    {"year-schedule", SubForm::TYPE_YEAR_SCHEDULE},
};

}  // namespace

Task<> Open(Call& call) {
    std::string names;
    for (const auto& window : WINDOWS) {
        names += " " + std::string(window.name);
        if (window.name != call.argument) continue;
        const auto top = game::FormManager::GetInstance().GetTopForm();
        if (!top || top->GetId() != game::AppData::FORMID_RODOVOVI)
            throw CommandError("the school map must be on top");
        game::AppData::GetInstance().Push(std::make_shared<SubForm>(window.type));
        return call.driver.Wait(OPENING_FRAMES);
    }
    throw CommandError("NAME must be one of" + names);
}

}  // namespace drive
