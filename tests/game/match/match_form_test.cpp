// The match screen: how many steps a frame runs, the window that ends them, and its own command queue.
#include "framework/app/canvas.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/form_manager.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/map_view.h"
#include "game/world/map_main.h"
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using Form = RodovoviMatchForm;

class MatchForm : public RulesTest {
protected:
    MatchForm() {
        form->apdat_ = &apdat;
        form->canvas_ = &Canvas::GetInstance();
        form->udat_ = &udat;
        form->gameManager_ = &match;
        form->formManager_ = &FormManager::GetInstance();
        match.paramI_[Match::PARAMI_MATCHINFO_MOVETYPE] = Match::MATCHINFOTYPE_MANUAL;
        form->ChangeState(Form::STATE_RODOVOVI);
        FormManager::GetInstance().formStack_.Add(form);
    }
    ~MatchForm() override { FormManager::GetInstance().formStack_.Clear(); }

    /// Single steps in one frame.
    int StepsOfAFrame() {
        const int before = form->stateCnt_;
        form->Update();
        return form->stateCnt_ - before;
    }

    int& GameSpeed() { return apdat.Save().ints[AppData::SAVEI_GAME_SPEED]; }
    void HoldFastForward(bool held) { match.paramI_[Match::PARAMI_MATCHINFO_FASTMODE] = held; }

    const std::shared_ptr<Form> form = std::make_shared<Form>();
};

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
        match.ChangeStep(Match::STEP_MAIN_P25_FOUL);
        EXPECT_EQ(StepsOfAFrame(), c.steps) << c.formState << " " << c.speed << " " << c.fastForward;
    }
}

TEST_F(MatchForm, AFrameEndsAtTheResultWindowWhateverItsSpeed) {
    GameSpeed() = 1;
    HoldFastForward(true);
    Fielder(Match::POSITION_CATCHER).HaveBall(*ball);
    match.ChangeStep(Match::STEP_MAIN_P50_GAMESET_PRIPARE);
    for (int frame = 0; frame < 20 && apdat.IsTopForm(form.get()); ++frame) form->Update();
    EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), 2);
    EXPECT_EQ(match.paramI_[Match::PARAMI_STEPCNT], 90);
}

TEST_F(MatchForm, ChangingStateShowsItsSoftKeysAndRestartsItsCount) {
    form->Update();
    ASSERT_GT(form->stateCnt_, 0);
    form->ChangeState(Form::STATE_RODOVOVI);
    EXPECT_EQ(form->stateCnt_, 0);
    EXPECT_EQ(form->GetRightSoftLabel(), AppData::softLabels_[AppData::SOFT_MODORU]);
    EXPECT_EQ(Form::softLabels_[Form::STATE_DIGEST], (Array{AppData::SOFT_NONE, AppData::SOFT_MODORU}));
    EXPECT_EQ(Form::softLabels_[Form::STATE_MAIN], (Array{AppData::SOFT_TIME, AppData::SOFT_MENU_MINI}));
    EXPECT_EQ(Form::softLabels_[Form::STATE_STADIUM], (Array{AppData::SOFT_NONE, AppData::SOFT_NONE}));
    EXPECT_EQ(form->ToString(), "RodovoviMatchForm:20");
}

TEST_F(MatchForm, TheQueueSkipsMarkersAndRunsOneWaitAtATime) {
    form->AddCommandScene(1);
    form->AddCommandGMChangeState(Match::STATE_P03_EDIT);
    form->AddCommandWait(5);
    form->AddCommandSpecial({7, 8});
    form->AddCommandWait(6);
    form->Script();
    EXPECT_TRUE(match.IsState(Match::STATE_P03_EDIT));
    const auto& forms = FormManager::GetInstance();
    ASSERT_EQ(forms.GetFormsNum(), 2);
    EXPECT_EQ(static_cast<SubForm&>(*forms.GetTopForm()).type_, SubForm::TYPE_WAIT);
    EXPECT_EQ(*form->GetFirstScript(), (Vector<int>{Form::SCR_SPECIAL, 7, 8}));
    form->Script();
    EXPECT_EQ(*form->GetFirstScript(), (Vector<int>{Form::SCR_WAIT, 6}));
    form->ClearScript();
    EXPECT_EQ(form->GetFirstScript(), nullptr);
}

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
    EXPECT_EQ(map_view::SceneryBaselines(240, 100, 100, 400).town, 245);
}

TEST_F(MatchForm, TheStandsGoByTheCornersOfTheParkNotOfTheSchool) {
    MapMain::MAPCHIP_SPOS = Vector<Vector<Point>>::Filled(60, Vector<Point>::Filled(60));
    auto park = MakeTileGrid<MapchipMatch>(4, 3);
    park[0][3]->spos_.y = 120;
    park[2][0]->spos_.y = 480;
    EXPECT_EQ(Form::GetParkCornerHeights(park), (Array{120, 480}));
}

}  // namespace
}  // namespace game
