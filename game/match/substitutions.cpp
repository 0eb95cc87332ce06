// Line-up changes during a match. The figures keep their places and take on the new students' identities.
#include <fmt/format.h>

#include "framework/base/log.h"
#include "game/match/match_rules.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"

namespace game {
namespace {

using namespace rules;

struct Change {
    int flag, popupId;
};

// Each flag is paired with the popup shown once a change of that kind has been applied.
constexpr Array<Change, 3> CHANGES = {
    {GameManager::FLAG_EDIT_CHANGEPOSITION_BATTER, UserData::POPUPID_EDIT_CHANGE_BATTER},
    {GameManager::FLAG_EDIT_CHANGEPOSITION_PITCHER, UserData::POPUPID_EDIT_CHANGE_PITCHER},
    {GameManager::FLAG_EDIT_CHANGEPOSITION_DEFFENCE, UserData::POPUPID_EDIT_CHANGE_DEFFENCE}};
constexpr int ANY_CHANGE = CHANGES[0].flag | CHANGES[1].flag | CHANGES[2].flag;

/// Nine different students, each with both a batting slot and a position.
bool IsLineUpComplete(const UserData& udat) {
    for (int slot = 0; slot < Team::PLAYER_NUM; ++slot) {
        const PlayerData* student = udat.startMemberData_order_[slot];
        // A student's own order must equal the slot he is listed in, so nobody can fill two slots:
        // listed at 2 and 5, he would fail at one of them.
        if (!student || student->Get_order() != slot || student->Get_deffenceId() == -1) return false;
    }
    return true;
}

bool Differs(const PlayerData* edited, const std::shared_ptr<Player>& figure) {
    return edited != Require(figure).GetPlayerData();
}

/// The flag of the most telling difference between the edited line-up and the field; 0 for none.
int FindChange(const GameManager& match) {
    const UserData& udat = *match.udat_;
    const Team& club = match.Get_userTeam();
    if (match.IsMyOffenceTern(false)) {
        const int slot = club.paramI_[Team::PARAMI_BATTERCALL_INDEX];
        if (Differs(udat.startMemberData_order_[slot], club.battingOrderPlayerAry_[slot])) {
            return GameManager::FLAG_EDIT_CHANGEPOSITION_BATTER;
        }
    } else if (Differs(udat.startMemberData_deffence_[GameManager::POSITION_PITCHER], club.GetPitcher())) {
        return GameManager::FLAG_EDIT_CHANGEPOSITION_PITCHER;
    }
    for (int position = 0; position < GameManager::POSITION_MAX; ++position) {
        if (Differs(udat.startMemberData_deffence_[position], club.deffencePlayerAry_[position])) {
            return GameManager::FLAG_EDIT_CHANGEPOSITION_DEFFENCE;
        }
    }
    return 0;
}

void Cast(Team& club, std::shared_ptr<Player> figure, const PlayerData& student) {
    const int slot = student.Get_order();
    const int position = student.Get_deffenceId();
    figure->paramI_[Player::PARAMI_PLAYERDATAID] = student.id_;
    figure->paramI_[Player::PARAMI_BATTINGORDER] = slot;
    figure->paramI_[Player::PARAMI_DEFFENCE_POSITION] = position;
    club.battingOrderPlayerAry_[slot] = club.deffencePlayerAry_[position] = figure;
}

}  // namespace

void GameManager::Update_edit_changePosition_flag() {
    // The flags are cleared first, so a line-up edited back to what is on the field leaves no
    // change pending.
    OffFlag(ANY_CHANGE);
    OnFlag(FindChange(*this));
}

void GameManager::Update_edit_changePosition(bool from_subForm) {
    if (!CheckFlag(ANY_CHANGE)) return;
    const bool isBatterDue = IsStep(STEP_MAIN_P02_BATTER_SETUP);
    // A change not coming from the sub-window waits, with its flag still set, until a batter is
    // being set up or the sides change.
    if (!from_subForm && !isBatterDue && !IsStep(STEP_MAIN_P41_TERNCHANGE)) return;

    // Kept because the flags are cleared before the change is applied, while the popups below
    // still need to know which was set.
    const int pending = paramI_[PARAMI_FLAG];
    OffFlag(ANY_CHANGE);
    const auto ordered = Get_digestInstructTarget();
    // Noted before the change because the figure stays the same object and only its student is
    // replaced.
    const PlayerData* orderedStudent = ordered ? ordered->GetPlayerData() : nullptr;
    if (!Proc_edit_changePosition()) return;
    // An instruction is given to a student; the one who takes his place does not inherit it.
    if (ordered && ordered->GetPlayerData() != orderedStudent)
        Change_digestInstructionState(DIGESTINSTRUCTION_STATE_NONE);
    for (const Change change : CHANGES) {
        if (pending & change.flag) apdat_->AddPopupMessage(change.popupId);
    }
    // The called-up figure may now stand for another student, so he is sent in again with his bunt
    // setting and digest values taken afresh.
    if (isBatterDue) GetOffenceTeam().SetBatter(true);
}

bool GameManager::Proc_edit_changePosition() {
    // Checked before the first figure is touched, so a refused line-up leaves the team as it was.
    if (!IsLineUpComplete(*udat_)) {
        Log::Info("the edited line-up is incomplete and was not applied");
        return false;
    }
    Team& club = Get_userTeam();
    for (int place = 0; place < Team::PLAYER_NUM; ++place) {
        // While batting, figures are kept by batting slot, otherwise by position. Cast writes both
        // arrays, so the loop must walk the one whose index it leaves in place. If the batter of
        // slot 0 moves from position 2 to 5, Cast overwrites entry 5 of the fielders, while the
        // batting slots still to be read are untouched.
        if (IsMyOffenceTern(false)) {
            Cast(club, club.battingOrderPlayerAry_[place], *udat_->startMemberData_order_[place]);
        } else {
            Cast(club, club.deffencePlayerAry_[place], *udat_->startMemberData_deffence_[place]);
        }
    }
    // Runs after all nine have been cast, so that it sees the final positions. The Join calls pass
    // over students already listed, so those who stayed in are not entered twice.
    for (const auto& figure : club.battingOrderPlayerAry_) {
        PlayerData& student = StudentOf(*figure);
        const int position = figure->paramI_[Player::PARAMI_DEFFENCE_POSITION];
        student.Regist_matchJoin();
        club.Join_batterData(&student);
        if (position == POSITION_PITCHER) club.Join_pitcherData(&student);
        Log::Info(fmt::format("{}: figure {}, order {}, {} ({})", student.GetFullName(),
                              figure->paramI_[Player::PARAMI_PLAYERID], student.Get_order(),
                              POSITION_NAME[position], position));
    }
    ++lineUpChanges_;
    return true;
}

}  // namespace game
