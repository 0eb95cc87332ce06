// The four umpires: where they stand and face, and what each of their calls shows, sounds and tells.
#include "game/world/map.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

// Swaps the game's sound resource for one that counts starts, so that a test can ask which sounds
// a call played. The umpires are picked from refereeList_ by the index of the base they belong to.
class Umpires : public RulesTest {
protected:
    Umpires() { apdat.resSound_ = CountedSounds(); }

    Player& Umpire(int base) { return *match.refereeList_[base]; }
    int SoundsPlayed(int id) const { return Counted(*apdat.resSound_, id).starts; }
};

TEST_F(Umpires, EveryCallHasItsGestureBubbleLogoSoundAndFeedEntry) {
    // Both sentinels rely on -1 never being a real value. SILENT matches no id in the sound loop
    // below, so every umpire sound is then expected to have started zero times.
    constexpr int NO_LOGO = -1, SILENT = -1;
    constexpr int OUT = Player::SEB_REFEREE_OUT, SAFE = Player::SEB_REFEREE_SAFE,
                  TIME = Player::SEB_REFEREE_TIME, SET = Player::SEB_REFEREE_SETUP;
    // One row for each call. Gestures, logos and sounds may be shared between rows: the foul call
    // uses the safe gesture, and both kinds of out use logo DISPLOGOIDX_OUT and sound 32.
    const struct {
        int call, gesture;
        const char* bubble;  ///< The first line of the call's bubble row.
        int logo, sound;
        bool told;  ///< Whether the call goes into the message feed.
    } cases[] = {
        {Player::REFEREECALL_OUT, OUT, "アウト", Match::DISPLOGOIDX_OUT, 32, true},
        {Player::REFEREECALL_SAFE, SAFE, "セーフ", NO_LOGO, 33, false},
        {Player::REFEREECALL_TIME, TIME, "タイム", NO_LOGO, SILENT, true},
        {Player::REFEREECALL_PLAYBALL, Player::SEB_REFEREE_PLAYBALL, "プレイボール!",
         Match::DISPLOGOIDX_PLAYBALL, SILENT, true},
        {Player::REFEREECALL_FOUL, SAFE, "ファール", Match::DISPLOGOIDX_FOUL, 31, false},
        {Player::REFEREECALL_STRIKE, SET, "ストライク", NO_LOGO, 34, false},
        {Player::REFEREECALL_BALL, SET, "ボール", NO_LOGO, 29, false},
        {Player::REFEREECALL_COUNT_BATTEROUT, OUT, "ﾊﾞｯﾀｰｱｳﾄ", Match::DISPLOGOIDX_OUT, 32, true},
        {Player::REFEREECALL_COUNT_FOURBALL, SET, "フォアボール", NO_LOGO, SILENT, false},
        {Player::REFEREECALL_COUNT_DEADBALL, SET, "デッドボール", NO_LOGO, SILENT, false},
        {Player::REFEREECALL_TERNCHANGE, TIME, "３アウトチェンジ", Match::DISPLOGOIDX_CHANGE, 30, true},
        {Player::REFEREECALL_GAMESET, OUT, "ゲームセット", Match::DISPLOGOIDX_GAMESET, SILENT, true},
    };
    // Ties the table to the game's own list of calls, so a call added there fails here until it
    // gets a row.
    ASSERT_EQ(std::size(cases), Player::REFEREECALL_SEB.Size());
    const Vector3D home = Map::GetPosFromBase(Match::BASE_HOME);
    Player& umpire = Umpire(Match::BASE_HOME);
    // All calls run on the same match and umpire, so whatever the last call left behind has to be
    // wiped first. Without this a row that expects no logo, such as the safe call, would still see
    // the logo of the out before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bubble);
        match.digestResultMsgList_ = {};
        match.paramI_[Match::PARAMI_DISPLOGO_STATE] = Match::DISPLOGOSTATE_NONE;
        umpire.fukidashiList_.Clear();
        // A fresh counter puts the starts back to zero. Sound 32 belongs to two rows, and the
        // second would otherwise count 2 instead of 1.
        apdat.resSound_ = CountedSounds();

        // The position decides which umpire answers: calling at home plate must reach the umpire
        // of BASE_HOME. He is updated once before his state and gesture are read.
        match.Call_referee(c.call, home);
        umpire.Update_referee();

        EXPECT_EQ(umpire.refereeP_[Player::REFEREEP_STATE], Player::REFEREESTATE_CALL);
        EXPECT_EQ(umpire.paramI_[Player::PARAMI_SEB], c.gesture);
        // Stops the test when there is no bubble, since the next line reads entry 0. Column 3 of a
        // bubble is its row, which GetFukidashiLines turns into text.
        ASSERT_EQ(umpire.fukidashiList_.Size(), 1);
        EXPECT_STREQ(Player::GetFukidashiLines(umpire.fukidashiList_[0][3])[0], c.bubble);

        // The logo index means something only while the state says the logo is displayed. In other
        // states it is ignored and the row must expect NO_LOGO.
        const bool shown = match.paramI_[Match::PARAMI_DISPLOGO_STATE] == Match::DISPLOGOSTATE_DISP;
        EXPECT_EQ(shown ? match.paramI_[Match::PARAMI_DISPLOGO_INDEX] : NO_LOGO, c.logo);
        // Goes through the whole range of umpire sounds, not just the expected one, so a second
        // sound started by the same call fails too.
        for (int id = RESSOUND_SND_SE_UMPIRE_BALL; id <= RESSOUND_SND_SE_UMPIRE_STRIKE; ++id)
            EXPECT_EQ(SoundsPlayed(id), id == c.sound ? 1 : 0) << "sound " << id;

        ASSERT_EQ(match.digestResultMsgList_.Size(), c.told ? 1 : 0);
        if (c.told) {
            const auto& entry = match.digestResultMsgList_[0];
            EXPECT_EQ(entry[Match::DIGESTRESULTMSGIDX_FUKIDASHI_CHARA],
                      Match::DIGESTRESULTMSGFUKIDASHI_CHARA_REFEREE);
            // The feed must point at the same row as the bubble over the umpire, so both show the
            // same text.
            EXPECT_EQ(entry[Match::DIGESTRESULTMSGIDX_FUKIDASHI_TYPE], umpire.fukidashiList_[0][3]);
            EXPECT_EQ(entry[Match::DIGESTRESULTMSGIDX_FUKIDASHI_SEB], c.gesture);
        }
    }
}

// The count of thirty starts at the latest call. The out is replaced after 10 steps, and the safe
// call must still last its full 30, not the 20 that were left of the out.
TEST_F(Umpires, EachCallIsHeldForThirtyStepsThenTheUmpireGetsSetAgain) {
    // He has stood for a while first, and a call replaces the one before it at once.
    Player& umpire = Umpire(Match::BASE_1);
    // Forty steps are more than a call lasts. If the steps spent standing counted towards the
    // call, it would be over at its first update.
    for (int step = 0; step < 40; ++step) umpire.Update_referee();
    match.Call_referee(Player::REFEREECALL_OUT, umpire.pos_);
    for (int step = 0; step < 10; ++step) umpire.Update_referee();
    match.Call_referee(Player::REFEREECALL_SAFE, umpire.pos_);
    // Runs 29 updates, after which the call must still be held. The single update after the loop
    // is the thirtieth and ends it.
    for (int step = 1; step < 30; ++step) umpire.Update_referee();
    EXPECT_EQ(umpire.refereeP_[Player::REFEREEP_STATE], Player::REFEREESTATE_CALL);
    umpire.Update_referee();
    EXPECT_EQ(umpire.refereeP_[Player::REFEREEP_STATE], Player::REFEREESTATE_SETUP);
}

TEST_F(Umpires, EachStandsOffHisBaseAndFacesThePlayBeforeThePitch) {
    // The offsets are added to the position of the base, on the map's x and z axes; y stays level
    // with the base.
    const struct {
        int base;
        Vector3D offset;
        int direct8, direct4;
    } cases[] = {{Match::BASE_HOME, {-70, 0, -70}, Player::DIRECT_RIGHT, 0},
                 {Match::BASE_1, {180, 0, -20}, Player::DIRECT_UP_LEFT, 3},
                 {Match::BASE_2, {90, 0, 90}, Player::DIRECT_LEFT, 1},
                 {Match::BASE_3, {-20, 0, 180}, Player::DIRECT_DOWN_LEFT, 1}};
    // Position, id and state are read straight after this step change, before any update. Facing
    // and gesture are read only after one update.
    match.ChangeStep(Match::STEP_MAIN_P01_INIT_ONEBALL);
    for (const auto& c : cases) {
        Player& umpire = Umpire(c.base);
        Vector3D expected = Map::GetPosFromBase(c.base);
        expected.Add(c.offset);
        EXPECT_EQ(umpire.pos_.x_, expected.x_) << "base " << c.base;
        EXPECT_EQ(umpire.pos_.y_, expected.y_) << "base " << c.base;
        EXPECT_EQ(umpire.pos_.z_, expected.z_) << "base " << c.base;
        EXPECT_EQ(umpire.refereeP_[Player::REFEREEP_REFEREEID], c.base);
        EXPECT_TRUE(umpire.IsCharaTypeReferee());
        EXPECT_EQ(umpire.refereeP_[Player::REFEREEP_STATE], Player::REFEREESTATE_SETUP);
        umpire.Update_referee();
        EXPECT_EQ(umpire.paramI_[Player::PARAMI_DIRECT8], c.direct8) << "base " << c.base;
        EXPECT_EQ(umpire.paramI_[Player::PARAMI_DIRECT4], c.direct4) << "base " << c.base;
        EXPECT_EQ(umpire.paramI_[Player::PARAMI_SEB], Player::SEB_REFEREE_SETUP) << "base " << c.base;
    }
}

// Plays one situation after another on the same match, so each expectation builds on the ball and
// step left by the lines before it. The order of the blocks matters.
TEST_F(Umpires, InPlayAnUmpireWalksUntilTheBallIsHeldByOrThrownToTheManCoveringHisBase) {
    constexpr int SET = Player::SEB_REFEREE_SETUP, WALK = Player::SEB_REFEREE_WALK;
    Team& fielding = *match.teams_[1];
    // Clears every fielder's role first, so that the first baseman is the only man covering a
    // base. The umpires at the other bases then have nobody to wait for and must keep walking.
    fielding.deffenceRoleFlag_.Fill(0);
    fielding.OnDeffenceRoleFlag(Match::POSITION_1, Team::DEFFENCEROLEFLAG_BASECOVER_1);
    Player& firstBaseman = *fielding.deffencePlayerAry_[Match::POSITION_1];
    // Updates each umpire once and returns the gestures indexed by base, so {WALK, SET, WALK,
    // WALK} means that only the umpire at first stands still. Every call moves the umpires on by a
    // step.
    const auto gestures = [&] {
        Array<int, Match::BASE_MAX> seen;
        for (int base = 0; base < Match::BASE_MAX; ++base) {
            Umpire(base).Update_referee();
            seen[base] = Umpire(base).paramI_[Player::PARAMI_SEB];
        }
        return seen;
    };
    // Takes the ball from its holder and clears the target of a throw, both team and player, so
    // neither reason to stand still is left over from an earlier check.
    const auto nobodyHasIt = [&] {
        ball->havePlayer_.reset();
        ball->paramI_[Ball::PARAMI_MOVE_TEAM] = ball->paramI_[Ball::PARAMI_MOVE_GOCHARA] = -1;
    };

    // The step just below the start of the defence play is the boundary: with the ball free, the
    // umpires still stand set here and walk one step later.
    match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE - 1);
    nobodyHasIt();
    EXPECT_EQ(gestures(), (Array<int, 4>{SET, SET, SET, SET})) << "before the ball is in play";
    match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
    EXPECT_EQ(gestures(), (Array<int, 4>{WALK, WALK, WALK, WALK}));
    ball->havePlayer_ = firstBaseman.shared_from_this();
    EXPECT_EQ(gestures(), (Array<int, 4>{WALK, SET, WALK, WALK})) << "held at first";
    // The holder has to go before the throw is tested. If he still had the ball, the umpire would
    // stand set for that reason and the throw would prove nothing.
    nobodyHasIt();
    ball->paramI_[Ball::PARAMI_MOVE_SETTYPE] = Ball::SETTYPE_CHARA;
    ball->paramI_[Ball::PARAMI_MOVE_TEAM] = 1;
    // A throw is aimed at a fielding position of a team, not at a base. The umpire at first stops
    // because the man at that position has the role of covering his base.
    ball->paramI_[Ball::PARAMI_MOVE_GOCHARA] = Match::POSITION_1;
    EXPECT_EQ(gestures(), (Array<int, 4>{WALK, SET, WALK, WALK})) << "thrown to first";
    // Same throw, other receiver: the man at POSITION_2 covers no base, as the roles were cleared
    // above, so the umpire at first walks again.
    ball->paramI_[Ball::PARAMI_MOVE_GOCHARA] = Match::POSITION_2;
    EXPECT_EQ(gestures(), (Array<int, 4>{WALK, WALK, WALK, WALK})) << "thrown to the second baseman";
}

TEST_F(Umpires, InPlayTheyWatchTheBallAndAtTheChangeOfSidesTheyFaceHome) {
    // The ball is out in deep right, so that watching it and facing home plate look different ways.
    ball->posShadow_ = {2000, 0, -600};
    // Works out the expected facing with a spare Player and the game's own SetDirectFrom2Pos, so
    // the test does not repeat the rule that turns two positions into one of eight directions.
    const auto facing = [&](int base, const Vector3D& toward) {
        Player reference;
        reference.SetDirectFrom2Pos(Umpire(base).pos_, toward);
        return reference.paramI_[Player::PARAMI_DIRECT8];
    };
    for (const auto& [step, watched] :
         {std::pair{Match::STEP_MAIN_P20_MAIN_DEFFENCE, ball->posShadow_},
          std::pair{Match::STEP_MAIN_P41_TERNCHANGE, Map::GetPosFromBase(Match::BASE_HOME)}}) {
        match.ChangeStep(step);
        for (const int base : {Match::BASE_1, Match::BASE_2, Match::BASE_3}) {
            // Guards the test itself: if the ball and home plate lay in the same direction from
            // this base, an umpire watching the wrong one would go unnoticed.
            ASSERT_NE(facing(base, ball->posShadow_), facing(base, Map::GetPosFromBase(Match::BASE_HOME)));
            Umpire(base).Update_referee();
            EXPECT_EQ(Umpire(base).paramI_[Player::PARAMI_DIRECT8], facing(base, watched))
                << "step " << step << ", base " << base;
        }
    }
}

TEST_F(Umpires, TheCoachesSpeakForABatterAndAHalfInningAndStayQuietAtARun) {
    constexpr int NO_ROW = -1;
    Player& opponentsBatter = *match.teams_[1]->playerList_[0];
    // For a batter the icon side follows the figure's team, not the half: the half is set so that
    // it alone would give the other side. At the start of an inning there is no figure, and the
    // side equals the half. NO_ROW marks calls that must leave the feed empty; their icon is not
    // read.
    const struct {
        int call;
        Player* figure;
        int half, row, rightIcon;
    } cases[] = {{Match::MANAGERCALL_ATBATIN, &Batter(), 1, Player::FUKIDASHI_MANAGER_ATBATIN, 0},
                 {Match::MANAGERCALL_ATBATIN, &opponentsBatter, 0, Player::FUKIDASHI_MANAGER_ATBATIN, 1},
                 {Match::MANAGERCALL_INNING_START, nullptr, 0, Player::FUKIDASHI_MANAGER_INNING_START, 0},
                 {Match::MANAGERCALL_INNING_START, nullptr, 1, Player::FUKIDASHI_MANAGER_INNING_START, 1},
                 {Match::MANAGERCALL_SCORE_GLAD, nullptr, 0, NO_ROW, 0},
                 {Match::MANAGERCALL_SCORE_SAD, nullptr, 1, NO_ROW, 0}};
    for (const auto& c : cases) {
        match.digestResultMsgList_ = {};
        SetHalf(0, c.half);
        match.Call_manager(c.call, c.figure);
        ASSERT_EQ(match.digestResultMsgList_.Size(), c.row == NO_ROW ? 0 : 1) << c.call;
        // A quiet call has no entry to look at, so the checks below would read past the end of the
        // feed.
        if (c.row == NO_ROW) continue;
        const auto& entry = match.digestResultMsgList_[0];
        EXPECT_EQ(entry[Match::DIGESTRESULTMSGIDX_FUKIDASHI_CHARA],
                  Match::DIGESTRESULTMSGFUKIDASHI_CHARA_MANAGER);
        EXPECT_EQ(entry[Match::DIGESTRESULTMSGIDX_FUKIDASHI_TYPE], c.row);
        EXPECT_EQ(entry[Match::DIGESTRESULTMSGIDX_FUKIDASHI_INDEX], 0);
        EXPECT_EQ(entry[Match::DIGESTRESULTMSGIDX_FUKIDASHI_SEB], 0);
        EXPECT_EQ(entry[Match::DIGESTRESULTMSGIDX_RIGHTICON], c.rightIcon) << c.call << ' ' << c.half;
    }
}

// Needs both bases: the GL screen to paint on and read back, and the rules fixture for the game
// data. The constructor loads the two packs before any portrait is drawn.
class UmpirePortrait : public GlScreenTest, public RulesTest {
protected:
    UmpirePortrait() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_REFEREE);
    }

    // Paints one portrait in the middle of the screen and returns all its pixels row by row, so
    // that two portraits can be compared with == as a whole.
    std::vector<int> Portrait(int gesture, int cnt, int direct8) {
        Paint([&](Graphics& g) {
            Player::Draw_subWindow_referee(g, SIZE / 2, SIZE / 2, gesture, cnt, direct8);
        });
        std::vector<int> picture;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) picture.push_back(At(x, y));
        }
        return picture;
    }
};

TEST_F(UmpirePortrait, WalkingAndSetPortraitsSwayEveryFourTicksAndTheRestStandStill) {
    // Walking and set sway through the frames 0, 1, 0, 2 of their facing, three to a facing, set drawn
    // from the running animation; every other gesture shows the frame of its facing.
    constexpr int WALK = Player::SEB_REFEREE_WALK, SET = Player::SEB_REFEREE_SETUP;
    for (const int gesture : {WALK, SET}) {
        SCOPED_TRACE(gesture);
        // The picture at tick 0 is the yardstick. The place in the sway is the tick divided by 4,
        // modulo 4: ticks 0 to 3 show frame 0, tick 4 frame 1, tick 8 frame 0 again, tick 12 frame
        // 2, and tick 16 starts over.
        const auto still = Portrait(gesture, 0, 1);
        EXPECT_EQ(Portrait(gesture, 3, 1), still);
        EXPECT_NE(Portrait(gesture, 4, 1), still);
        EXPECT_EQ(Portrait(gesture, 8, 1), still);
        EXPECT_NE(Portrait(gesture, 12, 1), still);
        EXPECT_NE(Portrait(gesture, 12, 1), Portrait(gesture, 4, 1));
        // Facing 0 owns frames 0 to 2 and facing 1 starts at frame 3. A sway that ran one frame
        // too far would make these two pictures equal.
        EXPECT_NE(Portrait(gesture, 12, 0), Portrait(gesture, 0, 1)) << "frame 2 stays in its own facing";
        EXPECT_EQ(Portrait(gesture, 16, 1), still);
        EXPECT_EQ(Portrait(gesture, 20, 1), Portrait(gesture, 4, 1));
    }
    // Facing 1 of the set portrait starts at frame 1 * 3 + 0 = 3. The running gesture does not
    // sway and shows the frame of its facing, so facing 3 gives the same frame 3.
    EXPECT_EQ(Portrait(SET, 0, 1), Portrait(Player::SEB_REFEREE_RUN, 0, 3));
    // Tick 4 would change the picture of a swaying gesture. The out ignores the tick, and the next
    // line makes sure that it still follows the facing.
    EXPECT_EQ(Portrait(Player::SEB_REFEREE_OUT, 4, 2), Portrait(Player::SEB_REFEREE_OUT, 0, 2));
    EXPECT_NE(Portrait(Player::SEB_REFEREE_OUT, 0, 2), Portrait(Player::SEB_REFEREE_OUT, 0, 1));
}

}  // namespace
}  // namespace game
