// Touch regions, from a screen's drawing to the values and keys that it gets.
#include <limits>

#include "framework/base/scope_exit.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "game/shell/online_layer.h"
#include "game/shell/title_form.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/touch_effect_manager.h"
#include "game/ui/touch_kinds.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/gpu/gpu.h"
#include "resources/rodovovi.h"
#include "tests/support/game/view_fixture.h"

namespace game {
namespace {

constexpr int SELECT = GameView::VALUE_SELECT;
constexpr int SCROLL = GameView::VALUE_SCROLL;

class Regions : public ViewTest {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        EXPECT_TRUE(platform::ReportedFaults().empty());
        ViewTest::TearDown();
    }

    void Show(std::function<void(Graphics&)> draw) {
        form->onDraw = std::move(draw);
        Step();
    }

    /// Lines of 20 pixels from y 60, cells of 30 from x 40, and the scroll bar at x 200.
    void ShowList(int rowKind, int barKind, int cells, int lines, int visible) {
        Show([=, this](Graphics& g) {
            for (int i = 0; i < std::min(visible, lines) * cells; ++i) {
                GameView::AddTouch(g, rowKind, 40 + i % cells * 30, 60 + i / cells * 20, 30, 20,
                                   SELECT | (form->values[SCROLL] * cells + i),
                                   TouchOption::Create(TouchOption::FLAG_MARKER));
            }
            GameView::AddTouch(g, barKind, 200, 60, 5, 98, SCROLL,
                               TouchOption::Create({lines, visible, SELECT}));
        });
    }

    using Box = std::array<int, 4>;
    static Box BoxOf(int id, int value) {
        const TouchComponent& c = Require(View().GetComponent(id, value));
        return {c.x, c.y, c.width, c.height};
    }
};

// Every piece of the controls' pictures, by its row: which picture it is cut from, where and how large, and
// how far from the point it is drawn at; drawn at three quarters of the design size.
TEST_F(Regions, EachControlPieceIsCutAndPlacedByItsOwnRow) {
    constexpr int DESIGN_WIDTHS[] = {128, 63};
    const struct {
        int id, img, x, y, u, v, w, h;
    } rows[] = {
        {GameView::TEX_LEFT_ARW, 0, -5, -8, 0, 57, 15, 20},
        {GameView::TEX_RIGHT_ARW, 0, -4, -8, 15, 57, 15, 20},
        {GameView::TEX_LEFT_ARW_L, 0, -9, -12, 31, 57, 20, 26},
        {GameView::TEX_RIGHT_ARW_L, 0, -6, -12, 52, 57, 20, 26},
        {GameView::TEX_MINUS, 0, -11, -11, 1, 85, 22, 21},
        {GameView::TEX_PLUS, 0, -11, -11, 24, 85, 22, 21},
        {GameView::TEX_MINUS_L, 0, -14, -14, 47, 85, 28, 28},
        {GameView::TEX_PLUS_L, 0, -14, -14, 76, 85, 28, 28},
        {GameView::TEX_MARKER_LEFT, 0, 0, 0, 70, 1, 7, 26},
        {GameView::TEX_MARKER_CENTER, 0, 0, 0, 78, 1, 8, 26},
        {GameView::TEX_MARKER_RIGHT, 0, 0, 0, 87, 1, 7, 26},
        {GameView::TEX_TRACK_BAR, 0, -2, -13, 73, 57, 9, 23},
        {GameView::TEX_NOTES, 1, 0, 0, 0, 0, 63, 22},
        {GameView::TEX_UP_ARW, 0, -9, -7, 0, 3, 18, 14},
        {GameView::TEX_DOWN_ARW, 0, -9, 15, 0, 18, 18, 14},
        {GameView::TEX_UP_ARW_L, 0, -12, -10, 22, 0, 25, 17},
        {GameView::TEX_DOWN_ARW_L, 0, -12, 15, 22, 21, 25, 17},
    };
    std::shared_ptr<Image> pictures[2];
    for (const auto& row : rows) {
        EXPECT_EQ(GameView::GetImageRect(row.id),
                  RectangleF(row.x * 0.75f, row.y * 0.75f, (row.x + row.w) * 0.75f, (row.y + row.h) * 0.75f))
            << row.id;
        const TouchEffect& effect = View().AddEffect(TouchEffect::ID_BUTTON, 0, 0, row.id, nullptr);
        const auto& piece = std::get<TouchEffect::ButtonImage>(effect.arg_);
        ASSERT_TRUE(piece.image) << row.id;
        if (!pictures[row.img]) pictures[row.img] = piece.image;
        EXPECT_EQ(piece.image, pictures[row.img]) << row.id;
        const float a = static_cast<float>(piece.image->GetWidth()) / DESIGN_WIDTHS[row.img];
        EXPECT_FLOAT_EQ(piece.sx, a * row.u) << row.id;
        EXPECT_FLOAT_EQ(piece.sy, a * row.v) << row.id;
        EXPECT_FLOAT_EQ(piece.sw, a * row.w) << row.id;
        EXPECT_FLOAT_EQ(piece.sh, a * row.h) << row.id;
    }
    EXPECT_NE(pictures[0], pictures[1]);
}

TEST_F(Regions, MarginsEndAtTheViewAndNeighboursMeetHalfway) {
    Show([](Graphics& g) {
        const OriginScope origin(g, 0, 50);
        GameView::AddTouch(g, GameView::ID_DLGCMD, 0, 50, 100, 20, SELECT | 0);
        GameView::AddTouch(g, GameView::ID_DLGCMD, 110, 50, 100, 20, SELECT | 1);
    });
    EXPECT_EQ(BoxOf(GameView::ID_DLGCMD, SELECT | 0), (Box{0, 82, 105, 56}));
    EXPECT_EQ(BoxOf(GameView::ID_DLGCMD, SELECT | 1), (Box{105, 82, 135, 56}));
    Tap(107, 100);
    EXPECT_EQ(form->values[SELECT], 1);
    EXPECT_EQ(form->decides, 1);
}

TEST_F(Regions, OnlyTheTopFormRegisters) {
    Show([](Graphics&) { GameView::AddTouch(GameView::ID_KEYCLICK); });
    EXPECT_EQ(View().GetComponentLength(), 1);
    FormManager::GetInstance().Push(std::make_shared<ValueForm>());
    Step(2);
    EXPECT_EQ(View().GetComponentLength(), 0);
}

TEST_F(Regions, AValueIsATypeAndASignedIndex) {
    EXPECT_EQ(GameView::Join(2, 5), 0x20005);
    EXPECT_EQ(GameView::Join(SELECT, -1), 0x2FFFF);
    Show([](Graphics&) {
        GameView::AddTouch(GameView::ID_KEYCLICK, SELECT | 0x8001,
                           TouchOption::Create()->ExtendValues(SCROLL | 7));
    });
    Tap(10, 10);
    EXPECT_EQ(form->values[SELECT], -32767);
    EXPECT_EQ(form->values[SCROLL], 7);
    EXPECT_EQ(form->decides, 0);
}

TEST_F(Regions, TheRowShownSelectedDecidesAtItsFirstTapAndAnotherIsOnlySelected) {
    ShowList(GameView::ID_SLIST, GameView::ID_VSCROLLBAR, 1, 4, 4);
    constexpr Point BAR{210, 70}, NOTHING{5, 5};
    const struct {
        Point tap;
        int marked, decides;
    } steps[] = {
        // The list opens on row 0, which takes the mark with the cursor.
        {{50, 70}, 0, 1},
        {{50, 90}, 1, 1},
        {{50, 110}, 2, 1},
        {BAR, 2, 1},
        {{50, 110}, 2, 2},
        // A tap beside the list leaves the cursor where it is, and the mark comes back with it.
        {NOTHING, 2, 2},
        {{50, 110}, 2, 3},
    };
    for (const auto& step : steps) {
        Tap(step.tap.x, step.tap.y);
        EXPECT_EQ(static_cast<int16_t>(View().markComponentKey_), step.marked) << &step - steps;
        EXPECT_EQ(form->decides, step.decides) << &step - steps;
    }
}

TEST_F(Regions, AFingerSlidOntoAnotherRowOnlySelectsIt) {
    ShowList(GameView::ID_SLIST, GameView::ID_VSCROLLBAR, 1, 4, 4);
    Down(50, 70);
    Move(50, 90);
    Move(50, 130);
    EXPECT_EQ(form->values[SELECT], 3);
    Up();
    EXPECT_EQ(form->decides, 0);
    EXPECT_TRUE(GameView::CheckMarker(GameView::ID_SLIST, SELECT | 3));
    Tap(50, 130);
    EXPECT_EQ(form->decides, 1);
}

// What a row shows above itself is painted over the mark's spreading frame, where it stood, and only for the
// marked row: the others' paint at once, in their turn.
TEST_F(Regions, WhatStandsOverTheMarkedRowIsPaintedAfterItsFrame) {
    ShowList(GameView::ID_SLIST, GameView::ID_VSCROLLBAR, 1, 4, 4);
    Tap(50, 90);
    ASSERT_TRUE(GameView::CheckMarker(GameView::ID_SLIST, SELECT | 1));
    struct Painted {
        int row;
        bool afterTheScreen;
        int originY;
        float scale;
    };
    std::vector<Painted> painted;
    bool screenDrawn = false;
    Show([&](Graphics& g) {
        screenDrawn = false;
        painted.clear();
        const OriginScope origin(g, 0, 7);
        for (int i = 0; i < 4; ++i) {
            GameView::AddTouch(g, GameView::ID_SLIST, 40, 53 + i * 20, 30, 20, SELECT | i,
                               TouchOption::Create(TouchOption::FLAG_MARKER));
            GameView::DrawOverMarker(g, GameView::ID_SLIST, SELECT | i, [&, i](Graphics& over) {
                painted.push_back({i, screenDrawn, over.GetOriginY(), over.GetScale()});
            });
        }
        screenDrawn = true;
    });
    ASSERT_EQ(painted.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(painted[i].afterTheScreen) << painted[i].row;
    EXPECT_EQ(painted[3].row, 1);
    EXPECT_TRUE(painted[3].afterTheScreen);
    EXPECT_EQ(painted[3].originY, painted[0].originY) << "painted where it was asked for";
    EXPECT_EQ(painted[3].scale, painted[0].scale);
    Step();
    EXPECT_EQ(painted.size(), 4u) << "each frame paints it once";
}

/// The screen as the player sees it, in the view's logical pixels.
class MarkedRowPixels : public Regions {
protected:
    void SetUp() override { Start(240, 280, platform::Display::Offscreen); }

    struct Box {
        int x, y, w, h;
    };
    static bool IsLit(const platform::Bitmap& screen, Box box) {
        const float scale = View().GetScaleRatio() / 100;
        for (int y = box.y; y < box.y + box.h; ++y) {
            for (int x = box.x; x < box.x + box.w; ++x) {
                const int px = static_cast<int>(View().GetX() + (x + 0.5f) * scale);
                const int py = static_cast<int>(View().GetY() + (y + 0.5f) * scale);
                if ((screen.At(px, py).ToArgb() & 0xFFFFFF) != 0) return true;
            }
        }
        return false;
    }
    /// Whether every pixel of the box is `color`, an opaque 0xAARRGGBB.
    static bool IsAll(const platform::Bitmap& screen, Box box, int color) {
        const float scale = View().GetScaleRatio() / 100;
        for (int y = box.y; y < box.y + box.h; ++y) {
            for (int x = box.x; x < box.x + box.w; ++x) {
                const int px = static_cast<int>(View().GetX() + (x + 0.5f) * scale);
                const int py = static_cast<int>(View().GetY() + (y + 0.5f) * scale);
                if ((screen.At(px, py).ToArgb() & 0xFFFFFF) != (static_cast<uint32_t>(color) & 0xFFFFFF))
                    return false;
            }
        }
        return true;
    }
};

// Rows and cells of a list stand one against the next: the marked one's frame pulses out only where
// nothing of its list stands, and never over the words of the others.
TEST_F(MarkedRowPixels, TheFrameKeepsOffTheListsOtherRows) {
    // Two cells a line, three lines, from (40, 60).
    Show([](Graphics& g) {
        // The screen is not cleared between frames: a game's screens paint all of it.
        g.SetColor(Graphics::BLACK);
        g.FillRect(0, 0, 240, 280);
        for (int i = 0; i < 6; ++i) {
            GameView::AddTouch(g, GameView::ID_SLIST, 40 + i % 2 * 30, 60 + i / 2 * 20, 30, 20, SELECT | i,
                               TouchOption::Create(TouchOption::FLAG_MARKER));
        }
    });
    Tap(50, 90);
    ASSERT_TRUE(GameView::CheckMarker(GameView::ID_SLIST, SELECT | 2));
    constexpr Box ABOVE{40, 60, 60, 20}, RIGHT{70, 80, 30, 20}, BELOW{40, 100, 60, 20};
    constexpr Box OWN_LEFT_EDGE{40, 80, 2, 20}, OUTSIDE_LEFT{32, 80, 8, 20};
    bool spreadOut = false;
    // Two pulses, every step of the spread.
    for (int frame = 0; frame < 24; ++frame) {
        Step();
        const platform::Bitmap screen = platform::Gpu::ReadScreen();
        EXPECT_TRUE(IsLit(screen, OWN_LEFT_EDGE)) << frame;
        for (const Box& other : {ABOVE, RIGHT, BELOW}) {
            EXPECT_FALSE(IsLit(screen, other)) << frame << ": " << other.x << "," << other.y;
        }
        spreadOut = spreadOut || IsLit(screen, OUTSIDE_LEFT);
    }
    EXPECT_TRUE(spreadOut) << "the frame still pulses out where it has room";
}

// A list stands in a frame of its own, its scroll bar as tall as its rows: the frame of its first and of its
// last row pulses out no further than the bar's track, over neither the list's frame nor what lies past it.
TEST_F(MarkedRowPixels, TheFrameOfAnEdgeRowKeepsWithinTheListsScrollBar) {
    constexpr int ROWS = 3, TOP = 60, ROW = 20, BOTTOM = TOP + ROWS * ROW;
    Show([](Graphics& g) {
        g.SetColor(Graphics::BLACK);
        g.FillRect(0, 0, 240, 280);
        for (int i = 0; i < ROWS; ++i) {
            GameView::AddTouch(g, GameView::ID_SLIST, 40, TOP + i * ROW, 60, ROW, SELECT | i,
                               TouchOption::Create(TouchOption::FLAG_MARKER));
        }
        GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 200, TOP, 5, ROWS * ROW, SCROLL,
                           TouchOption::Create({ROWS, ROWS, SELECT}));
    });
    // The track runs a pixel past the bar at either end.
    const struct {
        int tap, row;
        Box past, ownEdge;
    } cases[] = {{TOP + 10, 0, {30, TOP - 10, 80, 9}, {40, TOP, 2, ROW}},
                 {BOTTOM - 10, ROWS - 1, {30, BOTTOM + 1, 80, 9}, {40, BOTTOM - ROW, 2, ROW}}};
    for (const auto& c : cases) {
        Tap(50, c.tap);
        ASSERT_TRUE(GameView::CheckMarker(GameView::ID_SLIST, SELECT | c.row));
        for (int frame = 0; frame < 24; ++frame) {
            Step();
            const platform::Bitmap screen = platform::Gpu::ReadScreen();
            EXPECT_TRUE(IsLit(screen, c.ownEdge)) << c.row << ", frame " << frame;
            EXPECT_FALSE(IsLit(screen, c.past)) << c.row << ", frame " << frame;
        }
    }
}

// The frame is painted once the whole screen is drawn, yet a bubble drawn over its row, a speech, a hint or a
// badge, stands over the frame as it stands over the row; one drawn before the row lies under both.
TEST_F(MarkedRowPixels, ABubbleDrawnOverTheMarkedRowCoversItsFrame) {
    static constexpr int BUBBLE = OpaqueColor(0, 0, 96);
    // Over the row's left end and the frame's left side, from above the row to its middle.
    static constexpr Box BUBBLE_BOX{24, 50, 30, 20};
    constexpr Box UNDER_THE_BUBBLE{32, 54, 22, 16}, OWN_RIGHT_EDGE{98, 60, 2, 20};
    const auto drawBubble = [](Graphics& g) {
        g.SetColor(BUBBLE);
        g.FillRect(BUBBLE_BOX.x, BUBBLE_BOX.y, BUBBLE_BOX.w, BUBBLE_BOX.h);
        framework::BalloonRoom::NoteBubble(g, BUBBLE_BOX.x, BUBBLE_BOX.y, BUBBLE_BOX.w, BUBBLE_BOX.h);
    };
    for (const bool bubbleFirst : {false, true}) {
        Show([&](Graphics& g) {
            g.SetColor(Graphics::BLACK);
            g.FillRect(0, 0, 240, 280);
            if (bubbleFirst) drawBubble(g);
            for (int i = 0; i < 3; ++i) {
                GameView::AddTouch(g, GameView::ID_SLIST, 40, 60 + i * 20, 60, 20, SELECT | i,
                                   TouchOption::Create(TouchOption::FLAG_MARKER));
            }
            if (!bubbleFirst) drawBubble(g);
        });
        Tap(70, 70);
        ASSERT_TRUE(GameView::CheckMarker(GameView::ID_SLIST, SELECT | 0));
        bool crossed = false;
        for (int frame = 0; frame < 12; ++frame) {
            Step();
            const platform::Bitmap screen = platform::Gpu::ReadScreen();
            EXPECT_TRUE(IsLit(screen, OWN_RIGHT_EDGE)) << bubbleFirst << ", frame " << frame;
            crossed = crossed || !IsAll(screen, UNDER_THE_BUBBLE, BUBBLE);
        }
        EXPECT_EQ(crossed, bubbleFirst) << (bubbleFirst ? "the frame lies over a bubble drawn before its row"
                                                        : "the frame shows through a bubble over its row");
    }
}

// A finger put down beside the marked row takes the mark away for as long as it is held; on the row itself or
// on the list's bar the mark stays.
TEST_F(Regions, ATouchBesideTheMarkedRowHidesTheMarkWhileHeld) {
    ShowList(GameView::ID_SLIST, GameView::ID_VSCROLLBAR, 1, 4, 4);
    const struct {
        const char* where;
        Point at;
        bool kept;
    } cases[] = {
        {"beside the list", {5, 5}, false}, {"on the bar", {202, 100}, true}, {"on the row", {50, 90}, true}};
    for (const auto& c : cases) {
        form->values[SELECT] = 1;
        Move(300, 300);
        Step(2);
        ASSERT_TRUE(GameView::CheckMarker(GameView::ID_SLIST, SELECT | 1)) << c.where;
        Down(c.at.x, c.at.y);
        EXPECT_EQ(GameView::CheckMarker(GameView::ID_SLIST, SELECT | 1), c.kept) << c.where;
        Up();
    }
}

TEST_F(Regions, TheMarkFollowsACursorThatAKeyMoves) {
    ShowList(GameView::ID_SLIST, GameView::ID_VSCROLLBAR, 1, 4, 4);
    Tap(50, 90);
    form->values[SELECT] = 3;
    Canvas::GetInstance().KeyClick(Canvas::KEY_DOWN);
    Step(2);
    EXPECT_TRUE(GameView::CheckMarker(GameView::ID_SLIST, SELECT | 3));
    const int before = form->decides;
    Tap(50, 90);
    EXPECT_EQ(form->decides, before) << "the row that lost the cursor only takes it back";
    EXPECT_EQ(form->values[SELECT], 1);
}

// A cell that acts again and again while held, as a shop's that buys, answers only a tap that follows one of
// its own: the cell that the list opens on, drawn selected, is only selected by the first tap or press.
TEST_F(Regions, ARepeatingCellShownSelectedIsOnlySelectedByTheFirstTap) {
    const std::pair<int, int> lists[] = {{GameView::ID_SLIST_3LINE_REPEAT, GameView::ID_VSCROLLBAR_3LINE},
                                         {GameView::ID_SLIST_4LINE_REPEAT, GameView::ID_VSCROLLBAR_4LINE}};
    for (const auto& [kind, bar] : lists) {
        form->values = {{SCROLL, 0}, {SELECT, 0}};
        form->decides = 0;
        ShowList(kind, bar, 3, 2, 2);
        Tap(50, 70);
        EXPECT_EQ(form->decides, 0) << kind;
        Tap(50, 70);
        const int decides = form->decides;
        EXPECT_GT(decides, 0) << kind;
        // Opened again, a press held on it selects it and buys nothing.
        GameView::ClearMarker();
        ShowList(kind, bar, 3, 2, 2);
        Down(50, 70);
        Step(5);
        Up();
        EXPECT_EQ(form->decides, decides) << kind;
    }
}

TEST_F(Regions, HoldingTheMarkedCellRepeats) {
    ShowList(GameView::ID_SLIST_3LINE_REPEAT, GameView::ID_VSCROLLBAR_3LINE, 3, 5, 3);
    Down(80, 90);
    Step(5);
    Up();
    EXPECT_EQ(form->decides, 0);
    Down(75, 90);
    const int before = form->decides;
    Step(5);
    EXPECT_EQ(form->decides - before, 5);
    EXPECT_EQ(View().touchOn_x_, 75);
    EXPECT_EQ(View().touchOn_y_, 90);
    Up();
    EXPECT_TRUE(GameView::CheckMarker(GameView::ID_SLIST_3LINE_REPEAT, SELECT | 4));
    EXPECT_FALSE(View().isTouchOnStart_);
    // A decide from the keyboard afterwards must not be taken for another press at the same spot.
    Canvas::GetInstance().KeyClick(Canvas::KEY_SELECT);
    EXPECT_EQ(View().touchOn_x_, GameView::NO_TOUCH_POINT);
    EXPECT_EQ(View().touchOn_y_, GameView::NO_TOUCH_POINT);
}

// When its cell goes from under the finger, as when a window opens over the shelf and the release reaches
// that window, the press is over: the next press on another cell only selects it.
TEST_F(Regions, APressHeldOnARepeatingCellEndsWhenItsCellLosesTheFinger) {
    constexpr int CELLS = GameView::ID_SLIST_3LINE_REPEAT;
    const auto send = [&](int type, int cell) {
        TouchEvent e;
        e.type = type;
        e.x = 50 + 30 * cell, e.y = 70;
        e.component = View().GetComponent(CELLS, SELECT | cell);
        if (!e.component) return ADD_FAILURE() << "no cell " << cell;
        View().OnTouchEvent(e);
        Step();
    };
    for (const int end : {TouchEvent::TYPE_LEAVE, TouchEvent::TYPE_MOVE, TouchEvent::TYPE_CANCEL}) {
        SCOPED_TRACE(testing::Message() << "event " << end);
        GameView::ClearMarker();
        form->values = {{SCROLL, 0}, {SELECT, 0}};
        ShowList(CELLS, GameView::ID_VSCROLLBAR_3LINE, 3, 2, 2);
        Tap(50, 70);
        form->decides = 0;
        send(TouchEvent::TYPE_ON, 0);
        EXPECT_GT(form->decides, 0) << "held on the marked cell";
        send(end, 0);
        form->decides = 0;
        send(TouchEvent::TYPE_DOWN, 1);
        send(TouchEvent::TYPE_ON, 1);
        EXPECT_EQ(form->decides, 0);
        EXPECT_EQ(form->values[SELECT], 1);
    }
    // Lifted off the marked cell while its press repeats, the press ends and leaves no cell marked.
    GameView::ClearMarker();
    ShowList(CELLS, GameView::ID_VSCROLLBAR_3LINE, 3, 2, 2);
    Tap(50, 70);
    ASSERT_TRUE(GameView::CheckMarker(CELLS, SELECT | 0));
    View().isTouchOnStart_ = true;
    send(TouchEvent::TYPE_UP, 0);
    EXPECT_FALSE(GameView::CheckMarker(CELLS, SELECT | 0));
    EXPECT_FALSE(View().isTouchOnStart_);
}

TEST_F(Regions, SlidingOffAListScrollsItToTheEnd) {
    ShowList(GameView::ID_SLIST, GameView::ID_VSCROLLBAR, 1, 10, 4);
    Down(50, 130);
    Move(50, 170);
    Step(10);
    EXPECT_EQ(form->values[SELECT], 9);
    EXPECT_EQ(form->values[SCROLL], 6);
    Move(50, 70);
    Move(50, 20);
    Step(10);
    EXPECT_EQ(form->values[SELECT], 0);
    EXPECT_EQ(form->values[SCROLL], 0);
}

TEST_F(Regions, SlidingOffAGridKeepsTheColumn) {
    ShowList(GameView::ID_SLIST_4LINE, GameView::ID_VSCROLLBAR_4LINE, 4, 10, 2);
    Down(80, 90);
    Move(80, 130);
    Step(12);
    EXPECT_EQ(form->values[SELECT], 37);
    EXPECT_EQ(form->values[SCROLL], 8);
}

TEST_F(Regions, DraggingTheThumbMovesPageAndCursor) {
    form->values = {{SCROLL, 3}, {SELECT, 4}};
    ShowList(GameView::ID_SLIST, GameView::ID_VSCROLLBAR, 1, 10, 4);
    EXPECT_EQ(BoxOf(GameView::ID_VSCROLLBAR, SCROLL), (Box{180, 89 - 20, 60, 40 + 40}));
    Down(202, 100);
    Move(160, 120);
    EXPECT_EQ(form->values[SCROLL], 5) << "a step is 58 / 6 pixels";
    EXPECT_EQ(form->values[SELECT], 6);
    Move(160, 0);
    EXPECT_EQ(form->values[SCROLL], 0);
    EXPECT_EQ(form->values[SELECT], 1);
}

// A drag over a bar's cells names the line under the finger: the page goes there, within the list, and the
// cursor with it, a list's within its entries and a grid's not above its first cell; a drag off the cells
// names none and moves nothing.
TEST_F(Regions, ADragOverTheBarsCellsTurnsThePageToTheLineUnderTheFinger) {
    constexpr int LIST = GameView::ID_SLIST, GRID = GameView::ID_SLIST_4LINE;
    constexpr int NO_CELL = std::numeric_limits<int>::max();
    const struct {
        int kind, scroll, select, dy, scrolled, selected;
    } cases[] = {
        {LIST, 3, 4, 5, 5, 6}, {LIST, 3, 4, 9, 6, 7}, {LIST, 3, 4, NO_CELL, 3, 4}, {LIST, 3, 4, -2, 0, 1},
        {LIST, 3, 1, 0, 0, 0}, {LIST, 3, 9, 6, 6, 9}, {GRID, 3, 2, 0, 0, 0},       {GRID, 3, 14, 5, 5, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << " from " << c.scroll << ", " << c.select << " to " << c.dy);
        form->values = {{SCROLL, c.scroll}, {SELECT, c.select}};
        if (c.kind == LIST) {
            ShowList(LIST, GameView::ID_VSCROLLBAR, 1, 10, 4);
        } else {
            ShowList(GRID, GameView::ID_VSCROLLBAR_4LINE, 4, 10, 2);
        }
        TouchEvent drag;
        drag.type = TouchEvent::TYPE_CELL_DRAG;
        drag.dy = c.dy;
        drag.component = View().GetComponent(
            c.kind == LIST ? GameView::ID_VSCROLLBAR : GameView::ID_VSCROLLBAR_4LINE, SCROLL);
        ASSERT_TRUE(drag.component);
        View().OnTouchEvent(drag);
        EXPECT_EQ(form->values[SCROLL], c.scrolled);
        EXPECT_EQ(form->values[SELECT], c.selected);
    }
}

// A list's auto-scroll area without a cursor to move moves nothing.
TEST_F(Regions, AnAutoScrollAreaWithoutACursorWritesNothing) {
    Show([](Graphics& g) {
        GameView::AddTouch(g, GameView::ID_VSCROLLBTN, 40, 60, 100, 10, SCROLL | 1,
                           TouchOption::Create({10, 4}));
    });
    form->values.clear();
    TouchEvent held;
    held.type = TouchEvent::TYPE_ON;
    held.component = View().GetComponent(GameView::ID_VSCROLLBTN, SCROLL | 1);
    ASSERT_TRUE(held.component);
    View().OnTouchEvent(held);
    Step();
    EXPECT_TRUE(form->values.empty());
}

TEST_F(Regions, AClickOnTheTrackTurnsAPageAndTheCursorWithIt) {
    form->values = {{SCROLL, 3}, {SELECT, 5}};
    // Rows that reach under the bar, as the rows beside a bar with room to their right do.
    Show([this](Graphics& g) {
        for (int i = 0; i < 4; ++i) {
            GameView::AddTouch(g, GameView::ID_SLIST, 40, 60 + i * 20, 180, 20,
                               SELECT | (form->values[SCROLL] + i));
        }
        GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 200, 60, 5, 98, SCROLL,
                           TouchOption::Create({10, 4, SELECT}));
    });
    // The thumb is 40 pixels tall and reaches 20 further up and down; the track runs from y 59 to 159.
    constexpr int BELOW = 155, ABOVE = 62;
    const struct { int y, scroll, select; } clicks[] = {{BELOW, 6, 8}, {ABOVE, 2, 4}, {ABOVE, 2, 4}};
    for (const auto& click : clicks) {
        Tap(202, click.y);
        EXPECT_EQ(form->values[SCROLL], click.scroll) << &click - clicks;
        EXPECT_EQ(form->values[SELECT], click.select) << &click - clicks;
    }
    EXPECT_EQ(form->decides, 0) << "no row under the track is chosen";
}

TEST_F(Regions, TheWheelOverARowTheThumbOrTheTrackScrollsTheListByARowANotch) {
    constexpr int ROW = 50, BAR = 202;
    const struct {
        const char* where;
        int x, y;
    } places[] = {{"a row", ROW, 90}, {"the thumb", BAR, 100}, {"the track", BAR, 150}};
    for (const auto& place : places) {
        form->values = {{SCROLL, 3}, {SELECT, 4}};
        ShowList(GameView::ID_SLIST, GameView::ID_VSCROLLBAR, 1, 10, 4);
        Move(place.x, place.y);
        const struct {
            int notches, scroll, select;
        } turns[] = {{-1, 4, 5}, {2, 2, 3}, {-9, 6, 7}, {9, 0, 1}};
        for (const auto& turn : turns) {
            platform::Input::InjectWheel(turn.notches);
            Step(3);
            EXPECT_EQ(form->values[SCROLL], turn.scroll) << place.where << " " << turn.notches;
            EXPECT_EQ(form->values[SELECT], turn.select) << place.where << " " << turn.notches;
        }
        EXPECT_EQ(form->decides, 0) << place.where;
        EXPECT_FALSE(View().IsTouch()) << place.where;
    }
}

// The wheel over a row turns the bar level with the row, one with no cursor too: not a nearer one beside
// another list above or below, nor a region level with the row that is no bar, whatever it holds.
TEST_F(Regions, TheWheelOverARowTurnsTheBarLevelWithItNotANearerOneOfAnotherList) {
    constexpr int BELOW = GameView::VALUE_VALUE2, ABOVE = GameView::VALUE_VALUE1,
                  BUTTON = GameView::VALUE_VALUE3;
    form->values = {{SCROLL, 3}, {SELECT, 4}, {BELOW, 3}, {ABOVE, 3}, {BUTTON, 3}};
    Show([this](Graphics& g) {
        for (int i = 0; i < 4; ++i) {
            GameView::AddTouch(g, GameView::ID_SLIST, 40, 60 + i * 20, 30, 20,
                               SELECT | (form->values[SCROLL] + i));
        }
        GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 200, 60, 5, 78, SCROLL, TouchOption::Create({10, 4}));
        GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 80, 150, 5, 60, BELOW, TouchOption::Create({10, 4}));
        GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 75, 0, 5, 40, ABOVE, TouchOption::Create({10, 4}));
        GameView::AddTouch(g, GameView::ID_TOUCH_BUTTON_KEY_UP, 100, 60, 20, 20, BUTTON,
                           TouchOption::Create({10, 4, SELECT}));
    });
    Move(50, 70);
    platform::Input::InjectWheel(-1);
    Step(3);
    EXPECT_EQ(form->values,
              (std::map<int, int>{{SCROLL, 4}, {SELECT, 4}, {BELOW, 3}, {ABOVE, 3}, {BUTTON, 3}}));
}

// Over a pair of page arrows the wheel turns the one that points its way, with that arrow's echo.
TEST_F(Regions, TheWheelOverPageArrowsTurnsTheOneThatPointsItsWay) {
    Show([](Graphics& g) {
        GameView::AddTouch(g, GameView::ID_DLGPAGE, 40, 100, 20, 20, 0,
                           TouchOption::Create(TouchOption::FLAG_WHEEL));
        GameView::AddTouch(g, GameView::ID_DLGPAGE, 160, 100, 20, 20, 1,
                           TouchOption::Create(TouchOption::FLAG_WHEEL));
        // Nearer, a page region that points neither way.
        GameView::AddTouch(g, GameView::ID_DLGPAGE, 80, 100, 20, 20, 5,
                           TouchOption::Create(TouchOption::FLAG_WHEEL));
    });
    const auto& effects = TouchEffectManager::GetInstance().effects;
    for (const auto& [notches, speed] : {std::pair{-1, 10.0f}, {1, -10.0f}}) {
        SCOPED_TRACE(notches);
        TouchEffectManager::GetInstance().Clear();
        Move(50, 110);
        platform::Input::InjectWheel(notches);
        Step(3);
        ASSERT_EQ(effects.Size(), 1);
        EXPECT_EQ(effects[0]->vx_, speed);
    }
    // With no arrow the wheel's way, nothing turns.
    Show([](Graphics& g) {
        GameView::AddTouch(g, GameView::ID_DLGPAGE, 40, 100, 20, 20, 0,
                           TouchOption::Create(TouchOption::FLAG_WHEEL));
    });
    TouchEffectManager::GetInstance().Clear();
    Move(50, 110);
    platform::Input::InjectWheel(-1);
    Step(3);
    EXPECT_TRUE(effects.IsEmpty());
}

// The picture's frame tells an arrow button's way, even or odd: the wheel turns the arrow that points its
// way, of those that take the wheel, and never a button whose picture names no frame.
TEST_F(Regions, TheWheelTurnsTheArrowButtonWhosePictureFramePointsItsWay) {
    const auto option = [](int frames, int frame, bool wheel) {
        TouchOption* option = TouchOption::Create(Vector<int>::Filled(frames, 0));
        if (frames > TouchEffect::IMGTOUCHIDX_SEBF) option->args[TouchEffect::IMGTOUCHIDX_SEBF] = frame;
        if (wheel) option->flag |= TouchOption::FLAG_WHEEL;
        return option;
    };
    constexpr int KEY_UP = GameView::ID_TOUCH_BUTTON_KEY_UP;
    Show([&](Graphics& g) {
        GameView::AddTouch(g, KEY_UP, 40, 100, 20, 20, SELECT | 1, option(6, 0, true));
        GameView::AddTouch(g, KEY_UP, 200, 100, 20, 20, SELECT | 2, option(6, 1, true));
        // Nearer, but one takes no wheel and the other's picture names no frame.
        GameView::AddTouch(g, KEY_UP, 80, 100, 20, 20, SELECT | 4, option(6, 1, false));
        GameView::AddTouch(g, KEY_UP, 120, 100, 20, 20, SELECT | 3, option(5, 0, true));
    });
    for (const auto& [notches, turned] : {std::pair{-1, 2}, {1, 1}}) {
        SCOPED_TRACE(notches);
        form->values.clear();
        Move(50, 110);
        platform::Input::InjectWheel(notches);
        Step(3);
        EXPECT_EQ(form->values, (std::map<int, int>{{SELECT, turned}}));
    }
}

// Over a window, the wheel does what a drag of its list does, or a click on its arrow that points the wheel's
// way, wherever on the window it turns: from the list's rows, from a window-wide region over rows that are no
// regions, and from beside the arrows, the pair nearest it turning.
TEST_F(Regions, TheWheelOverAWindowScrollsItsListOrTurnsItsNearestArrows) {
    constexpr int PAGE = GameView::VALUE_PAGE;
    using Draw = std::function<void(Graphics&, ValueForm&)>;
    const auto list = [](int rowKind, int barKind, int cells, int lines, int visible) -> Draw {
        return [=](Graphics& g, ValueForm& window) {
            for (int i = 0; i < visible * cells; ++i) {
                GameView::AddTouch(g, rowKind, 40 + i % cells * 30, 60 + i / cells * 20, 30, 20,
                                   SELECT | (window.values[SCROLL] * cells + i));
            }
            GameView::AddTouch(g, barKind, 200, 60, 5, 98, SCROLL,
                               TouchOption::Create({lines, visible, SELECT}));
        };
    };
    const Draw rowsUnderADecideRegion = [](Graphics& g, ValueForm&) {
        GameView::AddTouch(g, GameView::ID_DLGCMD, 0, 0, 240, 240, SELECT | 99);
        GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 200, 60, 5, 98, SCROLL,
                           TouchOption::Create({10, 4, SELECT}));
    };
    const Draw pagedWindow = [](Graphics& g, ValueForm&) {
        GameView::AddTouch(g, GameView::ID_DLGCMD, 0, 0, 240, 240, SELECT | 99);
        SubForm::Draw_titleBarArrow(g, 200, 160, 1, 3, 0);
    };
    // A card whose panel, from y 130 to 190, turns by the bar beside it, and whose title bar turns its pages.
    const Draw pagedPanel = [](Graphics& g, ValueForm&) {
        SubForm::Draw_titleBarArrow(g, 200, 160, 1, 3, 0);
        GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 200, 130, 5, 60, SCROLL,
                           TouchOption::Create({10, 4, SELECT}));
    };
    const Draw twoPairs = [](Graphics& g, ValueForm&) {
        for (const int row : {1, 2}) {
            const int y = 50 + 30 * row;
            SubForm::Draw_arrowButton(g, 40, y, row * 100, true, row, 30, 10, 10, 10, false);
            SubForm::Draw_arrowButton(g, 160, y, row * 100 + 1, false, row, 10, 30, 10, 10, false);
        }
    };
    const struct {
        const char* name;
        Draw draw;
        Point at;
        int notches;
        std::map<int, int> after;
    } cases[] = {
        {"a row scrolls its list",
         list(GameView::ID_SLIST, GameView::ID_VSCROLLBAR, 1, 10, 4),
         {50, 90},
         -1,
         {{SCROLL, 4}, {SELECT, 5}}},
        {"a cell scrolls its grid by a line",
         list(GameView::ID_SLIST_4LINE_REPEAT, GameView::ID_VSCROLLBAR_4LINE, 4, 9, 2),
         {130, 70},
         -1,
         {{SCROLL, 4}, {SELECT, 8}}},
        {"rows under a window-wide region scroll with their bar",
         rowsUnderADecideRegion,
         {100, 100},
         2,
         {{SCROLL, 1}, {SELECT, 2}}},
        {"a paged window turns on from its middle", pagedWindow, {120, 150}, -1, {{PAGE, 2}}},
        {"and back", pagedWindow, {120, 150}, 1, {{PAGE, 0}}},
        {"a panel nearer the page arrows than its bar scrolls by the bar",
         pagedPanel,
         {40, 160},
         -1,
         {{SCROLL, 4}, {PAGE, 1}}},
        {"above the panel the page arrows turn", pagedPanel, {40, 124}, -1, {{SCROLL, 3}, {PAGE, 2}}},
        {"the pair of arrows level with the wheel turns on",
         twoPairs,
         {100, 117},
         -1,
         {{PAGE, 201}, {SELECT, 2}}},
        {"the other pair turns back", twoPairs, {100, 83}, 1, {{PAGE, 100}, {SELECT, 1}}},
    };
    for (const auto& c : cases) {
        const auto window = std::make_shared<ValueForm>();
        window->values = {{SCROLL, 3}, {SELECT, 4}, {PAGE, 1}};
        window->onDraw = [&c, &window = *window](Graphics& g) { c.draw(g, window); };
        FormManager::GetInstance().Push(window);
        Move(c.at.x, c.at.y);
        Step(10);
        platform::Input::InjectWheel(c.notches);
        Step(3);
        for (const auto& [type, value] : c.after) EXPECT_EQ(window->values[type], value) << c.name;
        EXPECT_EQ(window->decides, 0) << c.name;
        EXPECT_FALSE(View().IsTouch()) << c.name;
        FormManager::GetInstance().Pop(window);
        Step(3);
    }
}

// Two sliders of five positions, one above the other as the settings window has them: the knob moves 14
// pixels a position along a bar from x 100 to 158, and is touched 15 pixels to its left to 17 to its right.
TEST_F(Regions, TheWheelOverASliderBarMovesItsKnobAPositionANotch) {
    static constexpr int UPPER = SCROLL, LOWER = GameView::VALUE_PAGE;
    const struct {
        const char* name;
        Point at;
        int notches;
        int upper, lower;
    } cases[] = {
        {"away from the player, over the knob, moves it up", {105, 72}, 1, 1, 4},
        {"over the bar far from the knob, nearer the other slider's knob", {150, 72}, 2, 2, 4},
        {"towards the player moves it down", {150, 96}, -3, 0, 1},
        {"and stops at the top of the bar", {130, 96}, 2, 0, 4},
        {"and at the bottom", {110, 72}, -3, 0, 4},
    };
    for (const auto& c : cases) {
        const auto window = std::make_shared<ValueForm>();
        window->values = {{UPPER, 0}, {LOWER, 4}};
        window->onDraw = [](Graphics& g) {
            for (const auto& [type, y] : {std::pair{UPPER, 60}, std::pair{LOWER, 84}}) {
                GameView::AddTouch(g, GameView::ID_TRACKBAR, 100, y, 58, 24, type,
                                   TouchOption::Drag(100, y, 58, 24, 5, 1, TouchOption::FLAG_MAX_PRIORITY));
            }
        };
        FormManager::GetInstance().Push(window);
        Move(c.at.x, c.at.y);
        Step(10);
        platform::Input::InjectWheel(c.notches);
        Step(3);
        EXPECT_EQ(window->values[UPPER], c.upper) << c.name;
        EXPECT_EQ(window->values[LOWER], c.lower) << c.name;
        FormManager::GetInstance().Pop(window);
        Step(3);
    }
}

// A list without a bar scrolls by its auto-scroll areas: a notch of the wheel over one moves the cursor a
// line, the page following it, as far as the list goes.
TEST_F(Regions, TheWheelOverAListsScrollAreaStepsItsCursorALineANotch) {
    const struct {
        int kind, notches;  ///< towards the player, as the framework delivers them
        int scroll, select;
    } cases[] = {
        {GameView::ID_VSCROLLBTN, 3, 4, 7},        {GameView::ID_VSCROLLBTN, -2, 2, 2},
        {GameView::ID_VSCROLLBTN, 9, 6, 9},        {GameView::ID_VSCROLLBTN_3LINE, 5, 3, 19},
        {GameView::ID_VSCROLLBTN_4LINE, -1, 0, 0}, {GameView::ID_VSCROLLBTN_4LINE, 1, 2, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " notches " << c.notches);
        form->values = {{SCROLL, 3}, {SELECT, 4}};
        Show([&c](Graphics& g) {
            GameView::AddTouch(g, c.kind, 40, 60, 150, 20, SCROLL | SCROLL_DOWN,
                               TouchOption::Create({10, 4, SELECT}));
        });
        TouchEvent wheel;
        wheel.type = TouchEvent::TYPE_WHEEL;
        wheel.dy = c.notches;
        wheel.component = View().GetComponent(c.kind, SCROLL | SCROLL_DOWN);
        ASSERT_TRUE(wheel.component);
        View().OnTouchEvent(wheel);
        EXPECT_EQ(form->values[SCROLL], c.scroll);
        EXPECT_EQ(form->values[SELECT], c.select);
    }
}

// The title is the only form, and its rows of saves are plain buttons: the wheel over them turns its pages as
// over a window, where over the map at the bottom it would zoom.
TEST_F(Regions, TheWheelOverTheRowsOfAScreenWithNothingToZoomTurnsItsPages) {
    constexpr int PAGE = GameView::VALUE_PAGE;
    form->values = {{PAGE, 1}};
    Show([this](Graphics& g) {
        for (const int row : {0, 1}) {
            GameView::AddTouch(g, GameView::ID_DLGSEL, 0, 79 + 55 * row, 240, 51,
                               GameView::VALUE_SELECT | row);
        }
        SubForm::Draw_titleBarArrow(g, 200, 160, form->values[GameView::VALUE_PAGE], 3, 0);
    });
    Move(120, 100);
    Step(10);
    const struct {
        bool zooms;
        int notches, page;
    } cases[] = {{false, -1, 2}, {false, 1, 1}, {false, 1, 0}, {true, -1, 0}};
    for (const auto& c : cases) {
        form->zooms = c.zooms;
        platform::Input::InjectWheel(c.notches);
        Step(3);
        EXPECT_EQ(form->values[PAGE], c.page) << c.zooms << " " << c.notches;
        EXPECT_EQ(form->decides, 0);
    }
    EXPECT_FALSE(TitleForm().ZoomsByWheel());
}

TEST_F(Regions, AButtonUnderTheBarTakesItsClickFromTheThumb) {
    form->values = {{SCROLL, 6}};
    Show([](Graphics& g) {
        GameView::AddTouch(g, GameView::ID_TOUCH_BUTTON2, 180, 165, 40, 18, SELECT | 99);
        GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 200, 60, 5, 98, SCROLL,
                           TouchOption::Create({10, 4, SELECT}));
    });
    // The thumb ends at the track's foot, 159, and would reach on to 179.
    EXPECT_EQ(BoxOf(GameView::ID_VSCROLLBAR, SCROLL), (Box{180, 119 - 20, 60, 40 + 20 + 6}));
    Tap(202, 170);
    EXPECT_EQ(form->values[SELECT], 99);
    EXPECT_EQ(form->decides, 1);
}

TEST_F(Regions, ABarForMoreEntriesThanPixelsKeepsToItsBox) {
    constexpr int TRACK_ABOVE = SCROLL | 1, TRACK_BELOW = SCROLL | 2;
    form->values = {{SCROLL, 296}};
    Show([](Graphics& g) { AppData::GetInstance().DrawVerticalScroll2(g, 200, 60, 5, 98, 0, 299, 4); });
    // Of 300 entries over a track from y 59 to 158, the last four start 296 * 100 / 300 pixels down.
    EXPECT_EQ(BoxOf(GameView::ID_VSCROLLBAR, TRACK_ABOVE), (Box{200, 59, 6, 98}));
    EXPECT_EQ(BoxOf(GameView::ID_VSCROLLBAR, TRACK_BELOW), (Box{200, 158, 6, 1}));
}

TEST_F(Regions, AListThatFitsTakesRoomFromItsBar) {
    ShowList(GameView::ID_SLIST, GameView::ID_VSCROLLBAR, 1, 1, 4);
    EXPECT_EQ(BoxOf(GameView::ID_SLIST, SELECT), (Box{40, 60 - 13, 30 - 10 + 20, 20 + 26}));
    EXPECT_TRUE(View().GetComponent(GameView::ID_VSCROLLBAR, SCROLL)->Check(TouchOption::FLAG_MIN_PRIORITY));
}

TEST_F(Regions, TheKnobFollowsTheFingerAnywhere) {
    Show([](Graphics& g) {
        GameView::AddTouch(g, GameView::ID_TRACKBAR, 60, 100, 120, 20, SELECT,
                           TouchOption::Drag(60, 100, 120, 20, 6, 0));
    });
    Down(62, 110);
    Move(150, 200);
    EXPECT_EQ(form->values[SELECT], 4);
}

TEST_F(Regions, AnArrowHoldsItsKeyAndEchoesFor400Milliseconds) {
    Show([](Graphics& g) { GameView::AddTouch(g, GameView::ID_ARROWPRESS_L, 100, 100, 20, 20, SELECT | 3); });
    Down(110, 110);
    Step(3);
    EXPECT_TRUE(Canvas::GetInstance().CheckKeyState(Canvas::KEY_LEFT));
    EXPECT_EQ(form->values[SELECT], 3);
    Up();
    EXPECT_FALSE(Canvas::GetInstance().CheckKeyState(Canvas::KEY_LEFT));

    const auto& effects = TouchEffectManager::GetInstance().effects;
    ASSERT_EQ(effects.Size(), 1);
    const TouchEffect& echo = *effects[0];
    EXPECT_LT(echo.x_, 100 - 6.75f);
    EXPECT_TRUE(std::get<TouchEffect::ButtonImage>(echo.arg_).image);
    Step(8);
    EXPECT_TRUE(effects.IsEmpty());
}

TEST_F(Regions, ADelayedRegionKeepsItsOptionAcrossTheDrawPass) {
    Seb& sprite = Require(AppData::GetInstance().resRodovovi_->GetSeb(RESRODOVOVI_SEB_SUBWINDOW_ARROW));
    Show([&](Graphics& g) {
        const OriginScope origin(g, 30, 30);
        GameView::AddTouchDelay(g, GameView::ID_ARROW, 10, 10, sprite, 4, 20,
                                TouchOption::Create()->Margin(5, 5, 5, 5));
    });
    Show([](Graphics& g) {
        TouchOption::Create()->Margin(9, 9, 9, 9);
        GameView::AddDelayTouches(g);
    });
    EXPECT_EQ(BoxOf(GameView::ID_ARROW, 20), (Box{35, 35, 25, 25}));
}

TEST_F(Regions, AHoldToDecideStopsPressingOnceItsWindowCloses) {
    constexpr int KEY = GameView::VALUE_KEY;
    const auto holdToDecide = [](Graphics& g) {
        GameView::AddTouch(g, GameView::ID_KEYPRESS, 0, 0, 480, 480, KEY | GameView::KEYID_SELECT,
                           TouchOption::Create(TouchOption::FLAG_TOP_PRIORITY));
    };
    // With nothing left under the finger, or with the screen below's region there.
    for (const bool beneath : {false, true}) {
        SCOPED_TRACE(beneath);
        Show(holdToDecide);
        Down(100, 100);
        EXPECT_EQ(form->values[KEY], GameView::KEYID_SELECT);
        Show([=](Graphics& g) {
            if (beneath) GameView::AddTouch(g, GameView::ID_DLGCMD, 50, 50, 100, 100, SELECT | 0);
        });
        form->values.erase(KEY);
        Step(3);
        Up();
        EXPECT_FALSE(form->values.contains(KEY));
    }
}

TEST_F(Regions, AnArrowThatGoesUnderTheFingerLetsGoOfItsKey) {
    const auto through = TouchOption::FLAG_THROUGH;
    Show([](Graphics& g) {
        GameView::AddTouch(g, GameView::ID_OVER, 0, 0, 480, 480, SELECT | 1, TouchOption::Create(through));
        GameView::AddTouch(g, GameView::ID_ARROWPRESS_L, 100, 100, 20, 20, SELECT | 3,
                           TouchOption::Create(through));
    });
    Down(110, 110);
    ASSERT_TRUE(Canvas::GetInstance().CheckKeyState(Canvas::KEY_LEFT));
    // The arrow's window closes; the region under it stays.
    Show([](Graphics& g) {
        GameView::AddTouch(g, GameView::ID_OVER, 0, 0, 480, 480, SELECT | 1, TouchOption::Create(through));
    });
    Move(112, 110);
    EXPECT_FALSE(Canvas::GetInstance().CheckKeyState(Canvas::KEY_LEFT));
    Up();
}

// Each kind of region against each event type that a touch delivers: what the form is given, and which key
// is clicked for a step or held after it. A kind whose row is lost does nothing, or another kind's thing.
TEST_F(Regions, EachKindAnswersOnlyItsOwnEventTypes) {
    using E = TouchEvent;
    using G = GameView;
    // A value's low five bits name its key.
    constexpr int PAGE_KEY = 1 << 6, KEY5 = 1 << 5, SELMENU = G::VALUE_SELMENU;
    constexpr int DECIDE = Canvas::KEY_SELECT, LEFT = Canvas::KEY_LEFT, RIGHT = Canvas::KEY_RIGHT;
    constexpr int KEYS = DECIDE | LEFT | RIGHT | KEY5 | PAGE_KEY;
    constexpr int DOWN = E::TYPE_DOWN, UP = E::TYPE_UP, ENTER = E::TYPE_ENTER, CLICK = E::TYPE_CLICK;
    constexpr int ON = E::TYPE_ON;
    struct W {
        int type, value;
    };
    constexpr std::nullopt_t NONE = std::nullopt;
    const struct {
        int kind, value;
        std::vector<int> silent;  ///< event types that do nothing
        int event;
        std::optional<W> written;
        int clicked, held;
    } cases[] = {
        {G::ID_TITLEMENU, 3, {DOWN, CLICK}, ENTER, W{SELMENU, 3}, 0, 0},
        {G::ID_TITLEMENU, 3, {}, UP, NONE, DECIDE, 0},
        {G::ID_MAINMENU, SELECT | 2, {DOWN, CLICK}, ENTER, W{SELECT, 2}, 0, 0},
        {G::ID_MAINMENU, SELECT | 2, {}, UP, W{SELECT, 2}, DECIDE, 0},
        {G::ID_DLGCMD, SELECT | 2, {DOWN, CLICK, ON}, ENTER, W{SELECT, 2}, 0, 0},
        {G::ID_DLGCMD, SELECT | 2, {}, UP, W{SELECT, 2}, DECIDE, 0},
        {G::ID_SUBMENU, SELECT | 2, {DOWN, CLICK}, UP, W{SELECT, 2}, DECIDE, 0},
        {G::ID_RECT, SELECT | 2, {DOWN, CLICK}, UP, W{SELECT, 2}, DECIDE, 0},
        {G::ID_TOUCH_BUTTON, SELECT | 2, {DOWN}, UP, W{SELECT, 2}, DECIDE, 0},
        {G::ID_TOUCH_BUTTON2, SELECT | 2, {DOWN}, UP, W{SELECT, 2}, DECIDE, 0},
        {G::ID_RECT_NOTSELECT, SELECT | 2, {DOWN, CLICK}, UP, W{SELECT, 2}, 0, 0},
        {G::ID_TOUCH_BUTTON_NOTSELECT, SELECT | 2, {DOWN}, UP, W{SELECT, 2}, 0, 0},
        {G::ID_TOUCH_BUTTON2_NOTSELECT, SELECT | 2, {DOWN}, ENTER, W{SELECT, 2}, 0, 0},
        {G::ID_TOUCH_BUTTON2_NOTSELECT, SELECT | 2, {}, UP, W{SELECT, 2}, 0, 0},
        {G::ID_KEYCLICK, SELECT | 2, {DOWN, UP}, CLICK, W{SELECT, 2}, 0, 0},
        {G::ID_KEYCLICK, 5, {}, CLICK, NONE, KEY5, 0},
        {G::ID_KEYCLICK, 0, {}, CLICK, NONE, DECIDE, 0},
        {G::ID_PLUS, SELECT | 2, {UP}, CLICK, W{SELECT, 2}, 0, 0},
        {G::ID_MINUS, 5, {UP}, CLICK, NONE, KEY5, 0},
        {G::ID_KEYDOWN, SELECT | 2, {UP, CLICK, ON}, DOWN, W{SELECT, 2}, 0, 0},
        {G::ID_KEYDOWN, 5, {}, DOWN, NONE, KEY5, KEY5},
        {G::ID_KEYUP, SELECT | 2, {DOWN, CLICK, ON}, UP, W{SELECT, 2}, 0, 0},
        {G::ID_KEYUP, 5, {}, UP, NONE, KEY5, KEY5},
        {G::ID_TOUCH_BUTTON_KEY_UP, SELECT | 2, {DOWN, CLICK}, UP, W{SELECT, 2}, 0, 0},
        {G::ID_TOUCH_BUTTON_KEY_UP, 5, {}, UP, NONE, KEY5, 0},
        {G::ID_TOUCH_BUTTON_KEY_ON, SELECT | 2, {DOWN, UP}, ON, W{SELECT, 2}, 0, 0},
        {G::ID_TOUCH_BUTTON_KEY_ON, 5, {}, ON, NONE, KEY5, 0},
        {G::ID_OVER, SELECT | 2, {DOWN, UP, CLICK}, ON, W{SELECT, 2}, 0, 0},
        {G::ID_DLGPAGE, SELECT | 6, {DOWN, UP, ON}, CLICK, W{SELECT, 6}, PAGE_KEY, 0},
        {G::ID_ARROW, SELECT | 6, {UP, ON}, CLICK, W{SELECT, 6}, PAGE_KEY, 0},
        {G::ID_ARROW_UD, SELECT | 6, {UP}, CLICK, W{SELECT, 6}, PAGE_KEY, 0},
        {G::ID_BUILD_SELECTMARK, SELECT | 6, {UP, ON}, CLICK, W{SELECT, 6}, PAGE_KEY, 0},
        {G::ID_ARROWPRESS2, SELECT | 6, {DOWN, UP}, CLICK, W{SELECT, 6}, PAGE_KEY, 0},
        {G::ID_ARROWPRESS2, SELECT | 6, {}, ON, W{SELECT, 6}, PAGE_KEY, 0},
        {G::ID_ARROWPRESS, SELECT | 2, {UP, ON}, DOWN, W{SELECT, 2}, 0, 0},
        {G::ID_ARROWPRESS, 5, {UP, ON}, DOWN, NONE, KEY5, KEY5},
        {G::ID_ARROWPRESS_L, SELECT | 2, {UP, ON}, DOWN, W{SELECT, 2}, LEFT, LEFT},
        {G::ID_ARROWPRESS_R, SELECT | 2, {UP, ON}, DOWN, W{SELECT, 2}, RIGHT, RIGHT},
        {G::ID_KEYPRESS, SELECT | 2, {UP, CLICK}, DOWN, W{SELECT, 2}, 0, 0},
        {G::ID_KEYPRESS, SELECT | 2, {}, ON, W{SELECT, 2}, 0, 0},
        {G::ID_KEYPRESS, 5, {UP, CLICK}, DOWN, NONE, KEY5, KEY5},
        {G::ID_TOUCH_TEST, 5, {DOWN, UP}, CLICK, NONE, KEY5, 0},
        // Rows without the mark decide at once; rows that repeat only decide while held on the mark.
        {G::ID_DLGSEL, SELECT | 2, {DOWN, CLICK}, ENTER, W{SELECT, 2}, 0, 0},
        {G::ID_DLGSEL, SELECT | 2, {}, UP, W{SELECT, 2}, DECIDE, 0},
        {G::ID_LIST, SELECT | 2, {DOWN, CLICK}, UP, W{SELECT, 2}, DECIDE, 0},
        {G::ID_SLIST, SELECT | 2, {DOWN, CLICK}, UP, W{SELECT, 2}, DECIDE, 0},
        {G::ID_SLIST2, SELECT | 2, {DOWN, CLICK}, UP, W{SELECT, 2}, DECIDE, 0},
        {G::ID_SLIST_3LINE, SELECT | 2, {DOWN, CLICK}, UP, W{SELECT, 2}, DECIDE, 0},
        {G::ID_SLIST_4LINE, SELECT | 2, {DOWN, CLICK}, ENTER, W{SELECT, 2}, 0, 0},
        {G::ID_SLIST_4LINE, SELECT | 2, {}, UP, W{SELECT, 2}, DECIDE, 0},
        {G::ID_SLIST_3LINE_REPEAT, SELECT | 2, {DOWN, CLICK}, UP, W{SELECT, 2}, 0, 0},
        {G::ID_SLIST_4LINE_REPEAT, SELECT | 2, {DOWN, CLICK}, ON, W{SELECT, 2}, 0, 0},
    };
    Canvas& canvas = Canvas::GetInstance();
    int pressed = 0;
    form->onUpdate = [&] {
        for (int bit = 0; bit < 32; ++bit) pressed |= canvas.CheckKeyState(1 << bit) ? 1 << bit : 0;
    };
    // Dispatches one event straight to the region, as the framework does, and steps once to see the keys.
    const auto send = [&](int kind, int value, int type, bool fresh = true) {
        Show([=](Graphics& g) { GameView::AddTouch(g, kind, 100, 100, 40, 20, value); });
        if (fresh) canvas.ClearKeyBuffer();
        form->values.clear();
        pressed = 0;
        TouchEvent e;
        e.type = type;
        e.x = 110, e.y = 110;
        e.component = View().GetComponent(kind, value);
        if (!e.component) return ADD_FAILURE() << "no region", -1;
        View().OnTouchEvent(e);
        const int held = canvas.GetKeypadState();
        Step();
        return held;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " value " << c.value << " event " << c.event);
        const int held = send(c.kind, c.value, c.event);
        if (c.written) {
            EXPECT_EQ(form->values, (std::map<int, int>{{c.written->type, c.written->value}}));
        } else {
            EXPECT_TRUE(form->values.empty());
        }
        EXPECT_EQ(pressed & KEYS, c.clicked);
        EXPECT_EQ(held & KEYS, c.held);
        for (const int type : c.silent) {
            SCOPED_TRACE(testing::Message() << "silent event " << type);
            EXPECT_EQ(send(c.kind, c.value, type), 0);
            EXPECT_TRUE(form->values.empty());
            EXPECT_EQ(pressed & KEYS, 0);
        }
    }
    // What a press holds, the touch's loss lets go of.
    const struct {
        int kind, value, key;
    } holds[] = {{G::ID_KEYPRESS, 5, KEY5},
                 {G::ID_ARROWPRESS, 5, KEY5},
                 {G::ID_ARROWPRESS_L, SELECT | 2, LEFT},
                 {G::ID_ARROWPRESS_R, SELECT | 2, RIGHT}};
    for (const auto& hold : holds) {
        for (const int loss : {E::TYPE_LOST, E::TYPE_CANCEL}) {
            SCOPED_TRACE(testing::Message() << "kind " << hold.kind << " loss " << loss);
            EXPECT_EQ(send(hold.kind, hold.value, DOWN) & KEYS, hold.key);
            EXPECT_EQ(send(hold.kind, hold.value, loss, false) & KEYS, 0);
        }
    }
}

/// A main menu that keeps the values written to it.
struct MainMenu : SubForm {
    MainMenu() : SubForm(SubForm::TYPE_MAIN_MENU) {}
    bool Init() override { return true; }
    bool Update() override { return true; }
    bool Finish() override { return true; }
    void Draw(Graphics&) override {}
    int GetTouchValue(int type, int) override { return values[type]; }
    void SetTouchValue(int type, int value) override { values[type] = value; }
    std::map<int, int> values;
};

// With a sub-menu open over the main menu, touching another of the menu's icons closes the sub-menu and
// moves the menu to that icon, without deciding; the icon whose sub-menu is open does nothing.
TEST_F(Regions, AMainMenuIconTouchedUnderAnOpenSubMenuClosesItAndMovesTheMenuThere) {
    FormManager& forms = FormManager::GetInstance();
    const auto menu = std::make_shared<MainMenu>();
    const auto subMenu = std::make_shared<ValueForm>();
    subMenu->onDraw = [](Graphics& g) {
        GameView::AddTouch(g, GameView::ID_MAINMENU, 10, 10, 30, 30, SELECT | 2);
        GameView::AddTouch(g, GameView::ID_SUBMENU, 100, 100, 60, 20, SELECT | 0);
    };
    const struct {
        int event, shown;
        bool closes;
    } cases[] = {{TouchEvent::TYPE_ENTER, 1, true},
                 {TouchEvent::TYPE_UP, 1, true},
                 {TouchEvent::TYPE_DOWN, 1, false},
                 {TouchEvent::TYPE_ENTER, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.event << " shown " << c.shown);
        forms.Push(menu);
        forms.Push(subMenu);
        Step(2);
        ASSERT_EQ(forms.GetTopForm(), subMenu);
        menu->values = {{SELECT, c.shown}};
        form->decides = subMenu->decides = 0;
        TouchEvent e;
        e.type = c.event;
        e.component = View().GetComponent(GameView::ID_MAINMENU, SELECT | 2);
        ASSERT_TRUE(e.component);
        View().OnTouchEvent(e);
        Step(2);
        EXPECT_EQ(forms.GetTopForm(), c.closes ? std::shared_ptr<FormBase>(menu) : subMenu);
        EXPECT_EQ(menu->values[SELECT], c.closes ? 2 : c.shown);
        EXPECT_TRUE(subMenu->values.empty());
        EXPECT_EQ(subMenu->decides, 0);
        while (forms.GetTopForm() != form) {
            forms.Pop();
            Step(2);
        }
    }
}

/// Counts the support screens that a hold asks for.
struct CountingLayer : OnlineLayer {
    void PushSaveTransferForm() override { ++(*pushes); }
    std::shared_ptr<int> pushes = std::make_shared<int>(0);
};

// The site button held over the title for more than five seconds asks for the support screen, once.
TEST_F(Regions, TheSiteButtonHeldOverTheTitleForMoreThanFiveSecondsOpensTheSupportScreen) {
    auto layer = std::make_unique<CountingLayer>();
    const std::shared_ptr<int> pushes = layer->pushes;
    OnlineLayer::PlugIn(std::move(layer));
    const ScopeExit unplug([] { OnlineLayer::PlugIn(nullptr); });
    const auto title = std::make_shared<TestForm>(AppData::FORMID_TITLE);
    title->onDraw = [](Graphics& g) { GameView::AddTouch(g, GameView::ID_TOUCH_TEST, 100, 100, 40, 20, 5); };
    // Long enough to be seen: a window that comes up on its own takes no press before.
    FormManager::GetInstance().Push(title);
    Step(10);
    Down(110, 110);
    Step(10);
    EXPECT_EQ(*pushes, 0);
    platform::Clock::Advance(5001);
    Step(3);
    EXPECT_EQ(*pushes, 1);
    Up();
    FormManager::GetInstance().Pop(title.get());
    Step(3);
}

// A click on a page arrow, or on a held arrow, sends its echo the way that it points; other values send none.
// The echo is the large arrow's picture (u 31 or 52, v 57, 20 x 26 design pixels, drawn at 0.75) from where
// the region paints, moved by the picture's offset (-9 or -6, -12); a held arrow's picture is the left one
// for the paint frames 0 and 3, whichever way it moves.
TEST_F(Regions, AClickedArrowEchoesTheWayItPoints) {
    constexpr int PAGE = GameView::VALUE_PAGE, LEFT = GameView::KEYID_LEFT, RIGHT = GameView::KEYID_RIGHT;
    constexpr int PAINT_X = 130, PAINT_Y = 90;
    enum Picture { LEFT_ARROW, RIGHT_ARROW };
    const struct {
        int kind, value;
        int arg;  ///< the option's first argument, 0 for no option
        int frame;
        std::optional<float> speed;
        Picture picture;
    } cases[] = {
        {GameView::ID_DLGPAGE, 0, 0, 0, -10, LEFT_ARROW},
        {GameView::ID_DLGPAGE, 1, 0, 0, 10, RIGHT_ARROW},
        {GameView::ID_ARROW, LEFT, 0, 0, -10, LEFT_ARROW},
        {GameView::ID_ARROW_UD, RIGHT, 0, 0, 10, RIGHT_ARROW},
        {GameView::ID_BUILD_SELECTMARK, 20, 0, 0, std::nullopt, LEFT_ARROW},
        {GameView::ID_ARROWPRESS2, PAGE | 3, RIGHT, 0, 10, RIGHT_ARROW},
        {GameView::ID_DLGPAGE, PAGE | 3, LEFT, 0, -10, LEFT_ARROW},
        {GameView::ID_DLGPAGE, PAGE | 3, 0, 0, std::nullopt, LEFT_ARROW},
        {GameView::ID_DLGPAGE, SELECT | 3, RIGHT, 0, std::nullopt, LEFT_ARROW},
        {GameView::ID_ARROWPRESS_L, SELECT | 3, 0, 0, -10, LEFT_ARROW},
        {GameView::ID_ARROWPRESS_R, SELECT | 3, 0, 0, 10, LEFT_ARROW},
        {GameView::ID_ARROWPRESS_R, SELECT | 3, 0, 1, 10, RIGHT_ARROW},
        {GameView::ID_ARROWPRESS_L, SELECT | 3, 0, 2, -10, RIGHT_ARROW},
        {GameView::ID_ARROWPRESS_R, SELECT | 3, 0, 3, 10, LEFT_ARROW},
        {GameView::ID_ARROWPRESS, LEFT, 0, 1, -10, RIGHT_ARROW},
        {GameView::ID_ARROWPRESS, RIGHT, 0, 1, 10, RIGHT_ARROW},
    };
    const auto& effects = TouchEffectManager::GetInstance().effects;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " value " << c.value << " frame " << c.frame);
        TouchEffectManager::GetInstance().Clear();
        Show([&c](Graphics& g) {
            GameView::AddTouch(g, c.kind, 100, 100, 20, 20, c.value,
                               c.arg ? TouchOption::Create({c.arg}) : nullptr)
                ->SetPaint(PAINT_X, PAINT_Y, c.frame);
        });
        TouchEvent click;
        click.type = TouchEvent::TYPE_CLICK;
        click.component = View().GetComponent(c.kind, c.value);
        ASSERT_TRUE(click.component);
        View().OnTouchEvent(click);
        ASSERT_EQ(effects.Size(), c.speed ? 1 : 0);
        if (!c.speed) continue;
        const TouchEffect& echo = *effects[0];
        EXPECT_EQ(echo.id_, TouchEffect::ID_BUTTON);
        EXPECT_EQ(echo.vx_, *c.speed);
        EXPECT_FLOAT_EQ(echo.x_, PAINT_X + (c.picture == LEFT_ARROW ? -9 : -6) * 0.75f);
        EXPECT_FLOAT_EQ(echo.y_, PAINT_Y - 12 * 0.75f);
        const auto* picture = std::get_if<TouchEffect::ButtonImage>(&echo.arg_);
        ASSERT_TRUE(picture);
        EXPECT_FLOAT_EQ(picture->w, 20 * 0.75f);
        EXPECT_FLOAT_EQ(picture->h, 26 * 0.75f);
        // The sheet may be stored at another scale than its design, which moves every source alike.
        EXPECT_FLOAT_EQ(picture->sx / picture->sw, (c.picture == LEFT_ARROW ? 31 : 52) / 20.0f);
        EXPECT_FLOAT_EQ(picture->sy / picture->sh, 57 / 26.0f);
    }
}

}  // namespace
}  // namespace game
