// Pages 3 to 6 of the menu: how park tiles turn the ball, a test match against a chosen opponent, the
// school's fame by area, and the fence of the four-lane practice ground.
#include <algorithm>

#include "game/debug/debug_form.h"
#include "game/debug/printouts.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/practice_ground_fence.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/stadium_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/world/map.h"
#include "game/world/mapchip_rodovovi_match_data.h"

namespace game {

namespace {

// Builds the rows of four menu pages and applies the keys to the selected row. Each Rows method
// formats the current values, and the matching Act method receives a row number in which 0 is the
// page row, so the numbers tested in Act must follow the order in which the rows are added. Edits
// go straight into the form's members, the MyConfig switches and the shared data tables, so the
// next building of the rows shows them. Page 4 goes further: fire can book a tournament there and
// change to the match form.
constexpr int REFLECT_KIND = 0;
constexpr int REFLECT_ANGLE = 3;
constexpr int STRENGTH_STEP = 50;
constexpr int STRENGTH_MAX = 3000;
constexpr int BOTH_STEP = 100;
constexpr int BOTH_MAX = 2000;
constexpr int ENTRY_HOUR = 10;
constexpr int FAME_ADD = 100;
constexpr int FENCE_OFFSET = 2;
constexpr int FENCE_SHIFT = 3;
constexpr const char* AREA_NAMES[] = {"北海道", "東北", "北陸", "関東", "東海", "近畿",
                                      "中国",   "四国", "九州", "全国", "世界"};
// Row 0 is the page row, 1 the heading, 2 to 12 the eleven areas and 13 the total, which leaves 14
// for adding. Another area name would move this number.
constexpr int AREA_ADD_ROW = 14;
constexpr int PAGE5_ROWS = 20;
constexpr int FENCE_ROWS = 16;

std::string Num(int value) {
    return std::to_string(value);
}

}  // namespace

DebugForm::Rows DebugForm::Page3Rows() {
    const MapchipRodovoviMatchData& chip = apdat_->mapchipRodovoviMatchData_[MAPCHIP_REFRECT_DATAID];
    // The list must be long enough to read the angle at index 3, and its kind must not be 0;
    // otherwise the page shows a cross instead of a number.
    const bool reflects = chip.reflectInfo_.Size() > REFLECT_ANGLE && chip.reflectInfo_[REFLECT_KIND] != 0;
    Rows rows;
    rows.Add(PageRow());
    rows.Add(Entry("反射ch_ﾏｯﾌﾟﾁｯﾌﾟID", LT(chip.name_)));
    rows.Add(Entry("反射ch_反射角", reflects ? Num(chip.reflectInfo_[REFLECT_ANGLE]) : "×"));
    return rows;
}

DebugForm::Flow DebugForm::Page3Act(int row) {
    if (row == 1) Wrap(MAPCHIP_REFRECT_DATAID, apdat_->mapchipRodovoviMatchData_.Size());
    MapchipRodovoviMatchData& chip = apdat_->mapchipRodovoviMatchData_[MAPCHIP_REFRECT_DATAID];
    if (row == 2 && chip.reflectInfo_.Size() > REFLECT_ANGLE) {
        int& angle = chip.reflectInfo_[REFLECT_ANGLE];
        // Adding 355 and taking the remainder turns back 5 degrees without passing through a
        // negative number: 0 becomes 355. Adding 365 turns forward 5, so 358 becomes 3. With both
        // keys pressed the two steps cancel out.
        if (LeftRepeat()) angle = (angle + 355) % 360;
        if (RightRepeat()) angle = (angle + 365) % 360;
    }
    return Flow::GoOn;
}

DebugForm::Rows DebugForm::Page4Rows() {
    const int stadium = MyConfig::DEBUG_CHMODE_MATCH_STADIUM_ID;
    const std::string both = Num(teatMatch_teamWarpotential);
    Rows rows;
    rows.Add(PageRow());
    rows.Add(Entry("チーム1", Num(MyConfig::DEBUG_GAMEMODE_MATCH_SETEVA_TEAM1)));
    rows.Add(Entry("チーム2", Num(MyConfig::DEBUG_GAMEMODE_MATCH_SETEVA_TEAM2)));
    rows.Add(Entry("対戦相手", LT(apdat_->teamData_[teatMatch_teamDataId_].Get_name())));
    rows.Add(Entry("ﾁｰﾑ戦力値debug", OnOff(MyConfig::DEBUG_GAMEMODE_MATCH_SETEVA)));
    rows.Add(Entry(both + "vs" + both));
    // The value -1 stands for no chosen stadium and must be caught before it is used as an index.
    rows.Add(Entry("ｽﾀｼﾞｱﾑ", stadium == -1 ? "-1" : LT(apdat_->stadiumData_[stadium].name_)));
    rows.Add(Entry("変化球習得数MAX", OnOff(MyConfig::DEBUG_CHMODE_MATCH_BRACKBALLNUM_MAX)));
    return rows;
}

DebugForm::Flow DebugForm::Page4Act(int row) {
    const bool left = LeftRepeat();
    const bool right = RightRepeat();
    const bool fire = FireRepeat();
    // Steps by 50 and stops at both ends, so 2980 goes to 3000 and 20 goes to 0.
    const auto strength = [&](int& value) {
        if (left) value = AppData::Clamp(value - STRENGTH_STEP, 0, STRENGTH_MAX);
        if (right) value = AppData::Clamp(value + STRENGTH_STEP, 0, STRENGTH_MAX);
    };
    switch (row) {
        case 1: strength(MyConfig::DEBUG_GAMEMODE_MATCH_SETEVA_TEAM1); break;
        case 2: strength(MyConfig::DEBUG_GAMEMODE_MATCH_SETEVA_TEAM2); break;
        case 3: Wrap(teatMatch_teamDataId_, apdat_->teamData_.Size()); break;
        case 4:
            if (left || right) MyConfig::DEBUG_GAMEMODE_MATCH_SETEVA = !MyConfig::DEBUG_GAMEMODE_MATCH_SETEVA;
            break;
        case 5:
            if (left) teatMatch_teamWarpotential = std::max(teatMatch_teamWarpotential - BOTH_STEP, 0);
            if (right)
                teatMatch_teamWarpotential = std::min(teatMatch_teamWarpotential + BOTH_STEP, BOTH_MAX);
            // Both teams receive the shared strength. Fire alone copies it too, and since the
            // switch runs before the match is started below, a match begun from this row already
            // uses the equal values.
            if (left || right || fire) {
                MyConfig::DEBUG_GAMEMODE_MATCH_SETEVA_TEAM1 = teatMatch_teamWarpotential;
                MyConfig::DEBUG_GAMEMODE_MATCH_SETEVA_TEAM2 = teatMatch_teamWarpotential;
            }
            break;
        case 6:
            if (!left && !right) break;
            // Wrap needs a valid position to step from, so the unset value -1 is first moved to 0.
            if (MyConfig::DEBUG_CHMODE_MATCH_STADIUM_ID == -1) MyConfig::DEBUG_CHMODE_MATCH_STADIUM_ID = 0;
            Wrap(MyConfig::DEBUG_CHMODE_MATCH_STADIUM_ID, apdat_->stadiumData_.Size());
            // The map is created after each step, so that it belongs to the stadium now shown in
            // the row.
            Map::CreateMap(apdat_->stadiumData_[MyConfig::DEBUG_CHMODE_MATCH_STADIUM_ID]);
            break;
        case 7:
            if (left || right) {
                MyConfig::DEBUG_CHMODE_MATCH_BRACKBALLNUM_MAX =
                    !MyConfig::DEBUG_CHMODE_MATCH_BRACKBALLNUM_MAX;
            }
            break;
        default: break;
    }
    // From here on the selected row no longer matters: fire tries to start the test match from any
    // row of this page.
    if (!fire) return Flow::GoOn;

    // A test match needs a one-round tournament against the chosen school; without one nothing starts.
    TournamentData* match = nullptr;
    for (TournamentData& tournament : apdat_->tournamentData_) {
        // Formal tournaments are given a null opponent without asking for one, and a null result
        // from DrawnOpponent is passed over as well. The first tournament in table order with the
        // chosen school wins.
        const TeamData* opponent = tournament.IsTournamentFormal() ? nullptr : DrawnOpponent(tournament);
        if (opponent && opponent->id_ == teatMatch_teamDataId_) {
            match = &tournament;
            break;
        }
    }
    // Both conditions are tested before anything is booked, so a failed attempt leaves the club
    // and the match switches as they were.
    if (!match || !HasFullOrder()) return Flow::GoOn;
    const Property& save = apdat_->Save();
    // Year and month are passed one higher than they are saved: a saved year 0 and month 3 go in
    // as 1 and 4.
    udat_->Entry_tournament(*match, save.ints[AppData::SAVEI_YEAR] + 1, save.ints[AppData::SAVEI_MONTH] + 1,
                            ENTRY_HOUR, 0);
    udat_->Proc_setPracticeBodyImg();
    // The three switches are set before the form changes, so they already hold when the match form
    // takes over. They are not reset here.
    MyConfig::DEBUG_GAMEMODE_MATCH = true;
    MyConfig::DEBUG_GAMEMODE_DIGEST = false;
    MyConfig::DEBUG_GAMEMODE_NOT_STADIUM = true;
    formMan_->ChangeCurrentForm(apdat_->frmRodovoviMatch_, false);
    return Flow::GoOn;
}

DebugForm::Rows DebugForm::Page5Rows() {
    Rows rows;
    rows.Add(PageRow());
    rows.Add(Entry("ｴﾘｱ別の知名度ﾁｪｯｸ"));
    // The position in AREA_NAMES is passed on as the area number, so the names must stand in the
    // same order as the areas in the club's data.
    for (int area = 0; area < static_cast<int>(std::size(AREA_NAMES)); ++area) {
        rows.Add(Entry(AREA_NAMES[area], Num(udat_->Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE, area))));
    }
    rows.Add(Entry("合計", Num(udat_->Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE))));
    rows.Add(Entry("ｴﾘｱ別の知名度加算(決定)", LT(apdat_->areaData_[nameValueAreaId_].name_)));
    while (rows.Size() < PAGE5_ROWS) rows.Add(Entry("xxxxx"));
    return rows;
}

DebugForm::Flow DebugForm::Page5Act(int row) {
    if (row != AREA_ADD_ROW) return Flow::GoOn;
    Wrap(nameValueAreaId_, apdat_->areaData_.Size());
    // Adds 100 fame to the area picked with left and right. The same key frame may move the area
    // first, and the fame then goes to the new one.
    if (FireRepeat()) udat_->Add_teamParam(UserData::TEAMPARAMID_NAMEVALUE, FAME_ADD, nameValueAreaId_);
    return Flow::GoOn;
}

DebugForm::Rows DebugForm::Page6Rows() {
    const auto& fences = PracticeGroundFence::PRACTICEGROUND_FENCEDATA_4;
    Rows rows;
    rows.Add(PageRow());
    for (int i = 0; i < fences.Size(); ++i) {
        rows.Add(
            Entry("fenceIndex_" + Num(i), Num(fences[i][FENCE_OFFSET]) + ", " + Num(fences[i][FENCE_SHIFT])));
    }
    while (rows.Size() < FENCE_ROWS) rows.Add(Entry("xxxxx"));
    return rows;
}

DebugForm::Flow DebugForm::Page6Act(int row) {
    auto& fences = PracticeGroundFence::PRACTICEGROUND_FENCEDATA_4;
    // Fence i stands in row i + 1, so the page row and the filler rows have to be turned away
    // before row - 1 is used as an index.
    if (row < 1 || row > fences.Size()) return Flow::GoOn;
    // This refers into the static fence table itself, so a change outlasts the form. Only the
    // shift can be edited; the offset is just shown, and the shift has no limits and may go below
    // zero.
    int& shift = fences[row - 1][FENCE_SHIFT];
    if (LeftRepeat()) --shift;
    if (RightRepeat()) ++shift;
    return Flow::GoOn;
}

}  // namespace game
