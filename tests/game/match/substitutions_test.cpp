/*
 * Checks when and how a changed line-up reaches the match. SendIn edits the user's batting order
 * and defence and lets the match note the change; Update_edit_changePosition then applies it if
 * the current step allows, and otherwise keeps it waiting. Applying it swaps the player data
 * inside a figure, while the figure stays where it is, and leaves popups and entries in the lists
 * of those who took part. A line-up that is not complete is left alone.
 */
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

class Substitutions : public RulesTest {
protected:
    // The slot in the order and the position in the field have to belong to the same player, or
    // the two lists no longer name the same nine.
    void SendIn(int slot, int position) {
        udat.startMemberData_order_[slot] = udat.startMemberData_deffence_[position] = &substitute;
        match.Update_edit_changePosition_flag();
    }

    PlayerData& substitute = AddStudent();
};

TEST_F(Substitutions, APinchHitterWaitsForTheBattersSetUp) {
    const PlayerData* replaced = Batter().GetPlayerData();
    SendIn(0, 0);
    match.Update_edit_changePosition(false);
    EXPECT_NE(Batter().GetPlayerData(), &substitute);

    match.ChangeStep(Match::STEP_MAIN_P02_BATTER_SETUP);
    match.Update_edit_changePosition(false);
    EXPECT_EQ(Batter().GetPlayerData(), &substitute);
    EXPECT_EQ(match.Get_myTeam_joinPlayerDataList().Size(), 10);
    // The batters' results keep the one he replaced in his place and list him after the nine.
    const auto& batters = match.Get_myTeam_joinBatterDataList();
    ASSERT_EQ(batters.Size(), 10);
    EXPECT_EQ(batters[0], replaced);
    EXPECT_EQ(batters[9], &substitute);
    ASSERT_EQ(apdat.popupMessages_.Size(), 1);
    EXPECT_EQ(apdat.popupMessages_[0].id, UserData::POPUPID_EDIT_CHANGE_BATTER);
}

TEST_F(Substitutions, APinchHitterIsCalledToBatAndWalksUp) {
    Batter().ClearScript();
    SendIn(0, 0);
    match.ChangeStep(Match::STEP_MAIN_P02_BATTER_SETUP);
    match.Update_edit_changePosition(false);
    ASSERT_FALSE(match.digestResultMsgList_.IsEmpty());
    const auto& call = match.digestResultMsgList_.LastElement();
    EXPECT_EQ(call[Match::DIGESTRESULTMSGIDX_FUKIDASHI_TYPE], Player::FUKIDASHI_MANAGER_ATBATIN);
    EXPECT_EQ(call[Match::DIGESTRESULTMSGIDX_PLAYER_PLAYERID], Batter().paramI_[Player::PARAMI_PLAYERID]);
    EXPECT_FALSE(Batter().script_.IsEmpty()) << "he walks to the box";
}

TEST_F(Substitutions, AChangeMadeDuringAPlayWaitsForTheChangeOfSides) {
    // In the bottom half the club is in the field; Batting() still returns the club.
    SetHalf(0, 1);
    SendIn(5, 5);
    match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
    match.Update_edit_changePosition(false);
    EXPECT_NE(Batting().deffencePlayerAry_[5]->GetPlayerData(), &substitute);
    match.ChangeStep(Match::STEP_MAIN_P41_TERNCHANGE);
    match.Update_edit_changePosition(false);
    EXPECT_EQ(Batting().deffencePlayerAry_[5]->GetPlayerData(), &substitute);
}

TEST_F(Substitutions, FieldersKeepTheirPlacesAndTakeTheNewBattingOrder) {
    SetHalf(0, 1);
    const auto mound = Batting().GetPitcher();
    std::swap(udat.startMemberData_order_[0], udat.startMemberData_order_[4]);
    // After the swap the pitcher bats in slot 4, so the substitute replaces him in both lists. The
    // figure on the mound stays, now with the substitute's data and batting order 4.
    SendIn(4, Match::POSITION_PITCHER);
    EXPECT_TRUE(match.CheckFlag(Match::FLAG_EDIT_CHANGEPOSITION_PITCHER));
    // With true the change goes in without a step being set first; the tests that pass false have
    // to reach a step that allows it.
    match.Update_edit_changePosition(true);
    EXPECT_EQ(Batting().GetPitcher(), mound);
    EXPECT_EQ(Batting().battingOrderPlayerAry_[4], mound);
    EXPECT_EQ(mound->paramI_[Player::PARAMI_BATTINGORDER], 4);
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
        int popup;
    } cases[] = {
        {"a pinch hitter", 0, SWING, 0, false, UserData::POPUPID_EDIT_CHANGE_BATTER},
        {"a relief pitcher", 1, BREAKING, 0, false, UserData::POPUPID_EDIT_CHANGE_PITCHER},
        {"a new shortstop while the club bats", 0, SWING, 5, true, UserData::POPUPID_EDIT_CHANGE_DEFFENCE},
        {"a new shortstop while the club fields", 1, BREAKING, 5, true,
         UserData::POPUPID_EDIT_CHANGE_DEFFENCE}};
    for (const auto& c : cases) {
        SetHalf(0, c.half);
        match.ChangeStep(Match::STEP_MAIN_P02_BATTER_SETUP);
        // The figure is kept, not the player: if it is the one replaced, it holds other data after
        // the change, and the instruction must then be gone.
        Player& ordered = c.half == 0 ? Batter() : *Batting().GetPitcher();
        match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_INSTRUCTION, c.instruction);
        ASSERT_TRUE(match.Is_digestInstruct_getBonus(ordered, c.instruction)) << c.change;

        SendIn(c.slot, c.slot);
        match.Update_edit_changePosition(false);
        ASSERT_EQ(Batting().battingOrderPlayerAry_[c.slot]->GetPlayerData(), &substitute) << c.change;
        EXPECT_EQ(match.Is_digestInstruct_getBonus(ordered, c.instruction), c.kept) << c.change;
        ASSERT_EQ(apdat.popupMessages_.Size(), 1) << c.change;
        EXPECT_EQ(apdat.popupMessages_[0].id, c.popup) << c.change;
        apdat.ClearPopupMessages();

        // The original nine go back into both lists and are applied, so the next case starts from
        // the same line-up. Its popup count of 1 also needs this step to leave no popup.
        for (int slot = 0; slot < Team::PLAYER_NUM; ++slot)
            udat.startMemberData_order_[slot] = udat.startMemberData_deffence_[slot] = nine[slot];
        match.Proc_edit_changePosition();
    }
}

TEST_F(Substitutions, AnIncompleteLineUpIsLeftUnapplied) {
    // The substitute takes slot 0 of the order but position 5 in the field, so the two lists name
    // different nines. The empty slot that follows is a second way to be incomplete.
    SendIn(0, 5);
    match.Update_edit_changePosition(true);
    udat.startMemberData_order_[0] = nullptr;
    EXPECT_FALSE(match.Proc_edit_changePosition());
    EXPECT_FALSE(substitute.Is_matchJoin());
    EXPECT_TRUE(apdat.popupMessages_.IsEmpty());
}

}  // namespace
}  // namespace game
