// What floats on the school map keeps clear of the bars, banners and buttons drawn over it.
#include <algorithm>

#include "framework/graphics/balloon_room.h"
#include "framework/graphics/drawn_texts.h"
#include "game/ui/game_view.h"
#include "game/ui/hud_cover.h"
#include "game/ui/map_view.h"
#include "game/world/game_camera.h"
#include "game/world/player.h"
#include "tests/game/ui/mainscreen/school_screen_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

using HudCovers = SchoolScreenTest;
using platform::Rect;

// A view 426 wide: the top bar's strip, the research points under its right end and a hint under them, the
// menu column at the left and the bottom bar.
constexpr Rect STRIP{0, 0, 426, 20}, POINTS{250, 23, 176, 15}, HINT{218, 40, 208, 23}, COLUMN{0, 25, 40, 186},
    BAR{0, 217, 426, 23};

TEST_F(HudCovers, APanelMovesAwayFromTheEdgeOfEachCoverThatItWouldRunUnder) {
    const HudCover covers[] = {{STRIP}, {POINTS}, {HINT}, {BAR, ClearTo::ABOVE}, {COLUMN, ClearTo::RIGHT}};
    const struct {
        const char* what;
        Rect panel;
        PointF move;
    } cases[] = {
        {"clear of them all", {100, 100, 100, 30}, {0, 0}},
        {"left of the hint, level with it", {100, 45, 117, 30}, {0, 0}},
        {"just below the hint", {300, 63, 50, 30}, {0, 0}},
        {"under the strip", {100, 10, 80, 30}, {0, 10}},
        {"under the hint's left end", {165, 45, 100, 30}, {0, 18}},
        {"its foot under the hint", {230, 30, 15, 14}, {0, 33}},
        {"under the points, then the hint below them", {260, 20, 60, 12}, {0, 43}},
        {"just right of the column", {40, 100, 60, 30}, {0, 0}},
        {"under the column's right end", {20, 100, 60, 30}, {20, 0}},
        {"just above the bar", {200, 187, 60, 30}, {0, 0}},
        {"its foot under the bar", {200, 200, 60, 30}, {0, -13}},
        {"under the bar, then the column above it", {10, 200, 60, 30}, {30, -13}},
        {"under the strip, then the column below it", {10, 10, 60, 30}, {30, 10}},
    };
    for (const auto& c : cases) {
        const PointF move = ClearOf(c.panel, covers);
        EXPECT_EQ(move.x, c.move.x) << c.what;
        EXPECT_EQ(move.y, c.move.y) << c.what;
    }
}

TEST_F(HudCovers, TheSchoolScreenGoesByItsLastRepaintInMapPixelsAtTheZoom) {
    form.CoverMap(STRIP);
    form.CoverMap(HINT);
    form.CoverMap(COLUMN, ClearTo::RIGHT);
    form.scale_ = 200;
    // At twice the size the hint's foot, 63 pixels down the view, is 31.5 down the map, and the column's
    // right edge 20 across it.
    EXPECT_EQ(form.ClearOfHud({120, 25, 30, 10}).y, 6.5f);
    EXPECT_EQ(form.ClearOfHud({150, 5, 30, 10}).y, 5);
    EXPECT_EQ(form.ClearOfHud({5, 50, 30, 10}).x, 15);
    form.UncoverMap();
    EXPECT_EQ(form.ClearOfHud({20, 5, 30, 10}), (PointF{0, 0}));
}

// The panels of walkers standing together, such as the members leaving a practice with their experience,
// keep off one another by the balloons' rule: the shorter way sideways first, and off the display too. A new
// repaint places them afresh.
TEST_F(HudCovers, TheWalkersPanelsOfOneRepaintKeepOffOneAnother) {
    form.scale_ = map_view::FULL_SIZE;
    form.CoverMap(COLUMN, ClearTo::RIGHT);
    form.ForgetMapPanels();
    const struct {
        const char* what;
        Rect panel;
        Point move;
    } cases[] = {
        {"the first, alone", {100, 100, 40, 20}, {0, 0}},
        {"over the first's right half: on to its right", {120, 110, 40, 20}, {20, 0}},
        {"far from both", {300, 100, 40, 20}, {0, 0}},
        {"over the first's left end: on to its left", {70, 95, 40, 20}, {-10, 0}},
        {"under the column's right end: right of it", {30, 150, 40, 20}, {10, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(RodovoviForm::PlaceSchoolPanel(c.panel), c.move) << c.what;
    form.ForgetMapPanels();
    EXPECT_EQ(RodovoviForm::PlaceSchoolPanel({120, 110, 40, 20}), (Point{0, 0})) << "in the next repaint";
}

// A member's balloon stays over him: sent far enough sideways off a neighbour's to leave him, it stood over
// an empty field, so it goes above that one instead.
TEST_F(HudCovers, AWalkersPanelMovesSidewaysOnlyAsFarAsItStaysOverHim) {
    form.scale_ = map_view::FULL_SIZE;
    form.ForgetMapPanels();
    const struct {
        const char* what;
        Rect panel;
        float pointsAt;
        Point move;
    } cases[] = {
        {"the first, alone", {100, 100, 40, 20}, 120, {0, 0}},
        {"over the first's right half: above it", {120, 110, 40, 20}, 140, {0, -30}},
        {"over the first's right edge: beside it, still over him", {135, 100, 40, 20}, 155, {5, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RodovoviForm::PlaceSchoolPanel(c.panel, c.pointsAt), c.move) << c.what;
}

class DrawnCovers : public GlScreenTest, public SchoolScreenTest {
protected:
    DrawnCovers() {
        for (const int pack : {AppData::RSRES_COM, AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM}) {
            LoadShippedPack(pack);
        }
        // The bar would show a walker or facility that an earlier test in this process picked on its map.
        GameCamera& camera = GameCamera::GetInstance();
        camera.subPlayer_.reset();
        camera.subTenant_.reset();
    }
};

TEST_F(DrawnCovers, TheMenuColumnSendsAPanelRightAndTheBottomBarSendsItUp) {
    form.state_ = RodovoviForm::STATE_MAIN;
    Paint([&](Graphics& g) {
        form.UncoverMap();
        form.Draw_btmBar(g);
        form.Draw_menuListMini(g);
    });
    // The icons are 36 wide and their badges reach 2 further, with 2 of room; the bar is 23 high.
    const int columnRight = 40, barTop = RodovoviForm::VIEW_H - 23;
    EXPECT_EQ(form.ClearOfHud({10, 100, 60, 20}), (PointF{columnRight - 10.0f, 0}));
    EXPECT_EQ(form.ClearOfHud({200, barTop - 10.0f, 60, 20}), (PointF{0, -10}));
    EXPECT_EQ(form.ClearOfHud({200, 100, 60, 20}), (PointF{0, 0}));
}

// A window opened over the map, and a button of it, as the last repaint drew them: what floats on the map
// comes out from under the window's edge and off the button, unless it lies wholly under the window.
TEST_F(DrawnCovers, APanelComesOutFromUnderAWindowOverTheMapAndOffItsButtons) {
    using framework::BalloonRoom;
    GameView& view = GameView::GetInstance();
    view.SetLocation(0, 0);
    view.SetScaleRatio(100);
    view.SetSize(240, 240);
    form.UncoverMap();
    Paint([&](Graphics& g) {
        BalloonRoom::BeginFrame();
        // The school screen's own layer, then the window's over it.
        BalloonRoom::BeginLayer();
        BalloonRoom::BeginLayer();
        BalloonRoom::Cover(g, 60, 50, 100, 120);
        BalloonRoom::KeepOff(g, 170, 200, 60, 30);
        BalloonRoom::BeginFrame();
    });
    const struct {
        const char* what;
        Rect panel;
        PointF move;
    } cases[] = {
        {"clear of both", {10, 100, 30, 12}, {0, 0}},
        {"its right end under the window's left edge", {40, 100, 30, 12}, {-10, 0}},
        {"its left end under the window's right edge", {150, 100, 30, 12}, {10, 0}},
        {"wholly under the window", {80, 100, 30, 12}, {0, 0}},
        {"on the button, with no room beside it on the right", {180, 195, 40, 12}, {-50, 0}},
    };
    for (const auto& c : cases) {
        const PointF move = form.ClearOfHud(c.panel);
        EXPECT_EQ(move.x, c.move.x) << c.what;
        EXPECT_EQ(move.y, c.move.y) << c.what;
    }
    Paint([&](Graphics&) {
        BalloonRoom::BeginFrame();
        BalloonRoom::BeginFrame();
    });
}

// The manager's talk tells where the next match is shown, at the top right under the hint: the talk's body
// stands below what hangs from the top, in a view of either shape, and keeps its own place where nothing
// hangs that low or where a window lies between it and the map.
TEST_F(DrawnCovers, ATalkOverTheMapStandsBelowTheBannersThatHangFromTheTop) {
    GameView& view = GameView::GetInstance();
    view.SetLocation(0, 0);
    view.SetScaleRatio(100);
    framework::DrawnTexts::SetEnabled(true);
    // At a view 240 high, the talk's body stands 71 down; the plate of a formal match under the hint hangs
    // down to 86, a practice match's band to 72, and the hint itself to 63.
    constexpr float TALK_TOP = 71, TALK_H = 113;
    const struct {
        const char* what;
        int width;
        Rect banner;
        ClearTo way;
        bool overWindow;
        float top;
        bool whole = false, questioned = false;
    } cases[] = {
        {"a formal match's plate, in a wide view", 426, {290, 56, 136, 30}, ClearTo::BELOW, false, 86},
        {"a practice match's band, in a wide view", 426, {300, 56, 126, 16}, ClearTo::BELOW, false, 72},
        {"a formal match's plate, in a narrow view", 320, {180, 56, 140, 30}, ClearTo::BELOW, false, 86},
        {"a talk shown whole at once", 426, {290, 56, 136, 30}, ClearTo::BELOW, false, 86, true},
        {"a question over the talk", 426, {290, 56, 136, 30}, ClearTo::BELOW, false, 86, false, true},
        {"the hint alone", 320, {120, 40, 200, 23}, ClearTo::BELOW, false, TALK_TOP},
        {"a plate right of the talk", 426, {330, 56, 96, 30}, ClearTo::BELOW, false, TALK_TOP},
        {"the bottom bar", 426, {0, 150, 426, 90}, ClearTo::ABOVE, false, TALK_TOP},
        {"a window between the talk and the map", 426, {290, 56, 136, 30}, ClearTo::BELOW, true, TALK_TOP},
    };
    for (const auto& c : cases) {
        view.SetSize(c.width, 240);
        form.UncoverMap();
        form.CoverMap(c.banner, c.way);
        if (c.overWindow) forms.formStack_.Add(std::make_shared<SubForm>(SubForm::TYPE_WAIT));
        // Spoken by no one, so that the talk needs no club.
        constexpr int NO_SPEAKER = -1;
        const auto talk =
            c.whole ? SubForm::MakeTalkFormAllDisp("-1\t0\t0\t-1\tOur next match is at the top right.", {})
                    : SubForm::MakeTalkForm2("Our next match is at the top right.", {}, NO_SPEAKER, 0, 0);
        forms.formStack_.Add(talk);
        talk->Init();
        if (c.questioned) forms.formStack_.Add(std::make_shared<SubForm>(SubForm::TYPE_DIALOG));
        Paint([&](Graphics& g) { talk->Draw(g); });
        const auto& frames = framework::DrawnTexts::LastFrames();
        const auto body =
            std::ranges::find(frames, framework::DrawnFrame::WINDOW, &framework::DrawnFrame::kind);
        ASSERT_NE(body, frames.end()) << c.what;
        EXPECT_EQ(body->y, c.top) << c.what;
        EXPECT_EQ(body->height, TALK_H) << c.what;
        forms.formStack_.SetSize(1);
    }
    framework::DrawnTexts::SetEnabled(false);
}

// The guidance line of build mode stands above the bottom bar in the middle of the view; in a view of 4:3 its
// right end would lie over the school's status panel at the bottom right, whose last row it hid. The panel,
// from its title down, is kept off, and the line moves off it inside the view.
TEST_F(DrawnCovers, TheGuidanceLineOfBuildModeKeepsOffTheStatusPanel) {
    // The panel reads the school's points and the line draws the club's manager in her clothes.
    LoadShippedTables();
    apdat.NewGame(1, "Hilltop");
    Player::Setting();
    for (int pack = AppData::RSRES_RODOVOVI; pack <= AppData::RSRES_RODOVOVI_EVENT; ++pack) {
        if (pack != AppData::RSRES_RODOVOVI_MAP) LoadShippedPack(pack);
    }
    GameView& view = GameView::GetInstance();
    view.SetLocation(0, 0);
    view.SetScaleRatio(100);
    view.SetSize(240, 240);
    framework::DrawnTexts::SetEnabled(true);
    // The line is 200 wide and 20 high with its manager, and its text begins 30 in.
    constexpr float LINE_W = 200, LINE_H = 20, TEXT_IN = 30;
    std::vector<framework::RectangleF> kept;
    Paint([&](Graphics& g) {
        framework::BalloonRoom::BeginFrame();
        form.Draw_rightBtmInfo_build(g, 10, true, false);
        kept = framework::BalloonRoom::KeptOff();
        apdat.Draw_helpMessage(g, "どこに建てますか", 20, 190, 0, -1);
    });
    // 82 wide at the right edge, from the semester's icon 12 over the panel's top at 97 up from the foot.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], (framework::RectangleF{158, 131, 240, 211}));
    const auto& texts = framework::DrawnTexts::LastFrame();
    const auto line = std::ranges::find(texts, std::string("どこに建てますか"), &framework::DrawnText::text);
    ASSERT_NE(line, texts.end());
    const framework::RectangleF at{line->x - TEXT_IN, line->y - 6, line->x - TEXT_IN + LINE_W,
                                   line->y - 6 + LINE_H};
    const bool meets = at.left < kept[0].right && kept[0].left < at.right && at.top < kept[0].bottom &&
                       kept[0].top < at.bottom;
    EXPECT_FALSE(meets) << at.left << "," << at.top;
    EXPECT_TRUE(at.left >= 0 && at.right <= 240 && at.top >= 0 && at.bottom <= 240)
        << at.left << "," << at.top;
    Paint([](Graphics&) { framework::BalloonRoom::BeginFrame(); });
    framework::DrawnTexts::SetEnabled(false);
}

}  // namespace
}  // namespace game
