// The match screen: how many steps a frame runs, the window that ends them, and its own command queue.
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/app/canvas.h"
#include "framework/app/touch_component.h"
#include "framework/app/touch_event.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/form_manager.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/map_view.h"
#include "game/world/map_main.h"
#include "platform/clock.h"
#include "tests/support/framework/test_app.h"
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using Form = RodovoviMatchForm;

// Wires a match form to the fixture's match and data by hand and puts it on the form stack, so
// that Update can run without the rest of the application. The stack belongs to a singleton and
// outlives the test.
class MatchForm : public RulesTest {
protected:
    MatchForm() {
        form->apdat_ = &apdat;
        form->canvas_ = &Canvas::GetInstance();
        form->udat_ = &udat;
        form->gameManager_ = &match;
        form->formManager_ = &FormManager::GetInstance();
        match.paramI_[Match::PARAMI_MATCHINFO_MOVETYPE] = Match::MATCHINFOTYPE_MANUAL;
        // The state is changed only after the pointers are set, since the form may reach through
        // them as it enters a state.
        form->ChangeState(Form::STATE_RODOVOVI);
        FormManager::GetInstance().formStack_.Add(form);
    }
    // Empties the shared stack, or the next test would start with this form still on it and count
    // one form too many.
    ~MatchForm() override { FormManager::GetInstance().formStack_.Clear(); }

    /// Single steps in one frame.
    int StepsOfAFrame() {
        // The state count goes up once per step, so its growth over one Update is the number of
        // steps. This holds only as long as the frame does not change the state, which restarts
        // the count.
        const int before = form->stateCnt_;
        form->Update();
        return form->stateCnt_ - before;
    }

    // Returns a reference into the saved settings, so a test sets the speed by assigning to the
    // call.
    int& GameSpeed() { return apdat.Save().ints[AppData::SAVEI_GAME_SPEED]; }
    void HoldFastForward(bool held) { match.paramI_[Match::PARAMI_MATCHINFO_FASTMODE] = held; }

    const std::shared_ptr<Form> form = std::make_shared<Form>();
};

// Speed 1 doubles the steps and fast forward multiplies them by six, so both together give 12.
// Skip alone gives 3 but adds nothing on top of those 12. Outside live play, as in STATE_CHFENCE,
// speed 1 still gives a single step.
TEST_F(MatchForm, GameSpeedAndFastForwardMultiplyTheStepsOfLivePlayOnly) {
    const struct {
        int formState, speed;
        bool fastForward, skip;
        int steps;
    } cases[] = {{Form::STATE_RODOVOVI, 0, false, false, 1}, {Form::STATE_RODOVOVI, 1, false, false, 2},
                 {Form::STATE_RODOVOVI, 0, true, false, 6},  {Form::STATE_RODOVOVI, 1, true, false, 12},
                 {Form::STATE_CHFENCE, 1, false, false, 1},  {Form::STATE_RODOVOVI, 0, false, true, 3},
                 {Form::STATE_RODOVOVI, 1, true, true, 12}};
    // A foul shows no buttons, so fast forward runs at its full rate.
    match.ChangeStep(Match::STEP_MAIN_P25_FOUL);
    for (const auto& c : cases) {
        form->ChangeState(c.formState);
        GameSpeed() = c.speed;
        HoldFastForward(c.fastForward);
        form->setSkip(c.skip);
        // Up to twelve steps have run since the last row, so the match is put back at the start of
        // the foul before each measurement.
        match.ChangeStep(Match::STEP_MAIN_P25_FOUL);
        EXPECT_EQ(StepsOfAFrame(), c.steps) << c.formState << " " << c.speed << " " << c.fastForward;
    }
}

TEST_F(MatchForm, AFrameEndsAtTheResultWindowWhateverItsSpeed) {
    GameSpeed() = 1;
    HoldFastForward(true);
    Fielder(Match::POSITION_CATCHER).HaveBall(*ball);
    match.ChangeStep(Match::STEP_MAIN_P50_GAMESET_PRIPARE);
    // The limit of 20 frames keeps the test from hanging if the window does not open. Otherwise
    // the loop stops as soon as another form lies on top.
    for (int frame = 0; frame < 20 && apdat.IsTopForm(form.get()); ++frame) form->Update();
    EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), 2);
    // 90 is not a multiple of the twelve steps of a full frame: whole frames would pass from 84 to
    // 96. The frame that opened the window was therefore cut short.
    EXPECT_EQ(match.paramI_[Match::PARAMI_STEPCNT], 90);
}

TEST_F(MatchForm, ChangingStateShowsItsSoftKeysAndRestartsItsCount) {
    form->Update();
    // Makes sure there is a count to restart, since otherwise the 0 below would prove nothing. The
    // change is to the state the form is already in, and it restarts the count all the same.
    ASSERT_GT(form->stateCnt_, 0);
    form->ChangeState(Form::STATE_RODOVOVI);
    EXPECT_EQ(form->stateCnt_, 0);
    EXPECT_EQ(form->GetRightSoftLabel(), AppData::softLabels_[AppData::SOFT_MODORU]);
    EXPECT_EQ(Form::softLabels_[Form::STATE_DIGEST], (Array{AppData::SOFT_NONE, AppData::SOFT_MODORU}));
    EXPECT_EQ(Form::softLabels_[Form::STATE_MAIN], (Array{AppData::SOFT_TIME, AppData::SOFT_MENU_MINI}));
    EXPECT_EQ(Form::softLabels_[Form::STATE_STADIUM], (Array{AppData::SOFT_NONE, AppData::SOFT_NONE}));
    EXPECT_EQ(form->ToString(), "RodovoviMatchForm:20");
}

/// The match screen's touches through the framework's own routing: each frame registers the button that the
/// match shows, where the screen draws it, and a tap goes down and up on it.
class MatchButtons : public MatchForm, public SurfaceManagerBase {
protected:
    // The two rectangles overlap: the coach's button spans x 170 to 255 and y 204 to 230, the
    // digest button x 163 to 263 and y 187 to 227.
    static constexpr int COACH_X = 170, COACH_Y = 204, COACH_WIDTH = 85, COACH_HEIGHT = 26;
    static constexpr int DIGEST_X = 163, DIGEST_Y = 187, DIGEST_WIDTH = 100, DIGEST_HEIGHT = 40;

    MatchButtons() {
        // Time moves only when Frame advances it, so the waits measured below come out the same on
        // each run.
        platform::Clock::UseVirtual(1);
        form->view_ = &view;
        apdat.frmRodovoviMatch_ = form;
        surfaceList_.Add(&surface);
        surface.onTouch = [this](const TouchEvent& e) { form->OnTouchEvent(e); };
    }
    void AdjustSurfaceLayout() override {}

    /// One frame of the match and of its touches.
    void Frame(const std::vector<int>& pointer = {}) {
        // The order is that of a real frame: the match moves on, time passes, the buttons it now
        // shows are registered, and only then do the touches arrive. A touch thus meets the
        // buttons of its own frame, not those of the frame before.
        form->Update();
        platform::Clock::Advance(FRAME_MILLIS);
        ClearTouchComponent();
        BeginTouchRegist(g);
        if (match.Is_matchScene_dispTouchButton()) {
            surface.AddTouchComponent(GameView::ID_MATCH_INFO, COACH_X, COACH_Y, COACH_WIDTH, COACH_HEIGHT,
                                      Match::MATCHINFO_TYPE_COACH_DIRECT * 10, nullptr);
        }
        if (match.Is_matchScene_dispDigestButton()) {
            surface.AddTouchComponent(GameView::ID_MATCH_INFO, DIGEST_X, DIGEST_Y, DIGEST_WIDTH,
                                      DIGEST_HEIGHT, Match::MATCHINFO_TYPE_MOVESCENE_DIGEST * 10, nullptr);
        }
        // none
        EndTouchRegist(g);
        // On both buttons.
        constexpr float X = COACH_X + 40, Y = COACH_Y + 10;
        // The point is (210, 214), inside both rectangles, so which button a touch reaches depends
        // only on which one is registered.
        for (const int action : pointer) OnReceiveTouchEvent({action, {0}, {X, Y}, {}, true});
        DoEvents();
    }
    void Tap() { Frame({MotionEvent::ACTION_DOWN, MotionEvent::ACTION_UP}); }
    void EndTheAtBat() {
        // Clearing the flag matters as well as the step: together they bring the match to the
        // point where the digest button may take the coach's place.
        match.ChangeStep(Match::STEP_MAIN_P30_BALL_RETURN);
        match.OffFlag(Match::FLAG_REMATCH_BATTER);
    }

    // At 50 ms a frame, ten frames make the half second for which the digest button stays deaf.
    static constexpr int FRAME_MILLIS = 50;
    GameView view;
    framework::TestSurface surface;
    Graphics g;
};

TEST_F(MatchButtons, TheDigestButtonInTheCoachsPlaceIsDeafForHalfASecondAndAloneIsNot) {
    // The at-bat ends under the coach's button: a tap in the next half second was aimed at the coach's.
    Frame();
    ASSERT_TRUE(match.Is_matchScene_dispTouchButton());
    EndTheAtBat();
    Frame();
    ASSERT_TRUE(match.Is_matchScene_dispDigestButton());
    // The frame before this loop was the first to show the digest button. Seven more follow, so
    // the tap falls on the eighth after it, at 400 ms, and is ignored. One plain frame later the
    // second tap comes at 500 ms and counts. The ignored tap does not start the wait anew.
    for (int frame = 1; frame < 8; ++frame) Frame();
    Tap();
    EXPECT_EQ(form->state_, Form::STATE_RODOVOVI) << "eight frames after it took the coach's place";
    Frame();
    Tap();
    EXPECT_EQ(form->state_, Form::STATE_DIGEST) << "ten frames after";
}

TEST_F(MatchButtons, AClickOnTheCoachsButtonAsTheBallGoesFoulReservesTheOrder) {
    // The button goes in the frame after the press, before the lift that the device holds back reaches it:
    // the click was made on the button as it stood.
    match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
    Frame();
    ASSERT_TRUE(match.Is_matchScene_dispTouchButton());
    // The press lands while the button is still there. The lift comes two frames, or 100 ms,
    // later, with one frame between them in which the button is already gone.
    Frame({MotionEvent::ACTION_DOWN});
    match.ChangeStep(Match::STEP_MAIN_P25_FOUL);
    Frame();
    ASSERT_FALSE(match.Is_matchScene_dispTouchButton());
    Frame({MotionEvent::ACTION_UP});
    EXPECT_EQ(match.paramI_[Match::PARAMI_RESERVE_INSTRUCTION], 1);
}

TEST_F(MatchButtons, AFingerLiftedWellAfterTheCoachsButtonWentClicksNothing) {
    match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
    Frame();
    Frame({MotionEvent::ACTION_DOWN});
    match.ChangeStep(Match::STEP_MAIN_P25_FOUL);
    // Three frames without the button put the lift 200 ms after the press, against 100 ms in the
    // test above. That is too late to count as a click on it.
    for (int frame = 0; frame < 3; ++frame) Frame();
    Frame({MotionEvent::ACTION_UP});
    EXPECT_EQ(match.paramI_[Match::PARAMI_RESERVE_INSTRUCTION], 0);
}

TEST_F(MatchButtons, TheDigestButtonThatComesUpWhereNoButtonStoodTakesItsFirstTap) {
    // The first half-inning is watched live: between its batters neither button shows.
    EndTheAtBat();
    match.paramI_[Match::PARAMI_WATCHMODE_START_FULL] = 1;
    // 30 frames are 1500 ms, far longer than the half second of deafness, so the coach's button
    // shown earlier can have no more effect on the digest button.
    for (int frame = 0; frame < 30; ++frame) Frame();
    ASSERT_FALSE(match.Is_matchScene_dispTouchButton() || match.Is_matchScene_dispDigestButton());

    match.paramI_[Match::PARAMI_WATCHMODE_START_FULL] = 0;
    // The button is registered for the first time in the very frame that carries this tap, and it
    // still answers.
    Tap();
    ASSERT_TRUE(match.Is_matchScene_dispDigestButton());
    EXPECT_EQ(form->state_, Form::STATE_DIGEST);
}

TEST_F(MatchForm, TheQueueSkipsMarkersAndRunsOneWaitAtATime) {
    form->AddCommandScene(1);
    form->AddCommandGMChangeState(Match::STATE_P03_EDIT);
    form->AddCommandWait(5);
    form->AddCommandSpecial({7, 8});
    form->AddCommandWait(6);
    // One call skips the scene marker, carries out the state change and opens the first wait as a
    // window, then stops. The special command behind the wait is left at the head of the queue.
    form->Script();
    EXPECT_TRUE(match.IsState(Match::STATE_P03_EDIT));
    const auto& forms = FormManager::GetInstance();
    ASSERT_EQ(forms.GetFormsNum(), 2);
    EXPECT_EQ(static_cast<SubForm&>(*forms.GetTopForm()).type_, SubForm::TYPE_WAIT);
    // A command is a list with its kind first and its arguments after it.
    EXPECT_EQ(*form->GetFirstScript(), (Vector<int>{Form::SCR_SPECIAL, 7, 8}));
    // The second call gets past the special command but leaves the second wait queued, as the
    // window of the first is still open.
    form->Script();
    EXPECT_EQ(*form->GetFirstScript(), (Vector<int>{Form::SCR_WAIT, 6}));
    form->ClearScript();
    // An empty queue gives a null pointer, not an empty command.
    EXPECT_EQ(form->GetFirstScript(), nullptr);
}

// The baselines start 5 below the view, at 245, and rise as the camera goes from the nearer corner
// at 100 to the middle at 200, the hills by 3 and the town by 5. Fractions of the rise are
// dropped: at 150 they are 1.5 and 2.5, which gives 244 and 243. Outside that range the end values
// hold.
TEST(MatchBackground, TheStandsRiseTowardsTheMiddleOfThePark) {
    // A view 240 high over a park whose corners lie at heights 100 and 300, so its middle is at 200.
    const struct {
        int cameraY, hills, town;
    } cases[] = {{50, 245, 245},  {100, 245, 245}, {150, 244, 243},
                 {199, 243, 241}, {200, 242, 240}, {400, 242, 240}};
    for (const auto& c : cases) {
        const auto baselines = map_view::SceneryBaselines(240, 100, 300, c.cameraY);
        EXPECT_EQ(baselines.hills, c.hills) << c.cameraY;
        EXPECT_EQ(baselines.town, c.town) << c.cameraY;
    }
    // With both corners at one height there is no distance to rise over, and the baseline stays at
    // 245 however far down the camera is.
    EXPECT_EQ(map_view::SceneryBaselines(240, 100, 100, 400).town, 245);
}

TEST(MatchBackground, BoxesBesideTheGroundTakeInAllThatLiesNearItsEdgesOnceAndTheRestFillsTheView) {
    using map_view::Diamond;
    constexpr int W = 426, H = 240;
    constexpr float MARGIN = 5;
    // Edges of one row in two columns, as the park's are: a diamond far round the view, one away from it,
    // one whose upper left edge cuts the view's corner, and one whose two upper edges both cross the view.
    const struct {
        // none
        Diamond diamond;
        float mostBeside;  ///< Of the view's area
    } cases[] = {{{{-1000, 120}, {213, -500}, {1426, 120}, {213, 740}}, 0},
                 {{{2000, 120}, {2400, -80}, {2800, 120}, {2400, 320}}, 1},
                 {{{-300, 160}, {500, -240}, {1300, 160}, {500, 560}}, 0.1f},
                 {{{-100, 260}, {200, 110}, {500, 260}, {200, 410}}, 1}};
    // A point is deep inside if it stays within all four edges after a shift of MARGIN sideways
    // towards each. With y pointing down and the corners taken from left over top and right to
    // bottom, the cross product is positive on the inner side.
    const auto deepInside = [&](const Diamond& d, float x, float y) {
        const auto side = [](PointF a, PointF b, float px, float py) {
            return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
        };
        return side(d.left, d.top, x - MARGIN, y) >= 0 && side(d.top, d.right, x + MARGIN, y) >= 0 &&
               side(d.right, d.bottom, x + MARGIN, y) >= 0 && side(d.bottom, d.left, x - MARGIN, y) >= 0;
    };
    const auto count = [](const std::vector<platform::Rect>& rects, int x, int y) {
        // The right and lower borders do not belong to a rectangle, so neighbours that share a
        // border do not both claim its pixels.
        return std::ranges::count_if(rects, [&](const platform::Rect& r) {
            return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
        });
    };
    for (int i = 0; const auto& c : cases) {
        const auto boxes = map_view::BesideDiamond(c.diamond, MARGIN, W, H);
        const auto rest = map_view::AllBut(boxes, W, H);
        int missed = 0, twice = 0, beside = 0, notOnce = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const auto holding = count(boxes, x, y);
                // The sum is compared with 1 first, and the result adds 0 or 1. Boxes and rest
                // together must cover the view without gap or overlap.
                notOnce += holding + count(rest, x, y) != 1;
                // Each corner of the pixel must lie deep inside for it to be left out.
                const bool deep = deepInside(c.diamond, x, y) && deepInside(c.diamond, x + 1, y) &&
                                  deepInside(c.diamond, x, y + 1) && deepInside(c.diamond, x + 1, y + 1);
                missed += holding == 0 && !deep;
                twice += holding > 1;
                beside += holding > 0;
            }
        }
        EXPECT_EQ(missed, 0) << i;
        EXPECT_EQ(twice, 0) << i;
        EXPECT_EQ(notOnce, 0) << i;
        // Without this bound, a single box over the whole view would pass the checks above. The
        // first diamond lies far round the view and allows no box at all, the third allows a tenth
        // of the area, and a bound of 1 sets no limit.
        EXPECT_LE(beside, c.mostBeside * W * H) << i;
        ++i;
    }
    // The second diamond starts at x 2000, far right of a view 426 wide, so the view is returned
    // as one rectangle, not in pieces.
    EXPECT_EQ(map_view::BesideDiamond(cases[1].diamond, MARGIN, W, H),
              (std::vector<platform::Rect>{{0, 0, W, H}}));
    const platform::Rect middle[] = {{100, 50, 20, 30}};
    // The order is fixed too: a full-width strip above the box, the pieces left and right of it,
    // then a full-width strip below.
    EXPECT_EQ(map_view::AllBut(middle, W, H),
              (std::vector<platform::Rect>{
                  {0, 0, W, 50}, {0, 50, 100, 30}, {120, 50, W - 120, 30}, {0, 80, W, H - 80}}));
}

TEST(MapViewBoxes, WhatBoxesLeaveOutsideTheCutsIsEveryPixelOfThemThatNoCutTakesInOnce) {
    constexpr int W = 40, H = 30;
    using Rects = std::vector<platform::Rect>;
    // A cut inside a box, one across two boxes and past the view's edge, one that takes a box in whole, none.
    const struct {
        Rects boxes, cut;
    } cases[] = {{{{0, 0, 40, 30}}, {{10, 5, 8, 6}}},
                 {{{0, 0, 20, 30}, {20, 10, 20, 10}}, {{15, -5, 30, 20}}},
                 {{{0, 0, 10, 10}, {10, 0, 30, 30}}, {{0, 0, 10, 10}, {30, 20, 5, 5}}},
                 {{{5, 5, 10, 10}}, {}}};
    const auto count = [](const Rects& rects, int x, int y) {
        return std::ranges::count_if(rects, [&](const platform::Rect& r) {
            return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
        });
    };
    for (int i = 0; const auto& c : cases) {
        const Rects rest = map_view::Without(c.boxes, c.cut);
        int wrong = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                // The boxes of a row do not overlap one another, so a kept pixel is expected
                // exactly once. A count of 2 is as wrong as a gap.
                const bool kept = count(c.boxes, x, y) > 0 && count(c.cut, x, y) == 0;
                wrong += count(rest, x, y) != (kept ? 1 : 0);
            }
        }
        EXPECT_EQ(wrong, 0) << i;
        // The pixel count cannot see rectangles without area, so they are ruled out here, for
        // instance where a cut ends flush with its box.
        EXPECT_TRUE(std::ranges::all_of(rest, [](const auto& r) { return r.width > 0 && r.height > 0; }))
            << i;
        ++i;
    }
    // With nothing to cut, the boxes come back unchanged.
    EXPECT_EQ(map_view::Without(cases[3].boxes, cases[3].cut), cases[3].boxes);
}

TEST_F(MatchForm, TheStandsGoByTheCornersOfTheParkNotOfTheSchool) {
    // The shared table of positions is filled with zeros, so heights read from there by mistake
    // would come out as 0 and not as 120 and 480.
    MapMain::MAPCHIP_SPOS = Vector<Vector<Point>>::Filled(60, Vector<Point>::Filled(60));
    auto park = MakeTileGrid<MapchipMatch>(4, 3);
    // The grid is indexed by row, then column: these are the last tile of the first row and the
    // first tile of the last row, the two corners whose heights are returned in that order.
    park[0][3]->spos_.y = 120;
    park[2][0]->spos_.y = 480;
    EXPECT_EQ(Form::GetParkCornerHeights(park), (Array{120, 480}));
}

}  // namespace
}  // namespace game
