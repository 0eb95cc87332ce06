// A figure's commands, motion, animation look-up, bubbles, effects and save record.
#include <functional>

#include "framework/base/exceptions.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/world/bubble_placement.h"
#include "game/world/map_main.h"
#include "game/world/screen_facing.h"
#include "tests/support/game/figure_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

// The queue holds its commands behind pointers, so this copies the commands themselves out and
// lets tests compare them by content.
Vector<QueuedCommand> Commands(const Player& figure) {
    Vector<QueuedCommand> commands;
    for (const auto& command : figure.script_) commands.Add(*command);
    return commands;
}

TEST_F(FigureTest, RunsCommandsUntilOneWaits) {
    figure->AddScript_flagOn(Player::FLAG_NOTDISP);
    figure->AddScript_changeSeb(Player::SEB_CHARA_RUN);
    figure->AddScript_wait(3);
    figure->AddScript_flagOff(Player::FLAG_NOTDISP);
    // The first call runs the two commands ahead of the wait and uses up one of its three counts.
    // The third call uses the last count and goes straight on to the next command, so the figure
    // is visible again in that same call.
    for (const bool hidden : {true, true, false}) {
        figure->Script();
        EXPECT_EQ(figure->CheckFlag(Player::FLAG_NOTDISP), hidden);
        EXPECT_TRUE(figure->IsSeb(Player::SEB_CHARA_RUN));
    }
    EXPECT_TRUE(figure->script_.IsEmpty());
}

TEST_F(FigureTest, HoldsAnAnimationFrameWhileWaiting) {
    figure->AddScript_waitStopSeb(5, Player::SEB_CHARA_BOW, 2);
    // Starts far from the expected value, so the 7 can only come from the command, which turns its
    // frame 2 into a value of the counter.
    figure->paramI_[Player::PARAMI_SEBCNT] = 40;
    figure->Script();
    EXPECT_TRUE(figure->IsSeb(Player::SEB_CHARA_BOW));
    EXPECT_EQ(figure->paramI_[Player::PARAMI_SEBCNT], 7);
}

TEST_F(FigureTest, AnUnknownCommandBlocksTheQueue) {
    // The table of all commands further down has 56 rows, so 60 names none of them. Neither this
    // command nor the one behind it leaves the queue: an unknown opcode is not skipped.
    figure->AddScript({60});
    figure->AddScript_flagOn(Player::FLAG_NOTDISP);
    figure->Script();
    EXPECT_EQ(figure->script_.Size(), 2);
}

TEST_F(FigureTest, ACatchDropsOnlyTheFirstWaitAndEverySwing) {
    // The two kinds of wait and the two swings alternate, so removing the first wait must pass
    // over a swing, and removing the swings must find both although they are not neighbours. The
    // plain wait at the end has to survive.
    for (const int opcode :
         {Player::SCR_BATTER_SWING, Player::SCR_WAITSTOP, Player::SCR_BATTER_SWING, Player::SCR_WAIT}) {
        figure->AddScript({opcode, 1});
    }
    figure->Remove_waitScript_catchBall();
    figure->Remove_batterSwing();
    EXPECT_EQ(Commands(*figure), (Vector<QueuedCommand>{{Player::SCR_WAIT, 1}}));
}

TEST_F(FigureTest, MotionIsDampedAndEndsOnTheGround) {
    figure->pos_ = {0, 1, 0};
    figure->v_ = {10, -1, -5};
    figure->a_ = {0, -2, 0};
    figure->Move();
    // Speed is changed first and then added to the position. x is damped to 10 * 0.6 = 6 and z to
    // -3. Downward, -1 - 2 = -3 would take the figure from 1 to -2, so it is set on the ground at
    // 0, and its vertical speed and acceleration are cleared.
    EXPECT_EQ(figure->pos_, (Vector3D{6, 0, -3}));
    EXPECT_EQ(figure->v_, (Vector3D{6, 0, -3}));
    EXPECT_EQ(figure->a_.y_, 0);

    figure->OnFlag(Player::FLAG_SLIDING_FRICTION);
    figure->Move();
    // Sliding keeps 0.91 of the speed instead of 0.6: 6 * 0.91 = 5.46.
    EXPECT_FLOAT_EQ(figure->v_.x_, 5.46f);
}

TEST_F(FigureTest, OnlyAWalkerIsStoppedAfterMoving) {
    figure->OnFlag(Player::FLAG_MOVE_STOPV);
    // With the same flag set, the runner loses all speed after the move, while the fielder's 10 is
    // merely damped to 6. The animation set decides which of the two happens.
    for (const auto& [seb, speed] : {std::pair{Player::SEB_CHARA_RUN, 0}, {Player::SEB_CHARA_DEFENCE, 6}}) {
        figure->ChangeSeb(seb);
        figure->v_ = {10, 0, 0};
        figure->Move();
        EXPECT_FLOAT_EQ(figure->v_.x_, speed) << seb;
    }
}

TEST(FacingSector, ChangesAt22DegreesAndEvery45After) {
    // A sector is 45 degrees wide and centred on its direction, so the first half sector ends at
    // 22. The rows fit (angle + 23) / 45 in whole numbers, modulo 8: 66 gives 89 / 45 = 1, 67
    // gives 90 / 45 = 2, and 337 gives 8, which wraps to 0.
    const std::pair<int, int> cases[] = {{0, 0}, {21, 0}, {22, 1}, {66, 1}, {67, 2}, {336, 7}, {337, 0}};
    for (const auto& [angle, sector] : cases) EXPECT_EQ(FacingSector8(angle), sector) << angle;
}

TEST_F(FigureTest, TurnsTowardAPointAsSeenOnScreen) {
    // Facings are judged after projection to the screen: going -100 in x and 100 in z leads to (0,
    // 30) there, straight up. The last row expects the facing that the row before it left behind,
    // so the order of these rows matters.
    const struct {
        Vector3D to;
        int direct8, direct4;
    } cases[] = {{{-100, 0, 100}, Player::DIRECT_UP, Player::DIRECT_UP_RIGHT},
                 {{100, 0, 100}, Player::DIRECT_RIGHT, Player::DIRECT_DOWN_RIGHT},
                 {{100, 0, -100}, Player::DIRECT_DOWN, Player::DIRECT_DOWN_LEFT},
                 {{-100, 0, -100}, Player::DIRECT_LEFT, Player::DIRECT_UP_LEFT},
                 // Straight above the figure: no turn.
                 {{0, 50, 0}, Player::DIRECT_LEFT, Player::DIRECT_UP_LEFT}};
    for (const auto& c : cases) {
        figure->SetDirectFrom2Pos({}, c.to);
        EXPECT_EQ(figure->paramI_[Player::PARAMI_DIRECT8], c.direct8);
        EXPECT_EQ(figure->paramI_[Player::PARAMI_DIRECT4], c.direct4);
    }

    // For a passer the eight-way facing takes the four-way value: the direction that gave
    // DIRECT_RIGHT above now gives DIRECT_DOWN_RIGHT.
    student.flag_ |= PlayerData::FLAG_PASSER;
    figure->SetDirectFrom2Pos({}, {100, 0, 100});
    EXPECT_EQ(figure->paramI_[Player::PARAMI_DIRECT8], Player::DIRECT_DOWN_RIGHT);
}

TEST_F(FigureTest, PicksTheFrameFromTheCounter) {
    constexpr int SPED_UP = Player::FLAG_ANIME | Player::FLAG_MOTION_SPEEDUP;
    const struct {
        int seb, flags, counter, frame;
    } cases[] = {{Player::SEB_CHARA_RUN, 0, 7, 0},
                 {Player::SEB_CHARA_RUN, Player::FLAG_ANIME, 3, 1},
                 {Player::SEB_CHARA_RUN, Player::FLAG_ANIME, 17, 2},
                 {Player::SEB_CHARA_RUN, SPED_UP, 7, 3},
                 {Player::SEB_CHARA_WALK, SPED_UP, 7, 2}};
    for (const auto& c : cases) {
        figure->ChangeSeb(c.seb);
        // Replaces the whole flag word after the change of animation, so that nothing but the
        // flags in the row takes part. Without FLAG_ANIME the figure stays on frame 0 whatever the
        // counter says.
        figure->paramI_[Player::PARAMI_FLAG] = c.flags;
        EXPECT_EQ(figure->GetCharaAnimeFrame(c.counter), c.frame) << c.flags << " " << c.counter;
    }
}

TEST_F(FigureTest, ALeftHanderTakesTheMirroredSetWhereThereIsOne) {
    // Marks RUN_L as a left-hand set. No such mark is made for TEACH, so a left-hander asking for
    // that set gets it back unchanged.
    apdat.charaAnimeSebData_[Player::SEB_CHARA_RUN_L].flag_ = CharaAnimeSebData::FLAG_LEFT_HAND;
    CharaAnimeSebData::data_highTouchRunData = &apdat.charaAnimeSebData_[Player::SEB_CHARA_HIGHTOUCH_RUN];
    EXPECT_EQ(Player::GetCharaAnimeSebData(Player::SEB_CHARA_RUN, false, true)->id_, Player::SEB_CHARA_RUN_L);
    // When both arguments are true, the high-touch run wins over the mirrored set.
    EXPECT_EQ(Player::GetCharaAnimeSebData(Player::SEB_CHARA_RUN, true, true)->id_,
              Player::SEB_CHARA_HIGHTOUCH_RUN);
    EXPECT_EQ(Player::GetCharaAnimeSebData(Player::SEB_CHARA_TEACH, false, true)->id_,
              Player::SEB_CHARA_TEACH);
}

TEST_F(FigureTest, FallsBackToANearbyFacing) {
    using Set = CharaAnimeSebData;
    // Rows 0, 1 and 2 face down, up and up right. None of them faces right, which is what the
    // look-up below asks for, so a result other than -1 comes from a fallback.
    for (const int direct : {Player::DIRECT_DOWN, Player::DIRECT_UP, Player::DIRECT_UP_RIGHT}) {
        AddRow(apdat.charaAnimeData_).direct_ = direct;
    }
    const struct {
        // The eight-way search accepts no substitute and finds nothing. The four-way and six-way
        // searches take the row for direct4, the up-down search reduces that facing to up or down,
        // and the one-way search ends at row 0 whatever the figure faces.
        int search, direct4, row;
    } cases[] = {{Set::ANIMEDATA_SEARCH_8DIRECT, Player::DIRECT_UP_RIGHT, -1},
                 {Set::ANIMEDATA_SEARCH_4DIRECT, Player::DIRECT_UP_RIGHT, 2},
                 {Set::ANIMEDATA_SEARCH_1DIRECT, Player::DIRECT_UP_RIGHT, 0},
                 {Set::ANIMEDATA_SEARCH_2DIRECT_UPDOWN, Player::DIRECT_UP_RIGHT, 1},
                 {Set::ANIMEDATA_SEARCH_2DIRECT_UPDOWN, Player::DIRECT_DOWN_RIGHT, 0},
                 {Set::ANIMEDATA_SEARCH_6DIRECT_NOTLEFTRIGHT, Player::DIRECT_UP_RIGHT, 2}};
    for (const auto& c : cases) {
        apdat.charaAnimeSebData_[0].animeDataSearch_ = c.search;
        const CharaAnimeData* row = figure->GetCharaAnimeData(Player::DIRECT_RIGHT, c.direct4);
        EXPECT_EQ(row ? row->id_ : -1, c.row) << c.search;
    }
}

TEST_F(FigureTest, ABubbleWaitsThenShowsFor25FramesAndKeepsOthersOut) {
    figure->Regist_charaFukidashi(Player::FUKIDASHI_REFEREE_OUT, 1, 13);
    // Refused, because a bubble is already registered, even though that one is still waiting to
    // appear.
    figure->Regist_charaFukidashi(Player::FUKIDASHI_REFEREE_SAFE, 0, 0);
    // The wait is stored as a negative counter. It takes 13 updates to climb from -13 to 0 and 25
    // more to show the bubble, which makes the 38 counted below.
    ASSERT_EQ(
        figure->fukidashiList_,
        (Vector<Vector<int>>{{AppData::EFID_H_FUKIDASHI, -13, 30, Player::FUKIDASHI_REFEREE_OUT, 1, 0}}));
    int frames = 0;
    for (; !figure->fukidashiList_.IsEmpty(); ++frames) figure->Update_fukidashi();
    EXPECT_EQ(frames, 13 + 25);
}

TEST_F(FigureTest, ABubbleShowsAtItsRate) {
    int shown = 0;
    for (int i = 0; i < 2000; ++i) {
        figure->Regist_charaFukidashi_player(Player::FUKIDASHI_SCHOOL_GREET_NOON);
        shown += figure->fukidashiList_.Size();
        // A bubble left in the list would keep the next one out and spoil the rate.
        figure->fukidashiList_.Clear();
    }
    // The rate is 30 in 100, so 600 of 2000 are expected. The standard deviation is about 20,
    // which makes a miss by more than 120 very unlikely.
    EXPECT_NEAR(shown, 600, 120);
}

TEST(BubbleBesideMenuColumn, MovesClearOfTheColumnOnlyWhileItsSpeakerIsInView) {
    constexpr float COLUMN = 36;
    // The bubble moves right by as much as its frame lies under the column: with its left side at
    // 20 and the column ending at 36, it goes from 50 to 66. A speaker exactly at the edge still
    // counts as in view, one further left loses the bubble. A column of width 0 switches all of
    // this off, even for a speaker outside the view.
    const struct {
        const char* what;
        float speakerX, frameLeft, columnRight;
        std::optional<float> x;
    } cases[] = {
        {"clear of the column", 120, 90, COLUMN, 120},
        {"running under the column", 50, 20, COLUMN, 66},
        {"speaker at the column's edge", 36, 6, COLUMN, 66},
        {"speaker under the column", 20, -10, COLUMN, std::nullopt},
        {"speaker off the left edge", -283, -313, COLUMN, std::nullopt},
        {"no column shown", -20, -50, 0, -20},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BubbleXBesideMenuColumn(c.speakerX, c.frameLeft, c.columnRight), c.x) << c.what;
}

TEST(BubbleShiftIntoView, KeepsABubbleInsideTheViewAndBelowTheTopBar) {
    constexpr float COLUMN = 36, RIGHT = 426, TOP = 23;
    // Frames are left, top, right and bottom. The corner case needs both shifts at once: 426 - 440
    // = -14 and 23 - 0 = 23. The last frame is 460 wide with room for 390, so it cannot fit, and
    // its left side is lined up with the column: 36 - 40 = -4.
    const struct {
        const char* what;
        framework::RectangleF frame;
        framework::PointF shift;
    } cases[] = {
        {"inside already", {100, 60, 180, 90}, {0, 0}},
        {"cut by the right edge", {380, 60, 460, 90}, {-34, 0}},
        {"under the top bar", {100, 5, 180, 35}, {0, 18}},
        {"in the top right corner", {400, 0, 440, 30}, {-14, 23}},
        {"wider than the room", {40, 60, 500, 90}, {-4, 0}},
    };
    for (const auto& c : cases) {
        const framework::PointF shift = BubbleShiftIntoView(c.frame, COLUMN, RIGHT, TOP);
        EXPECT_EQ(shift.x, c.shift.x) << c.what;
        EXPECT_EQ(shift.y, c.shift.y) << c.what;
    }
}

TEST_F(FigureTest, AnEffectEndsAfterItsWaitAndItsLife) {
    figure->AddScript_effect(Player::EFFID_GET_ASSISTPOINT, 5);
    // The command has to run before there is an effect to count; until then it is only queued and
    // the loop would end at 0.
    figure->Script();
    int frames = 0;
    for (; !figure->effectList_.IsEmpty(); ++frames) figure->Update_effect();
    EXPECT_EQ(frames, 5 + 20);
}

TEST_F(FigureTest, ASavedFigureResumesWhereItStopped) {
    // 8 vectors, 4 + 23 + 1 + 5 + 29 + 7 + 5 + 3 + 37 numbers, 5 ids and 6 empty lists.
    EXPECT_EQ(SavedBytes(*figure).size(), 8 * 12 + 114 * 4 + 5 * 4 + 6 * 2u);

    // Tiles of a route must lie on the map when a figure is loaded. With five columns, numbered 0
    // to 4, the tile (4, 0) below is the last that fits.
    MapMain::MAPCHIP_FIELD_WNUM = MapMain::MAPCHIP_FIELD_HNUM = 5;
    figure->savePos_dispInTenant_ = {1, 2, 3};
    figure->address_ = {3, 4};
    figure->routeData_ = {{1, 2}, {4, 0}};
    figure->useTenantParamList_ = {{1, 2, 0, 9}};
    figure->Set_moveSpeedAry();
    figure->Add_effect(Player::EFFID_PRACTICE_PARAMUP, 2, {3});
    figure->AddEffectFukidashi(30, Player::FUKIDASHI_SCHOOL_SLEEP, 7, 0, 0);
    figure->AddScript_wait(3);
    // Uses up one count of the wait before the save, so the record must carry the two that are
    // left and not the three it began with.
    figure->Script();
    figure->AddScript_waitStopSeb(2, Player::SEB_CHARA_BOW, 3);

    Player loaded;
    LoadBytes(loaded, SavedBytes(*figure));
    // Loading takes two steps. The first reads and checks the record; this one finishes the figure
    // and can still fail, as it does when the side it belongs to is gone.
    loaded.Deserialize_final();
    EXPECT_EQ(SavedBytes(loaded), SavedBytes(*figure));
    EXPECT_EQ(loaded.routeData_, figure->routeData_);
    EXPECT_EQ(Commands(loaded),
              (Vector<QueuedCommand>{{Player::SCR_WAIT, 2},
                                     {Player::SCR_WAITSTOP_SEB, 2, Player::SEB_CHARA_BOW, 3}}));
}

TEST_F(FigureTest, EveryFieldOfTheRecordComesBackInItsOwnPlace) {
    // Runs on through the whole test, so that fields get different numbers. A value read into its
    // neighbour's place would then change the bytes of the second save.
    int next = 1;
    // The fold fills the fields from left to right, each call taking over the number at which the
    // one before stopped.
    const auto fill = [&](auto&... fields) { (FillDistinct(fields, next), ...); };
    for (Vector3D* vector :
         {&figure->pos_, &figure->old_pos_, &figure->goalPos_, &figure->v_, &figure->a_,
          &figure->grounderCatchPos_, &figure->digestPos_, &figure->savePos_dispInTenant_}) {
        *vector = {next + 0.5f, next + 1.25f, next + 2.75f};
        next += 3;
    }
    // The order is certain here: inside braces, C++ evaluates the two increments from left to
    // right.
    figure->address_ = {next++, next++};
    figure->addressInfo_ = {next++, next++};
    for (float& value : figure->paramF_) value = next++ + 0.5f;
    fill(figure->paramI_, figure->batterP_, figure->runP_, figure->ballHolderP_, figure->refereeP_,
         figure->carP_, figure->schoolParamI_);
    figure->moveSpeedAry_ = {next++ + 0.25f, next++ + 0.75f};
    figure->useTenantParamList_.SetSize(2);
    fill(figure->useTenantParamList_);
    // What indexes a table keeps a value that the table has.
    auto& param = figure->paramI_;
    // These replace numbers from the fill above, which the load would refuse as out of range. They
    // must come after the fill or it would overwrite them.
    param[Player::PARAMI_PLAYERDATAID] = student.id_;
    param[Player::PARAMI_TEAMID] = 1;
    param[Player::PARAMI_CHARATYPE] = Player::CHARATYPE_SCHOOL_CHEER;
    param[Player::PARAMI_SEB] = Player::SEB_CHARA_BOW;
    param[Player::PARAMI_DIRECT8] = 5;
    param[Player::PARAMI_DIRECT4] = 3;
    param[Player::PARAMI_SCRIPT_INSERTINDEX] = 0;
    figure->schoolParamI_[Player::SCHOOLPARAMI_PASSER_FACEIMG_DATAID] = 0;
    const Bytes saved = SavedBytes(*figure);

    Player loaded;
    LoadBytes(loaded, saved);
    loaded.Deserialize_final();
    EXPECT_EQ(SavedBytes(loaded), saved);
}

TEST_F(FigureTest, EveryKindOfEffectAndBubbleComesBackFromALoad) {
    AddRow(apdat.tenantData_).tenantUseFukidashi_ = {"a", "b"};
    // The first two kinds of effect need a value of their own, here 3 and 4. The other two have
    // none and are also the kinds that a queued command can start.
    figure->Add_effect(Player::EFFID_PRACTICE_PARAMUP, 1, {3});
    figure->Add_effect(Player::EFFID_GET_RESEARCHPOINT, 1, {4});
    figure->Add_effect(Player::EFFID_GET_ASSISTPOINT, 1);
    figure->Add_effect(Player::EFFID_RECOVER_PHYSICAL, 1);
    figure->AddScript_effect(Player::EFFID_GET_ASSISTPOINT, 5);
    figure->AddScript_effect(Player::EFFID_RECOVER_PHYSICAL, 6);
    // Waits and facility ids run past the counts of animations and bubbles.
    figure->AddScript_waitStopSeb(Player::SEB_CHARA_MAX + 1, Player::SEB_CHARA_BOW, 2);
    figure->AddScript({Player::SCR_GROUNDCHEER_PARAMUP, Player::FUKIDASHI_MAX + 1, 3, 0, 0});
    figure->AddEffectFukidashi(30, Player::FUKIDASHI_SCHOOL_SLEEP, 0, 0, 0);
    figure->AddEffectFukidashiStr(0, 1, 0);
    // The last parameter there is; one higher is refused, as the test of damaged records shows.
    figure->AddEffectFukidashiParamUp(PlayerData::PARAM_STATUS_MAX - 1, 5, 0);
    const Bytes saved = SavedBytes(*figure);

    Player loaded;
    LoadBytes(loaded, saved);
    loaded.Deserialize_final();
    EXPECT_EQ(SavedBytes(loaded), saved);
    EXPECT_EQ(loaded.effectList_.Size(), 4);
    EXPECT_EQ(loaded.fukidashiList_.Size(), 3);
    // Script is not called in this test, so the two effects, the held animation and the cheer are
    // still in the queue.
    EXPECT_EQ(loaded.script_.Size(), 4);
}

TEST_F(FigureTest, AFigureComesBackOnItsSideAndASideThatIsNoMoreFailsTheLoad) {
    GameManager& match = GameManager::GetInstance();
    for (int side = 0; side < 2; ++side) {
        match.teams_.Add(std::make_shared<Team>());
        match.teams_[side]->paramI_[Team::PARAMI_TEAMID] = side;
    }
    figure->team_ = match.teams_[1];
    // The record holds the side as an id, and the link to the team is made again by
    // Deserialize_final. That needs the match to have its teams before the call.
    Player loaded;
    LoadBytes(loaded, SavedBytes(*figure));
    loaded.Deserialize_final();
    EXPECT_EQ(loaded.team_.lock(), match.teams_[1]);

    // Keeps the team alive once the match has dropped it. The figure only refers to its team
    // weakly, so without this the save below would be made from a figure that has no side.
    const auto gone = match.teams_[1];
    match.teams_.RemoveElementAt(1);
    LoadBytes(loaded, SavedBytes(*figure));
    // The record itself is intact, so LoadBytes accepts it; the missing side is noticed when the
    // link is made.
    EXPECT_THROW(loaded.Deserialize_final(), IOException);
}

// A command is saved as its builder made it, and a load takes it back at that length and refuses it a cell
// shorter, so a figure saved in the middle of any command resumes it.
TEST_F(FigureTest, EveryCommandComesBackFromALoadAtItsOwnLengthAndNoShorter) {
    const struct {
        int opcode, cells;
    } cases[] = {{Player::SCR_WAIT, 2},
                 {Player::SCR_WAITSTOP, 2},
                 {Player::SCR_WAITSTOP_SEB, 4},
                 {Player::SCR_FLAG_ON, 2},
                 {Player::SCR_FLAG_OFF, 2},
                 {Player::SCR_CHANGE_SEB, 2},
                 {Player::SCR_CHANGE_DIRECT8, 2},
                 {Player::SCR_CHANGE_DIRECT4, 2},
                 {Player::SCR_CATCH_BALL, 3},
                 {Player::SCR_THROW_BALL, 3},
                 {Player::SCR_RETURN_TO_PITCHER, 2},
                 {Player::SCR_PITCHER_WAIT, 3},
                 {Player::SCR_PITCHER_SETUP, 2},
                 {Player::SCR_CATCHER_WAIT, 3},
                 {Player::SCR_CATCHER_NEXTDECIDE, 2},
                 {Player::SCR_MOVE_GOALPOS, 5},
                 {Player::SCR_BATTER_SETUP_BATTING, 1},
                 {Player::SCR_BATTER_SWING, 3},
                 {Player::SCR_RUNNER_CHANGESTATE, 2},
                 {Player::SCR_RUNNER_OUT, 2},
                 {Player::SCR_RUNNER_HOMEIN, 2},
                 {Player::SCR_RUNNER_SLIDING, 5},
                 {Player::SCR_RUNNER_HEADSLIDING, 5},
                 {Player::SCR_GOPLACE_REGIST, 2},
                 {Player::SCR_GOPLACE_MOVE, 2},
                 {Player::SCR_TENANT_ORDER, 2},
                 {Player::SCR_TENANT_IN, 2},
                 {Player::SCR_TENANT_USE, 1},
                 {Player::SCR_PRACTICE_IN, 2},
                 {Player::SCR_FOLLOW_LEADER, 1},
                 {Player::SCR_FOLLOW_LEADER_TENANTIN, 1},
                 {Player::SCR_PRACTICE_MOVE_IDLY, 2},
                 {Player::SCR_PRACTICE_MOVE_IDLYWAIT, 3},
                 {Player::SCR_PRACTICE_BALL_CATCH, 2},
                 {Player::SCR_PRACTICE_BALL_THROW, 2},
                 {Player::SCR_PRACTICE_BALL_RELEASE, 1},
                 {Player::SCR_PRACTICE_00_SWING, 1},
                 {Player::SCR_PRACTICE_00_SWINGADJUST, 1},
                 {Player::SCR_PRACTICE_01_CATCHBALL_STANDBY, 1},
                 {Player::SCR_PRACTICE_02_BATTING, 1},
                 {Player::SCR_PRACTICE_03_DASH_ORDER, 1},
                 {Player::SCR_PRACTICE_03_DASH_RUN, 3},
                 {Player::SCR_PRACTICE_04_KNOCK_KNOCKER, 1},
                 {Player::SCR_PRACTICE_04_KNOCK_DEFFENCE, 2},
                 {Player::SCR_PRACTICE_04_KNOCK_SETTING, 1},
                 {Player::SCR_PRACTICE_05_BUNT_THROW, 2},
                 {Player::SCR_PRACTICE_05_BUNT_BATTER, 1},
                 {Player::SCR_PRACTICE_06_SLIDING_ORDER, 1},
                 {Player::SCR_PRACTICE_06_SLIDING_RUN, 2},
                 {Player::SCR_GROUNDCHEER_MOVECHEERPOS, 1},
                 {Player::SCR_GROUNDCHEER_WAIT, 2},
                 {Player::SCR_GROUNDCHEER_PARAMUP, 5},
                 {Player::SCR_FUKIDASHI, 3},
                 {Player::SCR_EFFECT, 3},
                 {Player::SCR_SET_NEXTGOPLACE, 2},
                 {Player::SCR_CHEER_JUMP, 2}};
    // A new opcode without a row in the table stops the build here.
    static_assert(std::size(cases) == Player::SCR_MAX);
    for (const auto& c : cases) {
        QueuedCommand command = QueuedCommand::Filled(c.cells);
        // The first cell is the opcode and counts toward the length, so a command without
        // arguments has one cell.
        command[0] = c.opcode;
        // An effect that needs no value of its own; every other cell may be 0.
        if (c.opcode == Player::SCR_EFFECT) command[1] = Player::EFFID_GET_ASSISTPOINT;
        Player saved;
        saved.AddScript(command);
        Player loaded;
        LoadBytes(loaded, SavedBytes(saved));
        loaded.Deserialize_final();
        EXPECT_EQ(Commands(loaded), Vector<QueuedCommand>{command}) << c.opcode;

        // Leaves out the last cell: SCR_MOVE_GOALPOS loads with five cells and is refused with
        // four. A command of one cell would become empty and has no shorter form to try, so it is
        // passed over.
        command.RemoveElementAt(c.cells - 1);
        if (command.IsEmpty()) continue;
        Player cut;
        cut.AddScript(command);
        EXPECT_THROW(LoadBytes(loaded, SavedBytes(cut)), IOException) << c.opcode;
    }
}

TEST_F(FigureTest, ADamagedRecordFailsTheLoad) {
    // A case spoils one thing in a new figure, and its name is printed if the load does not fail.
    // For the case "negative length", note that a list's length is saved in two bytes, so 0x8000
    // elements read back as -32768.
    const std::pair<const char*, std::function<void(Player&)>> cases[] = {
        {"student", [](Player& p) { p.paramI_[Player::PARAMI_PLAYERDATAID] = 1; }},
        {"side", [](Player& p) { p.paramI_[Player::PARAMI_TEAMID] = 2; }},
        {"animation", [](Player& p) { p.ChangeSeb(Player::SEB_CHARA_MAX); }},
        {"kind of figure",
         [](Player& p) { p.paramI_[Player::PARAMI_CHARATYPE] = Player::CHARATYPE_SCHOOL_CHEER + 1; }},
        {"eight-way facing", [](Player& p) { p.paramI_[Player::PARAMI_DIRECT8] = 8; }},
        {"four-way facing", [](Player& p) { p.paramI_[Player::PARAMI_DIRECT4] = 8; }},
        {"insert index past the queue", [](Player& p) { p.paramI_[Player::PARAMI_SCRIPT_INSERTINDEX] = 1; }},
        {"effect",
         [](Player& p) {
             // The id is one past the last kind of effect, and the counter is there, so the id
             // alone is at fault.
             p.effectList_.Add({Player::EFFID_RECOVER_PHYSICAL + 1, 0});
         }},
        {"bubble kind",
         [](Player& p) {
             p.fukidashiList_.Add({AppData::EFID_H_FUKIDASHI_PARAMUP + 1, 0, 0, 0, 0});
         }},
        {"parameter of a bubble",
         [](Player& p) {
             // PARAM_STATUS_MAX is itself out of range; the last valid parameter is one less.
             p.fukidashiList_.Add({AppData::EFID_H_FUKIDASHI_PARAMUP, 0, 0, PlayerData::PARAM_STATUS_MAX, 0});
         }},
        {"facing of an eight-way command", [](Player& p) { p.AddScript_changeDirect8(8); }},
        {"destination of a trip under way",
         [](Player& p) {
             p.AddScript({Player::SCR_GOPLACE_MOVE, Player::GOTYPE_MAX});
         }},
        {"parameter of a cheer",
         [](Player& p) {
             p.AddScript({Player::SCR_GROUNDCHEER_PARAMUP, 0, 0, PlayerData::PARAM_STATUS_MAX, 0});
         }},
        {"short command",
         [](Player& p) {
             // Three cells, where this command needs five.
             p.AddScript({Player::SCR_MOVE_GOALPOS, 1, 2});
         }},
        {"unknown command", [](Player& p) { p.AddScript({Player::SCR_MAX}); }},
        // Commands that name a row of a table: the row must exist, as it would when the command was built.
        {"animation of a command", [](Player& p) { p.AddScript_changeSeb(Player::SEB_CHARA_MAX); }},
        {"frame of a held animation",
         [](Player& p) { p.AddScript_waitStopSeb(2, Player::SEB_CHARA_BOW, 4); }},
        {"facing of a command", [](Player& p) { p.AddScript_changeDirect4(-1); }},
        {"bubble of a command", [](Player& p) { p.AddScript_fukidashi(Player::FUKIDASHI_MAX, 0); }},
        // A wait that would pass for an effect id, so that only the id can fail the load.
        {"queued effect", [](Player& p) { p.AddScript_effect(Player::EFFID_RECOVER_PHYSICAL + 1, 2); }},
        // An effect with a value cannot come from a command, which has no cell for the value.
        {"queued effect without its value",
         [](Player& p) { p.AddScript_effect(Player::EFFID_PRACTICE_PARAMUP, 3); }},
        {"destination", [](Player& p) { p.AddScript_goPlace_regist(Player::GOTYPE_MAX); }},
        {"effect without its value", [](Player& p) { p.Add_effect(Player::EFFID_PRACTICE_PARAMUP, 0); }},
        {"effect without its counter", [](Player& p) { p.effectList_.Add({Player::EFFID_GET_ASSISTPOINT}); }},
        {"bubble",
         [](Player& p) {
             p.fukidashiList_.Add({AppData::EFID_H_FUKIDASHI, 0, 0, Player::FUKIDASHI_MAX, 0});
         }},
        {"research point without its value",
         [](Player& p) { p.Add_effect(Player::EFFID_GET_RESEARCHPOINT, 0); }},
        {"bubble without its value",
         [](Player& p) {
             // Four cells: the kind of bubble is valid, but the last number is missing.
             p.fukidashiList_.Add({AppData::EFID_H_FUKIDASHI, 0, 0, 0});
         }},
        {"line of a facility's bubble", [](Player& p) { p.AddEffectFukidashiStr(0, 2, 0); }},
        {"animation of a held animation",
         [](Player& p) { p.AddScript_waitStopSeb(2, Player::SEB_CHARA_MAX, 0); }},
        {"bubble line", [](Player& p) { p.AddEffectFukidashi(30, Player::FUKIDASHI_REFEREE_OUT, 2, 0, 0); }},
        {"negative length", [](Player& p) { p.moveSpeedAry_.SetSize(0x8000); }},
        {"route tile below the map",
         [](Player& p) {
             // The map set up below has rows 0 to 4, so row 5 is the first one outside.
             p.routeData_ = {{0, 5}};
         }},
        {"route tile right of the map",
         [](Player& p) {
             p.routeData_ = {{5, 0}};
         }},
        {"route tile",
         [](Player& p) {
             p.routeData_ = {{-1, 0}};
         }},
    };
    AddRow(apdat.tenantData_).tenantUseFukidashi_ = {"a", "b"};
    MapMain::MAPCHIP_FIELD_WNUM = MapMain::MAPCHIP_FIELD_HNUM = 5;
    for (const auto& [name, damage] : cases) {
        // Both figures are new for each case, so damage cannot add up and a half-loaded figure is
        // not used again.
        Player saved;
        Player loaded;
        damage(saved);
        // The comma puts both steps into one expression, because some damage is found while
        // reading and some only when the figure is finished.
        EXPECT_THROW((LoadBytes(loaded, SavedBytes(saved)), loaded.Deserialize_final()), IOException) << name;
    }

    // Only a passer has a face of its own.
    Player passer;
    // There is no face 1 to find, but for an ordinary student the number is not looked up, so the
    // load goes through.
    passer.schoolParamI_[Player::SCHOOLPARAMI_PASSER_FACEIMG_DATAID] = 1;
    Player loaded;
    EXPECT_NO_THROW(LoadBytes(loaded, SavedBytes(passer)));
    // Between the two loads only the student's flag changes, and that is enough to have the same
    // number checked and refused.
    student.flag_ |= PlayerData::FLAG_PASSER;
    EXPECT_THROW(LoadBytes(loaded, SavedBytes(passer)), IOException);
}

}  // namespace
}  // namespace game
