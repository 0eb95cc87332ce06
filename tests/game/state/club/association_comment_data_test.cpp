/*
 * Checks how remarks are picked, worded, read from a table row and saved. The fixture adds rows
 * straight to the comment table, and the static functions of AssociationCommentData then choose
 * among them by weight, conditions and game state. A victory remark takes two steps:
 * Proc_update_tournamentVictoryComment makes it due, and a later Get_associationCommentData hands
 * it out. Get_msg works apart from both and fills <0> with a name, or gives no text when there is
 * nobody to name.
 */
#include "game/state/club/association_comment_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

using Comment = AssociationCommentData;

class PrincipalComment : public GameTest {
protected:
    // Terms left out make an empty script, which sets no condition. The reference returned is to
    // the row in the table, so tests go on changing it after the call.
    Comment& Add(int type, int weight, Script terms = {}) {
        Comment& comment = AddRow(apdat.associationCommentData_);
        comment.type_ = type;
        comment.selectRate_ = weight;
        comment.termsScript_ = std::move(terms);
        return comment;
    }
};

// Chat counts 30, its largest weight and not the sum 40, against 50 for questions, so it gets 6400
// * 30 / 80 = 2400 draws. Within the type the rows share by weight: 10 of 40 gives 600 and 30 of
// 40 gives 1800. Summed weights would put the first row near 711, outside its margin of 90.
TEST_F(PrincipalComment, ATypeWeighsAsMuchAsItsLikeliestRow) {
    Add(Comment::ASSOCIATIONCOMMENT_TYPE_CHAT, 10);
    Add(Comment::ASSOCIATIONCOMMENT_TYPE_CHAT, 30);
    Add(Comment::ASSOCIATIONCOMMENT_TYPE_QUESTION, 50);
    // This condition is not met in a fresh game. The row has to drop out before the type's weight
    // is taken, or 900 would leave chat almost no draws.
    Add(Comment::ASSOCIATIONCOMMENT_TYPE_QUESTION, 900, {{0, 1, 8000}});
    Array<int, 4> drawn;
    for (int i = 0; i < 6400; ++i) ++drawn[Comment::Get_associationCommentData()->id_];
    EXPECT_NEAR(drawn[0], 600, 90);
    EXPECT_NEAR(drawn[1], 1800, 140);
    EXPECT_NEAR(drawn[2], 4000, 150);
    EXPECT_EQ(drawn[3], 0);
}

TEST_F(PrincipalComment, AVictoryIsPraisedOnceOrUntilTheSemesterEnds) {
    AddRow(apdat.tournamentData_);
    const TournamentData& cup = AddRow(apdat.tournamentData_);
    Comment& praise = Add(Comment::ASSOCIATIONCOMMENT_TYPE_TOURNAMENT_VICTORY, 10, {{0, 17, 1}});
    apdat.tournamentData_[1].paramI_[TournamentData::PARAMI_VICTORY_NUM] = 1;
    // The victory is recorded on row 1, so an update for row 0 must not make the praise due.
    Comment::Proc_update_tournamentVictoryComment(apdat.tournamentData_[0]);
    EXPECT_EQ(Comment::Get_associationCommentData(), nullptr);

    praise.flag_ = Comment::FLAG_TERM_SEMESTER_ONEACT;
    Comment::Proc_update_tournamentVictoryComment(cup);
    EXPECT_EQ(Comment::Get_associationCommentData(), &praise);
    EXPECT_EQ(Comment::Get_associationCommentData(), nullptr);

    // The praise is made due again under the other flag. The first result is thrown away; the
    // second shows that handing it out did not use it up.
    praise.flag_ = Comment::FLAG_TERM_SEMESTER;
    Comment::Proc_update_tournamentVictoryComment(cup);
    Comment::Get_associationCommentData();
    EXPECT_EQ(Comment::Get_associationCommentData(), &praise);
    Comment::Proc_update_semester();
    EXPECT_EQ(Comment::Get_associationCommentData(), nullptr);
}

// A remark on a school point fits while that point is strictly the highest; a tie goes to the lower kind.
// Remarks of other types do not look at the kind they name.
TEST_F(PrincipalComment, OnASchoolPointFitsOnlyWhileThatPointLeads) {
    for (int kind = 0; kind < UserData::RESEARCHP_MAX; ++kind)
        Add(Comment::ASSOCIATIONCOMMENT_TYPE_SCHOOL_POINT, 1).typeIndex_ = kind;
    // Kind 3 leads in one of the five cases, so a check of typeIndex_ for this type would empty
    // the list in the other four.
    Comment& chat = Add(Comment::ASSOCIATIONCOMMENT_TYPE_PLAYER, 1);
    chat.typeIndex_ = 3;
    const struct {
        Array<int, 4> points;
        int leader;
    } cases[] = {
        {{0, 0, 0, 0}, 0}, {{5, 9, 30, 1}, 2}, {{5, 9, 30, 30}, 2}, {{0, 7, 0, 8}, 3}, {{4, 0, 0, 0}, 0},
    };
    auto& values = UserData::GetInstance().researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_VALUE];
    for (const auto& c : cases) {
        for (int kind = 0; kind < 4; ++kind) values[kind] = c.points[kind];
        const auto fitting =
            Comment::Get_associationCommenetData_type(Comment::ASSOCIATIONCOMMENT_TYPE_SCHOOL_POINT);
        ASSERT_EQ(fitting.Size(), 1) << c.leader;
        EXPECT_EQ(fitting[0]->typeIndex_, c.leader);
        EXPECT_EQ(Comment::Get_associationCommenetData_type(Comment::ASSOCIATIONCOMMENT_TYPE_PLAYER).Size(),
                  1)
            << c.leader;
    }
}

TEST_F(PrincipalComment, OnAVictoryNamesTheTournamentWithoutItsRound) {
    AddRows(apdat.areaData_, {"0\t北\t0&0&0&0\t0\t\t0\t0\t1&1&1\tNorth\t16"});
    AreaData::Setting();
    AddRow(apdat.tournamentData_);
    TournamentData& cup = AddRow(apdat.tournamentData_);
    cup.name_ = "Spring Cup";
    cup.tournamentRoundNum_ = 5;
    cup.paramI_[TournamentData::PARAMI_ROUND] = 4;
    // No victory is recorded and no update has run, yet the text is there: wording does not depend
    // on the remark being due.
    Comment& praise = Add(Comment::ASSOCIATIONCOMMENT_TYPE_TOURNAMENT_VICTORY, 10, {{0, 17, 1}});
    praise.msg_ = "Well done at the <0>!";
    EXPECT_EQ(praise.Get_msg(), "Well done at the Spring Cup!");
}

TEST_F(PrincipalComment, NeverNamesAnEmptyBattingPlace) {
    PlayerData& batter = AddRow(apdat.playerData_);
    batter.name1_ = "森";
    UserData::GetInstance().startMemberData_order_[6] = &batter;
    Comment& remark = Add(Comment::ASSOCIATIONCOMMENT_TYPE_PLAYER, 1);
    remark.msg_ = "<0>!";
    // A single draw could hit place 6 by luck. Twenty in a row would be all but impossible if
    // empty places could be drawn.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(remark.Get_msg(), batter.GetFullName() + "!");
}

// A batter weighs his average in thousandths, and at least 1: .250, .050 and no at-bats weigh 250, 50 and 1.
TEST_F(PrincipalComment, NamesABatterAsOftenAsHisAverageSays) {
    const struct {
        const char* name;
        int atBats, hits;
    } batters[] = {{"森", 100, 25}, {"林", 20, 1}, {"原", 0, 0}};
    for (int place = 0; place < 3; ++place) {
        PlayerData& batter = AddRow(apdat.playerData_);
        batter.name1_ = batters[place].name;
        batter.allRecord_[PlayerData::ALLRECORD_BATTER_BATTINGNUM] = batters[place].atBats;
        batter.allRecord_[PlayerData::ALLRECORD_BATTER_HITNUM] = batters[place].hits;
        UserData::GetInstance().startMemberData_order_[place * 3] = &batter;
    }
    Comment& remark = Add(Comment::ASSOCIATIONCOMMENT_TYPE_PLAYER, 1);
    remark.msg_ = "<0>";
    // The weights add up to 250 + 50 + 1 = 301. Draws 0 to 249 name the first batter, 250 to 299
    // the second and 300 the third, and the cases sit on those borders.
    const struct { int draw, named; } cases[] = {{0, 0}, {249, 0}, {250, 1}, {299, 1}, {300, 2}};
    for (const auto& c : cases) {
        SetNextDraws({{301, c.draw}});
        EXPECT_EQ(remark.Get_msg(), apdat.playerData_[c.named].GetFullName()) << c.draw;
    }
}

// With no batter placed and no tournament row or condition, Get_msg answers nullopt instead of a
// text that still holds a placeholder.
TEST_F(PrincipalComment, HasNoTextWithNobodyToName) {
    EXPECT_EQ(Add(Comment::ASSOCIATIONCOMMENT_TYPE_PLAYER, 1).Get_msg(), std::nullopt);
    EXPECT_EQ(Add(Comment::ASSOCIATIONCOMMENT_TYPE_TOURNAMENT_VICTORY, 1).Get_msg(), std::nullopt);
}

// Columns: id, label, type, school-point kind, weight, conditions, text, talk-window bits, flags.
TEST(PrincipalCommentRow, ReadsEachColumnIntoItsPlace) {
    const Comment row("3\tpraise\t4\t3\t10\t0,17,1\tWell done at <0>\t6\t2");
    EXPECT_EQ(row.id_, 3);
    EXPECT_EQ(row.name_, "praise");
    EXPECT_EQ(row.type_, Comment::ASSOCIATIONCOMMENT_TYPE_TOURNAMENT_VICTORY);
    EXPECT_EQ(row.typeIndex_, 3);
    EXPECT_EQ(row.selectRate_, 10);
    EXPECT_EQ(row.termsScript_, (Script{{0, 17, 1}}));
    EXPECT_EQ(row.msg_, "Well done at <0>");
    EXPECT_EQ(row.spProcType_, 6);
    EXPECT_TRUE(row.IsSpProc(2) && row.IsSpProc(4) && !row.IsSpProc(1));
    EXPECT_EQ(row.flag_, Comment::FLAG_TERM_SEMESTER_ONEACT);
}

// A row is its state in 16 bits, its new mark and whether it is due: 7 bytes.
TEST_F(PrincipalComment, StaysDueAcrossASaveButNotIntoANewGame) {
    Comment& praise = Add(Comment::ASSOCIATIONCOMMENT_TYPE_TOURNAMENT_VICTORY, 10, {{0, 17, 1}});
    praise.state_ = 1;
    praise.Set_actInfo(1);
    const Bytes saved = SavedBytes(praise);
    // High bytes come first: 00 01 is the state, 00 the new mark, and 00 00 00 01 the due value as
    // a whole int.
    EXPECT_EQ(saved, (Bytes{0, 1, 0, 0, 0, 0, 1}));

    Comment loaded;
    LoadBytes(loaded, saved);
    EXPECT_EQ(loaded.state_, 1);
    EXPECT_EQ(loaded.Get_actInfo(), 1);

    praise.NewGame();
    EXPECT_EQ(praise.Get_actInfo(), 0) << "a win of the last game is not praised";
}

}  // namespace

}  // namespace game
