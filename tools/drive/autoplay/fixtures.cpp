// Which matches the coach signs up for. Invitations to tournaments are accepted as they come.
#include "game/shell/app_data.h"

#include <algorithm>
#include "game/state/club/user_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/ui/game_view.h"
#include "tools/drive/autoplay/coach.h"

namespace drive {
namespace {

using namespace game;

/// A school counts as beatable up to this percentage of the club's strength.
constexpr int DARING_PERCENT = 115;
constexpr int THIS_MONTH_TAB = 0;
constexpr int APPLY_BUTTON = 0;

// PickOpponent tests CanEnter first, so this is asked only of matches that are not formal
// tournaments.
int Strength(const TournamentData& match) {
    return Require(match.Get_matchTeamData()).Get_warPotential();
}

// The save counts months from 0 and entries count them from 1, hence the added one.
bool CanEnter(const TournamentData& match) {
    const auto& save = AppData::GetInstance().Save().ints;
    const int month = save[AppData::SAVEI_MONTH] + 1;
    if (match.IsTournamentFormal() || match.state_ == TournamentData::STATE_UNFINDED) return false;
    if (match.paramI_[TournamentData::PARAMI_MATCH_MONTHINFO] == month) return false;
    // A trial entry for the current month, built only to be tested; nothing is booked here.
    const TournamentEntry slot{match.id_, save[AppData::SAVEI_YEAR], month,
                               match.paramI_[TournamentData::PARAMI_ENTRYHOUR], match.GetJoinCost()};
    return CanPay(UserData::COSTYTPE_MONEY, slot.joinCost) && TournamentData::Check_joinAble(false, slot);
}

/// A first win brings the next opponent, so an unbeaten school goes before a stronger one.
TournamentData* PickOpponent() {
    // Integer division rounds down: an average of 33 gives 3795 / 100, so a limit of 37.
    const int limit = UserData::GetInstance().Get_stamemParamAverage() * DARING_PERCENT / 100;
    const auto appeal = [limit](const TournamentData& match) {
        const bool beatable = Strength(match) <= limit;
        const bool unbeaten = match.paramI_[TournamentData::PARAMI_MATCH_WINNUM] == 0;
        // Tuples compare from left to right. With a limit of 230, an unbeaten school of 150 goes
        // before a beaten one of 220, and both before one of 260. Among schools over the limit the
        // sign is turned, so 260 goes before 300.
        return std::tuple(beatable, beatable && unbeaten, beatable ? Strength(match) : -Strength(match));
    };
    TournamentData* best = nullptr;
    for (TournamentData& match : AppData::GetInstance().tournamentData_) {
        // The strict comparison keeps the earlier match on a tie.
        if (CanEnter(match) && (!best || appeal(match) > appeal(*best))) best = &match;
    }
    return best;
}

bool IsBookedThisMonth() {
    const int month = AppData::GetInstance().Save().ints[AppData::SAVEI_MONTH] + 1;
    return std::ranges::any_of(UserData::GetInstance().tournamentEntryList_,
                               [month](const TournamentEntry& entry) { return entry.month == month; });
}

}  // namespace

// Does nothing when the menu is still closed, the month already has an entry or no match can be
// entered. It ends on the apply button; windows that follow are left to Answer.
Task<> Coach::ArrangeMatch() {
    if (!UserData::GetInstance().Is_menuOpenFlag(UserData::MENUOPENID_00_TOURNAMENT)) co_return;
    const TournamentData* match = IsBookedThisMonth() ? nullptr : PickOpponent();
    if (!match) co_return;

    const std::string others = SubForm::LT("他の対戦相手を探す");
    const std::string name = match->Get_name(false);
    co_await OpenMenu(SubForm::MENU_MAIN_TOURNAMENT, SubForm::MENU_MAIN_TOURNAMENT,
                      SubForm::TYPE_TOURNAMENT_LIST);
    co_await TapRegion(GameView::VALUE_VALUE1 | THIS_MONTH_TAB);
    // Rows are found by their text, so their place in the list need not be known.
    co_await ChooseRow(others);
    co_await Reach(SubForm::TYPE_TOURNAMENT_LIST_AREA);
    co_await ChooseRow(name);
    co_await Reach(SubForm::TYPE_TOURNAMENT_INFO);
    co_await Choose(APPLY_BUTTON);
}

}  // namespace drive
