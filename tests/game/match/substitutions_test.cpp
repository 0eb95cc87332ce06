#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

class Substitutions : public RulesTest {
protected:
    void SendIn(int slot, int position) {
        udat.startMemberData_order_[slot] = udat.startMemberData_deffence_[position] = &substitute;
        match.Update_edit_changePosition_flag();
    }

    PlayerData& substitute = AddStudent();
};

TEST_F(Substitutions, APinchHitterWaitsForTheBattersSetUp) {
    SendIn(0, 0);
    match.Update_edit_changePosition(false);
    EXPECT_NE(Batter().GetPlayerData(), &substitute);

    match.ChangeStep(Match::STEP_MAIN_P02_BATTER_SETUP);
    match.Update_edit_changePosition(false);
    EXPECT_EQ(Batter().GetPlayerData(), &substitute);
    EXPECT_EQ(match.Get_myTeam_joinPlayerDataList().Size(), 10);
    ASSERT_EQ(apdat.popupMessages_.Size(), 1);
    EXPECT_EQ(apdat.popupMessages_[0].id, UserData::POPUPID_EDIT_CHANGE_BATTER);
}

TEST_F(Substitutions, FieldersKeepTheirPlacesAndTakeTheNewBattingOrder) {
    SetHalf(0, 1);
    const auto mound = Batting().GetPitcher();
    std::swap(udat.startMemberData_order_[0], udat.startMemberData_order_[4]);
    SendIn(4, Match::POSITION_PITCHER);
    EXPECT_TRUE(match.CheckFlag(Match::FLAG_EDIT_CHANGEPOSITION_PITCHER));
    match.Update_edit_changePosition(true);
    EXPECT_EQ(Batting().GetPitcher(), mound);
    EXPECT_EQ(Batting().battingOrderPlayerAry_[4], mound);
    EXPECT_EQ(match.Get_myTeam_joinPitcherDataList().LastElement(), &substitute);
}

TEST_F(Substitutions, AnIncompleteLineUpIsLeftUnapplied) {
    SendIn(0, 5);
    match.Update_edit_changePosition(true);
    udat.startMemberData_order_[0] = nullptr;
    EXPECT_FALSE(match.Proc_edit_changePosition());
    EXPECT_FALSE(substitute.Is_matchJoin());
    EXPECT_TRUE(apdat.popupMessages_.IsEmpty());
}

}  // namespace
}  // namespace game
