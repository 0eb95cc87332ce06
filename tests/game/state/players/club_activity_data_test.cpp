#include "game/state/players/club_activity_data.h"
#include "framework/base/exceptions.h"
#include "game/state/players/player_data.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

class ClubActivity : public GameTest {
protected:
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
    EXPECT_EQ(party.Get_cost(), 7);
    party.cost_[0] = 1;
    EXPECT_EQ(party.Get_cost(), 1);
}

TEST_F(ClubActivity, SavesItsApplicantsAndForgetsThemInANewGame) {
    AddRow(apdat.playerData_);
    AddRow(apdat.playerData_);
    const std::string row = "0002 00000009 01 00000001 00000002 00000003 00000004";
    LoadBytes(party, Hex(row + "0001 00000001"));
    EXPECT_EQ(party.applicantList_, Vector<PlayerData*>{&apdat.playerData_[1]});
    EXPECT_EQ(SavedBytes(party), Hex(row + "0001 00000001"));
    EXPECT_THROW(LoadBytes(party, Hex(row + "0001 00000002")), IOException);

    party.NewGame();
    EXPECT_EQ(SavedBytes(party), Hex("0001 00000000 00 00000000 00000000 00000000 00000000 0000"));
}

}  // namespace

}  // namespace game
