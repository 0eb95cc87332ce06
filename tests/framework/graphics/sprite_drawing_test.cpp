// Animations, laid-out texts and balloons, checked on the pixels that they leave.
#include <limits>
#include <optional>

#include "framework/graphics/balloon.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "framework/graphics/text_layout.h"
#include "framework/io/config.h"
#include "framework/io/resource_manager.h"
#include "framework/text/language.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/framework/resource_files.h"

namespace framework {
namespace {

using test::SebFile;

class SpriteDrawing : public GlScreenTest {
protected:
    /// A pack with a balloon of white 8 x 8 tiles and a red tail of 10 x 6.
    SpriteDrawing() {
        Language::language_ = Language::ENGLISH;
        std::vector<test::SebKey> parts;
        for (int part = 0; part < 9; ++part) parts.push_back({.frame = part, .w = 8, .h = 8});
        parts.push_back({.frame = 9, .tex = 1, .w = 10, .h = 6});
        pack.Load(test::PackFile({{"img.inf", Ascii("tile.png\ntail.png")},
                                  {"seb.inf", Ascii("balloon.seb")},
                                  {"tile.png", test::PngFile(8, 8)},
                                  {"tail.png", test::PngFile(10, 6, {0xFFFF0000})},
                                  {"balloon.seb", SebFile(10, {parts})}}));
    }

    Balloon MakeBalloon(const std::string& text = "") {
        Balloon balloon(text, Graphics::BLUE);
        balloon.Seb = pack.seb[0];
        return balloon;
    }

    Rectangle InkOf(Balloon& balloon) {
        Paint([&](Graphics& g) { balloon.Draw(g, 100, 100); });
        return Ink();
    }

    /// The frame that the balloon reports, which its ink fills but for the tail below it.
    testing::AssertionResult FrameFitsInk(Balloon& balloon) {
        RectangleF frame;
        Paint([&](Graphics& g) {
            frame = balloon.FrameAt(g, 100, 100);
            balloon.Draw(g, 100, 100);
        });
        const Rectangle ink = Ink();
        if (frame.left == ink.left && frame.top == ink.top && frame.right == ink.right &&
            frame.bottom < ink.bottom)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "frame " << frame.left << "," << frame.top << "," << frame.right << "," << frame.bottom;
    }

    Rectangle InkOf(TextLayout& layout) {
        Paint([&](Graphics& g) { layout.Draw(g, 10, 10); });
        return Ink();
    }

    static bool IsRed(int rgb) { return (rgb & 0xFF0000) != 0 && (rgb & 0xFFFF) == 0; }
    static bool IsGrey(int rgb) {
        return rgb != 0 && (rgb >> 16 & 0xFF) == (rgb >> 8 & 0xFF) && (rgb >> 8 & 0xFF) == (rgb & 0xFF);
    }

    ResourceManager pack;
};

TEST_F(SpriteDrawing, LayersStackMirrorAndFollowALocalMatrix) {
    const ImageArray images = {Picture({"RG"})};
    Seb seb(SebFile(
        1, {{{.tex = Seb::TEXID_FRECT, .x = -2, .w = 4, .h = 1, .color = 0xFF0000FF}}, {{.w = 2, .h = 1}}}));
    const auto row = [&](const Matrix* local) {
        Paint([&](Graphics& g) {
            if (local) g.PushMatrix(local);
            seb.Draw(g, 4, 0, images);
        });
        return Letters(8, 1)[0];
    };
    const Matrix doubled = Matrix::ScaleTemporary(2, 1);
    EXPECT_EQ(row(nullptr), "..BBRG..");
    EXPECT_EQ(row(&doubled), "BBBBRRGG");
    seb.Reverse(true, false);
    EXPECT_EQ(row(nullptr), "..GRBB..");
}

TEST_F(SpriteDrawing, BlendsMixWithTheBackground) {
    const struct {
        int blend, fade, shown;
    } cases[] = {{Seb::BLEND_TRANSLUCENT, 255, 0x808080},
                 {Seb::BLEND_ADD, 255, 0xC0C0C0},
                 {Seb::BLEND_ADD, 128, 0xA0A0A0},
                 {Seb::BLEND_SUBTRACT, 255, 0x404040}};
    for (const auto& c : cases) {
        const Seb seb(
            SebFile(1, {{{.tex = Seb::TEXID_FRECT, .w = 1, .h = 1, .blend = c.blend, .color = 0x80808080}}}));
        Paint([&](Graphics& g) {
            g.SetColor(Graphics::GRAY);
            g.FillRect(0, 0, 1, 1);
            g.SetRenderMode(Graphics::OP_REPL, c.fade, 0);
            seb.Draw(g, 0, 0, {});
            EXPECT_EQ(g.GetRenderModeOperator(), Graphics::OP_REPL);
        });
        EXPECT_TRUE(Shows(0, 0, c.shown)) << c.blend << " " << c.fade;
    }
}

TEST_F(SpriteDrawing, AMissingPictureOrAnimationIsAFault) {
    platform::ClearFaults();
    Paint([&](Graphics& g) {
        pack.seb[0]->DrawFrame(g, 0, 0, {pack.img[0]}, 9);
        pack.DrawSeb(g, 0, 0, 7);
    });
    EXPECT_EQ(platform::ReportedFaults().size(), 2u);
}

TEST_F(SpriteDrawing, ATextAppearsAsItIsTypedAndBlinks) {
    TextLayout::AddPictograph("tail", pack.seb[0], 9, 1, 0, 0, 0);
    TextLayout layout;
    layout.SetColor(Graphics::WHITE);
    layout.SetText("<pic=tail><br><bl=1>H");
    const Rectangle pictograph(10, 10, 20, 16);
    EXPECT_EQ(InkOf(layout), Rectangle());
    layout.pos_ = 1000;
    EXPECT_EQ(InkOf(layout), pictograph);
    layout.Flush();
    EXPECT_NEAR(InkOf(layout).bottom, 33, 2);
    layout.Frame();
    EXPECT_EQ(InkOf(layout), pictograph);
}

TEST_F(SpriteDrawing, AMarkedUpTextTypesItsRedLineAndThenTheOneBelow) {
    platform::Clock::UseVirtual(1);
    TextLayout layout(false, true);
    layout.SetColor(Graphics::WHITE);
    layout.SetText("<co=FF0000>A</co><br>B");
    const auto typedAfter = [&](int millis) {
        platform::Clock::Advance(millis);
        layout.Frame();
        InkOf(layout);
        return std::pair(InkWhere(IsRed), InkWhere(IsGrey));
    };

    const auto [redA, none] = typedAfter(0);
    EXPECT_EQ(none, Rectangle());
    EXPECT_GT(redA.Width(), 0);
    EXPECT_EQ(InkWhere([](int rgb) { return rgb != 0 && !IsRed(rgb); }), Rectangle()) << "A is all red";
    EXPECT_EQ(typedAfter(49).second, Rectangle()) << "B waits for the next 50 ms";

    const auto [stillA, whiteB] = typedAfter(1);
    EXPECT_EQ(stillA, redA);
    EXPECT_GE(whiteB.top, redA.bottom);
    EXPECT_NEAR(whiteB.left, redA.left, 2) << "B starts a line of its own";
    EXPECT_TRUE(layout.IsEnd());
}

TEST_F(SpriteDrawing, ATextStaysInsideItsBox) {
    Paint([](Graphics& g) {
        g.SetColor(Graphics::WHITE);
        g.DrawText("A rather long line of text", 10, 10, 80, Graphics::ANCHOR_LEFT);
    });
    EXPECT_NEAR(Ink().right, 80, 10) << "shrunk, not clipped";

    TextLayout clipped(false, true);
    clipped.SetColor(Graphics::WHITE);
    clipped.SetSize(50, 14);
    clipped.SetText("H<br>H");
    clipped.Flush();
    EXPECT_EQ(InkOf(clipped).bottom, 10 + 14 + 2);

    TextLayout shrunk;
    shrunk.SetSize(50, 16);
    shrunk.SetGraphicsScale(300);
    shrunk.SetText("H<br>H");
    InkOf(shrunk);
    EXPECT_EQ(shrunk.GetRenderingFontSize(), 8) << "also after a change of scale";
}

TEST_F(SpriteDrawing, ABalloonStandsCentredAndWidensWithItsText) {
    Balloon balloon = MakeBalloon();
    EXPECT_EQ(InkOf(balloon), Rectangle(91, 82, 107, 100));
    EXPECT_EQ(At(95, 94), 0xFF0000);
    EXPECT_EQ(At(94, 97), 0xFFFFFF);
    EXPECT_EQ(At(94, 98), 0);

    balloon.SetText("Play ball!");
    Font font;
    font.SetSize(9);
    const int body = (font.StringWidth("Play ball!") - 3) & ~1;
    EXPECT_EQ(InkOf(balloon), Rectangle(91 - body / 2, 82, 107 + body / 2, 100));
    EXPECT_TRUE(FrameFitsInk(balloon));

    balloon.SetText("");
    RectangleF space;
    balloon.SetSpace(10, 0, 3, 0,
                     [&](Graphics&, float, const RectangleF& left, const RectangleF&) { space = left; });
    EXPECT_EQ(InkOf(balloon), Rectangle(86, 79, 112, 100));
    EXPECT_TRUE(FrameFitsInk(balloon)) << "with its spaces";
    EXPECT_EQ(At(96, 88), 0xFFFFFF) << "the centre is filled";
    EXPECT_EQ(space, RectangleF(-6, -17, 4, -5));
}

TEST_F(SpriteDrawing, AMaskCutsOneSideOffABalloonOrHidesIt) {
    const struct {
        Rectangle mask, shown;
    } cases[] = {{{0, 0, 240, 70}, {91, 82, 107, 100}},   {{0, 0, 240, 90}, {91, 90, 107, 100}},
                 {{0, 90, 240, 240}, {91, 82, 107, 90}},  {{100, 0, 240, 240}, {91, 82, 100, 100}},
                 {{0, 0, 100, 240}, {100, 82, 107, 100}}, {{0, 0, 100, 90}, {}}};
    for (const auto& c : cases) {
        Balloon balloon = MakeBalloon();
        balloon.AddMask(c.mask.left, c.mask.top, c.mask.Width(), c.mask.Height());
        EXPECT_EQ(InkOf(balloon), c.shown);
    }
}

TEST_F(SpriteDrawing, AClipCutsABalloonBackToIt) {
    const struct {
        Rectangle clip, shown;
    } cases[] = {{{0, 0, 240, 240}, {91, 82, 107, 100}},
                 {{0, 0, 240, 90}, {91, 82, 107, 90}},
                 {{95, 0, 240, 240}, {95, 82, 107, 100}},
                 {{0, 0, 50, 50}, {}}};
    for (const auto& c : cases) {
        Balloon balloon = MakeBalloon();
        balloon.SetClip(c.clip.left, c.clip.top, c.clip.Width(), c.clip.Height());
        EXPECT_EQ(InkOf(balloon), c.shown);
    }
}

// A balloon is 16 wide and 16 high above its anchor, with a 10-wide tail below; one that would cross an edge
// of the view moves inside it, and one pushed down off the top loses its tail.
TEST_F(SpriteDrawing, ABalloonStaysInsideTheViewOfEveryShape) {
    const struct {
        const char* shape;
        Rectangle view;
    } views[] = {{"square", {0, 0, 240, 240}},
                 {"wide", {0, 52, 240, 187}},
                 {"4:3", {40, 30, 200, 150}},
                 {"tall", {60, 0, 180, 192}}};
    for (const auto& [shape, view] : views) {
        const int w = view.Width(), h = view.Height();
        const struct {
            const char* edge;
            Point anchor;
            Rectangle shown;
        } edges[] = {{"left", {1, h / 2}, {0, h / 2 - 18, 16, h / 2}},
                     {"right", {w - 1, h / 2}, {w - 16, h / 2 - 18, w, h / 2}},
                     {"top", {w / 2, 3}, {w / 2 - 9, 0, w / 2 + 7, 16}}};
        for (const auto& [edge, anchor, shown] : edges) {
            Balloon balloon = MakeBalloon();
            Paint([&, &view = view, &anchor = anchor](Graphics& g) {
                g.SetRenderRect(view.left, view.top, w, h);
                balloon.Draw(g, anchor.x, anchor.y);
                g.ClearRenderRect();
            });
            const Rectangle expected(view.left + shown.left, view.top + shown.top, view.left + shown.right,
                                     view.top + shown.bottom);
            EXPECT_EQ(Ink(), expected) << shape << " view, " << edge << " edge";
        }
    }
}

TEST_F(SpriteDrawing, ABalloonStandsBesideATitleOrAButtonItWouldCover) {
    Balloon balloon = MakeBalloon("Play ball!");
    RectangleF frame;
    Paint([&](Graphics& g) { frame = balloon.FrameAt(g, 100, 100); });
    const int left = static_cast<int>(frame.left), right = static_cast<int>(frame.right);
    const struct {
        const char* what;
        Rectangle keepOff, shown;
        bool tail = true;
    } cases[] = {
        // The middle half of the tail, from 97.5 to 102.5, stays under the frame.
        {"a button on the right", {108, 80, 140, 100}, {left - (right - 108), 82, 108, 100}},
        // Here the tail's end stands out beside the frame's corner.
        {"a button just right of the speaker", {103, 80, 140, 100}, {left - (right - 103), 82, 105, 100}},
        {"a button on the left", {60, 80, 94, 100}, {94, 82, 94 + right - left, 100}},
        // Neither way sideways keeps the tail under it, and below it the frame would cover its speaker's
        // head: it goes above, without its tail.
        {"a title above", {40, 70, 160, 90}, {left, 54, right, 70}, false},
        // With no room above the title, it stands over the head rather than be hidden.
        {"a title at the top of the view", {40, 0, 160, 90}, {left, 90, right, 106}, false},
        {"the balloon's own contents", {98, 85, 102, 89}, {left, 82, right, 100}},
        {"a button that no move clears", {0, 0, 240, 240}, {}, false},
    };
    for (const auto& c : cases) {
        Paint([&](Graphics& g) {
            BalloonRoom::KeepOff(g, c.keepOff.left, c.keepOff.top, c.keepOff.Width(), c.keepOff.Height());
            balloon.Draw(g, 100, 100);
        });
        EXPECT_EQ(Ink(), c.shown) << c.what;
        EXPECT_EQ(InkWhere(IsRed).Width() > 0, c.tail) << c.what;
        Paint([](Graphics&) {});
        Paint([](Graphics&) {});
    }
}

// A speech that had to stand over its speaker's head, under a title with no room above it, goes above the
// title once there is room there, rather than keep its place on the face.
TEST_F(SpriteDrawing, ASpeechPushedOntoItsSpeakersHeadLeavesItOnceThereIsRoomAbove) {
    Balloon balloon = MakeBalloon();
    for (const int titleTop : {0, 0, 18, 18}) {
        Paint([&](Graphics& g) {
            BalloonRoom::KeepOff(g, 40, titleTop, 120, 20 - titleTop);
            balloon.Draw(g, 100, 30);
        });
        if (titleTop == 0) EXPECT_EQ(Ink(), Rectangle(91, 20, 107, 36)) << "over the head, under the title";
    }
    EXPECT_EQ(Ink(), Rectangle(91, 2, 107, 18)) << "above the title";
}

// Moving off one rectangle can lead onto another: the frame ends clear of every one, or is hidden.
TEST(BalloonPlace, EndsClearOfEveryRectangleOrNowhere) {
    const RectangleF view(0, 0, 240, 240);
    constexpr float NO_TAIL = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        RectangleF frame;
        float tailLeft, tailRight;
        std::vector<RectangleF> keepOff;
        std::optional<PointF> move;
        std::vector<RectangleF> balloons = {};
    } cases[] = {
        {"between a title bar and a row of buttons too close to hold it",
         {80, 100, 120, 116},
         98,
         102,
         {{0, 90, 240, 105}, {0, 118, 240, 130}},
         PointF{0, -26}},
        {"a speech between two buttons, clear beyond the second",
         {45, 100, 75, 120},
         NO_TAIL,
         -NO_TAIL,
         {{0, 100, 40, 120}, {50, 100, 90, 120}},
         PointF{45, 0}},
        {"a balloon inside the frame, which is no part of it",
         {80, 100, 120, 116},
         NO_TAIL,
         -NO_TAIL,
         {},
         PointF{24, 0},
         {{90, 104, 104, 116}}},
        {"room only beside a button further off, where the tail would be left behind",
         {80, 100, 120, 116},
         98,
         102,
         {{0, 0, 240, 92}, {0, 118, 240, 240}, {60, 90, 130, 120}, {200, 100, 210, 116}},
         std::nullopt},
        {"bars above and below it with no room left in the view",
         {80, 100, 120, 116},
         98,
         102,
         {{0, 0, 240, 105}, {0, 110, 240, 240}},
         std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<PointF> move =
            PlaceBalloon(c.frame, c.tailLeft, c.tailRight, view, c.keepOff, c.balloons);
        ASSERT_EQ(move.has_value(), c.move.has_value()) << c.what;
        if (!move) continue;
        EXPECT_EQ(move->x, c.move->x) << c.what;
        EXPECT_EQ(move->y, c.move->y) << c.what;
    }
}

// Two speakers near each other are both read: the balloon drawn second moves off the first, or is hidden
// where no place is left. A balloon is 16 wide and 16 high above its anchor, with a 10-wide tail below.
TEST_F(SpriteDrawing, ABalloonKeepsOffTheBalloonsDrawnBeforeItInTheRepaint) {
    const struct {
        const char* what;
        Point second;
        bool nextLayer;
        Rectangle shown;
        int tails;
    } cases[] = {
        // 10 px apart: moved 6 px right, the middle of its tail still under it.
        {"a speaker beside the first", {110, 100}, false, {91, 82, 123, 100}, 2},
        // 4 px apart: no sideways move keeps the tail under it, so it goes above, without its tail.
        {"a speaker close beside the first", {104, 100}, false, {91, 66, 111, 100}, 1},
        // Below the first would be nearer, but over both speakers.
        {"a speaker just below the first", {104, 112}, false, {91, 66, 111, 100}, 1},
        {"the same balloon drawn twice in one place", {100, 100}, false, {91, 82, 107, 100}, 1},
        // A window's balloon lies over those of the screen under it, as the window does.
        {"a balloon of the window over the screen", {110, 100}, true, {91, 82, 117, 100}, 2},
        {"a speaker far from the first", {140, 100}, false, {91, 82, 147, 100}, 2},
    };
    for (const auto& c : cases) {
        Balloon first = MakeBalloon(), second = MakeBalloon();
        Paint([&](Graphics& g) {
            first.Draw(g, 100, 100);
            if (c.nextLayer) BalloonRoom::BeginLayer();
            second.Draw(g, c.second.x, c.second.y);
            // Drawn again, as a picture drawn in parts draws its balloons once for each part.
            second.Draw(g, c.second.x, c.second.y);
        });
        EXPECT_EQ(Ink(), c.shown) << c.what;
        const Rectangle tails = InkWhere(IsRed);
        EXPECT_EQ(tails.Width() > 10, c.tails == 2) << c.what;
    }

    Balloon first = MakeBalloon(), second = MakeBalloon();
    Paint([&](Graphics& g) { first.Draw(g, 100, 100); });
    Paint([&](Graphics& g) { second.Draw(g, 110, 100); });
    EXPECT_EQ(Ink(), Rectangle(101, 82, 117, 100)) << "one of the last repaint is gone";

    // Pictures that carry their speakers' balloons, as a map does, place them when the picture is drawn.
    const auto image = Image::CreateImage(200, 200, Image::Format::ARGB32);
    const auto target = image->GetGraphics();
    target->ResetRender();
    first.Draw(*target, 100, 100);
    second.Draw(*target, 110, 100);
    Paint([&](Graphics& g) { g.DrawImage(image, 0, 0); });
    EXPECT_EQ(Ink(), Rectangle(91, 82, 123, 100)) << "balloons of a picture";

    Paint([&](Graphics& g) {
        BalloonRoom::KeepOff(g, 0, 0, 240, 70);
        BalloonRoom::KeepOff(g, 0, 100, 240, 140);
        first.Draw(g, 100, 100);
        second.Draw(g, 104, 100);
    });
    EXPECT_EQ(Ink(), Rectangle(91, 82, 107, 100)) << "no room above or below the first";
}

// Two speakers near each other keep their places from one repaint to the next whichever is drawn first, and
// where only one has room it stays the one shown: they neither trade places nor are shown by turns.
TEST_F(SpriteDrawing, BalloonsKeepTheirPlacesWhenTheOrderOfDrawingChanges) {
    const struct {
        const char* what;
        Point second;
        bool bars;
        Rectangle shown;
    } cases[] = {
        {"a speaker beside the first", {110, 100}, false, {91, 82, 123, 100}},
        {"a speaker close beside the first, with no room above or below",
         {104, 100},
         true,
         {91, 82, 107, 100}},
    };
    for (const auto& c : cases) {
        Balloon first = MakeBalloon(), second = MakeBalloon();
        const auto paint = [&](bool firstFirst) {
            Paint([&](Graphics& g) {
                if (c.bars) {
                    BalloonRoom::KeepOff(g, 0, 0, 240, 70);
                    BalloonRoom::KeepOff(g, 0, 100, 240, 140);
                }
                if (firstFirst) first.Draw(g, 100, 100);
                second.Draw(g, c.second.x, c.second.y);
                if (!firstFirst) first.Draw(g, 100, 100);
            });
        };
        paint(true);
        paint(true);
        EXPECT_EQ(Ink(), c.shown) << c.what;
        const Rectangle tails = InkWhere(IsRed);
        paint(false);
        EXPECT_EQ(Ink(), c.shown) << c.what << ", drawn in the other order";
        EXPECT_EQ(InkWhere(IsRed), tails) << c.what << ", drawn in the other order";
        paint(true);
        EXPECT_EQ(Ink(), c.shown) << c.what << ", and back";
    }
    // A balloon moved above a bar over its speaker keeps that place while it has room there, though it could
    // now stand nearer.
    Balloon moved = MakeBalloon();
    for (const int barTop : {80, 80, 83, 83}) {
        Paint([&](Graphics& g) {
            BalloonRoom::KeepOff(g, 40, barTop, 120, 100 - barTop);
            moved.Draw(g, 100, 100);
        });
    }
    EXPECT_EQ(Ink(), Rectangle(91, 64, 107, 80)) << "above the bar";
    Paint([](Graphics&) {});
    // Pulled in from the edge of the view as well, it stands where it is asked once its speaker walks in.
    for (const int speaker : {236, 236, 226, 226}) {
        Paint([&](Graphics& g) {
            BalloonRoom::KeepOff(g, 0, 80, 240, 20);
            moved.Draw(g, speaker, 100);
        });
    }
    EXPECT_EQ(Ink(), Rectangle(217, 64, 233, 80)) << "walked in from the edge";
    Paint([](Graphics&) {});

    // The view scrolls 6 pixels under both of them while the order changes: they go with it.
    Balloon first = MakeBalloon(), second = MakeBalloon();
    Paint([&](Graphics& g) {
        first.Draw(g, 100, 100);
        second.Draw(g, 110, 100);
    });
    Paint([&](Graphics& g) {
        second.Draw(g, 116, 100);
        first.Draw(g, 106, 100);
    });
    EXPECT_EQ(Ink(), Rectangle(97, 82, 129, 100)) << "scrolled";

    // Once the other speaker is gone, the one moved off him stands where it is asked again.
    Paint([&](Graphics& g) {
        first.Draw(g, 100, 100);
        second.Draw(g, 110, 100);
    });
    Paint([&](Graphics& g) { second.Draw(g, 110, 100); });
    Paint([&](Graphics& g) { second.Draw(g, 110, 100); });
    EXPECT_EQ(Ink(), Rectangle(101, 82, 117, 100)) << "alone";
}

// What a window drawn over the screen covers, in this repaint or the last, is under it for the screen below;
// the window's own layer and a window closed a repaint ago cover nothing.
TEST_F(SpriteDrawing, ABoxIsUnderAWindowOfALayerOverItWhereverTheyMeet) {
    const auto screenThenWindow = [](Graphics& g, bool windowOpen) {
        BalloonRoom::BeginLayer();
        BalloonRoom::BeginLayer();
        if (windowOpen) BalloonRoom::Cover(g, 40, 40, 160, 120);
    };
    Paint([&](Graphics& g) { screenThenWindow(g, true); });
    const struct {
        const char* what;
        float x, y, w, h;
        bool under;
    } cases[] = {
        {"a strip across the window's right edge", 180, 30, 60, 20, true},
        {"a badge inside the window", 60, 60, 20, 20, true},
        {"a strip above the window, touching its top", 180, 20, 60, 20, false},
        {"a strip beside the window, touching its right edge", 200, 50, 40, 20, false},
    };
    Paint([&](Graphics& g) {
        BalloonRoom::BeginLayer();
        for (const auto& c : cases) {
            EXPECT_EQ(BalloonRoom::IsUnderWindow(g, c.x, c.y, c.w, c.h), c.under) << c.what;
        }
        BalloonRoom::BeginLayer();
        EXPECT_FALSE(BalloonRoom::IsUnderWindow(g, 60, 60, 20, 20)) << "on the window's own layer";
    });
    Paint([&](Graphics& g) {
        BalloonRoom::BeginLayer();
        EXPECT_FALSE(BalloonRoom::IsUnderWindow(g, 60, 60, 20, 20)) << "a window closed two repaints ago";
    });
}

// A balloon wholly out of the view, its speaker out of sight too, is not pulled in, where no one would be
// under it; one that reaches into the view, or whose speaker stands in it, moves inside.
TEST_F(SpriteDrawing, ABalloonOfASpeakerOutOfTheViewIsHidden) {
    const struct {
        const char* where;
        Point anchor;
        bool shown;
    } cases[] = {{"below the view", {100, 260}, false},
                 {"left of it", {-20, 100}, false},
                 {"right of it", {260, 100}, false},
                 {"above it", {100, -4}, false},
                 {"just beyond the left edge, the balloon reaching in", {-4, 100}, true},
                 {"on the bottom edge", {100, 240}, true},
                 {"on the top edge, the balloon wholly above", {100, 2}, true}};
    for (const auto& c : cases) {
        Balloon balloon = MakeBalloon();
        Paint([&](Graphics& g) { balloon.Draw(g, c.anchor.x, c.anchor.y); });
        EXPECT_EQ(Ink().Width() > 0, c.shown) << c.where;
    }
}

TEST_F(SpriteDrawing, ABalloonKeepsOffAButtonOfTheLastRepaintAndNoOlder) {
    Balloon balloon = MakeBalloon();
    const Rectangle standing(91, 82, 107, 100);
    Paint([](Graphics& g) { BalloonRoom::KeepOff(g, 80, 70, 80, 20); });
    EXPECT_NE(InkOf(balloon), standing) << "a button drawn after the balloon in the last repaint";
    EXPECT_EQ(InkOf(balloon), standing) << "one that is gone";
}

// A speech with its speaker beside it has no tail to keep over anyone, and goes either way sideways.
TEST_F(SpriteDrawing, ASpeakerWithHisSpeechMovesOffAButtonByTheBalloonsRule) {
    const struct {
        const char* what;
        Rectangle button;
        PointF move;
    } cases[] = {
        {"a button over the speaker", {0, 100, 40, 130}, {30, 0}},
        {"a button over the speech's end", {100, 100, 140, 130}, {-10, 0}},
        {"a bar across the view", {0, 100, 240, 115}, {0, 5}},
        {"a button elsewhere", {200, 10, 240, 40}, {0, 0}},
    };
    for (const auto& c : cases) {
        PointF move;
        Paint([&](Graphics& g) {
            BalloonRoom::KeepOff(g, c.button.left, c.button.top, c.button.Width(), c.button.Height());
            move = BalloonRoom::MoveClear(g, 10, 110, 100, 20);
        });
        EXPECT_EQ(move.x, c.move.x) << c.what;
        EXPECT_EQ(move.y, c.move.y) << c.what;
        Paint([](Graphics&) {});
    }
}

TEST_F(SpriteDrawing, ABalloonOnAnImageAppearsWhenTheImageIsDrawn) {
    const auto image = Image::CreateImage(200, 200, Image::Format::ARGB32);
    const auto target = image->GetGraphics();
    target->ResetRender();
    MakeBalloon().Draw(*target, 100, 100);
    target->MaskBalloon(0, 0, 200, 90);
    Paint([&](Graphics& g) { g.DrawImage(image, 0, 0); });
    EXPECT_EQ(Ink(), Rectangle(91, 90, 107, 100));
}

TEST_F(SpriteDrawing, TheShippedBalloonComesBackAfterExpiring) {
    Balloon balloon("", Graphics::BLUE);
    const Rectangle first = InkOf(balloon);
    ASSERT_GT(first.Width(), 0);
    Config::checkCount_ += 1000;
    Image::UnuseExpirationImages();
    EXPECT_EQ(InkOf(balloon), first);
}

/// The framework pack cannot be found when the application starts.
class WithoutAssets {
protected:
    WithoutAssets() { platform::Assets::SetFolder(previous_ + "/no such folder"); }
    ~WithoutAssets() { platform::Assets::SetFolder(previous_); }

private:
    const std::string previous_ = platform::Assets::GetFolder();
};

class BalloonWithoutPack : public WithoutAssets, public GlScreenTest {};

TEST_F(BalloonWithoutPack, ShowsItsTextAloneCentredOnTheAnchor) {
    ASSERT_EQ(IApplication::GetCurrentApp()->GetResource(), nullptr);
    Balloon balloon("Hi", Graphics::RED);
    EXPECT_EQ(balloon.Seb, nullptr);
    balloon.SetShadow(false, 0);
    Paint([&](Graphics& g) { balloon.Draw(g, 100, 100); });

    const Rectangle text = Ink();
    EXPECT_EQ(InkWhere([](int rgb) { return (rgb & 0xFFFF) != 0; }), Rectangle()) << "no frame, no tail";
    EXPECT_GT(text.Width(), 0);
    EXPECT_LE(text.Height(), 12);
    EXPECT_NEAR(text.left + text.right, 2 * 100, 4);
}

}  // namespace
}  // namespace framework
