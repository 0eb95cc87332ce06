/*
 * Runs the line-up screen with simulated keys and checks focus, scrolling and which web addresses
 * it opens. Most tests skip the archive and hand ready-made tables to the catalogue before the
 * form opens. A fake opener collects the addresses, so no browser is started. What a decision does
 * depends on the static application type: on Android the row's own link opens at once, elsewhere a
 * dialog comes first and a store page is built from the product number.
 */
#include "game/legacy/screens/app_lineup_form.h"

#include <gtest/gtest.h>

#include "framework/base/scope_exit.h"
#include "framework/base/string_util.h"
#include "framework/graphics/image.h"
#include "framework/io/config.h"
#include "game/ui/game_view.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "tests/support/framework/resource_files.h"
#include "tests/support/game/view_fixture.h"
#include "tests/support/game/window_driver.h"

namespace legacy::screens {
namespace {

using game::BACK;
using game::DECIDE;
using game::DOWN;
using game::UP;

class AppLineupScreen : public game::WindowDriver<game::GameTest> {
protected:
    AppLineupScreen() {
        AppLineupCatalogue::Forget();
        // Returning true tells the caller that the page was opened. The function captures the
        // fixture, so the destructor must take it out again.
        platform::Device::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~AppLineupScreen() override {
        platform::Device::SetUrlOpener(nullptr);
        AppLineupCatalogue::Forget();
        // One test changes the application type, and the static value would carry over into the
        // next.
        framework::Config::APPLI_TYPE = framework::Config::APPLI_TYPE_ANDROID;
    }

    static void Ship(const std::string& records) {
        AppLineupCatalogue::Tables tables;
        tables.images_ = {framework::Image::Load(test::PngFile(320, 320)),
                          framework::Image::Load(test::PngFile(512, 240))};
        for (const std::string& record : framework::StringUtil::Split(records, "<br>"))
            tables.lineup_.emplace_back(record);
        // Icon 1 is the one image present and icon 0 is null, so the records shipped here use icon
        // 1.
        tables.icons_ = {nullptr, framework::Image::Load(test::PngFile(54, 54))};
        AppLineupCatalogue::Use(std::move(tables));
    }
    std::shared_ptr<AppLineupForm> OpenScreen() {
        auto form = std::make_shared<AppLineupForm>();
        forms.Push(form);
        // Pushing only queues the form; this call initialises it, so keys pressed afterwards reach
        // a ready screen.
        forms.ExecuteInitAndFinish();
        return form;
    }

    std::vector<std::string> opened;
};

// The second field is the action: rows 0 and 4 have none, row 1 opens a page, and rows 2 and 3 are
// downloads. Row 3 has an address that is not a web page.
const std::string FIVE =
    "1\t0\t0\tzero<br>1\t1\t0\tone\thttps://site/<pid><br>1\t2\t31\ttwo\thttps://store/two<br>"
    "1\t2\t32\tthree\tjavascript:alert(1)<br>1\t0\t0\tfour";

TEST_F(AppLineupScreen, KeepsTheFocusedRowInItsThreeRows) {
    Ship(FIVE);
    const auto form = OpenScreen();
    Press({DOWN, DOWN, DOWN, DOWN});
    EXPECT_EQ(form->focus_, 4);
    // Three rows are visible, so focus 4 needs the list to start at row 2. Stepping past either
    // end wraps round, and the scroll follows.
    EXPECT_EQ(form->scroll_, 2);
    Press({DOWN});
    EXPECT_EQ(form->focus_, 0);
    EXPECT_EQ(form->scroll_, 0);
    Press({UP});
    EXPECT_EQ(form->focus_, 4);
    EXPECT_EQ(form->scroll_, 2);
}

TEST_F(AppLineupScreen, PullsAScrollPastTheEndBack) {
    Ship("1\t0\t0<br>1\t0\t0");
    const auto form = OpenScreen();
    form->SetTouchValue(game::GameView::VALUE_SCROLL, 1);
    // The touch value is stored unchecked, so the list may for a moment stand past its end.
    EXPECT_EQ(form->GetTouchValue(game::GameView::VALUE_SCROLL, 0), 1);
    form->ScrollUpdate(2, AppLineupForm::SHOW_MAX);
    // Two rows fit the window, so the furthest allowed scroll is 0.
    EXPECT_EQ(form->scroll_, 0);
}

TEST_F(AppLineupScreen, OnAndroidOpensTheRowsOwnLinkAtOnce) {
    Ship(FIVE);
    const auto form = OpenScreen();
    Press({DOWN, DECIDE});
    EXPECT_EQ(form->state_, AppLineupForm::STATE_SELECT);
    Press({DOWN, DECIDE, DOWN, DECIDE});
    // Three decisions but two pages: rows 1 and 2 open, row 3 is refused.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].starts_with("https://site/" + std::to_string(framework::Config::PID))) << opened[0];
    EXPECT_TRUE(opened[1].starts_with("https://store/two")) << opened[1];
}

TEST_F(AppLineupScreen, ElsewhereAsksFirstAndBuildsTheStorePage) {
    // Set before the form is made, so the whole life of the screen sees the same type.
    framework::Config::APPLI_TYPE = framework::Config::APPLI_TYPE_FEATURE_PHONE;
    Ship(FIVE);
    const auto form = OpenScreen();
    Press({DECIDE});
    // Row 0 has no action, so deciding on it brings up no dialog.
    EXPECT_EQ(form->state_, AppLineupForm::STATE_SELECT);
    Press({DOWN, DOWN, DECIDE});
    EXPECT_EQ(form->state_, AppLineupForm::STATE_DIALOG);
    Press({DECIDE});
    ASSERT_EQ(opened.size(), 1u);
    // The 31 comes from the row's third field; the row's own link is not used here.
    EXPECT_TRUE(opened[0].starts_with(AppLineupForm::appStoreHost +
                                      "/WebObjects/MZStore.woa/wa/viewSoftware?id=31&mt=8"))
        << opened[0];
    Press({BACK});
    EXPECT_EQ(form->state_, AppLineupForm::STATE_SELECT);
    // Leaving the dialog returns to the row it was opened from.
    EXPECT_EQ(form->focus_, 2);
}

TEST_F(AppLineupScreen, LeavesALinkThatIsNoWebPageClosed) {
    Ship(FIVE);
    OpenScreen();
    Press({DOWN, DOWN, DOWN, DECIDE});
    EXPECT_TRUE(opened.empty());
}

TEST_F(AppLineupScreen, WithoutAnArchiveShowsAnEmptyListThatBackCloses) {
    // An asset folder that ships no line-up.
    const std::string previous = platform::Assets::GetFolder();
    platform::Assets::SetFolder(testing::TempDir());
    // Restores the folder when the test ends, also when an assertion leaves it early.
    const framework::ScopeExit restore([&] { platform::Assets::SetFolder(previous); });
    const auto form = OpenScreen();
    Press({DOWN, DECIDE});
    // With no rows, moving and deciding must not shift the focus to a row that does not exist.
    EXPECT_EQ(form->focus_, 0);
    EXPECT_TRUE(form->IsAlive());
    Press({BACK});
    EXPECT_FALSE(form->IsAlive());
}

/// The shipped line-up in a view that does not start at the window's corner.
class OffsetAppLineup : public game::ViewTest {};

TEST_F(OffsetAppLineup, GivesTheFormsAfterItTheViewsPlaceBack) {
    Start(720, 1280);
    const auto lineup = std::make_shared<AppLineupForm>();
    framework::PointF before, after;
    form->onDraw = [&](framework::Graphics& g) {
        // The forms' rectangle of a view 80 pixels down, as a pad above it would place it.
        const float scale = g.GetScale();
        View().SetLocation(0, 80);
        // The rectangle is set at scale 100 and the earlier scale put back afterwards, so both
        // measurements are taken at the same scale.
        g.Scale(100);
        g.SetRenderRect(View().GetX(), View().GetY(), View().GetWidth(), View().GetHeight());
        g.Scale(scale);
        // The origin is measured on both sides of Draw: the form may move the drawing area for
        // itself but has to restore it for forms drawn later.
        before = g.GetTransPoint(0, 0);
        lineup->Draw(g);
        after = g.GetTransPoint(0, 0);
    };
    Step();
    // Proves that the offset was in force; without it, the comparisons below would also hold for a
    // view at the corner.
    EXPECT_EQ(before.y, 80);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
}

}  // namespace
}  // namespace legacy::screens
