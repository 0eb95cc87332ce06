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
