#include <limits>

#include "framework/app/application.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/text_format.h"
#include "framework/graphics/text_layout.h"
#include "framework/text/language.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/platform/value_scope.h"

namespace framework {
namespace {

using G = Graphics;

class TextDrawing : public GlScreenTest {
protected:
    TextDrawing() { Language::priorityLanguage_ = Language::language_ = Language::JAPANESE; }

    /// The ink of a text drawn in white.
    Rectangle InkOf(const Painter& draw) {
        Paint([&](G& g) {
            g.SetColor(G::WHITE);
            draw(g);
        });
        return Ink();
    }
};

void ExpectNear(const Rectangle& actual, const Rectangle& expected, int slack) {
    EXPECT_NEAR(actual.left, expected.left, slack);
    EXPECT_NEAR(actual.top, expected.top, slack);
    EXPECT_NEAR(actual.right, expected.right, slack);
    EXPECT_NEAR(actual.bottom, expected.bottom, slack);
}

TEST_F(TextDrawing, AnchorsAndScalePlaceTheCell) {
    const struct {
        int anchor;
        float scale;
        Rectangle cell;
    } cases[] = {{G::ANCHOR_DEFAULT, 100, {60, 50, 84, 62}},
                 {G::ANCHOR_CENTER | G::ANCHOR_BOTTOM, 100, {48, 38, 72, 50}},
                 {G::ANCHOR_RIGHT | G::ANCHOR_MIDDLE, 200, {72, 88, 120, 112}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor);
        const Rectangle ink = InkOf([&](G& g) {
            g.Scale(c.scale);
            g.DrawString("龍龍", 60, 50, c.anchor);
        });
        ExpectNear(ink, c.cell, 2);
    }
}

TEST_F(TextDrawing, BatchedLabelsComeAfterShapesEachInItsClip) {
    const Rectangle ink = InkOf([](G& g) {
        const BatchScope batch(g);
        {
            const ClipScope clip(g, 14, 12, 10, 6);
            g.DrawString("龍龍", 10, 10);
        }
        g.SetColor(G::BLACK);
        g.FillRect(0, 0, 99, 99);
    });
    EXPECT_EQ(ink, Rectangle(14, 12, 24, 18));
}

TEST_F(TextDrawing, OutlineSurroundsEvenlyAndRenderModeDims) {
    const Rectangle plain = InkOf([](G& g) { g.DrawString("■", 10, 10); });
    G::SetOutlineWidth(0.5f);
    const Rectangle outlined = InkOf([](G& g) {
        g.DrawStringBold("■", 10, 10, G::RED);
        EXPECT_EQ(g.GetColor(), G::WHITE);
    });
    EXPECT_EQ(outlined, Rectangle(plain.left - 1, plain.top - 1, plain.right + 1, plain.bottom + 1));
    EXPECT_EQ(At(16, 16), 0xFFFFFF);

    InkOf([](G& g) {
        g.SetRenderMode(G::OP_ADD, 128);
        g.DrawString("■", 10, 10);
    });
    EXPECT_TRUE(Shows(16, 16, 0x808080));
}

TEST_F(TextDrawing, FormatAppliesOnlyOutsideJapaneseAndIsUndone) {
    const auto draw = [](G& g) {
        g.DrawString(TextFormat::Create("24,+30,5"), "龍", 10, 50);
        EXPECT_EQ(g.GetFont().GetHeight(), 12);
    };
    ExpectNear(InkOf(draw), {10, 50, 22, 62}, 2);
    Language::priorityLanguage_ = Language::language_ = Language::ENGLISH;
    ExpectNear(InkOf(draw), {40, 5, 64, 29}, 2);
}

TEST_F(TextDrawing, TextInAnOffscreenIsReplayedAtTheScreensScale) {
    const auto target = Offscreen::CreateOffscreen(
        [](G& g, Offscreen& offscreen) {
            offscreen.SetDynamicsTransform(5, 7, 0, 1, 1);
            g.SetColor(G::WHITE);
            g.DrawString("龍", 10, 20);
            return true;
        },
        nullptr, [](int& w, int& h, auto&, auto&) { w = h = 64; }, 0);
    const auto show = [&](G& g) { g.DrawScaledImage(target->Image(), 100, 0, 128, 128, 0, 0, 64, 64); };
    ExpectNear(InkOf(show), {130, 54, 154, 78}, 2);
    InkOf(show);
    EXPECT_EQ(target->Image()->textRenderTasks_.Size(), 1);
}

TEST_F(TextDrawing, RecordListsEachVisibleTextOnceAndWhole) {
    DrawnTexts::SetEnabled(true);
    G::SetAutoTextLayout(true);
    InkOf([](G& g) { g.DrawString("last frame", 0, 0); });
    InkOf([](G& g) {
        g.DrawStringBold("Yes", 20, 30, G::RED);
        g.DrawStringBold("Hit <co=FF0000>it</co><br>far", 20, 60, G::BLUE);
        g.DrawString(1, 20, 100);
        g.DrawString(1, 26, 100);
        const ClipScope clip(g, 0, 0, 10, 10);
        g.DrawString("hidden", 50, 50);
    });
    std::vector<std::string> texts;
    for (const DrawnText& drawn : DrawnTexts::LastFrame()) texts.push_back(drawn.text);
    ASSERT_EQ(texts, (std::vector<std::string>{"Yes", "Hit it far", "1", "1"}));
    EXPECT_EQ(DrawnTexts::LastFrame()[0].x, 20);
    EXPECT_EQ(DrawnTexts::LastFrame()[0].y, 30);
    EXPECT_EQ(DrawnTexts::LastFrame()[1].height, 24);
}

// A text belongs to the innermost frame drawn around its start before it; a window drawn over a text hides
// it, buttons and all.
TEST_F(TextDrawing, RecordNamesEachTextThatDoesNotStandWholeInItsFrame) {
    DrawnTexts::SetEnabled(true);
    InkOf([](G& g) {
        DrawnTexts::AddFrame(g, 10, 10, 100, 20);
        g.DrawString("fits", 12, 12);
        DrawnTexts::AddFrame(g, 10, 40, 30, 20);
        g.DrawString("runs over its box", 12, 42);
        DrawnTexts::AddFigure(g, "1,000", 25, 45, 30, 10);
        g.DrawString("under", 120, 14);
        DrawnTexts::AddFrame(g, 140, 10, 40, 20, DrawnFrame::BUTTON);
        g.DrawString("own", 142, 14);
        g.DrawString("covered", 150, 64);
        DrawnTexts::AddFrame(g, 140, 50, 80, 40, DrawnFrame::WINDOW);
        DrawnTexts::AddFrame(g, 150, 60, 40, 20, DrawnFrame::BUTTON);
        const ClipScope clip(g, 0, 100, 20, 20);
        g.DrawString("cut", 5, 105);
    });
    std::vector<std::pair<std::string, std::string>> misfits;
    for (const Misfit& misfit : DrawnTexts::Misfits()) misfits.emplace_back(misfit.text.text, misfit.reason);
    EXPECT_EQ(misfits,
              (std::vector<std::pair<std::string, std::string>>{{"runs over its box", "out of its frame"},
                                                                {"under", "under a button"},
                                                                {"cut", "cut by a clip"},
                                                                {"1,000", "out of its frame"}}));
}

// A plate drawn after a button's text hides it, unless it is a part of the button or a window takes the
// button away with it.
TEST_F(TextDrawing, RecordNamesTheTextOfAButtonThatALaterPlateCovers) {
    DrawnTexts::SetEnabled(true);
    InkOf([](G& g) {
        DrawnTexts::AddFrame(g, 10, 10, 60, 20, DrawnFrame::BUTTON);
        g.DrawString("OK", 12, 14);
        DrawnTexts::AddFrame(g, 100, 10, 60, 20, DrawnFrame::BUTTON);
        g.DrawString("Back", 102, 14);
        DrawnTexts::AddFrame(g, 10, 50, 60, 20, DrawnFrame::BUTTON);
        g.DrawString("Sort", 12, 54);
        DrawnTexts::AddFrame(g, 150, 50, 60, 20, DrawnFrame::BUTTON);
        DrawnTexts::AddFigure(g, "12", 152, 54, 14, 10);
        // A plate over the right of OK and over the figure; a badge of Back's own over its text; one beside
        // Sort.
        DrawnTexts::AddFrame(g, 20, 5, 80, 30);
        DrawnTexts::AddFrame(g, 150, 45, 20, 20);
        DrawnTexts::AddFrame(g, 104, 12, 16, 16);
        DrawnTexts::AddFrame(g, 80, 50, 20, 20);
        // A window over all of Sort.
        DrawnTexts::AddFrame(g, 0, 45, 80, 30, DrawnFrame::WINDOW);
        DrawnTexts::AddFrame(g, 5, 50, 60, 20);
    });
    std::vector<std::pair<std::string, std::string>> misfits;
    for (const Misfit& misfit : DrawnTexts::Misfits()) misfits.emplace_back(misfit.text.text, misfit.reason);
    EXPECT_EQ(misfits, (std::vector<std::pair<std::string, std::string>>{{"OK", "under a plate"},
                                                                         {"12", "under a plate"}}));
}

// The lines of a mark around what is chosen, and the hand that points at it, cross the texts they run over,
// drawn before them or after them, and none under a window over them or over a window drawn after them.
TEST_F(TextDrawing, RecordNamesATextThatTheLinesOfAMarkOrAPointingHandCross) {
    DrawnTexts::SetEnabled(true);
    InkOf([](G& g) {
        DrawnTexts::AddFrame(g, 0, 0, 200, 120);
        g.DrawString("hidden", 150, 9);
        DrawnTexts::AddFrame(g, 140, 0, 60, 120, DrawnFrame::WINDOW);
        g.DrawString("first", 12, 9);
        g.DrawString("inside", 12, 30);
        g.DrawString("beside", 60, 60);
        DrawnTexts::AddFrame(g, 10, 10, 40, 60, DrawnFrame::MARK);
        DrawnTexts::AddFrame(g, 145, 10, 40, 40, DrawnFrame::MARK);
        g.DrawString("last", 12, 64);
        g.DrawString("across", 45, 40);
        g.DrawString("hugs", 11, 45);
        g.DrawString("pointed at", 60, 90);
        DrawnTexts::AddFrame(g, 50, 88, 15, 9, DrawnFrame::POINTER);
        g.DrawString("clear of the hand", 12, 100);
        DrawnTexts::AddFrame(g, 0, 0, 200, 120, DrawnFrame::WINDOW);
        g.DrawString("over", 45, 20);
    });
    std::vector<std::pair<std::string, std::string>> misfits;
    for (const Misfit& misfit : DrawnTexts::Misfits()) misfits.emplace_back(misfit.text.text, misfit.reason);
    EXPECT_EQ(misfits,
              (std::vector<std::pair<std::string, std::string>>{{"first", "crossed by a mark"},
                                                                {"last", "crossed by a mark"},
                                                                {"across", "crossed by a mark"},
                                                                {"hugs", "crossed by a mark"},
                                                                {"pointed at", "under a pointing hand"}}));
}

// At a scale that no logical pixel maps onto whole pixels of the window, as a 4:3 window's view has, a
// figure that only touches a mark's line is not crossed by it, though one that runs a pixel into it is.
TEST_F(TextDrawing, RecordSeesTheSameEdgesAtAScaleOfNoWholePixels) {
    DrawnTexts::SetEnabled(true);
    constexpr float SCALE = 640.0f * 100 / 344;
    IApplication::GetCurrentApp()->SetScaleRatio(SCALE);
    InkOf([&](G& g) {
        g.Scale(SCALE);
        const OriginScope window(g, 28, 45);
        DrawnTexts::AddFrame(g, 0, 0, 288, 168);
        DrawnTexts::AddFrame(g, 6, 86, 268, 15, DrawnFrame::MARK);
        // Against the right line, under the upper line and on the lower one, from inside.
        DrawnTexts::AddFigure(g, "against", 264, 88, 8, 10);
        DrawnTexts::AddFigure(g, "under", 100, 88, 8, 10);
        DrawnTexts::AddFigure(g, "on", 120, 89, 8, 10);
        DrawnTexts::AddFigure(g, "into", 1, 88, 8, 10);
    });
    IApplication::GetCurrentApp()->SetScaleRatio(std::numeric_limits<float>::quiet_NaN());
    std::vector<std::string> crossed;
    for (const Misfit& misfit : DrawnTexts::Misfits()) crossed.push_back(misfit.text.text);
    EXPECT_EQ(crossed, (std::vector<std::string>{"into"}));
}

// A label runs into a gauge that it meets, drawn before it or after it, unless it stands wholly on it or a
// window drawn over the gauge takes it away; the gauge's figures stand on its rims.
TEST_F(TextDrawing, RecordNamesATextThatRunsIntoAGauge) {
    DrawnTexts::SetEnabled(true);
    InkOf([](G& g) {
        DrawnTexts::AddFrame(g, 0, 0, 240, 120);
        g.DrawString("Velocity", 10, 10);
        DrawnTexts::AddFrame(g, 40, 10, 60, 12, DrawnFrame::BAR);
        DrawnTexts::AddFigure(g, "85", 80, 16, 14, 8);
        g.DrawString("on", 60, 8);
        DrawnTexts::AddFrame(g, 140, 40, 60, 12, DrawnFrame::BAR);
        g.DrawString("Control", 120, 40);
        g.DrawString("clear", 140, 60);
        DrawnTexts::AddFrame(g, 10, 80, 60, 12, DrawnFrame::BAR);
        DrawnTexts::AddFrame(g, 0, 70, 100, 40, DrawnFrame::WINDOW);
        g.DrawString("over", 12, 80);
    });
    std::vector<std::pair<std::string, std::string>> misfits;
    for (const Misfit& misfit : DrawnTexts::Misfits()) misfits.emplace_back(misfit.text.text, misfit.reason);
    EXPECT_EQ(misfits, (std::vector<std::pair<std::string, std::string>>{{"Velocity", "into a bar"},
                                                                         {"Control", "into a bar"}}));
}

// The tail of a g or a p hangs below the line's height and is still its text's: a mark whose line runs just
// under the line crosses it, though not letters that stand on the line, nor the blank top of a line.
TEST_F(TextDrawing, RecordSeesTheTailsOfLettersBelowTheLineAndOnlyInk) {
    DrawnTexts::SetEnabled(true);
    // Large enough that a tail reaches a few pixels past the line.
    constexpr int LINE = 24, TOP = 10, LOW = 70;
    InkOf([](G& g) {
        const FontScope font(g, LINE);
        DrawnTexts::AddFrame(g, 0, 0, 240, 120);
        g.DrawString("gap", 20, TOP);
        g.DrawString("HAT", 100, TOP);
        g.DrawString("gap", 20, LOW);
        // Its lower line under the upper texts' line; its upper line on the first rows of the lower one's.
        DrawnTexts::AddFrame(g, 10, TOP + LINE - 28, 200, 30, DrawnFrame::MARK);
        DrawnTexts::AddFrame(g, 10, LOW - 1, 200, 30, DrawnFrame::MARK);
    });
    std::vector<std::pair<std::string, float>> crossed;
    for (const Misfit& misfit : DrawnTexts::Misfits()) crossed.emplace_back(misfit.text.text, misfit.text.y);
    EXPECT_EQ(crossed, (std::vector<std::pair<std::string, float>>{{"gap", TOP}}));
}

TEST_F(TextDrawing, WrappedTextFromCodeKeepsAClosingMarkOffTheStartOfALine) {
    // Kana that make no words, laid out by the kinds of letters alone as in a language without a dictionary.
    const test::ValueScope<std::string> chinese(Language::langPackCode_, "zh-TW");
    const std::string text = "あいうえおかきくけこ。";
    std::shared_ptr<TextLayout> layout;
    InkOf([&](G& g) {
        const float box = g.font_.StringWidthF("あいうえおかきくけこ") + 1;
        TextLayout::Draw(g, text, 0, 0, box, 40, G::WHITE, 4, G::ANCHOR_DEFAULT);
        layout = TextLayout::SearchCache(text, box, 40, G::WHITE, 4, G::ANCHOR_DEFAULT, g.font_.GetSize(),
                                         g.GetScale());
    });
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->textBlocks_.back().text_, "こ。");
}

}  // namespace
}  // namespace framework
