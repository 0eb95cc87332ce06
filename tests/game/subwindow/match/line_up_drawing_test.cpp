// Where the line-up editor draws its marks and figures, by the records of the repaint.
#include <algorithm>
#include <functional>

#include "framework/graphics/drawn_texts.h"
#include "game/state/players/manager_data.h"
#include "game/subwindow/core/window_kit.h"
#include "game/subwindow/match/line_up_screen.h"
#include "tests/game/subwindow/match/match_window_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

using framework::DrawnFrame;
using framework::DrawnText;
using framework::DrawnTexts;

constexpr int TO_ORDER = 1;

class LineUpDrawing : public GlScreenTest, public MatchWindowTest {
protected:
    LineUpDrawing() {
        StandShippedFigures();
        udat.paramI_[UserData::PARAMI_MANAGERDATAID] = AddRow(apdat.managerData_).id_;
        DrawnTexts::SetEnabled(true);
        window = Open(SubForm::TYPE_PLAYER_EDIT);
    }
    ~LineUpDrawing() override { DrawnTexts::SetEnabled(false); }

    void PaintWindow() {
        Paint([&](Graphics& g) { window->Draw(g); });
    }
    static std::vector<DrawnFrame> Pointers() {
        std::vector<DrawnFrame> pointers;
        std::ranges::copy_if(DrawnTexts::LastFrames(), std::back_inserter(pointers),
                             [](const DrawnFrame& f) { return f.kind == DrawnFrame::POINTER; });
        return pointers;
    }
    static int ViewCenter() { return GameView::GetInstance().GetGameWidth() / 2; }

    std::shared_ptr<SubForm> window;
};

// The buttons below the batting order stand 5 above the view's foot, and the one chosen has the finger
// pointing at it 10 below its top.
TEST_F(LineUpDrawing, TheFingerPointsAtTheChosenButtonBelowTheBattingOrder) {
    Choose(GameView::VALUE_EDIT_SELECT_TOP, TO_ORDER);
    Wait(5);
    const int baseX = ViewCenter() - LineUpScreen::PANEL_WIDTH / 2;
    const int y = GameView::GetInstance().GetGameHeight() - SubForm::EDIT_OPTIONBUTTON_RECT_PLAYERALL.y - 5;
    const struct {
        int choice, x;
    } cases[] = {{LineUpScreen::SELECT_ALLINFO, 47}, {LineUpScreen::SELECT_FORMATION, 105}};
    for (const auto& c : cases) {
        window->SetTouchValue(GameView::VALUE_EDIT_SELECT_ORDER, c.choice);
        window->frame_ = 0;
        PaintWindow();
        const auto drawn = Pointers();
        Paint([&](Graphics& g) { SubForm::Draw_cursor(g, baseX + c.x, y + 10, 0); });
        const auto expected = Pointers();
        ASSERT_EQ(drawn.size(), 1u) << c.choice;
        ASSERT_EQ(expected.size(), 1u);
        EXPECT_EQ(drawn[0].x, expected[0].x) << c.choice;
        EXPECT_EQ(drawn[0].y, expected[0].y) << c.choice;
    }
}

// On the overview's field the pitcher stands at (101, 124) of the panel; by the label shown, his batter level
// or his level as a pitcher starts 2 to the left of him when it has two figures and 1 to the right when it
// has one, 30 above his feet, in the level's own digits.
TEST_F(LineUpDrawing, TheLevelsOnAPlateStandAboveTheFieldersFeetInTheLevelsDigits) {
    constexpr int BATTER_LEVEL = 2, FIELDING_LEVEL = 3;
    PlayerData& pitcher = Require(udat.startMemberData_deffence_[0]);
    pitcher.lvParam_[PlayerData::LVPARAMIDX_DE_PITCHER][PlayerData::LVPARAMIDX2_EXPERIENCE] = 1;
    const int baseX = ViewCenter() - LineUpScreen::PANEL_WIDTH / 2;
    Paint([](Graphics& g) {
        AppData::GetInstance().DrawNumImage(g, window_kit::DIGITS_LEVEL, 88, 0, 0, 0, 0);
    });
    ASSERT_EQ(DrawnTexts::LastFigures().size(), 1u);
    const float digitsHeight = DrawnTexts::LastFigures()[0].height;
    const struct {
        int label, lvId, level, x;
    } cases[] = {{BATTER_LEVEL, PlayerData::LVPARAMIDX_BATTER, 7, 101 - 9 + 10},
                 {BATTER_LEVEL, PlayerData::LVPARAMIDX_BATTER, 23, 101 - 12 + 10},
                 {FIELDING_LEVEL, PlayerData::LVPARAMIDX_DE_PITCHER, 6, 101 - 9 + 10},
                 {FIELDING_LEVEL, PlayerData::LVPARAMIDX_DE_PITCHER, 45, 101 - 12 + 10}};
    for (const auto& c : cases) {
        window->SetTouchValue(GameView::VALUE_EDIT_SELECT_TOP_DISP, c.label);
        pitcher.lvParam_[c.lvId][PlayerData::LVPARAMIDX2_LV] = c.level;
        PaintWindow();
        const auto& figures = DrawnTexts::LastFigures();
        const auto level = std::ranges::find_if(
            figures, [&](const DrawnText& t) { return t.text == std::to_string(c.level); });
        ASSERT_NE(level, figures.end()) << c.level;
        EXPECT_EQ(level->x, baseX + c.x) << c.level;
        EXPECT_EQ(level->y, 124 - 30) << c.level;
        EXPECT_EQ(level->height, digitsHeight) << c.level;
    }
}

// The school year and the condition stand on the plate where the same badge and gauge drawn alone at their
// places from the pitcher's feet would stand: the badge 9 to his left and 32 above, the gauge 4 to his left
// and 35 above.
TEST_F(LineUpDrawing, TheBadgeAndTheGaugeOnAPlateStandWhereTheyBelong) {
    constexpr int SCHOOL_YEAR = 1, CONDITION = 4;
    PlayerData& pitcher = Require(udat.startMemberData_deffence_[0]);
    pitcher.paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 2;
    const Point feet{ViewCenter() - LineUpScreen::PANEL_WIDTH / 2 + 101, 124};
    const struct {
        int label;
        std::function<void(Graphics&)> alone;
    } cases[] = {
        {SCHOOL_YEAR, [&](Graphics& g) { SubForm::Draw_schoolYear(g, feet.x - 9, feet.y - 32, 2); }},
        {CONDITION,
         [&](Graphics& g) {
             UserData::Draw_meter(g, feet.x - 4, feet.y - 35, UserData::METERTYPE_PHYSICAL_MINI,
                                  pitcher.Get_physicalRate(false));
         }},
    };
    const auto records = [] {
        std::vector<std::array<float, 4>> boxes;
        for (const DrawnText& t : DrawnTexts::LastFigures()) boxes.push_back({t.x, t.y, t.width, t.height});
        for (const DrawnFrame& f : DrawnTexts::LastFrames())
            if (f.kind == DrawnFrame::BAR) boxes.push_back({f.x, f.y, f.width, f.height});
        return boxes;
    };
    for (const auto& c : cases) {
        Paint(c.alone);
        const auto expected = records();
        ASSERT_EQ(expected.size(), 1u) << c.label;
        window->SetTouchValue(GameView::VALUE_EDIT_SELECT_TOP_DISP, c.label);
        PaintWindow();
        EXPECT_EQ(std::ranges::count(records(), expected[0]), 1) << c.label;
    }
}

}  // namespace
}  // namespace game
