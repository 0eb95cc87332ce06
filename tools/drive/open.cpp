// `open NAME`: windows that no menu leads to, or that the game shows only at some moment of the year,
// `open match`, a practice match this very day, and the friends, friend-bonus and save-transfer screens.
#include <string_view>

#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "online/social/friend_data.h"
#include "online/social/friend_form.h"
#include "online/social/sp_form.h"
#include "tools/drive/commands.h"
#include "tools/drive/legacy_screens.h"
#include "tools/drive/store_screens.h"

namespace drive {
namespace {

using game::SubForm;

constexpr int OPENING_FRAMES = 3;

constexpr struct {
    std::string_view name;
    int type;
    /// value2_ of the window.
    int value2 = 0;
    /// The window leads on to the match intro, which shows the booked opponent.
    bool needsMatch = false;
} WINDOWS[] = {
    {"batting-ranking", SubForm::TYPE_SEMESTER_REPORT_BATTINGRATE_ORDER},
    {"captain-choice", SubForm::TYPE_PLAYER_INFOALL_CAPTAIN},
    {"clear-points", SubForm::TYPE_CLEARPOINT},
    {"combination-list", SubForm::TYPE_TRAININGCOMBI_DICTIONARY_LIST},
    {"corner-list", SubForm::TYPE_SPECIALCONNER_DICTIONARY_LIST},
    {"exam-results", SubForm::TYPE_SEMESTER_REPORT_TESTRESULT_NEWVER},
    {"manager-choice", SubForm::TYPE_PLAYER_INFO_MANAGER_SELECT},
    {"review", SubForm::TYPE_REVIEW},
    // The study point's second level, told as the club would see it, though nothing has risen.
    {"school-level-up", SubForm::TYPE_EVENT_SCHOOLPOINT_LVUP, 2},
    {"semester-report", SubForm::TYPE_SEMESTER_REPORT_NEWVER},
    {"stadium", SubForm::TYPE_TOMATCH_01_STUDIUM, 0, true},
    {"tournament-announcement", SubForm::TYPE_TOURNAMENT_ANNOUNCE},
    {"year-schedule", SubForm::TYPE_YEAR_SCHEDULE},
};

constexpr std::string_view MATCH = "match";
/// Screens of the online layer, opened over whatever is on top.
constexpr std::string_view FRIENDS = "friends";
/// The friend bonus that is due, as the play-time count would offer it.
constexpr std::string_view FRIEND_BONUS = "friend-bonus";
constexpr std::string_view SAVE_TRANSFER = "save-transfer";

void RequireSchoolMap() {
    const auto top = game::FormManager::GetInstance().GetTopForm();
    if (!top || top->GetId() != game::AppData::FORMID_RODOVOVI)
        throw CommandError("the school map must be on top");
}

void RequireBookedMatch() {
    if (!game::UserData::GetInstance().Get_matchTeamData())
        throw CommandError("the club has no match booked: `open match` books one");
}

/// Signs the club up for the first practice match there is, found or not, at its usual hour today, so that
/// the clock sends the team to the ball park as it would after a booking from the menu.
Task<> BookMatchToday(Call& call) {
    using game::TournamentData;
    game::AppData& apdat = game::AppData::GetInstance();
    for (TournamentData& fixture : apdat.tournamentData_) {
        if (fixture.IsTournamentFormal() || fixture.Check(TournamentData::FLAG_NOT_USE) ||
            !fixture.Get_matchTeamData()) {
            continue;
        }
        const auto& save = apdat.Save().ints;
        game::UserData::GetInstance().Entry_tournament(fixture, save[game::AppData::SAVEI_YEAR] + 1,
                                                       save[game::AppData::SAVEI_MONTH] + 1,
                                                       fixture.paramI_[TournamentData::PARAMI_ENTRYHOUR], 0);
        return call.driver.Wait(OPENING_FRAMES);
    }
    throw CommandError("the game has no practice match");
}

/// Counts the play time once, which offers the friend bonus that is due, if any.
Task<> OpenFriendBonus(Call& call) {
    online::social::MyFriend::GetInstance().UpdatePlayTime();
    co_await call.driver.Wait(OPENING_FRAMES);
    const auto top =
        std::dynamic_pointer_cast<online::social::FriendForm>(game::FormManager::GetInstance().GetTopForm());
    if (!top || !top->IsBonusScreen()) throw CommandError("no friend bonus is due");
}

}  // namespace

Task<> Open(Call& call) {
    if (call.argument == MATCH) {
        RequireSchoolMap();
        return BookMatchToday(call);
    }
    if (call.argument == FRIENDS) {
        game::AppData::GetInstance().Push(online::social::MyFriend::GetInstance().GetCurrentForm());
        return call.driver.Wait(OPENING_FRAMES);
    }
    if (call.argument == FRIEND_BONUS) return OpenFriendBonus(call);
    if (call.argument == SAVE_TRANSFER) {
        game::AppData::GetInstance().Push(std::make_shared<online::social::SpForm>());
        return call.driver.Wait(OPENING_FRAMES);
    }
    if (auto screen = MakeLegacyScreen(call.argument)) {
        game::AppData::GetInstance().Push(std::move(screen));
        return call.driver.Wait(OPENING_FRAMES);
    }
    std::string names{" "};
    names += std::string(MATCH) + " " + std::string(FRIENDS) + " " + std::string(FRIEND_BONUS) + " " +
             std::string(SAVE_TRANSFER) + LegacyScreenNames();
    for (const auto& window : WINDOWS) {
        names += " " + std::string(window.name);
        if (window.name != call.argument) continue;
        RequireSchoolMap();
        if (window.needsMatch) RequireBookedMatch();
        auto form = std::make_shared<SubForm>(window.type);
        form->value2_ = window.value2;
        game::AppData::GetInstance().Push(form);
        return call.driver.Wait(OPENING_FRAMES);
    }
    if (OpenStoreScreen(call.argument)) return call.driver.Wait(OPENING_FRAMES);
    throw CommandError("NAME must be one of" + names + StoreScreenNames());
}

}  // namespace drive
