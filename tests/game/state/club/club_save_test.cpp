/*
 * Checks the byte layout of a saved club and what loading accepts. SavedBytes writes a UserData
 * and LoadBytes reads one back, and the tests compare whole blocks, patch numbers at known offsets
 * or damage a block on purpose. Students, tournaments and activities are stored by row id, so the
 * tables must hold those rows when a club is loaded. A refused block has to leave the club as it
 * was.
 */
#include <functional>
#include <map>

#include "framework/base/exceptions.h"
#include "game/state/club/user_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

/// Writes a stored int in place, most significant byte first.
void PutInt(Bytes& bytes, size_t offset, int value) {
    // The first byte takes the top eight bits, shift 24, and the last takes shift 0. The cast to
    // unsigned lets a negative value such as -1 be written as ff ff ff ff.
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(static_cast<unsigned>(value) >> (24 - 8 * i));
}

class ClubSave : public GameTest {
protected:
    ClubSave() {
        // Valid ids are therefore 0 to 2 for students and 0 alone for tournaments and activities.
        // The tests for refused blocks use the first number past these.
        for (int i = 0; i < 3; ++i) AddRow(apdat.playerData_);
        AddRow(apdat.tournamentData_);
        AddRow(apdat.clubActivityData_);
    }

    UserData& udat = UserData::GetInstance();
};

TEST_F(ClubSave, AnEmptyClubIsWrittenInTheFixedLayout) {
    // These two values mark places near the start and at the very end of the block, so a field
    // that changes size in between moves the second.
    udat.researchPoint_[0] = 0x0102;
    udat.formation_order_[2][8] = 2;
    const Bytes bytes = SavedBytes(udat);

    // The sums are 491 ints and 51 shorts, 2066 bytes. The leading 1 is the counter count, the 77
    // the counters themselves, 4 * 9 the lineups and 78 the semester report of 6 rows by 13
    // columns.
    const int ints = 1 + 77 + 4 + 12 + 4 * 9 + 14 + 120 + 30 * 2 + 11 + 11 + 12 + 78 + 1 + 2 * 27;
    const int shorts = 3 + 1 + (1 + 30) + (1 + 12) + 3;
    ASSERT_EQ(bytes.size(), 4u * ints + 2u * shorts);
    const auto at = [&](size_t offset) { return Bytes(&bytes[offset], &bytes[offset] + 4); };
    // 4d is 77, the number of counters that follow. Loading uses it to tell how many counters the
    // save has.
    EXPECT_EQ(at(0), Hex("0000004d"));
    // The count and 77 counters fill ints 0 to 77, so the research points start at int 78.
    EXPECT_EQ(at(4 * 78), Hex("00000102"));
    // The lineups start at int 1 + 77 + 4 + 12 = 94. An empty place is stored as -1, which no row
    // id can be.
    EXPECT_EQ(at(4 * 94), Hex("ffffffff"));
    // The last place of the last formation's batting order closes the block.
    EXPECT_EQ(at(bytes.size() - 4), Hex("00000002"));
}

TEST_F(ClubSave, ComesBackAsItWasSaved) {
    PlayerData* ace = &apdat.playerData_[2];
    udat.startMemberData_deffence_[0] = udat.save_startMemberData_order_[8] = ace;
    udat.benchList_ = {&apdat.playerData_[1]};
    udat.playerDataList_ = {ace, &apdat.playerData_[1]};
    udat.tournamentEntryList_ = {{0, 1, 6, 10, 500}};
    // The schedule is indexed from 0 and its entries hold the month from 1, so index 11 goes with
    // month 12.
    udat.tournamentScheduleAry_[11] = {{0, 2, 12, 11, 0}};
    udat.records_[4][2] = {70, 30};
    // The length of this list is part of the save and has to come back too.
    udat.trainingP_.SetSize(25);
    udat.actClubActiivtyDataList_ = {&apdat.clubActivityData_[0]};
    udat.recordMonthPlayDataList_ = {"四月"};
    udat.recordMonthPlayData_tournamentResult_ = "won";
    udat.selectTenantPopularAryList_ = {{3, 47}};
    const Bytes bytes = SavedBytes(udat);

    // Init clears the club first; without it a load that skipped a field would pass on the values
    // still in memory.
    udat.Init();
    LoadBytes(udat, bytes);
    EXPECT_EQ(SavedBytes(udat), bytes);
    // The place must point at the very row in the table, not at a copy, since the save holds its
    // id and the load looks it up.
    EXPECT_EQ(udat.startMemberData_deffence_[0], ace);
    EXPECT_EQ(udat.startMemberData_deffence_[1], nullptr);
    EXPECT_EQ(udat.tournamentEntryList_[0].joinCost, 500);
    EXPECT_EQ(udat.records_[4][2].expense, 30);
    EXPECT_EQ(udat.trainingP_.Size(), 25);
}

TEST_F(ClubSave, EveryFieldComesBackInItsOwnPlace) {
    using U = UserData;
    // Thirty students leave room for many different ids in the lineups, lists and formations, so
    // that swapped places show.
    constexpr int STUDENTS = 30;
    while (apdat.playerData_.Size() < STUDENTS) AddRow(apdat.playerData_);
    for (int i = 0; i < 2; ++i) AddRow(apdat.tournamentData_);
    AddRow(apdat.clubActivityData_);
    const auto student = [&](int id) { return &apdat.playerData_[id % STUDENTS]; };
    int next = 1;
    // One running counter goes through all the fields in turn, so a value in one array does not
    // turn up again in another.
    const auto fill = [&](auto&... fields) { (FillDistinct(fields, next), ...); };
    fill(udat.paramI_, udat.researchPoint_, udat.researchSchoolPoint_, udat.timeDay_, udat.monthReport_,
         udat.tournamentJoinInfo_, udat.nameValueArea_, udat.semesterReportP_);
    udat.trainingP_.SetSize(3);
    fill(udat.trainingP_);
    for (auto& month : udat.records_) {
        for (U::MoneyRecord& record : month) record = {next++, next++};
    }
    // The four lineups start 3 students apart: place 0 holds students 0, 3, 6 and 9. Reading one
    // lineup into another would change the ids.
    for (int place = 0; place < U::STARTMEMBER_NUM; ++place) {
        udat.startMemberData_deffence_[place] = student(place);
        udat.startMemberData_order_[place] = student(place + 3);
        udat.save_startMemberData_deffence_[place] = student(place + 6);
        udat.save_startMemberData_order_[place] = student(place + 9);
    }
    // A gap in the middle of a lineup must come back as a gap, without moving the places after it.
    udat.startMemberData_order_[4] = nullptr;
    udat.benchList_ = {student(20), student(21)};
    udat.save_benchList_ = {student(22)};
    udat.playerDataList_ = {student(23), student(24), student(25)};
    // The month is given by hand because loading refuses one outside the calendar, such as 13. The
    // other numbers come from the running counter.
    const auto entry = [&](int dataId, int month) {
        return TournamentEntry{dataId, next++, month, next++, next++};
    };
    udat.tournamentEntryList_ = {entry(1, 5), entry(2, 7)};
    udat.tournamentScheduleAry_[4] = {entry(0, 5)};
    udat.tournamentScheduleAry_[9] = {entry(2, 10), entry(1, 10)};
    udat.actClubActiivtyDataList_ = {&apdat.clubActivityData_[1], &apdat.clubActivityData_[0]};
    udat.recordMonthPlayDataList_ = {"四月", "五月"};
    udat.recordMonthPlayData_tournamentResult_ = "won";
    // The first number of a pair must stay below 4 to be loaded, so it is chosen here and not
    // taken from the counter.
    udat.selectTenantPopularAryList_ = {{3, next++}, {1, next++}};
    for (int formation = 0; formation < U::FORMATION_NUM; ++formation) {
        for (int place = 0; place < U::STARTMEMBER_NUM; ++place) {
            // The remainder keeps the ids within the 30 students. The batting order is shifted by
            // 13, so formation 2, place 8 holds 26 in defence and 39 % 30 = 9 in the order.
            udat.formation_deffence_[formation][place] = (formation * 9 + place) % STUDENTS;
            udat.formation_order_[formation][place] = (formation * 9 + place + 13) % STUDENTS;
        }
    }
    // The counters that name a row keep one that the tables have.
    const struct {
        int slot, value;
    } rows[] = {
        {U::PARAMI_MATCHINFO_TOURNAMENTDATAID, 1},
        {U::PARAMI_TRAINING_CHARA1, 26},
        {U::PARAMI_TRAINING_CHARA2, 27},
        {U::PARAMI_TRAINING_CHARA3, 28},
        {U::PARAMI_TRAINING_DATA, -1},
        {U::PARAMI_CAPTAIN_DATAID, 29},
        {U::PARAMI_MANAGERDATAID, 0},
        {U::PARAMI_EXTENDDATAID, -1},
        {U::PARAMI_TOURNAMENT_AREA, 0},
        {U::PARAMI_TOURNAMENT_LASTVICTORY, 2},
        {U::PARAMI_SEMESTERREPORT_DISP_SPONSOR, -1},
        {U::PARAMI_PRACTICE_AMOUNTLV, 4},
        {U::PARAMI_PRACTICE_POLICY, 3},
        {U::PARAMI_FORMATION_INDEX, 2},
    };
    // This has to follow the fill, which put running numbers into these slots too. Left there, a
    // captain id or practice level out of range would make the load throw.
    for (const auto& row : rows) udat.paramI_[row.slot] = row.value;
    udat.tournamentJoinInfo_[U::TOURNAMENTJOININFO_00_JOINSTATE] = U::TOURNAMENTJOININFO_JOINSTATE_WITHDRAWAL;
    udat.tournamentJoinInfo_[U::TOURNAMENTJOININFO_01_JOINTOURNAMENTDATAID] = 2;
    // Result slots hold an index into the table of result texts, so the remainder keeps them
    // inside it while neighbours still differ.
    for (int slot = U::TOURNAMENTJOININFO_10_RESULT_T_SU1; slot <= U::TOURNAMENTJOININFO_18_RESULT_T_K;
         ++slot)
        udat.tournamentJoinInfo_[slot] = slot % U::TOURNAMENTJOININFO_RESULT_STR.Size();
    const Bytes bytes = SavedBytes(udat);

    udat.Init();
    LoadBytes(udat, bytes);
    // Equal bytes cover the whole block, but could hide a mistake made the same way in writing and
    // reading. The direct checks below look at the members themselves.
    EXPECT_EQ(SavedBytes(udat), bytes);
    EXPECT_EQ(udat.startMemberData_order_[3], student(6));
    EXPECT_EQ(udat.tournamentScheduleAry_[9][1].dataId, 1);
}

TEST_F(ClubSave, EveryNamedSlotIsReadFromItsOwnPlaceInTheSave) {
    using U = UserData;
    // Places of the counters in the stored block: a save written by an earlier release keeps them there.
    const struct {
        int slot, place;
    } counters[] = {
        {U::PARAMI_MONTHCNT, 0},
        {U::PARAMI_MONTHCNT_OLD, 1},
        {U::PARAMI_MATCHINFO_TOURNAMENTDATAID, 2},
        {U::PARAMI_ENTRY_DISPCNT, 3},
        {U::PARAMI_TRAINING_CHARA1, 4},
        {U::PARAMI_TRAINING_CHARA2, 5},
        {U::PARAMI_TRAINING_CHARA3, 6},
        {U::PARAMI_TRAINING_DATA, 7},
        {U::PARAMI_TRAINING_NUM, 8},
        {U::PARAMI_TEAM_WINNUM, 9},
        {U::PARAMI_TEAM_WINNUM_MANAGER, 10},
        {U::PARAMI_TEAM_LOSENUM, 11},
        {U::PARAMI_TEAM_LOSENUM_MANAGER, 12},
        {U::PARAMI_TEAM_CONTINUE_WINNUM, 13},
        {U::PARAMI_TEAM_CONTINUE_LOSENUM, 14},
        {U::PARAMI_TEAM_CONTINUE_LOSESTOP, 15},
        {U::PARAMI_MENUOPENFLAG, 16},
        {U::PARAMI_CAPTAIN_DATAID, 17},
        {U::PARAMI_TEAMPARAM_STUDENT, 18},
        {U::PARAMI_TEAMPARAM_ASSIST, 19},
        {U::PARAMI_TEAMPARAM_NAMEVALUE, 20},
        {U::PARAMI_TEAMPARAM_FAN, 21},
        {U::PARAMI_CLUBINCOME_TOTAL, 22},
        {U::PARAMI_CLUBINCOME_BASE, 23},
        {U::PARAMI_WINDOWEFFECT_FADE, 24},
        {U::PARAMI_MANAGERDATAID, 25},
        {U::PARAMI_EXTENDDATAID, 26},
        {U::PARAMI_TOURNAMENT_AREA, 27},
        {U::PARAMI_TOURNAMENT_LASTVICTORY, 28},
        {U::PARAMI_YEAROFFINFO1, 29},
        {U::PARAMI_YEAROFFINFO2, 30},
        {U::PARAMI_YEAROFFINFO3, 31},
        {U::PARAMI_SEMESTER_NUM, 32},
        {U::PARAMI_FINISHMATCH_BATTERRESULT, 33},
        {U::PARAMI_PLAYERINFOALL_INFOCHANGEID, 34},
        {U::PARAMI_SAVE_SCHOOL_CAMERA_PX, 35},
        {U::PARAMI_SAVE_SCHOOL_CAMERA_PY, 36},
        {U::PARAMI_COACH_GENDER, 37},
        {U::PARAMI_TRAINING_ASSISTAURA, 38},
        {U::PARAMI_NOTJOINMATCH_CONTINUEMONTH, 39},
        {U::PARAMI_PRACTICE_AMOUNTLV, 40},
        {U::PARAMI_PRACTICE_POLICY, 41},
        {U::PARAMI_PRACTICEGROUND_NUM_RECORED, 42},
        {U::PARAMI_PRACTICE_DECIDENUM, 43},
        {U::PARAMI_PRACTICE_RANK_BATTING, 44},
        {U::PARAMI_PRACTICE_RANK_PITCHER, 45},
        {U::PARAMI_PRACTICE_RANK_DEFFENCE, 46},
        {U::PARAMI_TENANT_BOUNSITEM_GETNUM, 47},
        {U::PARAMI_WITHDRAW_NUM, 48},
        {U::PARAMI_ITEMUSE_NUM, 49},
        {U::PARAMI_SELECTTENANTPOPULAR_RP00, 50},
        {U::PARAMI_SELECTTENANTPOPULAR_RP01, 51},
        {U::PARAMI_SELECTTENANTPOPULAR_RP02, 52},
        {U::PARAMI_SELECTTENANTPOPULAR_RP03, 53},
        {U::PARAMI_SPONSOR_NEGOTIATE_NUM, 54},
        {U::PARAMI_SCHOOLP_LVUPEVENT_00, 55},
        {U::PARAMI_SCHOOLP_LVUPEVENT_01, 56},
        {U::PARAMI_SCHOOLP_LVUPEVENT_02, 57},
        {U::PARAMI_SCHOOLP_LVUPEVENT_03, 58},
        {U::PARAMI_FORMATION_INDEX, 59},
        {U::PARAMI_SEMESTERREPORT_DISP_SPONSOR, 60},
        {U::PARAMI_NOTENOUGH_COST_MONEY, 61},
        {U::PARAMI_NOTENOUGH_COST_RP00, 62},
        {U::PARAMI_NOTENOUGH_COST_RP01, 63},
        {U::PARAMI_NOTENOUGH_COST_RP02, 64},
        {U::PARAMI_NOTENOUGH_COST_RP03, 65},
        {U::PARAMI_FLAG, 66},
        {U::PARAMI_PLAYERINFOALL_SORTID, 67},
        {U::PARAMI_FORMATION_W_BATTING_A, 68},
        {U::PARAMI_FORMATION_W_BATTING_B, 69},
        {U::PARAMI_FORMATION_W_BATTING_C, 70},
        {U::PARAMI_FORMATION_W_DEFFENCE_A, 71},
        {U::PARAMI_FORMATION_W_DEFFENCE_B, 72},
        {U::PARAMI_FORMATION_W_DEFFENCE_C, 73},
        {U::PARAMI_FORMATION_W_GROW_A, 74},
        {U::PARAMI_FORMATION_W_GROW_B, 75},
        {U::PARAMI_FORMATION_W_GROW_C, 76},
    };
    // Each place holds its own value; one that names a row holds a row the tables have, or none.
    std::map<int, int> held = {{2, 0},  {4, 0},   {5, 1},  {6, 2},  {7, -1}, {17, 1}, {25, -1},
                               {26, 0}, {27, -1}, {28, 0}, {40, 4}, {41, 3}, {59, 2}, {60, -1}};
    // try_emplace leaves the places listed above as they are and gives the rest 1000 + place, so
    // place 9 holds 1009. Those listed need values in range, or the load would refuse the block.
    for (int place = 0; place < 77; ++place) held.try_emplace(place, 1000 + place);
    Bytes bytes = SavedBytes(udat);
    // The first 4 bytes are the count, so place 9 is written at offset 4 + 36 = 40.
    for (const auto& [place, value] : held) PutInt(bytes, 4 + 4 * place, value);

    LoadBytes(udat, bytes);
    // The slot constants are checked against fixed places, so renumbering one of them fails here
    // even though a plain save and load would still agree.
    for (const auto& c : counters) EXPECT_EQ(udat.paramI_[c.slot], held[c.place]) << "place " << c.place;

    // The semester report is stored row by row, thirteen columns to a row, after the 358 ints and 48
    // shorts that come before it in an empty club.
    const int rows[] = {U::SEMESTERREPORTPIDX_PRI_VALUE,   U::SEMESTERREPORTPIDX_PRI_INCOME,
                        U::SEMESTERREPORTPIDX_TOTAL_VALUE, U::SEMESTERREPORTPIDX_TOTAL_INCOME,
                        U::SEMESTERREPORTPIDX_ADD_VALUE,   U::SEMESTERREPORTPIDX_ADD_INCOME};
    const int columns[] = {U::SEMESTERREPORTPIDX2_TOTAL,
                           U::SEMESTERREPORTPIDX2_BASE,
                           U::SEMESTERREPORTPIDX2_FAN,
                           U::SEMESTERREPORTPIDX2_NAMEVALUE,
                           U::SEMESTERREPORTPIDX2_CLEVER,
                           U::SEMESTERREPORTPIDX2_PLAYERNUM,
                           U::SEMESTERREPORTPIDX2_TENANTNUM,
                           U::SEMESTERREPORTPIDX2_SCHOOLPOINT00,
                           U::SEMESTERREPORTPIDX2_SCHOOLPOINT01,
                           U::SEMESTERREPORTPIDX2_SCHOOLPOINT02,
                           U::SEMESTERREPORTPIDX2_SCHOOLPOINT03,
                           U::SEMESTERREPORTPIDX2_SPONSOR,
                           U::SEMESTERREPORTPIDX2_TOURNAMENTWINTOTAL};
    // The offset below holds for an empty club alone, because lists and texts stored before the
    // report change its length.
    udat.Init();
    bytes = SavedBytes(udat);
    // 1432 + 96 = 1528 bytes come before the first report cell.
    constexpr int REPORT = 4 * 358 + 2 * 48;
    for (int cell = 0; cell < 6 * 13; ++cell) PutInt(bytes, REPORT + 4 * cell, 2000 + cell);
    LoadBytes(udat, bytes);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 13; ++column) {
            // Row 2, column 5 was written as cell 31, so the member count of the totals must read
            // 2031. Two swapped row or column constants would show the wrong number.
            EXPECT_EQ(udat.semesterReportP_[rows[row]][columns[column]], 2000 + 13 * row + column)
                << "row " << row << ", column " << column;
        }
    }
}

TEST_F(ClubSave, CountersThatAnOlderSaveLacksKeepTheirValues) {
    // The club is still fresh, so the counter at 58 goes into the save as 0.
    Bytes bytes = SavedBytes(udat);
    // The count is stored high byte first, so its low byte is at index 3, and 77 becomes 60.
    bytes[3] = 60;
    // Counters 60 to 76 are cut out, 17 ints. Both steps are needed: if the count stayed at 77,
    // the reader would take the data after the gap for counters.
    bytes.erase(bytes.begin() + 4 * 61, bytes.begin() + 4 * 78);
    // 58 is inside the 60 counters saved, so the stored 0 replaces the 9. 61 lies beyond them and
    // keeps it.
    udat.paramI_[58] = udat.paramI_[61] = 9;
    LoadBytes(udat, bytes);
    EXPECT_EQ(udat.paramI_[58], 0);
    EXPECT_EQ(udat.paramI_[61], 9);
}

TEST_F(ClubSave, ABadBlockFailsTheLoadAndChangesNothing) {
    PlayerData stranger;
    // The table has ids 0 to 2 and this student is not in it. Saving writes the id 3, which the
    // load cannot find.
    stranger.id_ = 3;
    // Each change puts one number outside what its field allows while the block keeps a readable
    // form, so the refusal has to come from checking the values.
    const std::function<void(UserData&)> damages[] = {
        [&](UserData& u) { u.benchList_ = {&stranger}; },
        [&](UserData& u) { u.startMemberData_order_[4] = &stranger; },
        [](UserData& u) {
            // The fixture has one tournament, row 0, so an entry for row 1 points at nothing.
            u.tournamentEntryList_ = {{1, 1, 6, 10, 0}};
        },
        [](UserData& u) {
            // Everything but the month is valid here, and 13 is one past the last month.
            u.tournamentScheduleAry_[0] = {{0, 1, 13, 10, 0}};
        },
        [](UserData& u) {
            u.selectTenantPopularAryList_ = {{4, 0}};
        },
        [](UserData& u) { u.formation_order_[1][1] = 3; },
        [](UserData& u) { u.paramI_[UserData::PARAMI_CAPTAIN_DATAID] = 3; },
        [](UserData& u) { u.paramI_[UserData::PARAMI_PRACTICE_AMOUNTLV] = 5; },
        [](UserData& u) { u.tournamentJoinInfo_[UserData::TOURNAMENTJOININFO_00_JOINSTATE] = 3; },
        [](UserData& u) { u.tournamentJoinInfo_[UserData::TOURNAMENTJOININFO_18_RESULT_T_K] = 6; },
        [](UserData& u) { u.tournamentJoinInfo_[UserData::TOURNAMENTJOININFO_10_RESULT_T_SU1] = -1; },
    };
    const Bytes sound = SavedBytes(udat);
    // These three fail by form: a count of 78 where 77 is the most, a count of -1, and a block
    // that ends one byte early.
    Vector<Bytes> blocks = {Hex("0000004e"), Hex("ffffffff"), Bytes(sound.begin(), sound.end() - 1)};
    for (const auto& damage : damages) {
        UserData damaged = udat;
        // This point is stored ahead of most of the damaged fields. A load that filled the club
        // while still checking would leave the 5 behind, and the comparison below would show it.
        damaged.researchPoint_[0] = 5;
        damage(damaged);
        blocks.Add(SavedBytes(damaged));
    }
    // The same club takes all the blocks in turn, so its bytes are compared after every refusal
    // and one failure cannot hide behind the next.
    for (int i = 0; i < blocks.Size(); ++i) {
        EXPECT_THROW(LoadBytes(udat, blocks[i]), Exception) << i;
        EXPECT_EQ(SavedBytes(udat), sound) << i;
    }
}

}  // namespace

}  // namespace game
