// The announcer's feed, the manager's account of the situation, and the cheer squad.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/graphics/drawn_texts.h"
#include "framework/io/resource_manager.h"
#include "framework/text/language.h"
#include "game/match/hud_kit.h"
#include "game/shell/my_config.h"
#include "game/shell/my_form_base.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/balloon_screen.h"
#include "tests/support/game/rules_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

// Plays go in through match or a Team, and what the announcer makes of them is read back through
// feed. The manager's and the referee's lines land in the same list as the plays, so Shown()
// covers all three voices in the order they were released.
class Commentary : public RulesTest {
protected:
    const Vector<DigestMsg>& Shown() const {
        return feed.digestMsgLists_[DigestMsgManager::DIGESTMSG_LISTIDX_DIGEST];
    }
    // The total keeps growing through a test, so the tests compare it with a reading taken before
    // the step instead of with a fixed number.
    int AssistPoints() const { return udat.Get_teamParam(UserData::TEAMPARAMID_ASSIST); }

    // The announcer is a singleton, so this is a reference to shared state and not an object of
    // the fixture's own. This class does not clear it, and the tests that check the size of
    // Shown() count on starting with an empty list.
    DigestMsgManager& feed = DigestMsgManager::GetInstance();
};

TEST_F(Commentary, PlaysAreNamedWithTheirFielderOrBase) {
    // The third argument is the number of outs. A play that is an out copies it into its message,
    // hence the 2 in the first four rows, while the hits carry -1 and show no out marks.
    SetCount(0, 0, 2);
    const struct {
        // The text takes its name from the fielder or from the base, depending on the type: a
        // grounder names the shortstop and a tag names second base. A tag at home leaves the base
        // out and reads as the bare call.
        int type, position, base;
        const char* text;
        int outs;
    } cases[] = {{Match::DIGESTRESULTMSGTYPE_OUT_GROUNDER, Match::POSITION_SHORT, -1, "ｼｮｰﾄｺﾞﾛ", 2},
                 {Match::DIGESTRESULTMSGTYPE_OUT_TOUCH, 0, Match::BASE_2, "2塁ﾀｯﾁｱｳﾄ", 2},
                 {Match::DIGESTRESULTMSGTYPE_OUT_TOUCH, 0, Match::BASE_HOME, "ﾀｯﾁｱｳﾄ", 2},
                 {Match::DIGESTRESULTMSGTYPE_OUT_3STRIKE, -1, -1, "三振", 2},
                 {Match::DIGESTRESULTMSGTYPE_HIT1_OUTFIELD_FRONT, Match::POSITION_LEFT, -1, "ﾚﾌﾄ前ﾋｯﾄ", -1},
                 {Match::DIGESTRESULTMSGTYPE_HOMERUN4, -1, -1, "満塁ﾎｰﾑﾗﾝ!!", -1}};
    for (const auto& c : cases) {
        match.Regist_digestResultMsg(c.type, c.position, c.base, &Batter());
        EXPECT_EQ(Shown().LastElement().msg_, c.text);
        EXPECT_EQ(Shown().LastElement().paramI_[DigestMsg::PARAMI_DISPOUTNUM], c.outs) << c.text;
    }
    // In live play they go straight into the column, which keeps the last five.
    EXPECT_TRUE(feed.Is_msgAppearEnd());
    // Six plays were registered and five remain, so the shortstop's grounder has gone and index 0
    // is now the tag at second base. The newest play is at the end of the list.
    ASSERT_EQ(Shown().Size(), 5);
    EXPECT_EQ(Shown()[0].paramI_[DigestMsg::PARAMI_MSG_OY], 60);
}

TEST_F(Commentary, EveryPlayIsAnnouncedWithItsOwnLinePoseFaceOutsAndStrength) {
    // Announced with the shortstop as the fielder and second base as the base, once without a run and
    // once with one; a run raises the high five where the play allows it and adds 10 to the strength. The
    // colours of the effects are the game's own; a replayed bunt is only named.
    constexpr int RUN = Player::SEB_CHARA_RUN, HIGH = Player::SEB_CHARA_HIGHTOUCH_RUN;
    constexpr int GLAD = Player::FLAG_FACE_GLAD, SHOCKED = Player::FLAG_FACE_SURPRISE;
    // RUNS keeps the running pose even with a run scored, HIGH_IF_SCORED turns to the high five
    // once the play brings a run in, and HIGH_FIVE holds with no run in stock, as for the home
    // runs.
    enum Pose { RUNS, HIGH_IF_SCORED, HIGH_FIVE };
    const struct {
        int type;
        const char* line;
        Pose pose;
        int face;
        bool outs;
        int strength, colour;  ///< The colour of the play's effect, -1 for none.
    } cases[] = {
        {Match::DIGESTRESULTMSGTYPE_OUT_TOUCH, "2塁ﾀｯﾁｱｳﾄ", RUNS, SHOCKED, true, 0, -1},
        {Match::DIGESTRESULTMSGTYPE_OUT_FLY, "ｼｮｰﾄﾌﾗｲ", RUNS, 0, true, 0, -1},
        {Match::DIGESTRESULTMSGTYPE_OUT_FLY_LINER, "ｼｮｰﾄﾗｲﾅｰ", RUNS, 0, true, 0, -1},
        {Match::DIGESTRESULTMSGTYPE_OUT_GROUNDER, "ｼｮｰﾄｺﾞﾛ", RUNS, 0, true, 0, -1},
        {Match::DIGESTRESULTMSGTYPE_OUT_BASE, "ｼｮｰﾄｱｳﾄ", RUNS, 0, true, 0, -1},
        {Match::DIGESTRESULTMSGTYPE_OUT_BUNT, "ﾊﾞﾝﾄ成功!", RUNS, 0, true, 0, 0},
        {Match::DIGESTRESULTMSGTYPE_OUT_3BUNT, "3ﾊﾞﾝﾄ失敗", RUNS, SHOCKED, true, 0, -1},
        {Match::DIGESTRESULTMSGTYPE_STEALBASE_OUT, "盗塁失敗", RUNS, SHOCKED, true, 0, -1},
        {Match::DIGESTRESULTMSGTYPE_STEALBASE_SUCCESS, "盗塁成功!", RUNS, GLAD, false, 30, -1},
        {Match::DIGESTRESULTMSGTYPE_SACRIFICE_FLY, "犠牲ﾌﾗｲ!", RUNS, GLAD, false, 0, -1},
        {Match::DIGESTRESULTMSGTYPE_OUT_3STRIKE, "三振", RUNS, SHOCKED, true, 0, -1},
        {Match::DIGESTRESULTMSGTYPE_OUT_DOUBLEPLAY, "ﾀﾞﾌﾞﾙﾌﾟﾚｰ!", RUNS, SHOCKED, true, 20, -1},
        {Match::DIGESTRESULTMSGTYPE_BATTER_FOURBALL, "ﾌｫｱﾎﾞｰﾙ", RUNS, 0, false, 20, 0},
        {Match::DIGESTRESULTMSGTYPE_BATTER_DEADBALL, "ﾃﾞｯﾄﾞﾎﾞｰﾙ", RUNS, SHOCKED, false, 0, 0},
        {Match::DIGESTRESULTMSGTYPE_CHANGE_TERN, "3ｱｳﾄﾁｪﾝｼﾞ", RUNS, 0, false, 20, -1},
        {Match::DIGESTRESULTMSGTYPE_HIT1_INFIELD, "内野安打", HIGH_IF_SCORED, GLAD, false, 20, 2},
        {Match::DIGESTRESULTMSGTYPE_HIT1_OUTFIELD_FRONT, "ｼｮｰﾄ前ﾋｯﾄ", HIGH_IF_SCORED, GLAD, false, 20, 2},
        {Match::DIGESTRESULTMSGTYPE_HIT1_OUTFIELD_OVER, "ｼｮｰﾄｵｰﾊﾞｰﾋｯﾄ", HIGH_IF_SCORED, GLAD, false, 30, 2},
        {Match::DIGESTRESULTMSGTYPE_HIT2, "2ﾍﾞｰｽﾋｯﾄ", HIGH_IF_SCORED, GLAD, false, 40, 5},
        {Match::DIGESTRESULTMSGTYPE_HIT3, "3ﾍﾞｰｽﾋｯﾄ", HIGH_IF_SCORED, GLAD, false, 30, 4},
        {Match::DIGESTRESULTMSGTYPE_RUNNINGHOMERUN, "ﾗﾝﾆﾝｸﾞﾎｰﾑﾗﾝ!", HIGH_FIVE, GLAD, false, 50, 1},
        {Match::DIGESTRESULTMSGTYPE_HOMERUN, "ﾎｰﾑﾗﾝ!", HIGH_FIVE, GLAD, false, 60, 1},
        {Match::DIGESTRESULTMSGTYPE_HOMERUN2, "2ﾗﾝﾎｰﾑﾗﾝ!", HIGH_FIVE, GLAD, false, 70, 1},
        {Match::DIGESTRESULTMSGTYPE_HOMERUN3, "3ﾗﾝﾎｰﾑﾗﾝ!", HIGH_FIVE, GLAD, false, 110, 1},
        {Match::DIGESTRESULTMSGTYPE_HOMERUN4, "満塁ﾎｰﾑﾗﾝ!!", HIGH_FIVE, GLAD, false, 0, 1},
    };
    SetCount(0, 0, 2);
    for (const auto& c : cases) {
        for (const int runs : {0, 1}) {
            SCOPED_TRACE(std::string(c.line) + (runs ? " with a run" : ""));
            // The stock of runs is written again before each play because registering a play uses
            // it up, as RunsGoToTheNextResultOnly shows. Set once outside the loop, it would reach
            // the first play alone.
            match.batterResultP_[Match::BATTERRESULTP_GET_SCORE_STOCK] = runs;
            match.Regist_digestResultMsg(c.type, Match::POSITION_SHORT, Match::BASE_2, &Batter());
            const DigestMsg& said = Shown().LastElement();
            // A two-base hit without a run keeps the running pose at strength 40; with one run it
            // takes the high five and 40 + 10 = 50. A stolen base with a run still runs, at 30 +
            // 10 = 40.
            const bool high = c.pose == HIGH_FIVE || (c.pose == HIGH_IF_SCORED && runs > 0);
            EXPECT_EQ(said.msg_, c.line);
            // The four values are compared as one array, so a failure prints pose, face, outs and
            // strength side by side. The outs are the 2 set above for the rows marked as outs and
            // -1 for the rest.
            EXPECT_EQ((Array{said.paramI_[DigestMsg::PARAMI_PLAYER_SEB],
                             said.paramI_[DigestMsg::PARAMI_PLAYER_FLAG],
                             said.paramI_[DigestMsg::PARAMI_DISPOUTNUM],
                             said.paramI_[DigestMsg::PARAMI_CHARGE_DAMAGE]}),
                      (Array{high ? HIGH : RUN, c.face, c.outs ? 2 : -1, c.strength + 10 * runs}));
            // The digest reads the kept play again for its replay.
            const auto& kept = match.digestResultMsgList_.LastElement();
            EXPECT_EQ(match.Get_digestResultMsg(kept).text,
                      c.type == Match::DIGESTRESULTMSGTYPE_OUT_BUNT ? "ﾊﾞﾝﾄ" : c.line);
            // The kept record must be enough to rebuild the pose without the stock of runs, which
            // is spent by now. A plain play is spoken by the player and its icon is not on the
            // right, unlike a balloon, which can choose both.
            const auto replayed = match.Get_digestResultMsg(kept);
            EXPECT_EQ((Array{replayed.seb, replayed.charaType, kept[Match::DIGESTRESULTMSGIDX_RIGHTICON]}),
                      (Array{high ? HIGH : RUN, Match::DIGESTRESULTMSGFUKIDASHI_CHARA_PLAYER, 0}));
            // The effect finds the runs in the kept record too. The slide is expected for all the
            // plays, including those whose colour of -1 means that they have no coloured effect.
            const auto effect = match.Get_digestResultMsg_effInfo(kept);
            EXPECT_EQ((Array{effect.color, effect.getScore, effect.slide ? 1 : 0}),
                      (Array{c.colour, runs, 1}));
        }
    }
}

TEST_F(Commentary, ABalloonIsKeptForTheDigestWithItsSpeakerPoseSideAndTheOutsOfAnOutCall) {
    // The umpire's out calls keep the count of outs; any other balloon keeps none.
    SetCount(0, 0, 2);
    const struct {
        int row, outs;
    } cases[] = {{Player::FUKIDASHI_REFEREE_OUT, 2},
                 {Player::FUKIDASHI_REFEREE_COUNT_BATTEROUT, 2},
                 {Player::FUKIDASHI_REFEREE_SAFE, -1},
                 {Player::FUKIDASHI_REFEREE_COUNT_FOURBALL, -1}};
    for (const auto& c : cases) {
        // A balloon is registered with its speaker, its row in the table of lines, a pose, a
        // player and a side. It goes into the same kept list as the plays, so the order of calls
        // is the order in which the digest tells them.
        match.Regist_digestResultMsg_fukidashi(Match::DIGESTRESULTMSGFUKIDASHI_CHARA_REFEREE, c.row, 0,
                                               Player::SEB_CHARA_HIGHTOUCH_RUN, &Batter(), 1);
        const auto& kept = match.digestResultMsgList_.LastElement();
        // The type is what tells a balloon from an announced play in the shared list;
        // EachKindOfOutIsCalledByTheUmpireAndAnnouncedWithItsFielder skips the balloons by it. The
        // two out calls carry the count of 2, the safe call and the walk carry -1.
        EXPECT_EQ((Array{kept[Match::DIGESTRESULTMSGIDX_TYPE], kept[Match::DIGESTRESULTMSGIDX_DIGESTONLY],
                         kept[Match::DIGESTRESULTMSGIDX_RIGHTICON], kept[Match::DIGESTRESULTMSGIDX_OUTNUM]}),
                  (Array{Match::DIGESTRESULTMSGTYPE_FUKIDASHI, 1, 1, c.outs}))
            << c.row;
        const auto shown = match.Get_digestResultMsg(kept);
        // The expected text is the row's first line put through the same translation as the
        // game's, not a literal, so rewording the table does not break the check.
        EXPECT_EQ(shown.text, MyFormBase::LT(Player::GetFukidashiLines(c.row)[0])) << c.row;
        EXPECT_EQ((Array{shown.seb, shown.charaType}),
                  (Array{Player::SEB_CHARA_HIGHTOUCH_RUN, Match::DIGESTRESULTMSGFUKIDASHI_CHARA_REFEREE}));
    }
}

TEST_F(Commentary, TheManagerNamesTheScoreAndTheBatterComingIn) {
    SetScore(3, 1);
    Player& hitter = *Batting().playerList_[4];
    match.Regist_digestResultMsg_fukidashi(Match::DIGESTRESULTMSGFUKIDASHI_CHARA_MANAGER,
                                           Player::FUKIDASHI_MANAGER_SCORE_SAD, 0, 0, nullptr, 0);
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means that the text starts with the score. What follows the score is left open here.
    EXPECT_EQ(match.Get_digestResultMsg(match.digestResultMsgList_.LastElement()).text.rfind("ｽｺｱ 3-1 ", 0),
              0u);
    match.Regist_digestResultMsg_fukidashi(Match::DIGESTRESULTMSGFUKIDASHI_CHARA_MANAGER,
                                           Player::FUKIDASHI_MANAGER_ATBATIN, 0, 0, &hitter, 0);
    // The place in the order is stored from 0 and spoken from 1, so a stored 4 is announced as
    // number 5. After it come the position's short name and the batter's name, read from the same
    // player that was passed in.
    EXPECT_EQ(match.Get_digestResultMsg(match.digestResultMsgList_.LastElement()).text,
              std::to_string(hitter.paramI_[Player::PARAMI_BATTINGORDER] + 1) + "番" +
                  hitter.GetMyPositionNameKana() + " " + hitter.GetPlayerData()->GetName1() + "君");
}

TEST_F(Commentary, ATagAtFirstNamesTheBaseAndAFlyToThePitcherNamesHim) {
    match.Regist_digestResultMsg(Match::DIGESTRESULTMSGTYPE_OUT_TOUCH, 0, Match::BASE_1, &Batter());
    EXPECT_EQ(Shown().LastElement().msg_, "1塁ﾀｯﾁｱｳﾄ");
    // A fly is named by its fielder, so the base is passed as -1. The tag above is the reverse:
    // its position of 0 does not appear in the text.
    match.Regist_digestResultMsg(Match::DIGESTRESULTMSGTYPE_OUT_FLY, Match::POSITION_PITCHER, -1, &Batter());
    EXPECT_EQ(Shown().LastElement().msg_, "ﾋﾟｯﾁｬｰﾌﾗｲ");
}

// Each case sets up one out by hand, lets Team::Proc_out judge it and then looks at all it sets
// going: the at-bat's result, the runner's script, the umpire's call, the announcement kept for
// the digest and the balloon of the player who is out.
TEST_F(Commentary, EachKindOfOutIsCalledByTheUmpireAndAnnouncedWithItsFielder) {
    constexpr int SHORT = Match::POSITION_SHORT, SECOND = Match::POSITION_2, THIRD = Match::POSITION_3;
    constexpr int CENTER = Match::POSITION_CENTER, FIRST = Match::POSITION_1;
    // The same -1 also stands for nobody in the holder and thrower columns.
    constexpr int NONE = -1;  ///< No announcement.
    constexpr int GROUNDEROUT = Player::FUKIDASHI_PLAYER_GROUNDEROUT;
    // This is the player handed to Proc_out. For a caught fly that is the fielder who caught it,
    // not the batter, although it is the batter who is out and who speaks.
    enum Runner { BATTER, FROM_FIRST, CENTER_FIELDER };
    // A bunt is set through the batter's swing type and a liner through the ball's vertical angle.
    // Neither is an argument of Proc_out, which has to find them in the state of the match.
    enum Play { PLAIN, BUNT, LINER };
    const struct {
        const char* play;
        int outType, base;
        Runner who;
        // A thrower takes the credit before the holder. In the force at second the second baseman
        // holds the ball but the shortstop threw it, so the shortstop is announced; without a
        // throw it is the second baseman. outsBefore counts outs already made in this play, and 1
        // turns the next force into a double play.
        int holder, thrower, outsBefore;
        // A tag during a steal is announced as a failed steal, and a force after a caught fly as a
        // runner put out at the base instead of a grounder.
        bool stealing, flyCaught;
        Play kind;
        int type, position, bubble;
    } cases[] = {
        {"force at second", Team::OUTYPE_FORCEOUT_BASE_GROUNDER, 2, FROM_FIRST, SECOND, SHORT, 0, false,
         false, PLAIN, Match::DIGESTRESULTMSGTYPE_OUT_GROUNDER, SHORT, GROUNDEROUT},
        {"second out of the play", Team::OUTYPE_FORCEOUT_BASE_GROUNDER, 2, FROM_FIRST, SECOND, SHORT, 1,
         false, false, PLAIN, Match::DIGESTRESULTMSGTYPE_OUT_DOUBLEPLAY, 0, GROUNDEROUT},
        {"force nobody saw", Team::OUTYPE_FORCEOUT_BASE_GROUNDER, 2, FROM_FIRST, NONE, NONE, 0, false, false,
         PLAIN, NONE, 0, GROUNDEROUT},
        {"force held, not thrown", Team::OUTYPE_FORCEOUT_BASE_GROUNDER, 2, FROM_FIRST, SECOND, NONE, 0, false,
         false, PLAIN, Match::DIGESTRESULTMSGTYPE_OUT_GROUNDER, SECOND, GROUNDEROUT},
        {"bunted into a force at first", Team::OUTYPE_FORCEOUT_BASE_GROUNDER, 1, BATTER, FIRST,
         Match::POSITION_PITCHER, 0, false, false, BUNT, Match::DIGESTRESULTMSGTYPE_OUT_BUNT,
         Match::POSITION_PITCHER, GROUNDEROUT},
        {"doubled off first", Team::OUTYPE_FORCEOUT_BASE_FLY, 1, FROM_FIRST, FIRST, NONE, 0, false, true,
         PLAIN, Match::DIGESTRESULTMSGTYPE_OUT_BASE, FIRST, GROUNDEROUT},
        {"tagged", Team::OUTYPE_TOUCHOUT, 2, FROM_FIRST, THIRD, NONE, 0, false, false, PLAIN,
         Match::DIGESTRESULTMSGTYPE_OUT_TOUCH, THIRD, GROUNDEROUT},
        {"caught stealing", Team::OUTYPE_TOUCHOUT, 2, FROM_FIRST, SECOND, NONE, 0, true, false, PLAIN,
         Match::DIGESTRESULTMSGTYPE_STEALBASE_OUT, SECOND, GROUNDEROUT},
        {"a bunter tagged", Team::OUTYPE_TOUCHOUT, 1, BATTER, FIRST, NONE, 0, false, false, BUNT,
         Match::DIGESTRESULTMSGTYPE_OUT_BUNT, FIRST, GROUNDEROUT},
        {"fly to centre", Team::OUTYPE_FLYOUT, -1, CENTER_FIELDER, CENTER, NONE, 0, false, false, PLAIN,
         Match::DIGESTRESULTMSGTYPE_OUT_FLY, CENTER, GROUNDEROUT},
        {"liner to centre", Team::OUTYPE_FLYOUT, -1, CENTER_FIELDER, CENTER, NONE, 0, false, false, LINER,
         Match::DIGESTRESULTMSGTYPE_OUT_FLY_LINER, CENTER, GROUNDEROUT},
        {"third bunt foul", Team::OUTYPE_BUNT_FAILE, -1, BATTER, NONE, NONE, 0, false, false, PLAIN,
         Match::DIGESTRESULTMSGTYPE_OUT_3BUNT, 0, GROUNDEROUT},
        {"struck out", Team::OUTYPE_STRIKEOUT, -1, BATTER, NONE, NONE, 0, false, false, PLAIN,
         Match::DIGESTRESULTMSGTYPE_OUT_3STRIKE, 0, Player::FUKIDASHI_PLAYER_3STRIKE},
    };
    // The top half is being played, so teams_[0] bats and teams_[1] is in the field. Proc_out is
    // called on the side that makes the out.
    Team& fielding = *match.teams_[1];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        SetCount(0, 2, 0);
        SetRunners({BOX, 1});
        // The batter and the runner are used again by the next case. A flag left up would make
        // them count as already out, and an old balloon would stand at index 0, where the last
        // check looks.
        for (Player* runner : {&Batter(), &RunnerFrom(1)}) {
            runner->OffFlag(Player::FLAG_RUNNER_OUT);
            runner->fukidashiList_.Clear();
        }
        Batter().batterP_[Player::BATTERP_SWINGTYPE] = c.kind == BUNT ? Player::BATTERPSWINGTYPE_BUNT : 0;
        Batting().offencePlayerList_save_ = Batting().offencePlayerList_;
        // The sign alone separates the two kinds of catch: a ball going down at -5 is a liner and
        // one going up at 5 is a fly. The row with a liner differs from the plain fly in nothing
        // else.
        ball->paramI_[Ball::PARAMI_MOVEPOS_DEGREEY] = c.kind == LINER ? -5 : 5;
        match.ChangeDeffenceStep(c.who == CENTER_FIELDER ? Match::DEFFENCESTEP_P01_FLY
                                                         : Match::DEFFENCESTEP_P02_GROUNDER);
        match.batterResultP_[Match::BATTERRESULTP_GET_OUT] = c.outsBefore;
        // Cleared so that a 1 found afterwards can come only from this case. It is expected when
        // the centre fielder makes the catch and for no other row.
        match.batterResultP_[Match::BATTERRESULTP_RESULT_OUTFIELD_FLYOUT] = 0;
        // The list is emptied for each case because the announcements are compared as a whole, and
        // one left over from the row before would count as a second one.
        match.digestResultMsgList_ = {};
        for (const auto& umpire : match.refereeList_)
            umpire->ChangeRefereeState(Player::REFEREESTATE_SETUP, 0);
        // Both links are dropped first, so that a row without a holder or a thrower really has
        // none and does not inherit the fielder of the row before.
        ball->havePlayer_.reset();
        ball->releasePlayer_.reset();
        if (c.holder != NONE) Fielder(c.holder).HaveBall(*ball);
        if (c.thrower != NONE) ball->releasePlayer_ = Fielder(c.thrower).shared_from_this();
        fielding.paramI_[Team::PARAMI_FLYOUTGET] = c.flyCaught;
        // The three kinds of runner become a player here. The stealing flag goes on that same
        // player, since a steal belongs to the runner and not to the team.
        Player& out = c.who == BATTER ? Batter() : c.who == FROM_FIRST ? RunnerFrom(1) : Fielder(CENTER);
        out.runP_[Player::RUNP_STEALBASE_ACT] = c.stealing;
        // Called once the holder, the thrower, the caught fly and the steal are all in place and
        // before Proc_out, so that what it gathers belongs to this case.
        fielding.Update_outInfo();
        match.batterResultP_[Match::BATTERRESULTP_UPATERESULT] = 0;
        // Raised on purpose: Proc_out has to lower it again, and without raising it here the check
        // below would pass on a flag that was down from the start.
        ball->OnFlag(Ball::FLAG_FOUL_SKIP);
        // The one who speaks is the one who is out. For the caught fly that is the batter, though
        // the fielder was handed over. His script is emptied so that its last command can come
        // only from Proc_out.
        Player& saying = c.who == FROM_FIRST ? RunnerFrom(1) : Batter();
        saying.ClearScript();

        fielding.Proc_out(c.outType, c.base, out);
        // The at-bat ends as a strikeout or as an out, the ball is no longer a foul to skip, and he is on
        // his way off.
        EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_RESULT], c.outType == Team::OUTYPE_STRIKEOUT
                                                                         ? Match::BATTERRESULT_3STRIKE
                                                                         : Match::BATTERRESULT_OUT);
        EXPECT_FALSE(ball->CheckFlag(Ball::FLAG_FOUL_SKIP));
        ASSERT_FALSE(saying.script_.IsEmpty());
        EXPECT_EQ(*saying.script_[saying.script_.Size() - 1],
                  (QueuedCommand{Player::SCR_RUNNER_CHANGESTATE, Player::RUNPSTATE_OUT}));
        // One umpire making the call is enough, since which of them stands nearest depends on the
        // play. All of them were put back to their set-up state above, so a call seen here is new.
        EXPECT_TRUE(std::ranges::any_of(match.refereeList_, [](const auto& umpire) {
            return umpire->refereeP_[Player::REFEREEP_STATE] == Player::REFEREESTATE_CALL &&
                   umpire->refereeP_[Player::REFEREEP_STATEVALUE1] == Player::REFEREECALL_OUT;
        }));
        EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_RESULT_OUTFIELD_FLYOUT], c.who == CENTER_FIELDER);
        // Beside the umpire's balloon, with the fielder and the base nearest him.
        using Announced = std::vector<std::array<int, 3>>;
        // The umpire's balloon is in the same list and is skipped by its type. Comparing the whole
        // rest checks the contents and the number together: exactly one announcement, or none for
        // the force that nobody saw.
        Announced announced;
        for (const auto& entry : match.digestResultMsgList_) {
            if (entry[Match::DIGESTRESULTMSGIDX_TYPE] == Match::DIGESTRESULTMSGTYPE_FUKIDASHI) continue;
            announced.push_back({entry[Match::DIGESTRESULTMSGIDX_TYPE],
                                 entry[Match::DIGESTRESULTMSGIDX_POSITION],
                                 entry[Match::DIGESTRESULTMSGIDX_BASE]});
        }
        // A double play, a failed third bunt and a strikeout belong to no single fielder, so their
        // records carry 0 for both the position and the base.
        const bool placed = c.type != Match::DIGESTRESULTMSGTYPE_OUT_DOUBLEPLAY &&
                            c.type != Match::DIGESTRESULTMSGTYPE_OUT_3BUNT &&
                            c.type != Match::DIGESTRESULTMSGTYPE_OUT_3STRIKE;
        // The expected base comes from where the named fielder stands, not from the base column,
        // which is the base of the out. In the silent case this value is worked out from position
        // 0 but not used, as nothing is expected there.
        const int base = placed ? Team::GetNearBase(Fielder(c.position).pos_) : 0;
        const Announced expected = c.type == NONE ? Announced{} : Announced{{c.type, c.position, base}};
        EXPECT_EQ(announced, expected);
        // And the one who is out says so.
        ASSERT_FALSE(saying.fukidashiList_.IsEmpty());
        // The fourth value of a balloon's record is its row in the table of lines. A strikeout has
        // a line of its own; the other outs share the one for a grounder.
        EXPECT_EQ(saying.fukidashiList_[0][3], c.bubble);
    }
}

TEST_F(Commentary, AClubRunnerHomeSetsTheSquadCheeringForTheRun) {
    // The club bats in the top half as teams_[0] and its opponents in the bottom half as
    // teams_[1]. Both halves send the player at index 3 of their own side home, so the two runs
    // differ only in who scores.
    for (const int half : {0, 1}) {
        SetHalf(0, half);
        Team& batting = *match.teams_[half];
        Player& runner = *batting.playerList_[3];
        runner.ChangeRunState(Player::RUNPSTATE_RUNNER);
        runner.OffFlag(Player::FLAG_RUNNER_OUT);
        // The effects, the squad's state and the runner's balloons are reset for each half, since
        // the squad would otherwise still be cheering for the first run when the opponents score
        // theirs.
        match.gameManager_effect_.Clear();
        match.Change_assistCheerState(Match::ASSISTCHEER_STATE_STAND);
        runner.fukidashiList_.Clear();
        batting.Proc_homeIn(runner);
        EXPECT_EQ(runner.runP_[Player::RUNP_STATE], Player::RUNPSTATE_HOMEIN);
        // Whichever side scores, the runner tells it.
        ASSERT_EQ(runner.fukidashiList_.Size(), 1);
        EXPECT_EQ(runner.fukidashiList_[0][3], Player::FUKIDASHI_PLAYER_RUNNER_ARRIVE_HOMEBASE);
        // The squad belongs to the club, so a run by the opponents leaves it standing. Nothing
        // more is to be checked in that half, hence the early end of the round.
        if (half == 1) {
            EXPECT_EQ(match.paramI_[Match::PARAMI_ASSISTCHEER_STATE], Match::ASSISTCHEER_STATE_STAND);
            continue;
        }
        EXPECT_EQ(match.paramI_[Match::PARAMI_ASSISTCHEER_STATE], Match::ASSISTCHEER_STATE_GLAD);
        ASSERT_FALSE(match.gameManager_effect_.IsEmpty());
        // The effect at index 0 is the squad's balloon, and its sixth value is the set from which
        // its line was drawn: here the one for a score.
        EXPECT_EQ(match.gameManager_effect_[0][5], Match::ASSIST_CHEER_FUKIDASHIID_SCORE);
    }
    // A runner already put out scores nothing.
    SetHalf(0, 0);
    Player& out = *match.teams_[0]->playerList_[4];
    out.ChangeRunState(Player::RUNPSTATE_RUNNER);
    // The flag is raised after the change of state, so the runner is on the bases and out at once.
    // Proc_homeIn has to leave his state alone and give him no balloon, so that a run is not
    // counted for him.
    out.OnFlag(Player::FLAG_RUNNER_OUT);
    out.fukidashiList_.Clear();
    match.teams_[0]->Proc_homeIn(out);
    EXPECT_EQ(out.runP_[Player::RUNP_STATE], Player::RUNPSTATE_RUNNER);
    EXPECT_TRUE(out.fukidashiList_.IsEmpty());
    out.OffFlag(Player::FLAG_RUNNER_OUT);
}

TEST_F(Commentary, RunsGoToTheNextResultOnly) {
    // Written once, outside the loop, which is the point of the test: the first two-base hit takes
    // both runs and the high five, and the second finds the stock empty, so it shows 0 runs and
    // the running pose.
    match.batterResultP_[Match::BATTERRESULTP_GET_SCORE_STOCK] = 2;
    for (const auto& [runs, pose] :
         {std::pair(2, Player::SEB_CHARA_HIGHTOUCH_RUN), {0, Player::SEB_CHARA_RUN}}) {
        match.Regist_digestResultMsg(Match::DIGESTRESULTMSGTYPE_HIT2, 0, 0, &Batter());
        EXPECT_EQ(Shown().LastElement().paramI_[DigestMsg::PARAMI_GETSCORE], runs);
        EXPECT_EQ(Shown().LastElement().paramI_[DigestMsg::PARAMI_PLAYER_SEB], pose);
    }
}

TEST_F(Commentary, AStealIsTheRunnersOwn) {
    SetRunners({1});
    match.Regist_digestResultMsg(Match::DIGESTRESULTMSGTYPE_STEALBASE_SUCCESS, 0, Match::BASE_2,
                                 &RunnerFrom(1));
    EXPECT_EQ(Shown().LastElement().player_.get(), &RunnerFrom(1));
    // Registering a steal is more than an announcement. It also adds one to the runner's own
    // record and one to the team's count for the match, so it has to be called once for each
    // steal.
    EXPECT_EQ(Member(1).Get_allRecord(PlayerData::ALLRECORD_BATTER_STOLENBASE), 1);
    EXPECT_EQ(Batting().paramI_[Team::PARAMI_STEALBASE_SUCCESS_NUM], 1);
}

TEST_F(Commentary, AResultWaitsForTheReplayButTheManagerCutsIn) {
    const test::ValueScope digestOnMainForm(MyConfig::DEBUG_GAMEMODE_DIGEST_CH_MAINFORM, true);
    match.ChangeDigestState(Match::DIGESTSTATE_P21_LOAD_RESULTMATCH);
    // Registered before the manager's line, yet held back: while the digest is still loading the
    // replay, telling the result would give the play away. The manager's line does not wait and is
    // shown first.
    match.Regist_digestResultMsg(Match::DIGESTRESULTMSGTYPE_OUT_3STRIKE, 0, 0, &Batter());
    feed.AddMsg_manager(DigestMsgManager::DIGESTMSGTYPE_MANAGER_CALL_PINCH);
    // Fifty steps are far more than the five a line needs, so if the strikeout could get through
    // in this state it would have been released by now.
    for (int step = 0; step < 50; ++step) feed.Update(true);
    ASSERT_EQ(Shown().Size(), 1);
    EXPECT_EQ(Shown()[0].msg_, "ピンチです!");

    // One step to release it, three to slide and one to hold.
    match.ChangeDigestState(Match::DIGESTSTATE_P60_CALL_RESULT);
    // The end is looked at before each step, so the feed must still be busy after four updates and
    // finished after the fifth: 1 + 3 + 1. A line that was released a step early or late would
    // fail here.
    for (int step = 0; step < 5; ++step) {
        EXPECT_FALSE(feed.Is_msgAppearEnd()) << step;
        feed.Update(true);
    }
    EXPECT_TRUE(feed.Is_msgAppearEnd());
}

TEST_F(Commentary, TheLastPlayIsAnnouncedAtGameSet) {
    // Reached straight from the batter call when the digest was chosen during the play that ended the match.
    const test::ValueScope digestOnMainForm(MyConfig::DEBUG_GAMEMODE_DIGEST_CH_MAINFORM, true);
    match.ChangeDigestState(Match::DIGESTSTATE_P80_GAMESET_UPDATE);
    match.Regist_digestResultMsg(Match::DIGESTRESULTMSGTYPE_OUT_3STRIKE, 0, 0, &Batter());
    feed.AddMsg_referee(DigestMsgManager::DIGESTMSGTYPE_REFEREE_GAMESET);
    // The strikeout takes 1 + 3 + 1 steps as before, and the referee's line follows with one to
    // release it, three to slide and ten to hold, 19 in all. The two run one after the other, so
    // their times add up.
    for (int step = 0; step < 1 + 3 + 1 + 1 + 3 + 10; ++step) feed.Update(true);
    EXPECT_TRUE(feed.Is_msgAppearEnd());
    ASSERT_EQ(Shown().Size(), 2);
    EXPECT_EQ(Shown()[1].msg_, "ゲームセット");
}

TEST_F(Commentary, InEnglishTheInningStartsWithAnOrdinal) {
    Language::language_ = Language::priorityLanguage_ = Language::ENGLISH;
    Language::LoadTranslateTable();
    TeamData::data_heroTeamData = Batting().GetTeamData();
    // Innings are stored from 0 and the second half is 1, so {10, 1} is the bottom of the 11th.
    // That row matters because 11 takes "th" although it ends in 1, unlike the 1st.
    const struct {
        int inning, half;
        const char* start;
    } cases[] = {{0, 0, "Top of the 1st: "},
                 {1, 1, "Bottom of the 2nd: "},
                 {2, 0, "Top of the 3rd: "},
                 {3, 0, "Top of the 4th: "},
                 {10, 1, "Bottom of the 11th: "}};
    for (const auto& c : cases) {
        SetHalf(c.inning, c.half);
        // Only the start of the line is compared, because the manager's own words follow the
        // inning.
        feed.AddMsg_manager(DigestMsgManager::DIGESTMSGTYPE_MANAGER_INNINGSTART);
        EXPECT_TRUE(Shown().LastElement().msg_.starts_with(c.start)) << Shown().LastElement().msg_;
    }
}

TEST_F(Commentary, TheLargerCrowdEarnsTheClubAPointAsTheIntroEnds) {
    for (const int points : {0, 100}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
    // The club's crowd must be strictly larger: 30 against 10 earns the point, and an equal 10
    // against 10 earns nothing.
    const struct { int club, opponents, gain; } cases[] = {{30, 10, 1}, {10, 10, 0}, {10, 30, 0}};
    for (const auto& c : cases) {
        match.paramI_[Match::PARAMI_CUSTOMERNUM1] = c.club;
        match.paramI_[Match::PARAMI_CUSTOMERNUM2] = c.opponents;
        const int before = AssistPoints();
        // Three frames in a row are played and one point in all is expected. A payment made on
        // every frame past the limit would add up to more than one and fail.
        for (const int frame : {120, 121, 122}) {
            match.paramI_[Match::PARAMI_STATECNT] = frame;
            match.Update_p02_stadium();
        }
        EXPECT_EQ(AssistPoints(), before + c.gain) << c.club << "-" << c.opponents;
    }
}

TEST_F(Commentary, TheStakeFollowsTheScoreAndTheRunners) {
    // The rows fit a rule in which a hit brings in the runners from second and third. With more of
    // them than runs behind, one hit turns the game; with as many, it ties. Otherwise a home run
    // must bring in all runners and the batter: 0-2 with {1, 2} gives 3 runs and turns it, while
    // 0-3 with {2, 3} gives just 3, so a mere run is at stake.
    const struct {
        int club, opponents;
        Vector<int> runners;
        const char* stake;
    } cases[] = {{0, 0, {2}, "先制点の"},       {1, 1, {2}, "勝ち越しの"},        {2, 1, {3}, "追加点の"},
                 {0, 1, {2}, "同点の"},         {0, 1, {2, 3}, "1打逆転の"},      {0, 2, {2, 3}, "同点の"},
                 {0, 2, {1, 2}, "ﾎｰﾑﾗﾝで逆転"}, {0, 3, {1, 2, 3}, "ﾎｰﾑﾗﾝで逆転"}, {0, 3, {2, 3}, "得点の"}};
    for (const auto& c : cases) {
        SetScore(c.club, c.opponents);
        SetRunners(c.runners);
        const std::string page = match.Get_digestSceneMsg(0);
        // The line break is part of the search, so the stake has to open the second line of the
        // page and cannot pass by standing somewhere later in it.
        EXPECT_NE(page.find(std::string("<br>") + c.stake), page.npos) << page;
    }
    // A runner on first alone is no chance, even at the 0-3 left from the last row. The page then
    // ends with its heading and names no stake.
    SetRunners({1});
    SetCount(0, 0, 1);
    EXPECT_EQ(match.Get_digestSceneMsg(0), "1回表の攻撃、1ｱｳﾄ1塁。<br>");
}

// Whichever side bats, the stake is told from the side ahead or behind, never from the club's lead.
TEST_F(Commentary, TheStakeOfAChanceOrAPinchFollowsWhoLeadsAndWhoLedAsTheHalfBegan) {
    // While the score is level, the lead at the start of the half decides. If the batting side was
    // behind then, the next run is a turnaround: 2-2 from 0-2 for the club, or from 2-0 for its
    // opponents. If it was ahead or level, the next run is a go-ahead run. At 0-0 it is the first
    // run of the game.
    const struct {
        bool clubFields;
        int club, opponents, clubAtStart, opponentsAtStart;
        Vector<int> runners;
        const char *stake, *english;  // the English line after its label
    } cases[] = {
        {false, 2, 1, 0, 0, {2}, "追加点の", " of a bigger lead."},
        {false, 2, 2, 0, 2, {2}, "逆転の", " of a turnaround."},
        {false, 2, 2, 2, 0, {3}, "勝ち越しの", " of a go-ahead run."},
        {false, 2, 2, 2, 2, {2}, "勝ち越しの", " of a go-ahead run."},
        {false, 0, 0, 0, 0, {3}, "先制点の", " of the first run."},
        {true, 1, 2, 1, 1, {3}, "追加点の", " of a bigger lead."},
        {true, 2, 2, 2, 0, {2}, "逆転の", " of a turnaround."},
        {true, 2, 2, 0, 2, {2}, "勝ち越しの", " of a go-ahead run."},
        {true, 0, 0, 0, 0, {2}, "先制点の", " of the first run."},
        {true, 3, 2, 3, 0, {2}, "同点の", " of a tie."},
        {true, 3, 2, 3, 0, {2, 3}, "1打逆転の", " of a new leader."},
        {true, 4, 2, 4, 0, {2, 3}, "同点の", " of a tie."},
        {true, 4, 2, 4, 0, {2}, "失点の", " they'll score."},
        {true, 5, 2, 5, 0, {2, 3}, "失点の", " they'll score."},
    };
    // The same rows run in both languages. The translation table is loaded after the language is
    // set and before the first page is asked for, so that the page and its labels are in one
    // language.
    for (const bool english : {false, true}) {
        Language::language_ = Language::priorityLanguage_ = english ? Language::ENGLISH : Language::JAPANESE;
        Language::LoadTranslateTable();
        for (const auto& c : cases) {
            SCOPED_TRACE(&c - cases);
            SetHalf(4, c.clubFields ? 1 : 0);
            SetScore(c.club, c.opponents);
            // Written after the half and the score have been set, so that the score at the start
            // of the half is the row's own and does not follow from the score now.
            match.paramI_[Match::PARAMI_INNINGSTART_SCORE1] = c.clubAtStart;
            match.paramI_[Match::PARAMI_INNINGSTART_SCORE2] = c.opponentsAtStart;
            Team& batting = match.GetOffenceTeam();
            // The bases are filled by hand for whichever side is batting, found through
            // GetOffenceTeam. The list is replaced by the batter alone first, so that the runners
            // of the previous row are gone.
            batting.offencePlayerList_ = {batting.Get_batterCallPlayer()};
            for (const int base : c.runners) {
                Player& runner = *batting.playerList_[base + 4];
                runner.runP_ = {};
                runner.ChangeRunState(Player::RUNPSTATE_RUNNER);
                // The base he started from and the base he has reached are the same, which makes
                // him a runner standing still on it. The rows use second and third only, so the
                // runners are the players at index 6 and 7.
                runner.runP_[Player::RUNP_BASE_START] = runner.runP_[Player::RUNP_BASE_ARRIVE] = base;
                batting.offencePlayerList_.Add(runner.shared_from_this());
            }
            // A stake is told only in a chance for the club or a pinch against it. This is
            // asserted first, so that a wrongly built situation is not mistaken for a wrong text.
            ASSERT_TRUE(c.clubFields ? match.IsUserPinch() : match.IsUserChance());
            const std::string page = match.Get_digestSceneMsg(0);
            if (!english) {
                EXPECT_NE(page.find(std::string("<br>") + c.stake), page.npos) << page;
                continue;
            }
            // The word, a chance or a risk, reads before the stake, which must suit either word.
            const size_t word = page.find(c.clubFields ? "risk</co>" : "chance</co>");
            // The position is asserted before it is used as the start of the next search, which
            // makes sure that the stake stands after the word and not merely somewhere on the
            // page.
            ASSERT_NE(word, page.npos) << page;
            EXPECT_NE(page.find(c.english, word), page.npos) << page;
        }
    }
}

TEST_F(Commentary, InEnglishTheRunnersAreNamedByTheBasesTheyAreOnTogether) {
    Language::language_ = Language::priorityLanguage_ = Language::ENGLISH;
    Language::LoadTranslateTable();
    const struct {
        Vector<int> runners;
        const char* situation;
    } cases[] = {{{}, "One out, bases empty"},
                 {{2}, "One out, runner on 2nd"},
                 {{1, 3}, "One out, on 1st & 3rd"},
                 {{2, 3}, "One out, on 2nd & 3rd"},
                 {{1, 2, 3}, "One out, bases loaded"}};
    SetCount(0, 0, 1);
    // The wording changes with the number of runners: one is named as a runner, two are joined by
    // their bases, and three are simply bases loaded. The outs are set once before the loop, since
    // placing runners leaves them alone.
    for (const auto& c : cases) {
        SetRunners(c.runners);
        EXPECT_EQ(match.Get_situation_outBaseInfo(false), c.situation);
    }
}

TEST_F(Commentary, InEnglishTheBatterIsIntroducedByHisSchoolYearAsTheOtherTextsNameIt) {
    Language::language_ = Language::priorityLanguage_ = Language::ENGLISH;
    Language::LoadTranslateTable();
    PlayerData& student = *Batter().GetPlayerData();
    for (const auto& [year, name] : {std::pair{1, "first-year "}, {2, "second-year "}, {3, "third-year "}}) {
        student.paramI_[PlayerData::PARAMI_SCHOOLYEAR] = year;
        bool introduced = false;
        // What is said about the batter is drawn at random, so pages are asked for until his year
        // turns up. With up to 200 draws, missing it by bad luck is next to impossible.
        for (int draw = 0; draw < 200 && !introduced; ++draw) {
            const std::string page = match.Get_digestSceneMsg(1);
            // This would catch a year written with the number behind it. The right forms do not
            // match: "first-year " has its hyphen before the word and a space after it.
            EXPECT_EQ(page.find("year-"), page.npos) << page;
            introduced = page.find(name) != page.npos;
        }
        EXPECT_TRUE(introduced) << name;
    }
}

TEST_F(Commentary, TheBatterIsIntroducedByHisPlaceAndWhatIsTrueOfHim) {
    PlayerData& student = *Batter().GetPlayerData();
    auto& recent = student.allRecord_recent_[0];
    // With 20 times at bat, 7 hits make .350 and 6 make .300, so the two checks below enclose the
    // limit for being in form: it lies above .300 and no higher than .350.
    recent[PlayerData::ALLRECORD_BATTER_BATTINGNUM] = 20;
    // No player has the number -1, so at first nobody is captain and the words for the captain
    // must not be drawn. Later the batter's own number is put here.
    udat.paramI_[UserData::PARAMI_CAPTAIN_DATAID] = -1;
    // Returns on the first page that has the words, and gives false only after 200 pages without
    // them. Each page is also checked for its fixed opening, so the place in the order has to come
    // first whatever is drawn after it.
    const auto introducedAs = [&](std::string_view words) {
        for (int draw = 0; draw < 200; ++draw) {
            const std::string page = match.Get_digestSceneMsg(1);
            EXPECT_TRUE(page.starts_with("ﾊﾞｯﾀｰは1番、")) << page;
            if (page.find(words) != page.npos) return true;
        }
        return false;
    };
    recent[PlayerData::ALLRECORD_BATTER_HITNUM] = 7;
    EXPECT_TRUE(introducedAs("最近調子のいい")) << "batting .350 of late";
    recent[PlayerData::ALLRECORD_BATTER_HITNUM] = 6;
    EXPECT_FALSE(introducedAs("最近調子のいい")) << "batting .300 of late";
    EXPECT_FALSE(introducedAs("キャプテン</co>の"));
    udat.paramI_[UserData::PARAMI_CAPTAIN_DATAID] = student.id_;
    EXPECT_TRUE(introducedAs("キャプテン</co>の"));
}

TEST_F(Commentary, InTheFieldTheManagerCountsPitchesFromTheSixth) {
    SetHalf(0, 1);
    const Player& pitcher = *Batting().GetPitcher();
    const std::string header = "1回裏の守り、ﾉｰｱｳﾄﾗﾝﾅｰなし。<br>";
    // Today gives the record itself, not a copy, so the count can be written straight into it. At
    // 5 pitches the manager just calls out to the team; at 6 he begins to count them.
    Today(pitcher, PlayerData::MATCHRECORD_PITCHER_THROWNUM) = 5;
    EXPECT_EQ(match.Get_digestSceneMsg(0), header + "しまっていこー!");
    Today(pitcher, PlayerData::MATCHRECORD_PITCHER_THROWNUM) = 6;
    EXPECT_EQ(match.Get_digestSceneMsg(0),
              header + pitcher.GetPlayerData()->GetName1() + "選手の投球数は6球です。");
    EXPECT_EQ(match.Get_digestSceneMsg(1), "") << "the batter is introduced only while the club bats";
}

TEST_F(Commentary, AnInstructionHelpsOnlyThePlayerItIsFor) {
    constexpr int AURA = Match::DIGESTINSTRUCTION_ID_BATTER_02_AURA;
    match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_INSTRUCTION, AURA);
    // Three things must agree for the bonus: an instruction is being given, it is the one asked
    // about, and the player is the one it is meant for. The checks below break them one at a time:
    // another instruction, the pitcher in place of the batter, and no instruction at all.
    EXPECT_TRUE(match.Is_digestInstruct_getBonus(Batter(), AURA));
    EXPECT_FALSE(match.Is_digestInstruct_getBonus(Batter(), Match::DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN));
    EXPECT_FALSE(match.Is_digestInstruct_getBonus(Fielder(Match::POSITION_PITCHER), AURA));
    match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_NONE);
    EXPECT_FALSE(match.Is_digestInstruct_getBonus(Batter(), AURA));
}

TEST_F(Commentary, ACheerPaysOnePointPerMegaphoneAndIsNotRepeated) {
    for (const int points : {0, 100}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
    SetScore(3, 0);
    match.Regist_assistCheer(Match::ASSISTCHEER_STATE_GLAD, Match::ASSIST_CHEER_FUKIDASHIID_NICEPLAY);
    // The second cheer comes while the first is still going on and has to be ignored. If it were
    // taken up, its own balloon and megaphones would add to the list and the count below would be
    // too high.
    match.Regist_assistCheer(Match::ASSISTCHEER_STATE_GLAD, Match::ASSIST_CHEER_FUKIDASHIID_SCORE);
    // Beside the balloon; a calm moment earns one point or two.
    const int megaphones = match.gameManager_effect_.Size() - 1;
    ASSERT_TRUE(megaphones == 1 || megaphones == 2) << megaphones;

    const int before = AssistPoints();
    // The delays fit those of TheBalloonAndTheMegaphonesComeAfterTheirDelays without its wait of
    // 10: the first megaphone starts after 46 - 10 = 36 frames, so nothing is paid yet.
    for (int frame = 0; frame < 36; ++frame) match.Update_gameManager_effect();
    EXPECT_EQ(AssistPoints(), before);
    // A second megaphone starts 4 frames after the first and lasts 18, so the last one is over by
    // 36 + 4 + 18 = 58 frames, which is 36 + 22. By then each has paid its point and removed
    // itself.
    for (int frame = 0; frame < 22; ++frame) match.Update_gameManager_effect();
    EXPECT_EQ(AssistPoints(), before + megaphones);
    EXPECT_TRUE(match.gameManager_effect_.IsEmpty());
}

TEST_F(Commentary, ACheerEarnsThePointsThatTheMomentWeighs) {
    // Leading by three the weights of 0 to 5 points are 0, 80, 20, 0, 0, 0; behind by three they are half
    // way to 0, 0, 38, 50, 10, 2: 0, 40, 29, 25, 5, 1; and in a chance besides three quarters of the way:
    // 0, 20, 33, 37, 7, 1. Ahead by one they are a sixth of the way, 0, 67, 22, 8, 1, 0; behind by two in a
    // chance two thirds, 0, 27, 31, 33, 6, 1. The first draw picks the balloon's line.
    const struct {
        // The weights are added up and the draw falls into one of the ranges. Behind by three, 40,
        // 29, 25, 5 and 1 give the limits 40, 69, 94, 99 and 100: a draw of 39 earns 1 point, 40
        // earns 2, 69 earns 3, 94 earns 4 and 99 earns 5. The rows stand on both sides of these
        // limits.
        int club, opponents;
        bool chance;
        // The total is the sum after each weight has been cut to a whole number, so it can fall
        // short of 100: 20 + 33 + 37 + 7 + 1 = 98. The share is in whole percents as well: a sixth
        // counts as 16, which makes the second weight 20 + 2.88, cut to 22.
        int total, draw, points;
    } cases[] = {{3, 0, false, 100, 0, 1},  {3, 0, false, 100, 79, 1}, {3, 0, false, 100, 80, 2},
                 {5, 1, false, 100, 99, 2}, {0, 3, false, 100, 39, 1}, {0, 3, false, 100, 40, 2},
                 {0, 3, false, 100, 68, 2}, {0, 3, false, 100, 69, 3}, {0, 3, false, 100, 93, 3},
                 {0, 3, false, 100, 94, 4}, {0, 3, false, 100, 98, 4}, {0, 3, false, 100, 99, 5},
                 {0, 3, true, 98, 19, 1},   {0, 3, true, 98, 20, 2},   {0, 3, true, 98, 52, 2},
                 {0, 3, true, 98, 53, 3},   {0, 3, true, 98, 89, 3},   {0, 3, true, 98, 90, 4},
                 {0, 3, true, 98, 96, 4},   {0, 3, true, 98, 97, 5},   {1, 0, false, 98, 66, 1},
                 {1, 0, false, 98, 67, 2},  {1, 0, false, 98, 88, 2},  {1, 0, false, 98, 89, 3},
                 {1, 0, false, 98, 96, 3},  {1, 0, false, 98, 97, 4},  {0, 2, true, 98, 26, 1},
                 {0, 2, true, 98, 27, 2},   {0, 2, true, 98, 57, 2},   {0, 2, true, 98, 58, 3},
                 {0, 2, true, 98, 90, 3},   {0, 2, true, 98, 91, 4},   {0, 2, true, 98, 96, 4},
                 {0, 2, true, 98, 97, 5}};
    for (const auto& c : cases) {
        SetScore(c.club, c.opponents);
        SetRunners(c.chance ? Vector<int>{2} : Vector<int>{});
        match.gameManager_effect_.Clear();
        // Without going back to standing, the squad would still be in the great cheer of the row
        // before, and the next one would be ignored.
        match.Change_assistCheerState(Match::ASSISTCHEER_STATE_STAND);
        // Each pair is the range a draw is asked for and the value it returns. The order is fixed:
        // first one of the seven lines, then the points. The range of the second is the total of
        // the weights, so a change in the weights shows here too.
        SetNextDraws({{7, 0}, {c.total, c.draw}});
        match.Regist_assistCheer(Match::ASSISTCHEER_STATE_GLAD, Match::ASSIST_CHEER_FUKIDASHIID_NICEPLAY);
        EXPECT_EQ(match.gameManager_effect_.Size() - 1, c.points)
            << c.club << '-' << c.opponents << (c.chance ? " in a chance, " : ", ") << c.draw;
    }
}

TEST_F(Commentary, TheDigestPaysAThirdOfTheDrawnPointsAndItsTenthsByChance) {
    // Drawn 1 pays 1 below a draw of 3 of 10, else 0; drawn 3 pays 1; drawn 5 pays 2 below 6 of 10, else 1.
    const test::ValueScope digestOnMainForm(MyConfig::DEBUG_GAMEMODE_DIGEST_CH_MAINFORM, true);
    for (const int points : {0, 100}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
    const struct {
        // The last row but one: a weight draw of 99 gives 5 points, a third of which is 1 and 6
        // tenths. The tenths draw of 5 lies below 6, so one more is paid and the result is 2. In
        // the last row the draw of 6 is not below it, and 1 is paid.
        int club, opponents, weightDraw, tenthsDraw, paid;
    } cases[] = {{3, 0, 0, 2, 1}, {3, 0, 0, 3, 0}, {0, 3, 69, 0, 1}, {0, 3, 99, 5, 2}, {0, 3, 99, 6, 1}};
    for (const auto& c : cases) {
        SetScore(c.club, c.opponents);
        match.Change_assistCheerState(Match::ASSISTCHEER_STATE_STAND);
        const int before = AssistPoints();
        SetNextDraws({{7, 0}, {100, c.weightDraw}, {10, c.tenthsDraw}});
        match.Regist_assistCheer(Match::ASSISTCHEER_STATE_GLAD, Match::ASSIST_CHEER_FUKIDASHIID_NICEPLAY);
        // The points are there right after the cheer is registered. In the digest they do not wait
        // for megaphones, so no effect has to be updated in between, unlike in
        // ACheerPaysOnePointPerMegaphoneAndIsNotRepeated.
        EXPECT_EQ(AssistPoints() - before, c.paid) << c.weightDraw << ", " << c.tenthsDraw;
    }
}

TEST(CheerLines, EachSetHasItsOwnLinesWithTheSchoolAndTheBatterInTheirPlaces) {
    // The position of a line matters and not just its presence, because the cheer picks one by a
    // drawn index. The marks <0> and <1> are compared as they stand in the table, before any name
    // is put in.
    const std::vector<std::vector<std::string>> sets = {
        {"ﾅｲｽﾌﾟﾚｰ!", "やったー!", "ｺﾞｰｺﾞｰ!", "ｵｰｵｵ ｵｰｵｵ ｵｰｵｵｵｰ", "ヘイ!ヘイ!ヘイ!", "イエーイ!",
         "ナイスバッチ!"},
        {"ﾄﾞｯｶﾝﾄﾞｯｶﾝ!", "やったー!", "<1>ｽﾃｷ～!!", "ヘイ!ヘイ!ヘイ!", "ﾅｲｽﾎｰﾑﾗﾝ!", "ナイスバッチ!!"},
        {"ﾌﾚｰﾌﾚｰ!", "ｺﾞｰｺﾞｰ!", "ナイス選球眼", "ﾅｲｾﾝ!"},
        {"やったー!", "ｺﾞｰｺﾞｰ!", "ヘイ!ヘイ!ヘイ!", "ｵｰｵｵ ｵｰｵｵ ｵｰｵｵｵｰ"},
        {"がんばれ<1>!", "押せ押せ<1>!", "打て打て<1>!", "かっとばせ!<1>!", "ﾌﾚｰ!ﾌﾚｰ!<1>!", "頑張れ<0>!"},
        {"やったー!", "ｺﾞｰｺﾞｰ!", "ｵｰｵｵ ｵｰｵｵ ｵｰｵｵｵｰ", "ヘイ!ヘイ!ヘイ!", "イエーイ!", "ナイスピッチ!"}};
    for (int set = 0; set < static_cast<int>(sets.size()); ++set) {
        const auto lines = GameManager::GetAssistCheerLines(set);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), sets[set]) << set;
    }
}

TEST_F(Commentary, ASmallCheerShowsABalloonOnlyToUrgeTheBatterOn) {
    // The club fields, so that no chance of its own holds the squad back.
    SetHalf(0, 1);
    for (const auto& [set, balloons] : {std::pair{Match::ASSIST_CHEER_FUKIDASHIID_CHANCE, 1},
                                        std::pair{Match::ASSIST_CHEER_FUKIDASHIID_CHEER, 0}}) {
        match.gameManager_effect_.Clear();
        // A small cheer adds no megaphones, so the size of the list is the number of balloons
        // alone and needs nothing taken off, unlike after a great cheer.
        match.Regist_assistCheer(Match::ASSISTCHEER_STATE_GLAD_MINI, set, 15);
        EXPECT_EQ(match.gameManager_effect_.Size(), balloons) << set;
    }
}

TEST_F(Commentary, TheBalloonAndTheMegaphonesComeAfterTheirDelays) {
    // With a wait of 10: the balloon after 22 frames for 20, the megaphones after 46, 50, ... for 18 each,
    // rising to 4 above the anchor in 6 frames.
    SetScore(0, 3);
    // The anchor is where the stand was last drawn. It is set by hand here because nothing is
    // drawn in this test.
    match.workI_assistCheer = {40, 100};
    // Behind by three, a draw of 69 is the first that earns 3 points. Three megaphones and the
    // balloon make the four effects asserted below.
    SetNextDraws({{7, 0}, {100, 69}});
    match.Regist_assistCheer(Match::ASSISTCHEER_STATE_GLAD, Match::ASSIST_CHEER_FUKIDASHIID_NICEPLAY, 10);
    // The count starts below zero and runs up, so a wait is a head start of -10 and not a separate
    // timer. The effects use the same device with their own counts.
    EXPECT_EQ(match.paramI_[Match::PARAMI_ASSISTCHEER_STATECNT], -10);
    const auto& effects = match.gameManager_effect_;
    ASSERT_EQ(effects.Size(), 4);
    EXPECT_EQ(effects[0][0], Match::GAMEMANAGER_EFFID_FUKIDASHI);
    EXPECT_EQ(effects[0][1], -22);
    EXPECT_EQ(effects[0][2], 20);
    for (int megaphone = 0; megaphone < 3; ++megaphone) {
        // The balloon comes first in the list, hence the 1 added to the index. Each megaphone
        // starts 4 frames after the one before: -46, -50 and -54, of which 10 are the wait.
        const auto& effect = effects[1 + megaphone];
        EXPECT_EQ(effect[0], Match::GAMEMANAGER_EFFID_ASSIST);
        EXPECT_EQ(effect[1], -46 - 4 * megaphone);
        EXPECT_EQ(effect[2], 18);
        // From the anchor (40, 100): it stays at x 40, starts 12 below at 112, and rises to 96, 4
        // above the anchor, in 6 frames.
        EXPECT_EQ((std::vector<int>{effect[3], effect[4], effect[5], effect[6]}),
                  (std::vector<int>{40, 112, 96, 6}));
    }
}

TEST_F(Commentary, TheSquadWavesInAChanceCelebratesAHomeRunAndIgnoresWhatWouldCutInOnEither) {
    const auto state = [&] { return match.paramI_[Match::PARAMI_ASSISTCHEER_STATE]; };
    // Both states are set to a value outside their ranges, so that the two checks after the call
    // can pass only if Init_assistCheer has set them.
    match.paramI_[Match::PARAMI_ASSISTSEAT_STATE] = match.paramI_[Match::PARAMI_ASSISTCHEER_STATE] = -1;
    match.Init_assistCheer();
    EXPECT_EQ(match.paramI_[Match::PARAMI_ASSISTSEAT_STATE], Match::ASSISTSEAT_STATE_MAIN);
    EXPECT_EQ(state(), Match::ASSISTCHEER_STATE_STAND);

    SetRunners({2});
    match.Update_assistCheer();
    EXPECT_EQ(state(), Match::ASSISTCHEER_STATE_CHANCE);
    // The waving follows the situation on the bases and is worth more than a small cheer, which
    // has to leave it as it is. It ends when the runner on second is gone, as the next lines show.
    match.Regist_assistCheer(Match::ASSISTCHEER_STATE_GLAD_MINI, Match::ASSIST_CHEER_FUKIDASHIID_CHEER, 10);
    EXPECT_EQ(state(), Match::ASSISTCHEER_STATE_CHANCE) << "a small cheer does not cut into the waving";
    SetRunners({1});
    match.Update_assistCheer();
    EXPECT_EQ(state(), Match::ASSISTCHEER_STATE_STAND);

    // A home run is celebrated while the ball is gone, and only for the club's.
    for (const int half : {1, 0}) {
        // The opponents' home run comes first, while the squad is still standing, so that it can
        // be seen to leave the squad alone. In the other order, the club's celebration would be
        // going on already.
        SetHalf(0, half);
        match.ChangeStep(Match::STEP_MAIN_P26_HOMERUN);
        // Updated twice so that the state is seen to hold: the step lasts for many frames, and the
        // second update must not drop the celebration again.
        match.Update_assistCheer();
        match.Update_assistCheer();
        EXPECT_EQ(state(),
                  half == 0 ? Match::ASSISTCHEER_STATE_GLAD_HOMERUN : Match::ASSISTCHEER_STATE_STAND);
    }
    match.ChangeStep(Match::STEP_MAIN_P27_HOMERUN_AFTER);
    match.Update_assistCheer();
    EXPECT_EQ(state(), Match::ASSISTCHEER_STATE_STAND);

    // A second great cheer within the first is ignored; its count goes on.
    match.Regist_assistCheer(Match::ASSISTCHEER_STATE_GLAD, Match::ASSIST_CHEER_FUKIDASHIID_CHEER, 0);
    // A count of 20 is well inside a great cheer. If the second one were taken up, its wait of 5
    // would set the count to -5, so finding 20 afterwards shows that it was ignored.
    match.paramI_[Match::PARAMI_ASSISTCHEER_STATECNT] = 20;
    match.Regist_assistCheer(Match::ASSISTCHEER_STATE_GLAD, Match::ASSIST_CHEER_FUKIDASHIID_CHEER, 5);
    EXPECT_EQ(match.paramI_[Match::PARAMI_ASSISTCHEER_STATECNT], 20);
}

TEST_F(Commentary, TheSquadCheersForItsTimeAndTheStandSlidesInAndOutInSixFrames) {
    const auto stateAfter = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) match.Update_assistCheer();
        return match.paramI_[Match::PARAMI_ASSISTCHEER_STATE];
    };
    for (const auto& [state, time] :
         {std::pair{Match::ASSISTCHEER_STATE_GLAD, 32}, std::pair{Match::ASSISTCHEER_STATE_GLAD_MINI, 18}}) {
        // The count is set far past both times before the state changes. The change itself has to
        // put it back, or the cheer would end on its first update.
        match.paramI_[Match::PARAMI_ASSISTCHEER_STATECNT] = 100;
        match.Change_assistCheerState(state);
        // One frame short of its time the squad still cheers, and the next frame ends it: 31 and
        // then 1 for the great cheer, 17 and then 1 for the small one.
        EXPECT_EQ(stateAfter(time - 1), state);
        EXPECT_EQ(stateAfter(1), Match::ASSISTCHEER_STATE_STAND) << state;
    }
    const auto standAfter = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) match.Update_assistSeat();
        return match.paramI_[Match::PARAMI_ASSISTSEAT_STATE];
    };
    for (const auto& [state, next] :
         {std::pair{Match::ASSISTSEAT_STATE_APPEAR, Match::ASSISTSEAT_STATE_MAIN},
          std::pair{Match::ASSISTSEAT_STATE_DISAPPEAR, Match::ASSISTSEAT_STATE_NONE}}) {
        // As with the cheer, a count left over from the previous state must not carry into the new
        // one, or the stand would jump straight to the end of its slide.
        match.paramI_[Match::PARAMI_ASSISTSEAT_STATECNT] = 100;
        match.Change_assistSeatState(state);
        EXPECT_EQ(standAfter(5), state);
        EXPECT_EQ(standAfter(1), next) << state;
    }
}

// It joins a screen to paint on with the rules of a match. The language is global state, so the
// destructor puts English back for whatever runs next in the same process.
class CheerDrawing : public GlScreenTest, public RulesTest {
protected:
    CheerDrawing() { TeamData::data_heroTeamData = Batting().GetTeamData(); }
    // The language is set by each case, whatever locale the first screen of the process was opened in.
    ~CheerDrawing() override { SpeakIn(Language::ENGLISH); }

    // Both values are set together, as elsewhere in these tests. The translation table is not
    // loaded here, so this changes the layout that depends on the language without reading any
    // texts.
    static void SpeakIn(int language) { Language::language_ = Language::priorityLanguage_ = language; }

    // Paints the effects alone and returns the bounds of what came out, so that a balloon can be
    // judged by its place and size without knowing its pixels.
    Rectangle Drawn() {
        Paint([&](Graphics& g) { match.Draw_gameManager_effect(g); });
        return Ink();
    }
};

TEST_F(CheerDrawing, TheSquadsBalloonStaysWholeOnTheScreen) {
    // A Japanese line's anchor is kept half its text width plus 5 from the edge, an English one's half the
    // width plus 1; the frame's own margin takes up the rest, so the Japanese balloon may stand a few
    // pixels in, but never past its wider allowance.
    const struct { int language, farthest; } cases[] = {{Language::ENGLISH, 0}, {Language::JAPANESE, 4}};
    // Before the stand has been drawn, its anchor is still the top-left corner.
    match.workI_assistCheer = {0, 0};
    match.Regist_assistCheer(Match::ASSISTCHEER_STATE_GLAD, Match::ASSIST_CHEER_FUKIDASHIID_NICEPLAY);
    // This refers to the balloon's record inside the list, so writing to it moves the balloon
    // itself. The loop below stops at its first visible frame, well before its 20 frames are over
    // and the record is removed.
    Vector<int>& balloon = match.gameManager_effect_[0];
    while (balloon[1] < 0) match.Update_gameManager_effect();
    // Its x and y are the record's fourth and fifth values.
    const int cornerX = balloon[3], cornerY = balloon[4];
    for (const auto& c : cases) {
        SpeakIn(c.language);
        // Each round starts by putting the corner back, because the round before left the balloon
        // in the middle of the screen.
        balloon[3] = cornerX, balloon[4] = cornerY;
        const Rectangle cornered = Drawn();
        // The same line from the middle of the screen.
        balloon[3] = balloon[4] = 120;
        const Rectangle free = Drawn();

        // An empty picture would have equal widths and heights in both places, so it is first made
        // certain that something of a balloon's size was painted.
        ASSERT_GT(free.Height(), 10) << c.language;
        EXPECT_EQ(cornered.top, 0) << c.language;
        EXPECT_GE(cornered.left, 0) << c.language;
        EXPECT_LE(cornered.left, c.farthest) << c.language;
        // If the screen's edge had cut the balloon, its painted width would be smaller than in the
        // middle. Equal sizes show that it was moved in and not clipped.
        EXPECT_EQ(cornered.Width(), free.Width()) << c.language;
        EXPECT_EQ(cornered.Height(), free.Height()) << c.language;
    }
}

// It adds the shipped pictures and the record of drawn texts, so that the stand can be checked by
// pixels and the gauge by its figure. The recording is a global switch, turned off again in the
// destructor.
class StandDrawing : public CheerDrawing {
protected:
    StandDrawing() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
        framework::DrawnTexts::SetEnabled(true);
        match.Init_assistCheer();
        // The gauge's scale.
        for (const int points : {0, 100}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
    }
    ~StandDrawing() override { framework::DrawnTexts::SetEnabled(false); }

    // The order counts: changing the state puts its count back to the start, so the wanted frame
    // has to be written afterwards. SetSquad does the same for the cheer.
    void SetStand(int state, int cnt) {
        match.Change_assistSeatState(state);
        match.paramI_[Match::PARAMI_ASSISTSEAT_STATECNT] = cnt;
    }
    void SetSquad(int state, int cnt) {
        match.Change_assistCheerState(state);
        match.paramI_[Match::PARAMI_ASSISTCHEER_STATECNT] = cnt;
    }
    // Flattens the picture into plain numbers, so that two paintings can be compared as a whole.
    // The result is a copy and outlives the next painting, which the callers need since they paint
    // twice.
    std::vector<uint32_t> Pixels(const Painter& paint) {
        Paint(paint);
        std::vector<uint32_t> pixels;
        for (const auto& pixel : picture_.pixels) pixels.push_back(pixel.ToArgb());
        return pixels;
    }
    /// Where the gauge's figure is drawn.
    std::pair<float, float> Gauge(const Painter& paint) {
        Paint(paint);
        // The figures belong to the last painting, so they are read right after it. If nothing was
        // drawn the result is (-1, -1), which keeps the function from reading past an empty list.
        const auto& figures = framework::DrawnTexts::LastFigures();
        EXPECT_EQ(figures.size(), 1u);
        return figures.empty() ? std::pair{-1.0f, -1.0f} : std::pair{figures[0].x, figures[0].y};
    }

    /// It stands on the stand's picture, so that it moves with the picture's height.
    int Top() const { return match.GetWindowInfoBaseLeftBtmY(Match::WINDOWINFO_LEFTBTM_ELEMENTID_CHEERTEAM); }
};

TEST_F(StandDrawing, TheStandSlidesInAndOutOverSixFramesAndTheGaugeRidesOnIt) {
    // 77 * c / 6 - 77 while it comes in, -77 * c / 6 while it goes; the gauge at (68, 54) from its corner,
    // or at the left edge with no stand.
    const struct {
        // Whole-number division cuts towards zero. Coming in at frame 3 gives 77 * 3 / 6 = 38 and
        // 38 - 77 = -39; going out at frame 2 gives -154 / 6 = -25. Frame 9 is past the end of the
        // slide and stays at 0 instead of running on to the right.
        int state, cnt, ox;
    } cases[] = {{Match::ASSISTSEAT_STATE_MAIN, 0, 0},       {Match::ASSISTSEAT_STATE_APPEAR, 0, -77},
                 {Match::ASSISTSEAT_STATE_APPEAR, 3, -39},   {Match::ASSISTSEAT_STATE_APPEAR, 6, 0},
                 {Match::ASSISTSEAT_STATE_APPEAR, 9, 0},     {Match::ASSISTSEAT_STATE_DISAPPEAR, 2, -25},
                 {Match::ASSISTSEAT_STATE_DISAPPEAR, 6, -77}};
    // Not the club's name value, which is 0.
    udat.Add_teamParam(UserData::TEAMPARAMID_ASSIST, 7);
    const int points = udat.Get_teamParam(UserData::TEAMPARAMID_ASSIST), top = Top();
    ASSERT_EQ(points, 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        SetStand(c.state, c.cnt);
        EXPECT_EQ(Gauge([&](Graphics& g) { match.Draw_assistCheerGauge(g); }), Gauge([&](Graphics& g) {
                      UserData::Draw_teamParam(g, c.ox + 68, top + 54, points, hud_kit::LEFT,
                                               UserData::TEAMPARAMID_ASSIST,
                                               UserData::TEAMPARAM_DRAWTYPE_NOWVALUE);
                  }));
        // C++ does not fix which of the two paintings above runs first, but both draw the same
        // points, so the last figure reads 7 either way.
        EXPECT_EQ(framework::DrawnTexts::LastFigures()[0].text, "7");
        // The whole squad draws the gauge only when asked to.
        for (const bool withGauge : {true, false}) {
            // The squad's picture and the gauge are separate calls with one switch between them.
            // Painting it both ways shows that the figure comes from the switch and is not drawn
            // regardless.
            Paint([&](Graphics& g) { match.Draw_assistCheer(g, withGauge); });
            EXPECT_EQ(framework::DrawnTexts::LastFigures().size(), withGauge ? 1u : 0u);
        }
        // The balloon's anchor is 4 left of and 31 above the first cheerleader's feet, at (33, 37).
        Paint([&](Graphics& g) { match.Draw_assistCheer(g, false); });
        EXPECT_EQ(match.workI_assistCheer, (Array<int, Match::WORKI_ASSISTCHEER_MAX>{c.ox + 29, top + 6}));
    }
    // Without a stand the gauge does not vanish but moves to x 0 at the same height, while the
    // squad and the stand paint nothing at all.
    SetStand(Match::ASSISTSEAT_STATE_NONE, 0);
    EXPECT_EQ(Gauge([&](Graphics& g) { match.Draw_assistCheerGauge(g); }), Gauge([&](Graphics& g) {
                  UserData::Draw_teamParam(g, 0, top + 54, points, hud_kit::LEFT,
                                           UserData::TEAMPARAMID_ASSIST,
                                           UserData::TEAMPARAM_DRAWTYPE_NOWVALUE);
              }));
    Paint([&](Graphics& g) { match.Draw_assistCheer(g, false); });
    EXPECT_EQ(Ink().Width(), 0);
}

TEST_F(StandDrawing, TheSquadSitsOnItsStandBehindTheBand) {
    // The stand 20 below the corner, the band 28 right of it and 42 below. Both pictures are drawn lower,
    // for the small screen's view puts the stand above it.
    const int down = 60 - Top();
    // One round with the stand fully in and one at frame 3 of coming in, where the shift is -39.
    // All the parts must move together by that amount.
    for (const int ox : {0, -39}) {
        SetStand(ox == 0 ? Match::ASSISTSEAT_STATE_MAIN : Match::ASSISTSEAT_STATE_APPEAR, ox == 0 ? 0 : 3);
        SetSquad(Match::ASSISTCHEER_STATE_STAND, 0);
        const int top = Top();
        // The drawn and the expected picture are both painted under the same shift downwards, so
        // that the shift cancels out in the comparison and Top() still gives the place within it.
        const auto drawn = Pixels([&](Graphics& g) {
            const framework::OriginScope lower(g, 0, down);
            match.Draw_assistCheer(g, false);
        });
        ASSERT_GT(Ink().Width(), 10);
        const auto expected = Pixels([&](Graphics& g) {
            const framework::OriginScope lower(g, 0, down);
            g.DrawImage(hud_kit::HudImage(RESRODOVOVI_IMG_MATCH_CHEER_SEAT_L), ox, top + 20);
            // The six stand at offsets (33, 37), (23, 42) and (13, 47), then (44, 49), (34, 54)
            // and (24, 59): each row steps 10 left and 5 down, and the second begins 11 right of
            // the first and 12 below. They are painted in this order so that the nearer ones cover
            // those behind.
            for (int j = 0; j < 6; ++j) {
                const int x = ox + 33 + 11 * (j / 3) - 10 * (j % 3),
                          y = top + 37 + 5 * (j % 3) + 12 * (j / 3);
                Player::Draw_shadow(g, x, y);
                UserData::Draw_cheerAnime(g, x, y,
                                          j < 3 ? UserData::CHEER_CHARAID_MAN : UserData::CHEER_CHARAID_WOMAN,
                                          Player::DIRECT_DOWN_RIGHT, 0);
            }
            // The band is painted last, because it stands in front and has to cover the squad
            // where they overlap. Moved before the loop, it would give a different picture.
            g.DrawImage(hud_kit::HudImage(RESRODOVOVI_IMG_BRASSBAND_L), ox + 28, top + 42);
        });
        EXPECT_TRUE(drawn == expected) << ox;
    }
}

TEST_F(StandDrawing, SixCheerleadersInTwoRowsHopTwiceWhenGladAndWaveOtherwise) {
    // Only the squad: the stand and the band are taken away.
    for (const int picture : {RESRODOVOVI_IMG_MATCH_CHEER_SEAT_L, RESRODOVOVI_IMG_BRASSBAND_L})
        apdat.resRodovovi_->img[picture] = Picture({"."});
    enum Pose { WAVE, HOP };
    const struct {
        int stand, standCnt, squad, cnt;
        Pose pose;
        // The first hop counts from the start of the cheer and the second from frame 6, so 7 gives
        // step 1 and 8 gives step 2. There is no third: 20 gives 14, where a hop repeating every
        // six frames would give 2. A cheer still waiting at -5 keeps that step.
        int hopStep, ox;
    } cases[] = {
        {Match::ASSISTSEAT_STATE_MAIN, 0, Match::ASSISTCHEER_STATE_STAND, 9, WAVE, 0, 0},
        {Match::ASSISTSEAT_STATE_MAIN, 0, Match::ASSISTCHEER_STATE_CHANCE, 9, WAVE, 0, 0},
        {Match::ASSISTSEAT_STATE_APPEAR, 3, Match::ASSISTCHEER_STATE_GLAD_HOMERUN, 6, WAVE, 0, -39},
        {Match::ASSISTSEAT_STATE_MAIN, 0, Match::ASSISTCHEER_STATE_GLAD, -5, HOP, -5, 0},
        {Match::ASSISTSEAT_STATE_MAIN, 0, Match::ASSISTCHEER_STATE_GLAD, 0, HOP, 0, 0},
        {Match::ASSISTSEAT_STATE_MAIN, 0, Match::ASSISTCHEER_STATE_GLAD, 1, HOP, 1, 0},
        {Match::ASSISTSEAT_STATE_MAIN, 0, Match::ASSISTCHEER_STATE_GLAD, 2, HOP, 2, 0},
        {Match::ASSISTSEAT_STATE_MAIN, 0, Match::ASSISTCHEER_STATE_GLAD, 5, HOP, 5, 0},
        {Match::ASSISTSEAT_STATE_MAIN, 0, Match::ASSISTCHEER_STATE_GLAD, 7, HOP, 1, 0},
        {Match::ASSISTSEAT_STATE_MAIN, 0, Match::ASSISTCHEER_STATE_GLAD, 8, HOP, 2, 0},
        {Match::ASSISTSEAT_STATE_MAIN, 0, Match::ASSISTCHEER_STATE_GLAD, 20, HOP, 14, 0},
        {Match::ASSISTSEAT_STATE_MAIN, 0, Match::ASSISTCHEER_STATE_GLAD_MINI, 7, HOP, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        SetStand(c.stand, c.standCnt);
        SetSquad(c.squad, c.cnt);
        const int top = Top();
        const auto drawn = Pixels([&](Graphics& g) { match.Draw_assistCheer(g, false); });
        ASSERT_GT(Ink().Width(), 10);
        const auto expected = Pixels([&](Graphics& g) {
            for (int j = 0; j < 6; ++j) {
                const int x = c.ox + 33 + 11 * (j / 3) - 10 * (j % 3),
                          y = top + 37 + 5 * (j % 3) + 12 * (j / 3);
                const int kind = j < 3 ? UserData::CHEER_CHARAID_MAN : UserData::CHEER_CHARAID_WOMAN;
                Player::Draw_shadow(g, x, y);
                if (c.pose == WAVE) {
                    // While standing, the squad holds the first frame whatever the count, so 9 is
                    // drawn as 0. In a chance or after a home run the count itself drives the
                    // waving.
                    UserData::Draw_cheerAnime(g, x, y, kind, Player::DIRECT_DOWN_RIGHT,
                                              c.squad == Match::ASSISTCHEER_STATE_STAND ? 0 : c.cnt);
                    continue;
                }
                // The height is cut to whole pixels before it is taken from y. The shadow above is
                // drawn at the unlifted place, so it stays on the ground while the figure hops.
                const int lift = static_cast<int>(GameUtil::GetParabolaValue(3, 4, c.hopStep));
                // The two kinds of figure keep their raised hands in different frames, 1 and 4.
                // Until the wait is over the count is negative and both show frame 0.
                const int handsUp = kind == UserData::CHEER_CHARAID_MAN ? 1 : 4;
                UserData::Draw_cheerAnimeSebF(g, x, y - lift, kind, Player::DIRECT_DOWN_RIGHT,
                                              c.cnt < 0 ? 0 : handsUp);
            }
        });
        EXPECT_TRUE(drawn == expected);
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The message keeps pointers to the app's data and the match in static members. They are emptied
// and set up again here so that they point at the objects of this test and not at those of an
// earlier one.
class BalloonDrawing : public BalloonScreenTest, public RulesTest {
protected:
    BalloonDrawing() {
        LoadShippedPack(AppData::RSRES_RODOVOVI_DIGEST);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
        framework::DrawnTexts::SetEnabled(true);
        // As at boot, from nothing.
        DigestMsg::apdat_ = nullptr;
        DigestMsg::gameManager_ = nullptr;
        DigestMsg::Setting();
    }
    ~BalloonDrawing() override { framework::DrawnTexts::SetEnabled(false); }
};

TEST_F(BalloonDrawing, ASmallEnglishLineStartsWhereALargeOneDoes) {
    // Only the clip reaches further left for the smallest sizes; the text keeps its place beside the
    // portrait.
    Language::language_ = Language::priorityLanguage_ = Language::ENGLISH;
    // Paints one message at a fixed place and gives the x at which its text starts. The full
    // height has to be set, since the balloon shows no more than that much of itself. Without
    // exactly one text the check fails, and -1 is returned if there is none.
    const auto startOf = [&](const char* text) {
        DigestMsg msg;
        msg.msg_ = text;
        msg.paramI_[DigestMsg::PARAMI_MSG_DISPH] = DigestMsg::DIGEST_FUKIDASHI_H;
        Paint([&](Graphics& g) { msg.Draw(g, 120, 40); });
        EXPECT_EQ(framework::DrawnTexts::LastFrame().size(), 1u) << text;
        return framework::DrawnTexts::LastFrame().empty() ? -1.0f : framework::DrawnTexts::LastFrame()[0].x;
    };
    // A short word fits at the largest size, while the two long lines have to shrink. Comparing
    // their starts shows that the smaller letters do not pull the text to the left.
    const float large = startOf("Out");
    for (const char* small : {"Grounder to the shortstop", "Fly out to the centre fielder"})
        EXPECT_EQ(startOf(small), large) << small;
}

TEST_F(BalloonDrawing, TheBodyTheLineTheRunsAndTheOutsStandWhereTheirPortraitAndFiguresLeaveRoom) {
    // The body starts 17 in from the balloon's left, 18 less with the portrait on the right, 18 short of its
    // width or, outside Japanese, 10 past a line wider than the width less 27. The text starts 7 further in,
    // at the largest size from 10 that fits 86 (Japanese) or 73 pixels, less 7 a mark less one for the outs
    // and 16 for the runs; outside Japanese a line with both is one size smaller, and is cut at the width
    // less 28 (10 more past a long line), reaching 8 less its size further left below size 8. The runs end
    // 22 past the text and its marks, or 34 short of the balloon's right, 4 further right outside Japanese;
    // the outs follow the text 2 to its right and 4 down.
    struct Case {
        int language;
        bool right;
        std::string text;
        int outs, runs;
    };
    std::vector<Case> cases = {
        {Language::ENGLISH, false, "Out", 0, 0},
        {Language::ENGLISH, true, "Out", 0, 0},
        {Language::JAPANESE, false, "アウト", 0, 0},
        {Language::JAPANESE, true, "アウト", 0, 1},
        {Language::ENGLISH, false, "Single to left field", 0, 1},
        {Language::ENGLISH, false, "Double to the wall", 2, 2},
        {Language::ENGLISH, true, "Grounder to short", 1, 0},
        {Language::ENGLISH, false, "Sacrifice fly to deep right field brings one home", 0, 0},
        {Language::ENGLISH, true, "Fly out to the centre fielder", 1, 1},
        {Language::ENGLISH, false, "Out", 1, 1},
        {Language::ENGLISH, false, "Sacrifice fly to deep right field brings one home", 0, 1},
        {Language::JAPANESE, false, "レフトへのツーベースヒット", 2, 3},
        {Language::JAPANESE, false, "センター前ヒット", 1, 0}};
    // English lines that stand on the edges: one that fits a size smaller in one pixel less room, with and
    // without the runs, and one exactly as wide as the balloon allows before it grows.
    Language::language_ = Language::priorityLanguage_ = Language::ENGLISH;
    Paint([&](Graphics& g) {
        // The largest size from 10 down to 6 at which the text fits the room. The outer maximum
        // keeps 6 even for a text that fits at no size.
        const auto fit = [&](const std::string& text, int room) {
            return std::max(SubForm::Get_strFitLen_fontSize(g, text, 10, room, 6), 6);
        };
        // The first looks for a line whose size changes between 73 and 74 pixels of room, the
        // second for one that changes between 56 and 57, which is 73 less the 16 for the runs. The
        // third wants a width of exactly 95, the balloon's 122 less 27, the last width at which it
        // does not grow.
        const std::function<bool(const std::string&)> edges[] = {
            [&](const std::string& text) { return fit(text, 73) != fit(text, 74); },
            [&](const std::string& text) { return fit(text, 57) != fit(text, 56); },
            [&](const std::string& text) { return SubForm::Get_strLen(g, text, fit(text, 73)) == 95; }};
        const char* sentences[] = {
            "Sacrifice fly to deep right field brings one home and the crowd roars",
            "Grounder through the gap between short and third for a base hit today",
            "Walk on four pitches loads the bases with nobody out in the ninth inning"};
        // The lines are found by measuring and not written down, so they stay on the edge if the
        // font changes. The beginnings of each sentence are tried letter by letter and the first
        // that qualifies is taken.
        for (const auto& edge : edges) {
            std::optional<std::string> found;
            for (const std::string sentence : sentences) {
                for (size_t length = 1; length <= sentence.size() && !found; ++length) {
                    if (edge(sentence.substr(0, length))) found = sentence.substr(0, length);
                }
            }
            // A failed assertion returns from this painting function alone, so the test would go
            // on with the cases gathered up to then and report the failure as well.
            ASSERT_TRUE(found) << &edge - edges;
            // Only the second edge was measured with the room for runs taken off, so only its line
            // is given a run. The other two get neither runs nor outs, which leaves them the full
            // 73 pixels.
            cases.push_back({Language::ENGLISH, false, *found, 0, &edge - edges == 1 ? 1 : 0});
        }
    });
    constexpr int SHIFT_X = 6, SHIFT_Y = 5, HEIGHT = DigestMsg::DIGEST_FUKIDASHI_H;
    // The out marks.
    LoadShippedPack(AppData::RSRES_RODOVOVI);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Language::language_ = Language::priorityLanguage_ = c.language;
        const bool japanese = c.language == Language::JAPANESE;
        DigestMsg msg;
        msg.msg_ = c.text;
        msg.paramI_[DigestMsg::PARAMI_MSG_DISPH] = HEIGHT;
        msg.paramI_[DigestMsg::PARAMI_RIGHTICON] = c.right;
        msg.paramI_[DigestMsg::PARAMI_MSG_OX] = SHIFT_X;
        msg.paramI_[DigestMsg::PARAMI_MSG_OY] = SHIFT_Y;
        msg.paramI_[DigestMsg::PARAMI_DISPOUTNUM] = c.outs;
        msg.paramI_[DigestMsg::PARAMI_GETSCORE] = c.runs;
        Paint([&](Graphics& g) { msg.Draw(g, OX, OY); });
        ASSERT_EQ(framework::DrawnTexts::LastFrame().size(), 1u);
        // Copies are taken of the text, the figures and the pixels, because painting the expected
        // balloon below replaces what was recorded.
        const framework::DrawnText drawn = framework::DrawnTexts::LastFrame()[0];
        const auto drawnFigures = framework::DrawnTexts::LastFigures();
        const auto drawnPixels = Pixels();

        const int width = japanese ? 116 : 122;
        // The balloon is centred on the given point after the shift, so its left edge is half its
        // width back: 61 in English and 58 in Japanese.
        const int x = OX + SHIFT_X - width / 2, y = OY + SHIFT_Y;
        const int bodyX = x + 17 - (c.right ? 18 : 0), textX = bodyX + 7;
        Paint([&](Graphics& g) {
            // The marks are 7 apart without a gap after the last, so two outs take 13. An English
            // line with two outs and runs is left 73 - 13 - 16 = 44 pixels.
            const int marks = c.outs > 0 ? 7 * c.outs - 1 : 0;
            const int room = (japanese ? 86 : 73) - marks - (c.runs > 0 ? 16 : 0);
            const int smallest = japanese ? 7 : 6;
            int size = std::max(SubForm::Get_strFitLen_fontSize(g, c.text, 10, room, smallest), smallest);
            // Whether the balloon grows is decided at the size found by fitting, before the line
            // below makes it one smaller. Swapping the two would let a line with both outs and
            // runs slip under the limit and keep the balloon short.
            const bool overflows = !japanese && SubForm::Get_strLen(g, c.text, size) > width - 27;
            if (!japanese && c.outs > 0 && c.runs > 0) size = std::max(size - 1, 6);
            // Measured again at the final size, since the end of the body, the runs and the outs
            // are all placed from this width.
            const int textWidth = SubForm::Get_strLen(g, c.text, size);

            apdat.Draw_extendImg_yoko(g,
                                      hud_kit::DigestImage(c.right ? RESRODOVOVIDIGEST_IMG_FUKIDASHI_R
                                                                   : RESRODOVOVIDIGEST_IMG_FUKIDASHI_L),
                                      bodyX, y, overflows ? textWidth + 10 : width - 18, HEIGHT,
                                      {0, 0, 10, HEIGHT}, {10, 0, 96, HEIGHT}, {106, 0, 10, HEIGHT});
            {
                // Size 6 reaches 2 further left and size 8 or more not at all. The clip's width
                // grows by the same amount, so its right edge stays where it was and only the left
                // one moves.
                const int outdent = japanese ? 0 : std::max(8 - size, 0);
                const framework::ClipScope clip(g, textX - outdent, y,
                                                width - 28 + (overflows ? 10 : 0) + outdent, HEIGHT);
                SubForm::DrawString_colorAndFontSize(g, c.text, textX, y + (13 - size) / 2 + 1,
                                                     AppData::COLOR_BLACK, size, hud_kit::LEFT);
            }
            if (c.runs > 0) {
                // The larger of two places wins, so a short line leaves the runs at their usual
                // spot near the right end and a long one pushes them on. In English with one out
                // the usual spot is 88 past the start of the text, and a line wider than 60 moves
                // the runs beyond it.
                const int right = std::max(textX + textWidth + 22 + marks, textX + width - 34);
                apdat.Draw_scoreValue(g, right + (japanese ? 0 : 4), y + 2, c.runs,
                                      RESRODOVOVICOM_SEB_NUMBER06, hud_kit::RIGHT);
            }
            if (c.outs > 0) match.Draw_countOut(g, textX + textWidth + 2, y + 4, c.outs, hud_kit::LEFT);
        });
        ASSERT_EQ(framework::DrawnTexts::LastFrame().size(), 1u);
        const framework::DrawnText& expected = framework::DrawnTexts::LastFrame()[0];
        EXPECT_EQ(drawn.x, expected.x);
        EXPECT_EQ(drawn.y, expected.y);
        // The measured width is a fraction and may differ in its last digits between the two
        // paintings, so it is given a small tolerance. The places and the height have to match
        // exactly.
        EXPECT_NEAR(drawn.width, expected.width, 0.01);
        EXPECT_EQ(drawn.height, expected.height);
        const auto& figures = framework::DrawnTexts::LastFigures();
        ASSERT_EQ(drawnFigures.size(), figures.size());
        for (size_t i = 0; i < figures.size(); ++i) {
            EXPECT_EQ(drawnFigures[i].text, figures[i].text);
            EXPECT_EQ(drawnFigures[i].x, figures[i].x);
            EXPECT_EQ(drawnFigures[i].y, figures[i].y);
        }
        EXPECT_TRUE(drawnPixels == Pixels());
    }
    // The language outlives the test, so English is put back for the tests that follow in the same
    // process.
    Language::language_ = Language::priorityLanguage_ = Language::ENGLISH;
}

TEST_F(BalloonDrawing, APlayersPlaceInTheOrderStandsBesideHisHead) {
    // 11 left of the portrait's feet and 14 above them; the feet are 8 in from the balloon's left or 10 short
    // of its right, 21 below its top. A player out of the order shows no number.
    Language::language_ = Language::priorityLanguage_ = Language::JAPANESE;
    Player& batter = Batter();
    for (const int order : {4, -1}) {
        batter.paramI_[Player::PARAMI_BATTINGORDER] = order;
        for (const bool right : {false, true}) {
            DigestMsg msg;
            msg.msg_ = "ヒット";
            msg.player_ = batter.shared_from_this();
            // A pose with no figure staged, so that only the number is drawn.
            msg.paramI_[DigestMsg::PARAMI_PLAYER_SEB] = Player::SEB_CHARA_SWING1;
            msg.paramI_[DigestMsg::PARAMI_MSG_DISPH] = DigestMsg::DIGEST_FUKIDASHI_H;
            msg.paramI_[DigestMsg::PARAMI_RIGHTICON] = right;
            Paint([&](Graphics& g) { msg.Draw(g, 120, 40); });
            const auto drawn = framework::DrawnTexts::LastFigures();
            if (order == -1) {
                EXPECT_TRUE(drawn.empty()) << right;
                continue;
            }
            ASSERT_EQ(drawn.size(), 1u) << right;
            // With a width of 116 around 120 the balloon starts at 62. The feet are then at 70 on
            // the left or 168 on the right, which puts the number at 59 or 157, and at 40 + 21 -
            // 14 = 47 down. The order of 4, stored from 0, is drawn as 5.
            const int x = 120 - 116 / 2, feetX = right ? x + 116 - 10 : x + 8;
            Paint([&](Graphics& g) {
                hud_kit::DrawDigits(g, RESRODOVOVICOM_SEB_NUMBER17, 5, feetX - 11, 40 + 21 - 14,
                                    hud_kit::LEFT);
            });
            const auto& expected = framework::DrawnTexts::LastFigures();
            ASSERT_EQ(expected.size(), 1u);
            EXPECT_EQ(drawn[0].text, "5");
            EXPECT_EQ(drawn[0].x, expected[0].x) << right;
            EXPECT_EQ(drawn[0].y, expected[0].y) << right;
        }
    }
    Language::language_ = Language::priorityLanguage_ = Language::ENGLISH;
}

TEST_F(BalloonDrawing, TheUmpiresHeadShowsBesideTheBalloonInHisPoseAndFacing) {
    // Only what lies from 4 left of the balloon to 1 short of its right end, and no lower than the shown
    // height; his feet 8 in from the left or 10 short of the right, 21 below the top.
    LoadShippedPack(AppData::RSRES_RODOVOVI);
    LoadShippedPack(AppData::RSRES_RODOVOVI_REFEREE);
    Language::language_ = Language::priorityLanguage_ = Language::JAPANESE;
    // The feet are 21 below the top, so heights of 10 and 14 show the umpire from the head down to
    // a cut, while 24 leaves room for all of him. Both sides are used with more than one height
    // and pose.
    const struct {
        bool right;
        int pose, frame, facing, shownHeight;
    } cases[] = {{false, Player::SEB_REFEREE_WALK, 5, 2, 14},
                 {true, Player::SEB_REFEREE_WALK, 9, 1, 14},
                 {false, Player::SEB_REFEREE_OUT, 0, 3, 10},
                 {true, Player::SEB_REFEREE_SAFE, 0, 0, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        DigestMsg msg;
        msg.msg_ = "セーフ";
        msg.paramI_[DigestMsg::PARAMI_RIGHTICON] = c.right;
        msg.paramI_[DigestMsg::PARAMI_MSG_DISPH] = c.shownHeight;
        msg.paramI_[DigestMsg::PARAMI_PLAYER_SEB] = c.pose;
        msg.paramI_[DigestMsg::PARAMI_PLAYER_SEBF] = c.frame;
        msg.paramI_[DigestMsg::PARAMI_PLAYER_DIRECT] = c.facing;
        // Copied before the speaker is set, so the two messages are the same but for the umpire.
        // What differs between their pictures is therefore his figure alone.
        DigestMsg nobody = msg;
        msg.paramI_[DigestMsg::PARAMI_CHARATYPE] = Match::DIGESTRESULTMSGFUKIDASHI_CHARA_REFEREE;
        // The expected figure is drawn by the same routine that serves the sub-window, with the
        // row's pose, frame and facing passed on unchanged. The x given to the function is the
        // balloon's left edge, from which the feet are measured on either side.
        ExpectSpeaker(msg, nobody, c.shownHeight, [&](Graphics& g, int x) {
            Player::Draw_subWindow_referee(g, c.right ? x + WIDTH - 10 : x + 8, OY + 21, c.pose, c.frame,
                                           c.facing);
        });
    }
    Language::language_ = Language::priorityLanguage_ = Language::ENGLISH;
}

}  // namespace
}  // namespace game
