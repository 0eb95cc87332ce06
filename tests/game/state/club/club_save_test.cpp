#include <functional>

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

class ClubSave : public GameTest {
protected:
    ClubSave() {
        for (int i = 0; i < 3; ++i) AddRow(apdat.playerData_);
        AddRow(apdat.tournamentData_);
        AddRow(apdat.clubActivityData_);
    }

    UserData& udat = UserData::GetInstance();
};

TEST_F(ClubSave, AnEmptyClubIsWrittenInTheFixedLayout) {
    udat.researchPoint_[0] = 0x0102;
    udat.formation_order_[2][8] = 2;
    const Bytes bytes = SavedBytes(udat);

    const int ints = 1 + 77 + 4 + 12 + 4 * 9 + 14 + 120 + 30 * 2 + 11 + 11 + 12 + 78 + 1 + 2 * 27;
    const int shorts = 3 + 1 + (1 + 30) + (1 + 12) + 3;
    ASSERT_EQ(bytes.size(), 4u * ints + 2u * shorts);
    const auto at = [&](size_t offset) { return Bytes(&bytes[offset], &bytes[offset] + 4); };
    EXPECT_EQ(at(0), Hex("0000004d"));
    EXPECT_EQ(at(4 * 78), Hex("00000102"));
    EXPECT_EQ(at(4 * 94), Hex("ffffffff"));
    EXPECT_EQ(at(bytes.size() - 4), Hex("00000002"));
}

TEST_F(ClubSave, ComesBackAsItWasSaved) {
    PlayerData* ace = &apdat.playerData_[2];
    udat.startMemberData_deffence_[0] = udat.save_startMemberData_order_[8] = ace;
    udat.benchList_ = {&apdat.playerData_[1]};
    udat.playerDataList_ = {ace, &apdat.playerData_[1]};
    udat.tournamentEntryList_ = {{0, 1, 6, 10, 500}};
    udat.tournamentScheduleAry_[11] = {{0, 2, 12, 11, 0}};
    udat.records_[4][2] = {70, 30};
    udat.trainingP_.SetSize(25);
    udat.actClubActiivtyDataList_ = {&apdat.clubActivityData_[0]};
    udat.recordMonthPlayDataList_ = {"四月"};
    udat.recordMonthPlayData_tournamentResult_ = "won";
    udat.selectTenantPopularAryList_ = {{3, 47}};
    const Bytes bytes = SavedBytes(udat);

    udat.Init();
    LoadBytes(udat, bytes);
    EXPECT_EQ(SavedBytes(udat), bytes);
    EXPECT_EQ(udat.startMemberData_deffence_[0], ace);
    EXPECT_EQ(udat.startMemberData_deffence_[1], nullptr);
    EXPECT_EQ(udat.tournamentEntryList_[0].joinCost, 500);
    EXPECT_EQ(udat.records_[4][2].expense, 30);
    EXPECT_EQ(udat.trainingP_.Size(), 25);
}

TEST_F(ClubSave, EveryFieldComesBackInItsOwnPlace) {
    using U = UserData;
    constexpr int STUDENTS = 30;
    while (apdat.playerData_.Size() < STUDENTS) AddRow(apdat.playerData_);
    for (int i = 0; i < 2; ++i) AddRow(apdat.tournamentData_);
    AddRow(apdat.clubActivityData_);
    const auto student = [&](int id) { return &apdat.playerData_[id % STUDENTS]; };
    int next = 1;
    const auto fill = [&](auto&... fields) { (FillDistinct(fields, next), ...); };
    fill(udat.paramI_, udat.researchPoint_, udat.researchSchoolPoint_, udat.timeDay_, udat.monthReport_,
         udat.tournamentJoinInfo_, udat.nameValueArea_, udat.semesterReportP_);
    udat.trainingP_.SetSize(3);
    fill(udat.trainingP_);
    for (auto& month : udat.records_) {
        for (U::MoneyRecord& record : month) record = {next++, next++};
    }
    for (int place = 0; place < U::STARTMEMBER_NUM; ++place) {
        udat.startMemberData_deffence_[place] = student(place);
        udat.startMemberData_order_[place] = student(place + 3);
        udat.save_startMemberData_deffence_[place] = student(place + 6);
        udat.save_startMemberData_order_[place] = student(place + 9);
    }
    udat.startMemberData_order_[4] = nullptr;
    udat.benchList_ = {student(20), student(21)};
    udat.save_benchList_ = {student(22)};
    udat.playerDataList_ = {student(23), student(24), student(25)};
    const auto entry = [&](int dataId, int month) {
        return TournamentEntry{dataId, next++, month, next++, next++};
    };
    udat.tournamentEntryList_ = {entry(1, 5), entry(2, 7)};
    udat.tournamentScheduleAry_[4] = {entry(0, 5)};
    udat.tournamentScheduleAry_[9] = {entry(2, 10), entry(1, 10)};
    udat.actClubActiivtyDataList_ = {&apdat.clubActivityData_[1], &apdat.clubActivityData_[0]};
    udat.recordMonthPlayDataList_ = {"四月", "五月"};
    udat.recordMonthPlayData_tournamentResult_ = "won";
    udat.selectTenantPopularAryList_ = {{3, next++}, {1, next++}};
    for (int formation = 0; formation < U::FORMATION_NUM; ++formation) {
        for (int place = 0; place < U::STARTMEMBER_NUM; ++place) {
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
    for (const auto& row : rows) udat.paramI_[row.slot] = row.value;
    udat.tournamentJoinInfo_[U::TOURNAMENTJOININFO_00_JOINSTATE] = U::TOURNAMENTJOININFO_JOINSTATE_WITHDRAWAL;
    udat.tournamentJoinInfo_[U::TOURNAMENTJOININFO_01_JOINTOURNAMENTDATAID] = 2;
    for (int slot = U::TOURNAMENTJOININFO_10_RESULT_T_SU1; slot <= U::TOURNAMENTJOININFO_18_RESULT_T_K;
         ++slot)
        udat.tournamentJoinInfo_[slot] = slot % U::TOURNAMENTJOININFO_RESULT_STR.Size();
    const Bytes bytes = SavedBytes(udat);

    udat.Init();
    LoadBytes(udat, bytes);
    EXPECT_EQ(SavedBytes(udat), bytes);
    EXPECT_EQ(udat.startMemberData_order_[3], student(6));
    EXPECT_EQ(udat.tournamentScheduleAry_[9][1].dataId, 1);
}

TEST_F(ClubSave, CountersThatAnOlderSaveLacksKeepTheirValues) {
    Bytes bytes = SavedBytes(udat);
    bytes[3] = 60;
    bytes.erase(bytes.begin() + 4 * 61, bytes.begin() + 4 * 78);
    udat.paramI_[58] = udat.paramI_[61] = 9;
    LoadBytes(udat, bytes);
    EXPECT_EQ(udat.paramI_[58], 0);
    EXPECT_EQ(udat.paramI_[61], 9);
}

TEST_F(ClubSave, ABadBlockFailsTheLoadAndChangesNothing) {
    PlayerData stranger;
    stranger.id_ = 3;
    const std::function<void(UserData&)> damages[] = {
        [&](UserData& u) { u.benchList_ = {&stranger}; },
        [&](UserData& u) { u.startMemberData_order_[4] = &stranger; },
        [](UserData& u) {
            u.tournamentEntryList_ = {{1, 1, 6, 10, 0}};
        },
        [](UserData& u) {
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
    Vector<Bytes> blocks = {Hex("0000004e"), Hex("ffffffff"), Bytes(sound.begin(), sound.end() - 1)};
    for (const auto& damage : damages) {
        UserData damaged = udat;
        damaged.researchPoint_[0] = 5;
        damage(damaged);
        blocks.Add(SavedBytes(damaged));
    }
    for (int i = 0; i < blocks.Size(); ++i) {
        EXPECT_THROW(LoadBytes(udat, blocks[i]), Exception) << i;
        EXPECT_EQ(SavedBytes(udat), sound) << i;
    }
}

}  // namespace

}  // namespace game
