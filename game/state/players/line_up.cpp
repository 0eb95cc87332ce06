// UserData: the starting nine, the bench and the three stored formations.
#include <algorithm>

#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"

namespace game {
namespace {

// A batter is in a slump after this many at-bats at or below this average.
constexpr int SLUMP_AT_BATS = 40;
constexpr float SLUMP_AVERAGE = 0.15f;

// A place can still point to a student who is no longer in playerDataList_; read through here it
// looks empty. A null pointer comes back as null whatever Contains answers.
PlayerData* MemberOrNull(const UserData& club, PlayerData* student) {
    return club.playerDataList_.Contains(student) ? student : nullptr;
}

/// A starter swaps with the holder of the position; anybody else sends the holder to the bench.
void SetPosition(UserData& club, PlayerData& student, int position) {
    UserData::StartMembers& positions = club.startMemberData_deffence_;
    const int from = student.PlaceIn(positions);
    // The holder is read before any place is written, because the writes below go to the same
    // array. Position -1 means "no position" and must not be used as an index.
    PlayerData* holder = position == -1 ? nullptr : club.Get_playerData_deffenceId(position);
    // A starter in position 2 who is given position 5 leaves the holder of 5 in position 2. With
    // position -1 the holder is null, so the old place just becomes empty.
    if (from != -1) positions[from] = holder;
    if (position == -1) return;

    positions[position] = &student;
    // After a swap both students are still starters, so the bench stays as it is.
    if (from != -1) return;
    if (holder) club.benchList_.Add(holder);
    club.benchList_.Remove(&student);
}

/// A batter swaps with the holder of the place; anybody else replaces the holder.
void SetBattingPlace(UserData& club, PlayerData& student, int order) {
    UserData::StartMembers& places = club.startMemberData_order_;
    const int from = student.PlaceIn(places);
    // Has to run before the write below, which would overwrite the holder. Order -1 empties the
    // old place and puts the student nowhere.
    if (from != -1) places[from] = order == -1 ? nullptr : club.Get_playerData_order(order);
    if (order >= 0 && order < places.Size()) places[order] = &student;
}

int IdOf(const PlayerData* student) {
    return student ? student->id_ : -1;
}

}  // namespace

// Moves a student in both arrays and then saves the result into the current formation. Passing -1
// for both takes the student out of the nine without adding them to the bench.
void UserData::Set_startMember(PlayerData* playerData, int deffenceId, int order) {
    if (!playerData || playerData->Is_cpuData()) return;
    SetPosition(*this, *playerData, deffenceId);
    SetBattingPlace(*this, *playerData, order);
    Proc_formation_save();
}

PlayerData* UserData::Get_playerData_deffenceId(int deffenceId) const {
    return MemberOrNull(*this, startMemberData_deffence_[deffenceId]);
}

PlayerData* UserData::Get_playerData_order(int order) const {
    return MemberOrNull(*this, startMemberData_order_[order]);
}

// Counts only null as empty and returns the lowest such index, or -1 when the places are full.
int UserData::FirstEmptyPlace(const StartMembers& places) {
    const auto place = std::ranges::find(places, nullptr);
    return place == places.end() ? -1 : static_cast<int>(place - places.begin());
}

// Rebuilds the bench from the members who are not CPU players and have no position, then moves
// them from its front into the gaps until the gaps or the bench run out.
void UserData::Replenish_matchStartMember() {
    benchList_ = playerDataList_;
    benchList_.RemoveIf(
        [](const PlayerData* member) { return member->Is_cpuData() || member->Get_deffenceId() != -1; });
    // Ends because SetPosition takes the placed student off the bench: the position is empty, so
    // no holder comes back onto it.
    while (!benchList_.IsEmpty()) {
        const int position = FirstEmptyPlace(startMemberData_deffence_);
        const int order = FirstEmptyPlace(startMemberData_order_);
        if (position == -1 || order == -1) return;
        Set_startMember(benchList_[0], position, order);
    }
}

// Keeps one copy of the line-up; a second call overwrites the first.
void UserData::Save_startMemberList() {
    save_startMemberData_deffence_ = startMemberData_deffence_;
    save_startMemberData_order_ = startMemberData_order_;
    save_benchList_ = benchList_;
}

void UserData::Back_startMemberList() {
    startMemberData_deffence_ = save_startMemberData_deffence_;
    startMemberData_order_ = save_startMemberData_order_;
    benchList_ = save_benchList_;
    // Set_startMember has been saving changes into the current formation, so the restored line-up
    // must be written there too.
    Proc_formation_save();
}

void UserData::Proc_formation_save() {
    Proc_formation_save(paramI_[PARAMI_FORMATION_INDEX]);
}

// Formations hold ids instead of pointers, with -1 for an empty place.
void UserData::Proc_formation_save(int formationIndex) {
    std::ranges::transform(startMemberData_deffence_, formation_deffence_[formationIndex].begin(), IdOf);
    std::ranges::transform(startMemberData_order_, formation_order_[formationIndex].begin(), IdOf);
}

void UserData::Proc_formation_saveAll() {
    for (int index = 0; index < FORMATION_NUM; ++index) Proc_formation_save(index);
}

void UserData::Proc_formation_load() {
    Proc_formation_load(paramI_[PARAMI_FORMATION_INDEX]);
}

// Ids that belong to no present member become empty places, which Replenish_matchStartMember then
// fills. That step saves into the formation named by PARAMI_FORMATION_INDEX, whichever
// formationIndex was loaded.
void UserData::Proc_formation_load(int formationIndex) {
    const auto member = [&](int id) {
        return MemberOrNull(*this, AppData::GetInstance().playerData_.Find(id));
    };
    std::ranges::transform(formation_deffence_[formationIndex], startMemberData_deffence_.begin(), member);
    std::ranges::transform(formation_order_[formationIndex], startMemberData_order_.begin(), member);
    Replenish_matchStartMember();
}

void UserData::Proc_formation_changeFormationIndex() {
    // Steps on and wraps round. The index must change before the load, so that places filled
    // during it are saved into the new formation.
    paramI_[PARAMI_FORMATION_INDEX] = (paramI_[PARAMI_FORMATION_INDEX] + 1) % FORMATION_NUM;
    Proc_formation_load();
    Off_menuOpenFlag(MENUOPENID_13_PLAYEREDIT_FORMATION, true);
}

// Returns the raw place, without the membership check of Get_playerData_deffenceId, and null when
// the place is empty.
PlayerData* UserData::Get_pitcherData() const {
    return startMemberData_deffence_[GameManager::POSITION_PITCHER];
}

PlayerData* UserData::Get_bataterData() const {
    return startMemberData_order_
        [GameManager::GetInstance().GetOffenceTeam().paramI_[Team::PARAMI_BATTERCALL_INDEX]];
}

// With no more than STARTMEMBER_NUM members the answer is false. Both bounds are inclusive, so
// exactly 40 at-bats are enough to count.
bool UserData::Is_existStartMember_battingRateLow() const {
    if (playerDataList_.Size() <= STARTMEMBER_NUM) return false;
    return std::ranges::any_of(startMemberData_order_, [](const PlayerData* batter) {
        return batter && batter->Get_allRecord(PlayerData::ALLRECORD_BATTER_BATTINGNUM) >= SLUMP_AT_BATS &&
               batter->Get_batter_battingRate() <= SLUMP_AVERAGE;
    });
}

int UserData::Get_stamemParamAverage() const {
    int sum = 0;
    for (const PlayerData* batter : startMemberData_order_) {
        if (!batter) continue;
        for (int id = 0; id < PlayerData::PARAM_STATUS_MAX; ++id) sum += batter->Get_paramStatus(id);
    }
    // The divisor stays at nine, so an empty place counts as 0. Nine batters with 100 in all eight
    // parameters give 7200 / 8 / 9 = 100; eight such batters give 6400 / 8 / 9 = 88.
    return sum / PlayerData::PARAM_STATUS_MAX / STARTMEMBER_NUM;
}

}  // namespace game
