// Sprite, scroll-bar and number drawing of the game-wide data object, in the running engine.
#include <gtest/gtest.h>

#include "framework/app/touch_component.h"
#include "framework/app/touch_option.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/seb.h"
#include "game/legacy/appdata/app_data_extension.h"
#include "game/shell/my_form_base.h"
#include "platform/fault.h"
#include "resources/common.h"
#include "resources/rodovovi_com.h"
#include "tests/support/game/view_fixture.h"

namespace legacy::appdata {
namespace {

using framework::Seb;
using game::AppData;
using game::GameView;

// Draws inside the running engine: a test passes its drawing to Show, which runs a frame, and then
// inspects the touch regions, return values or recorded texts that the frame left behind.
class SpriteDrawing : public game::ViewTest {
protected:
    // The engine starts first, because the pack is handed to its live data object. Text recording
    // is switched on here for the test that looks up drawn strings.
    void SetUp() override {
        Start();
        auto pack = std::make_unique<framework::ResourceManager>();
        pack->Load(framework::RecordStore::ReadRecord(AppData::RS_RESOURCE, AppData::RSRES_RODOVOVI_COM));
        apdat().SetResourceManager(AppData::RSRES_RODOVOVI_COM, std::move(pack));
        framework::DrawnTexts::SetEnabled(true);
    }
    // Recording is a global switch and is turned off again for later tests. Faults reported while
    // drawing fail the test here, even if its own checks passed.
    void TearDown() override {
        framework::DrawnTexts::SetEnabled(false);
        EXPECT_TRUE(platform::ReportedFaults().empty());
        ViewTest::TearDown();
    }
    static AppData& apdat() { return AppData::GetInstance(); }
    // Drawing needs the engine's Graphics, so the callback is hung on the form and one step runs
    // it. Results captured by reference are ready when this returns.
    void Show(std::function<void(Graphics&)> draw) {
        form->onDraw = std::move(draw);
        Step();
    }
    static const framework::TouchComponent& Region(int id) {
        return framework::Require(View().GetComponent(id, GameView::VALUE_SCROLL));
    }
    static const Seb& Finger() { return *apdat().resCom_->seb[game::RESCOM_SEB_FINGER_R]; }
};

// All three bars are drawn in one frame, which works because each registers its region under a
// different id.
TEST_F(SpriteDrawing, ScrollBarsCoverTheirWholeRange) {
    Show([](Graphics& g) {
        AppDataExtension::DrawVerticalScroll2_memberInfo(g, 10, 20, 6, 50, 0, 3, 10, 0x20000);
        AppDataExtension::DrawVerticalScroll3(g, 30, 20, 6, 50, 0, 80, 10);
        AppDataExtension::DrawVerticalScroll4(g, 50, 20, 6, 50, 0, 20, 10);
    });
    const auto& member = Region(GameView::ID_VSCROLLBAR);
    ASSERT_TRUE(member.option);
    // Fewer rows than a page: the range is a page less one, plus one for this form.
    EXPECT_EQ(member.option->args, (framework::Vector<int>{10, 10, 0x20000}));
    EXPECT_EQ(member.option->margin, (framework::Vector<int>{0, 60, 0, 0}));
    // The ids do not follow the method names: DrawVerticalScroll3 registers ID_VSCROLLBAR4, and
    // DrawVerticalScroll4 registers ID_VSCROLLBAR2. Their row counts of 80 and 20 exceed the page
    // of 10 and pass through unchanged.
    const auto& tall = Region(GameView::ID_VSCROLLBAR4);
    EXPECT_EQ(tall.option->args, (framework::Vector<int>{80, 10, GameView::VALUE_EDIT_FORMENU}));
    EXPECT_EQ(Region(GameView::ID_VSCROLLBAR2).option->args,
              (framework::Vector<int>{20, 10, GameView::VALUE_SELECT}));
}

TEST_F(SpriteDrawing, CroppedFramesReportTheirRightEdge) {
    // Offset and width are read from the sprite itself, so the expected edges follow the artwork.
    const auto line = *Finger().GetSprite(0, 0);
    const int left = 100 + line[Seb::SP_TRANS_X];
    int full = 0, half = 0, none = 0, capped = 0;
    Show([&](Graphics& g) {
        const auto& imgs = apdat().resCom_->img;
        // 1500 of 1000 is more than whole and must give the full width, not one and a half times
        // it. In the last call the ratio is whole, but the limit of 4 cuts the width.
        full = AppDataExtension::DrawSeb(g, 100, 100, Finger(), imgs, 0, 1500, 1000);
        half = AppDataExtension::DrawSeb(g, 100, 100, Finger(), imgs, 0, 500, 1000);
        none = AppDataExtension::DrawSeb(g, 100, 100, Finger(), imgs, 0, 0, 1000);
        capped = AppDataExtension::DrawSeb(g, 100, 100, Finger(), imgs, 0, 1000, 1000, 4, -1);
    });
    // The result never lies left of the drawing point.
    EXPECT_EQ(full, std::max(100, left + line[Seb::SP_W]));
    EXPECT_EQ(half, std::max(100, left + line[Seb::SP_W] / 2));
    EXPECT_EQ(none, 100);
    EXPECT_EQ(capped, std::max(100, left + 4));
}

// Only the distance between two texts of the same frame is compared, so a shift common to both
// cancels out. The mark stands at 41, one pixel right of the count's x, which turns the expected
// 57 into 56.
TEST_F(SpriteDrawing, PointsCountEndsWithItsWord) {
    Show([](Graphics& g) {
        AppDataExtension(apdat()).Draw_count5(g, 40, 100, 1234567, game::RESRODOVOVICOM_SEB_NUMBER01,
                                              Graphics::ANCHOR_LEFT);
        g.DrawString("mark", 41, 140);
    });
    const auto& texts = framework::DrawnTexts::LastFrame();
    const auto word = std::find_if(texts.begin(), texts.end(),
                                   [](const auto& t) { return t.text == game::MyFormBase::LT("点"); });
    const auto mark =
        std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "mark"; });
    // Both searches must have found something before the iterators are dereferenced.
    ASSERT_NE(word, texts.end());
    ASSERT_NE(mark, texts.end());
    // Seven figures 8 pixels apart from x, then one pixel more: 57 past the start.
    EXPECT_NEAR(word->x - mark->x, 56, 0.5f);
}

}  // namespace
}  // namespace legacy::appdata
