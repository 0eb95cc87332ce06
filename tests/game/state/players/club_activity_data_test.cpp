/*
 * Checks a club activity built from one table row: its bonus, cost, pictures, saved bytes, new
 * mark and whether it was held this semester. Some tests alter the fixture's own party, which
 * stands outside the apdat tables, while others work on rows added to them. A save refers to
 * applicants by number, so the students must be in apdat.playerData_ before a load.
 */
#include "game/state/players/club_activity_data.h"
#include "framework/base/exceptions.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

class ClubActivity : public GameTest {
protected:
    // Tabs split the columns and & splits a list. The literal breaks inside a list: "0&" and "5"
    // join into the single field 0&5, so a tab at the break would shift every later column.
    ClubActivityData party{
        "0\tParty\t1&2\t2\t1\t0\t7\t3\t\t1&2&3&4\t5\t1\t100\t20\t9\t3&4\t1&1\t\t\t9\t11&12\t0&"
        "5\t3\t15\t99\t0,0\t2&10\tFun\tGo\tDone\t4\t1"};
};

TEST_F(ClubActivity, DrawsItsBonusFromTheTableOfItsKind) {
    EXPECT_EQ(party.Get_bonusInfo().dataId, 12);
    party.bonus_type_ = ClubActivityData::BONUSITEM_TYPE_PARAMUP;
    party.bonus_paramUp_[2] = {1, 0};
    EXPECT_EQ(party.Get_bonusInfo().dataId, 3);
}

TEST_F(ClubActivity, IsHalfPriceInTheSummerHolidaysButNeverFree) {
    EXPECT_EQ(party.Get_cost(), 15);
    SetDate(0, 7);
    // Halving is whole-number division, 15 / 2 = 7; for a cost of 1 it gives 0, which is raised to
    // 1.
    EXPECT_EQ(party.Get_cost(), 7);
    party.cost_[0] = 1;
    EXPECT_EQ(party.Get_cost(), 1);
}

TEST_F(ClubActivity, SavesItsApplicantsAndForgetsThemInANewGame) {
    AddRow(apdat.playerData_);
    AddRow(apdat.playerData_);
    const std::string row = "0002 00000009 01 00000001 00000002 00000003 00000004";
    // The tail is a two-byte count and then four bytes per applicant: 0001 00000001 is one
    // applicant, the student in row 1.
    LoadBytes(party, Hex(row + "0001 00000001"));
    EXPECT_EQ(party.applicantList_, Vector<PlayerData*>{&apdat.playerData_[1]});
    EXPECT_EQ(SavedBytes(party), Hex(row + "0001 00000001"));
    // Only rows 0 and 1 exist, so an applicant numbered 2 must fail the load.
    EXPECT_THROW(LoadBytes(party, Hex(row + "0001 00000002")), IOException);

    party.NewGame();
    // The applicant count is back to 0000 with nothing after it, while the first field returns to
    // 1, not to 0.
    EXPECT_EQ(SavedBytes(party), Hex("0001 00000000 00 00000000 00000000 00000000 00000000 0000"));
}

TEST_F(ClubActivity, ShowsTheBackgroundAndTheIconOfItsRow) {
    // The numbers skip 7 and 11 to 13, so a fixed offset from the type would not do.
    constexpr int BACKGROUNDS[] = {4, 5, 6, 8, 9, 10, 14, 15, 16, 17};
    for (int type = 0; type < 10; ++type) {
        party.backImgType_ = type;
        EXPECT_EQ(party.Get_backImg(), BACKGROUNDS[type]) << type;
    }
    // Each level above the first moves the icon on by one row of eleven.
    for (const auto& [lv, icon] : {std::pair{1, 7}, {2, 18}, {4, 40}}) {
        party.lv_ = lv;
        EXPECT_EQ(party.Get_iconIndex(), icon) << lv;
    }
}

TEST_F(ClubActivity, AFoundActivityIsMarkedNewUntilTheChoiceIsLeft) {
    for (int i = 0; i < 4; ++i) AddRow(apdat.clubActivityData_);
    apdat.clubActivityData_[1].flag_ = ClubActivityData::FLAG_INIT;
    apdat.clubActivityData_[2].flag_ = ClubActivityData::FLAG_SCHOOLYEAR1_WELCOMEPARTY;
    apdat.clubActivityData_[3].flag_ = ClubActivityData::FLAG_SCHOOLYEAR1_WELCOMEPARTY;
    ClubActivityData::Setting();
    // Rows 2 and 3 both carry the flag, and the later one wins.
    EXPECT_EQ(ClubActivityData::data_schoolYear1_welcomeParty, &apdat.clubActivityData_[3]);

    ClubActivityData& prize = apdat.clubActivityData_[0];
    prize.stateCnt_ = 5;
    prize.NewGame();
    EXPECT_EQ(prize.stateCnt_, 0);
    EXPECT_FALSE(ClubActivityData::Is_existNewMark());
    // The mark comes with the change to STATE_FINDED; NewGame alone raises none.
    prize.ChangeState(ClubActivityData::STATE_FINDED);
    EXPECT_EQ(prize.state_, ClubActivityData::STATE_FINDED);
    EXPECT_TRUE(ClubActivityData::Is_existNewMark());
    ClubActivityData::Remove_newMark();
    EXPECT_FALSE(ClubActivityData::Is_existNewMark());
}

TEST_F(ClubActivity, IsHeldOncePerSemester) {
    AddRow(apdat.clubActivityData_);
    AddRow(apdat.clubActivityData_);
    auto& held = UserData::GetInstance().actClubActiivtyDataList_;
    held = {&apdat.clubActivityData_[1]};
    EXPECT_FALSE(apdat.clubActivityData_[0].Is_act_semeter());
    EXPECT_TRUE(apdat.clubActivityData_[1].Is_act_semeter());
    // The list belongs to the singleton, so the pointer to this test's row is dropped by hand.
    held.Clear();
}

}  // namespace

}  // namespace game
