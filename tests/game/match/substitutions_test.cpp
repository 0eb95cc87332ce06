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

TEST_F(Substitutions, AnInstructionEndsWithThePlayerItWasGivenTo) {
    constexpr int SWING = Match::DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN;
    constexpr int BREAKING = Match::DIGESTINSTRUCTION_ID_PITCHER_01_BREAKBALL;
    Vector<PlayerData*> nine;
    for (int slot = 0; slot < Team::PLAYER_NUM; ++slot) nine.Add(&Member(slot));
    // The club's first batter is its pitcher; its sixth plays shortstop.
    const struct {
        const char* change;
        int half, instruction, slot;
        bool kept;
    } cases[] = {{"a pinch hitter", 0, SWING, 0, false},
                 {"a relief pitcher", 1, BREAKING, 0, false},
                 {"a new shortstop while the club bats", 0, SWING, 5, true},
                 {"a new shortstop while the club fields", 1, BREAKING, 5, true}};
    for (const auto& c : cases) {
        SetHalf(0, c.half);
        match.ChangeStep(Match::STEP_MAIN_P02_BATTER_SETUP);
        Player& ordered = c.half == 0 ? Batter() : *Batting().GetPitcher();
        match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_INSTRUCTION, c.instruction);
        ASSERT_TRUE(match.Is_digestInstruct_getBonus(ordered, c.instruction)) << c.change;

        SendIn(c.slot, c.slot);
        match.Update_edit_changePosition(false);
        ASSERT_EQ(Batting().battingOrderPlayerAry_[c.slot]->GetPlayerData(), &substitute) << c.change;
        EXPECT_EQ(match.Is_digestInstruct_getBonus(ordered, c.instruction), c.kept) << c.change;

        for (int slot = 0; slot < Team::PLAYER_NUM; ++slot)
            udat.startMemberData_order_[slot] = udat.startMemberData_deffence_[slot] = nine[slot];
        match.Proc_edit_changePosition();
    }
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
