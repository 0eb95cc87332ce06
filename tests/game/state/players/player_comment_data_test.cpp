/*
 * Builds comment rows from tab-separated lines and checks which of them a student's recent records
 * satisfy. The first test evaluates single condition scripts, and the second puts rows in the
 * shared table and lets the lookup choose one.
 */
#include "game/state/players/player_comment_data.h"
#include "game/state/players/player_data.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

class PlayerComment : public GameTest {
protected:
    static PlayerCommentData When(const std::string& terms) {
        return PlayerCommentData("0\tx\t1\t0\t10\t" + terms + "\t<po=m>Hi\t0\t0");
    }

    PlayerData student;
};

TEST_F(PlayerComment, ConditionsMeasureTheRecentMatches) {
    // The records are summed over the recent entries: 12 + 8 at-bats and 7 hits make 7 / 20, a
    // rate of 350. A leading 0 asks for at least the number, a leading 1 for at most, and & needs
    // both sides.
    student.allRecord_recent_[0][PlayerData::ALLRECORD_BATTER_BATTINGNUM] = 12;
    student.allRecord_recent_[4][PlayerData::ALLRECORD_BATTER_BATTINGNUM] = 8;
    student.allRecord_recent_[1][PlayerData::ALLRECORD_BATTER_HITNUM] = 7;
    student.paramI_[PlayerData::PARAMI_RECENT_TRAININGNUM_MONTH1] = 1;
    student.paramI_[PlayerData::PARAMI_RECENT_TRAININGNUM_MONTH2] = 2;
    const struct {
        const char* terms;
        bool holds;
    } cases[] = {{"", true},          {"0,33,350", true}, {"0,33,351", false}, {"1,33,350", true},
                 {"1,33,349", false}, {"0,38,3", true},   {"0,37,1", false},   {"0,38,3&0,35,1", false},
                 {"0,1,0", true},     {"0,1,5", false}};
    for (const auto& c : cases) EXPECT_EQ(When(c.terms).CheckTermScript(student), c.holds) << c.terms;
    // Without at-bats the rate counts as 0.
    EXPECT_TRUE(When("1,33,0").CheckTermScript(PlayerData()));
}

TEST_F(PlayerComment, FallsBackToTheFirstRowWhenNothingFits) {
    // Row 0 asks for nine home runs, row 1 for one.
    for (const char* terms : {"0,35,9", "0,35,1"})
        apdat.playerCommentData_.Add(std::make_unique<PlayerCommentData>(When(terms)));
    EXPECT_EQ(&PlayerCommentData::Get_playerCommentData(student), &apdat.playerCommentData_[0]);
    student.allRecord_recent_[0][PlayerData::ALLRECORD_BATTER_HOMERUNNUM] = 1;
    EXPECT_EQ(&PlayerCommentData::Get_playerCommentData(student), &apdat.playerCommentData_[1]);
    EXPECT_EQ(apdat.playerCommentData_[1].Get_msg(), "Hi");
}

}  // namespace

}  // namespace game
