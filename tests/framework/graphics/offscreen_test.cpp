/*
 * Checks off-screen rendering by drawing small letter-coded pictures through a target and reading
 * the screen back. A test hands its drawing callbacks to Create, which makes the target, then
 * calls Frame, which brings the picture up to date and shows it at the top left corner. Between
 * frames the tests change captured locals or layout_, so that the next frame meets a new scene.
 * Where it matters how much work was done, counters in the callbacks or the GPU's draw counts are
 * compared too. The last test needs no such target and renders once into a plain image.
 */
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/io/config.h"
#include "platform/fault.h"
#include "tests/support/framework/gl_screen.h"

namespace framework {
namespace {

using G = Graphics;
using Rows = std::vector<std::string>;

class OffscreenTest : public GlScreenTest {
protected:
    // The size callback reads layout_ each time it is asked, so a test resizes the target by
    // assigning layout_ and painting another frame. The drawing callbacks mostly refer to locals
    // of the test while target_ belongs to the fixture, so no frame may be painted once the test
    // body has returned.
    void Create(Offscreen::RenderMethod dynamic, Offscreen::RenderMethod statics = nullptr) {
        target_ = Offscreen::CreateOffscreen(
            std::move(dynamic), std::move(statics),
            [this](int& w, int& h, auto&, auto&) {
                w = layout_.x;
                h = layout_.y;
            },
            0);
    }

    void Frame() {
        Paint([&](G& g) {
            // A target disposed of in its own pass has no image any more, and the frame then has
            // to go on without drawing one.
            if (target_->Image()) g.DrawImage(target_->Image(), 0, 0);
        });
    }

    Point layout_{20, 20};
    std::shared_ptr<Offscreen> target_;
};

TEST_F(OffscreenTest, StaticLayerIsKeptScrolledAndSortedWithFiguresByDepth) {
    const auto building = Picture({"RRRR"});
    const auto figure = Picture({"G."});
    int builds = 0;
    int scroll = 0;
    Create(
        [&](G& g, Offscreen& offscreen) {
            offscreen.Clear(0, 0, 0, 0);
            // Moves the finished static mesh by scroll columns and one row down, which is why the
            // building drawn at row 0 shows up in row 1.
            offscreen.SetStaticsTransform(scroll, 1, 0, 1, 1);
            // The building has depth 100, so the figure at column 1 with 99 is hidden behind it
            // and the one at column 2 with 101 stands in front, giving RRGR.
            for (const auto& [x, depth] : {std::pair{1, 99}, {2, 101}}) {
                g.GetMeshManager().SetDepth(depth, false);
                g.DrawImage(figure, x, 1);
            }
            return true;
        },
        [&](G& g, Offscreen&) {
            ++builds;
            g.GetMeshManager().SetDepth(100, false);
            g.DrawImage(building, 0, 0);
            return true;
        });
    Frame();
    EXPECT_EQ(Letters(6, 2), (Rows{"......", "RRGR.."}));

    scroll = 2;
    // The target has to grow in the same frame as the scroll changes, and neither may cost a new
    // static pass: builds stays at 1.
    layout_ = {100, 100};
    Frame();
    // The building now covers columns 2 to 5. The figure at column 1 is uncovered, and the one at
    // column 2 still hides the building's left end.
    EXPECT_EQ(Letters(6, 2), (Rows{"......", ".GGRRR"}));
    EXPECT_EQ(builds, 1);

    // The kept mesh depends on the images it was built from. Disposing of one makes the next frame
    // run the static pass again, and the building is gone from the picture.
    building->Dispose();
    Frame();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Letters(6, 2), (Rows{"......", ".GG..."}));
}

TEST_F(OffscreenTest, WhatIsDrawnInOrderLiesUnderAllThatIsDrawnWithDepth) {
    const auto ground = Picture({"RRRR"});
    const auto path = Picture({"BB"});
    const auto figure = Picture({"GG"});
    Create(
        [&](G& g, Offscreen& offscreen) {
            offscreen.Clear(0, 0, 0, 0);
            // Behind the ground by its depth, and drawn before it.
            g.GetMeshManager().SetDepth(1, false);
            g.DrawImage(figure, 1, 0);
            return true;
        },
        [&](G& g, Offscreen&) {
            // Within this scope the order of the calls decides, not the depth of 100: the path
            // covers the right half of the ground, RRBB. The figure, drawn outside it with depth
            // 1, still comes out on top at columns 1 and 2, so the row reads RGGB.
            const DrawnInOrderScope inOrder(g);
            g.GetMeshManager().SetDepth(100, false);
            g.DrawImage(ground, 0, 0);
            g.DrawImage(path, 2, 0);
            return true;
        });
    Frame();
    EXPECT_EQ(Letters(5, 1), Rows{"RGGB."});
}

TEST_F(OffscreenTest, OneImageDrawnInOrderUnderTwoSettingsKeepsItsOrder) {
    const auto ground = Picture({"RR"});
    Create([&](G& g, Offscreen& offscreen) {
        offscreen.Clear(0, 0, 0, 0);
        const DrawnInOrderScope inOrder(g);
        // Half darkened, then plain over its right half: the two go to materials of their own.
        g.SetRenderMode(G::OP_REPL, 128, 0);
        g.DrawImage(ground, 0, 0);
        g.SetRenderMode(G::OP_REPL, 255, 0);
        g.DrawImage(ground, 1, 0);
        return true;
    });
    Frame();
    // Column 0 has only the darkened red, which matches no letter and reads as a question mark.
    // Column 1 is covered by both draws and must show the later, plain one; grouping the draws by
    // material in the wrong order would darken it.
    EXPECT_EQ(Letters(4, 1), Rows{"?RR."});
}

TEST_F(OffscreenTest, StaticMeshesCanBeAddedToAndPlacedApart) {
    const auto dot = [](G& g, int color, int x) {
        g.SetColor(color);
        g.FillRect(x, 0, 1, 1);
        return true;
    };
    Create(
        [&](G&, Offscreen& offscreen) {
            offscreen.RenderAlterStatics([&](G& g, Offscreen&) { return dot(g, G::LIME, 1); });
            offscreen.RenderMultiStatics(2, [&](G& g, Offscreen&, int) { return dot(g, G::BLUE, 0); });
            // Mesh 2 is moved three columns right and stretched to double width, so its single
            // blue pixel fills columns 3 and 4. The red and green pixels keep their places, as
            // this transform is for that mesh alone.
            offscreen.SetMultiStaticsTransform(2, 3, 0, 0, 2, 1);
            return true;
        },
        [&](G& g, Offscreen&) { return dot(g, G::RED, 0); });
    Frame();
    EXPECT_EQ(Letters(6, 1), Rows{"RG.BB."});
}

TEST_F(OffscreenTest, LayersAreDrawnOnlyWhereThePictureIsShown) {
    const auto row = Picture({"RRRRRR"});
    Create(
        [&](G& g, Offscreen& offscreen) {
            // The area starts at column 1 and is three wide and three high. Each of the three ways
            // of drawing gets a row of its own, static in 0, layered in 1 and flushed in 2, so a
            // missing clip shows in its row.
            offscreen.SetShownArea({1, 0, 3, 3});
            offscreen.Clear(0, 0, 0, 0);
            // What is flushed ahead of the layers, such as a background.
            g.DrawImage(row, 0, 2);
            offscreen.Flush();
            g.DrawImage(row, 0, 1);
            return true;
        },
        [&](G& g, Offscreen&) {
            g.DrawImage(row, 0, 0);
            return true;
        });
    Frame();
    EXPECT_EQ(Letters(6, 4), (Rows{".RRR..", ".RRR..", ".RRR..", "......"}));
}

TEST_F(OffscreenTest, StaticFiguresAppearAsTheShownAreaComesToThem) {
    const auto figure = Picture({"R"});
    int scroll = 0;
    float shownWidth = 4;
    Create(
        [&](G&, Offscreen& offscreen) {
            offscreen.SetShownArea({0, 0, shownWidth, 1});
            offscreen.Clear(0, 0, 0, 0);
            // Scrolling by 8 puts the figure built at column 10 on column 2 and the one built at 0
            // on column -8, out of sight.
            offscreen.SetStaticsTransform(-scroll, 0, 0, 1, 1);
            return true;
        },
        [&](G& g, Offscreen&) {
            // One mesh, of which one figure or the other may lie outside the shown area.
            for (const int x : {0, 10}) g.DrawImage(figure, x, 0);
            return true;
        });
    const struct {
        int scroll;
        int shownWidth;
        // The later frames return to the first scroll and then widen the area to 12, so a figure
        // skipped in one frame must still be there for another.
        const char* shown;
    } frames[] = {{0, 4, "R..."}, {8, 4, "..R."}, {9, 4, ".R.."}, {0, 4, "R..."}, {0, 12, "R.........R."}};
    for (size_t frame = 0; frame < std::size(frames); ++frame) {
        const auto& f = frames[frame];
        scroll = f.scroll;
        shownWidth = static_cast<float>(f.shownWidth);
        Frame();
        EXPECT_EQ(Letters(f.shownWidth, 1), Rows{f.shown}) << frame;
    }
}

TEST_F(OffscreenTest, ASheetPartWithoutTranslucentPixelsIsDrawnOnceAndLooksTheSame) {
    // Opaque and clear on the left, in squares of their own, and half clear on the right.
    const auto sheet = Picture({"RRRRRRRR.h", "R.RRRRRR.."});
    std::optional<std::array<int, 4>> part;
    Create([&](G& g, Offscreen& offscreen) {
        offscreen.Clear(0, 0, 0, 0);
        if (part) g.DrawImage(sheet, 0, 0, (*part)[0], (*part)[1], (*part)[2], (*part)[3]);
        return true;
    });
    const auto shaded = [&](std::optional<std::array<int, 4>> drawn) {
        part = drawn;
        platform::Gpu::CountDraws(true);
        // Taking the counts also resets them, so what earlier frames drew is thrown away before
        // the measured one.
        platform::Gpu::TakeDrawCounts();
        Frame();
        return platform::Gpu::TakeDrawCounts().pixels;
    };
    // Clearing the target and showing it on the screen cost pixels too. A frame without the sheet
    // measures that share, which is then subtracted.
    const int64_t empty = shaded(std::nullopt);
    // A quad covers a pixel or so more than its area.
    EXPECT_NEAR(shaded(std::array{0, 0, 6, 2}) - empty, 12, 2) << "the opaque part was drawn twice";
    EXPECT_EQ(Letters(7, 2), (Rows{"RRRRRR.", "R.RRRR."}));
    EXPECT_NEAR(shaded(std::array{8, 0, 2, 2}) - empty, 2 * 4, 2) << "the translucent part needs both passes";
    // The part starts at sheet column 8, so the half-clear pixel of column 9 lands on column 1 and
    // the clear one on column 0.
    EXPECT_NE(At(1, 0), 0);
    EXPECT_EQ(At(0, 0), 0);
}

TEST_F(OffscreenTest, TheTranslucentPassDrawsOnlyTheRowsNearTranslucentPixels) {
    // An opaque sheet with a half-clear shadow along its bottom row.
    Rows rows(24, "RRRR");
    rows.back() = "hhhh";
    const auto sheet = Picture(rows);
    bool drawn = false;
    Create([&](G& g, Offscreen& offscreen) {
        offscreen.Clear(0, 0, 0, 0);
        if (drawn) g.DrawImage(sheet, 0, 0);
        return true;
    });
    platform::Gpu::CountDraws(true);
    Frame();
    const int64_t empty = platform::Gpu::TakeDrawCounts().pixels;
    drawn = true;
    Frame();
    // The opaque pass covers the sheet; the other one the square of rows with the shadow and a row above.
    EXPECT_NEAR(platform::Gpu::TakeDrawCounts().pixels - empty, 4 * 24 + 4 * 9, 4);
    EXPECT_EQ(Letters(4, 23), Rows(23, "RRRR"));
    EXPECT_NE(At(0, 23), 0) << "the shadow is missing";
    EXPECT_EQ(At(0, 24), 0);
}

TEST_F(OffscreenTest, APictureThatWouldComeOutTheSameIsLeftAsItIs) {
    const auto backdrop = Picture({"BBBBBB"});
    const auto figure = Picture({"R"});
    int x = 0;
    Create([&](G& g, Offscreen& offscreen) {
        offscreen.Clear(0, 0, 0, 0);
        // Flushed ahead of the layer, as the scenery is.
        g.DrawImage(backdrop, 0, 0);
        offscreen.Flush();
        g.DrawImage(figure, x, 0);
        return true;
    });
    platform::Gpu::CountDraws(true);
    const auto drawsOfFrame = [&] {
        platform::Gpu::TakeDrawCounts();
        Frame();
        return platform::Gpu::TakeDrawCounts().draws;
    };
    // Materials are told apart once they have been drawn with. A frame that draws the picture again may
    // join more draws than the first, so a kept frame is the measure.
    drawsOfFrame();
    drawsOfFrame();
    // Even a kept frame draws something, as the finished picture still goes to the screen, so
    // later frames are compared with this count and not with zero.
    const int64_t kept = drawsOfFrame();
    const struct {
        int x;
        int color;
        bool redrawn;
        const char* shown;
    } frames[] = {{0, G::RED, false, "RBBBBB"}, {2, G::RED, true, "BBRBBB"},   {2, G::RED, false, "BBRBBB"},
                  {2, G::LIME, true, "BBGBBB"}, {2, G::LIME, false, "BBGBBB"}, {0, G::LIME, true, "GBBBBB"}};
    int color = G::RED;
    for (size_t frame = 0; frame < std::size(frames); ++frame) {
        const auto& f = frames[frame];
        x = f.x;
        // A picture that is drawn from changes, although it is drawn in the same place.
        if (f.color != color) figure->SetARGBPixels(0, 0, 1, 1, {color = f.color});
        EXPECT_EQ(drawsOfFrame() > kept, f.redrawn) << frame;
        EXPECT_EQ(Letters(6, 1), Rows{f.shown}) << frame;
    }
}

TEST_F(OffscreenTest, APictureDrawnOverTheLastOneIsDrawnEveryTime) {
    const auto veil = Picture({"h"});
    // Nothing is cleared here, so each pass lays the veil over the previous result and equal calls
    // do not mean an equal picture. Skipping a frame would lower its draw count below that of the
    // first.
    Create([&](G& g, Offscreen&) {
        g.DrawImage(veil, 0, 0);
        return true;
    });
    platform::Gpu::CountDraws(true);
    std::vector<int64_t> draws;
    for (int frame = 0; frame < 4; ++frame) {
        platform::Gpu::TakeDrawCounts();
        Frame();
        draws.push_back(platform::Gpu::TakeDrawCounts().draws);
    }
    EXPECT_EQ(draws, std::vector<int64_t>(4, draws.front()));
}

TEST_F(OffscreenTest, ClearingTouchesOnlyTheShownArea) {
    const auto row = Picture({"RRRRRR"});
    bool shownPart = false;
    Create([&](G& g, Offscreen& offscreen) {
        if (shownPart) offscreen.SetShownArea({1, 0, 3, 2});
        offscreen.Clear(0, 0, 0, 0);
        if (!shownPart) g.DrawImage(row, 0, 0);
        return true;
    });
    Frame();
    shownPart = true;
    Frame();
    // The second pass draws nothing and clears columns 1 to 3 only, so the red of the first frame
    // survives on both sides.
    EXPECT_EQ(Letters(6, 1), Rows{"R...RR"});
}

TEST_F(OffscreenTest, DecliningKeepsPictureTextsAndImages) {
    const auto image = Picture({"B"});
    Create([&](G& g, Offscreen& offscreen) {
        // Returning false declines the pass. The first frame finds the target empty and draws; the
        // second declines and must leave picture and text as they were.
        if (!offscreen.IsEmpty()) return false;
        g.DrawImage(image, 0, 0);
        g.DrawString("kept", 9, 9);
        return true;
    });
    Frame();
    Config::checkCount_ = 77;
    Frame();
    EXPECT_EQ(At(0, 0), 0x0000FF);
    EXPECT_EQ(target_->Image()->textRenderTasks_.Size(), 1);
    // The second frame did not draw the image, yet it carries the new check count, so a kept
    // picture still marks the images it was made from as in use.
    EXPECT_EQ(image->checkCount_, 77);
}

TEST_F(OffscreenTest, TextureFollowsTheLayoutInPowersOfTwo) {
    Create(nullptr);
    // No frame has been painted yet: Create alone asks for the layout and rounds 20 up to 32.
    EXPECT_EQ(target_->GetWidth(), 32);
    EXPECT_FALSE(target_->Resize(32, 1, Image::Format::RGB24, Image::Filter::Bilinear, false));
    EXPECT_EQ(target_->Image()->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
    layout_ = {240, 280};
    Frame();
    // Width and height are rounded up separately, 240 to 256 and 280 to 512, so the texture need
    // not be square.
    EXPECT_EQ((Point{target_->GetWidth(), target_->GetHeight()}), (Point{256, 512}));
    Offscreen::DisposeAll();
    EXPECT_FALSE(target_->Resize(999, 999, Image::Format::Default, Image::Filter::Default, true));
}

TEST_F(OffscreenTest, AFormatNoTargetCanHaveIsNamedInTheLog) {
    Config::PRINT = true;
    Create(nullptr);
    const auto logOfResize = [&](Image::Format format) {
        testing::internal::CaptureStderr();
        target_->Resize(64, 64, format, Image::Filter::Point, true);
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(logOfResize(Image::Format::RGB565), "");
    EXPECT_NE(logOfResize(Image::Format::RGB24).find("RGB24 は使用しないでください。"), std::string::npos);
    EXPECT_EQ(target_->Image()->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
    // The flag is global and would stay on for later tests. The checks above do not end the test
    // when they fail, so this line is still reached.
    Config::PRINT = false;
}

TEST_F(OffscreenTest, AFailingPassIsAFaultAndDisposingInsideOneIsSafe) {
    int passes = 0;
    Create([&](G& g, Offscreen& offscreen) {
        // The first pass throws. The frame must finish all the same, with the rendering state
        // reset and the message among the reported faults.
        if (++passes == 1) throw std::runtime_error("no bat");
        offscreen.Dispose();
        g.FillRect(0, 0, 1, 1);
        return true;
    });
    Frame();
    EXPECT_FALSE(Offscreen::IsRendering());
    EXPECT_NE(platform::ReportedFaults().back().find("no bat"), std::string::npos);
    Frame();
    Frame();
    // The third frame runs no pass, since the target was disposed of in the second.
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(target_->Image(), nullptr);
}

TEST_F(OffscreenTest, OneShotRenderTellsNeighbouringDepthsApart) {
    constexpr int ROWS = 60;
    const Array stripes{Picture({"R"}), Picture({"G"})};
    const auto result = Image::CreateImage(100, ROWS);
    for (const int depth : {-749000, 0, 5000, 200000}) {
        Offscreen::Render(*result, [&](G& g, Offscreen&) {
            g.GetMeshManager().SetDepth(depth, false);
            // Each stripe is stretched to 100 by 60 and starts one row lower, so it covers
            // everything below its first row. Row 5 keeps the green of the sixth draw only if
            // every draw wins over the one before it, although all of them share one SetDepth
            // call.
            for (int y = 0; y < ROWS; ++y) g.DrawScaledImage(stripes[y % 2], 0, y, 100, ROWS, 0, 0, 1, 1);
            return true;
        });
        std::string column, expected;
        for (int y = 0; y < ROWS; ++y) {
            column += result->GetPixel(50, y).r > 0 ? 'R' : result->GetPixel(50, y).g > 0 ? 'G' : '.';
            expected += y % 2 ? 'G' : 'R';
        }
        EXPECT_EQ(column, expected) << depth;
    }
}

}  // namespace
}  // namespace framework
