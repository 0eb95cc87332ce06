/*
 * Tests the screen that advertises other apps, from an empty line-up to the opening of an advert's
 * address. The fixture writes an advert pack into a scratch asset folder, and Offer then fills the
 * line-up from it before OpenScreen pushes the form. The form takes keys once its text is
 * revealed, which needs both frames and draws, so some tests set push_ themselves to skip that.
 * The last test uses the shipped adverts on a wide view to check where the command sits.
 */
#include "game/legacy/screens/recommended_app_form.h"

#include <gtest/gtest.h>

#include "framework/base/string_ex.h"
#include "framework/graphics/graphics.h"
#include "framework/io/compressor.h"
#include "framework/io/config.h"
#include "framework/io/encrypter.h"
#include "framework/io/storage.h"
#include "framework/online/game_appli.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/files.h"
#include "tests/support/framework/resource_files.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/game/view_fixture.h"
#include "tests/support/game/window_driver.h"

namespace legacy::screens {
namespace {

using game::DECIDE;
using game::DOWN;
using game::UP;

constexpr int OWN_PID = 107;

/// The game's line-up, registered for the length of a test.
struct GameLineup : framework::LineupManager {
    // The destructor registers null, so that no pointer to a destroyed line-up stays behind.
    GameLineup() { Register(this); }
    ~GameLineup() override { Register(nullptr); }
};

/// Adverts for two apps with banners, in an asset folder of their own.
class RecommendedApp : public game::WindowDriver<game::GameTest> {
protected:
    RecommendedApp() : assets(testing::TempDir() + "persio-lineup-XXXXXX") {
        // mkdtemp replaces the XXXXXX inside the string itself, so from here on assets names the
        // real folder.
        if (!mkdtemp(assets.data())) throw std::runtime_error("no scratch folder");
        previous = platform::Assets::GetFolder();
        // Each line is one app: its pid, a Japanese entry and an English entry, parted by tabs.
        // Inside an entry, @ parts the name, the address and the remaining fields.
        const std::string list =
            "5\tファイブ@https://five.example/@@1@0,10\tFive@https://five.example/en@@1@0,10\n"
            "6\tシックス@https://six.example/@@1@0,10\tSix@https://six.example/en@@1@0,10";
        // The banner names carry the pids from the list: gm5.png goes with app 5.
        const framework::Bytes pack = test::PackFile(
            {{"list.bin", framework::Compressor::Compress(framework::StringEx::GetBytes(list))},
             {"gm5.png", test::PngFile(64, 60)},
             {"gm6.png", test::PngFile(64, 60)}});
        platform::Files::Write(assets + "/Data/lineup.dat", pack);
        platform::Assets::SetFolder(assets);
        // Packed assets may be stored enciphered; the reader then deciphers what it reads.
        if (framework::Storage::Read(framework::Storage::MEDIA_ASSETS, false, "lineup.dat") != pack) {
            // Encode changes its argument in place, so it works on a copy.
            framework::Bytes stored = pack;
            framework::Encrypter::Encode(stored);
            platform::Files::Write(assets + "/Data/lineup.dat", stored);
        }
        platform::Assets::SetFolder(assets);
        framework::Config::PID = OWN_PID;
        // The opener captures this fixture, so the destructor must take it off before the members
        // go. It records the address and reports success without opening anything.
        platform::Device::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~RecommendedApp() override {
        platform::Device::SetUrlOpener(nullptr);
        platform::Assets::SetFolder(previous);
        platform::Files::RemoveFolder(assets);
    }
    // Both apps enter the service's list whatever the count is; count is handed to the line-up
    // alone. Call it before OpenScreen, since a screen that finds nothing to recommend closes.
    void Offer(int count) {
        framework::GameAppli five, six;
        five.Pid = 5;
        six.Pid = 6;
        for (framework::GameAppli* app : {&five, &six}) app->AndDate = app->IOSDate = 1;
        service.SetAppList({five, six});
        lineup.Start(count);
    }
    // The returned pointer keeps the form alive for the test after the stack has let it go, so
    // IsAlive can still be asked.
    std::shared_ptr<RecommendedAppForm> OpenScreen() {
        auto form = std::make_shared<RecommendedAppForm>(RecommendedAppForm::TYPE_MAIN);
        forms.Push(form);
        forms.ExecuteInitAndFinish();
        return form;
    }

    std::string assets, previous;
    framework::TestService service;
    GameLineup lineup;
    std::vector<std::string> opened;
};

TEST_F(RecommendedApp, WithNothingToRecommendClosesAtOnce) {
    const auto form = OpenScreen();
    forms.ExecuteInitAndFinish();
    EXPECT_FALSE(form->IsAlive());
    EXPECT_FALSE(RecommendedAppForm::IsLayoutLoaded());
}

TEST_F(RecommendedApp, StartsOnTheCommandAndCyclesThroughTheEntriesOnceRevealed) {
    Offer(2);
    ASSERT_EQ(lineup.GetShowableLineups().Size(), 2);
    const auto form = OpenScreen();
    ASSERT_TRUE(form->IsAlive());
    // With two adverts at 0 and 1, the command comes after them at 2.
    EXPECT_EQ(form->select_, 2);
    // The keys wait for the text.
    Press({UP});
    EXPECT_EQ(form->select_, 2);
    form->push_ = true;
    // Three places in a ring: from 2 up to 1 and 0, up again wraps to 2, and down from there wraps
    // to 0.
    const struct { int key, select; } steps[] = {{UP, 1}, {UP, 0}, {UP, 2}, {DOWN, 0}, {DOWN, 1}};
    for (const auto& step : steps) {
        Press({step.key});
        EXPECT_EQ(form->select_, step.select);
    }
    Press({DECIDE});
    ASSERT_EQ(opened.size(), 1u);
    // Only the start is compared, which leaves room for something appended to the address.
    EXPECT_TRUE(opened[0].starts_with(lineup.GetShowableLineups()[1]->GetURL())) << opened[0];
    Press({DOWN, DECIDE});
    EXPECT_FALSE(form->IsAlive());
}

TEST_F(RecommendedApp, RevealsTheTextInStepsBeforeTakingInput) {
    Offer(1);
    const auto form = OpenScreen();
    framework::Graphics g;
    // Input must stay shut for the first 29 frames; the next loop allows up to frame 40 for it to
    // open.
    for (int frame = 1; frame < 30; ++frame) {
        Wait(1);
        form->Draw(g);
        EXPECT_FALSE(form->push_) << frame;
    }
    for (int frame = 30; frame <= 40 && !form->push_; ++frame) {
        Wait(1);
        form->Draw(g);
    }
    EXPECT_TRUE(form->push_);
    // The width of 58 is revealed in two or three equal steps, cut to whole pixels: 58 / 2 = 29,
    // or 58 / 3 = 19 and 116 / 3 = 38.
    EXPECT_TRUE(form->clip_ == (std::vector<int>{29, 58}) || form->clip_ == (std::vector<int>{19, 38, 58}));
}

TEST_F(RecommendedApp, TouchValuesSetTheSelection) {
    Offer(1);
    const auto form = OpenScreen();
    // The part above the low 16 bits picks the selection, and the second argument is the value
    // set. The 3 in the low bits does not end up in select_.
    form->SetTouchValue(0x20000 | 3, 0);
    EXPECT_EQ(form->select_, 0);
    EXPECT_EQ(form->GetTouchValue(0x2FFFF, 0), 0);
    EXPECT_EQ(form->ToString(), "LineupForm:0");
}

/// The shipped adverts on a wide view of the real engine.
class WideRecommendedApp : public game::ViewTest {};

TEST_F(WideRecommendedApp, CentresTheCommandOnItsButton) {
    Start(1280, 720);
    GameLineup lineup;
    lineup.Start(1);
    ASSERT_EQ(lineup.GetShowableLineups().Size(), 1) << "the shipped line-up has adverts to show";
    const auto recommended = std::make_shared<RecommendedAppForm>(RecommendedAppForm::TYPE_MAIN);
    // This form is never pushed on a stack, so the test hands it its data and calls Init itself.
    recommended->apdat_ = &game::AppData::GetInstance();
    recommended->Init();
    recommended->push_ = true;
    form->onDraw = [&](framework::Graphics& g) { recommended->Draw(g); };
    Step();
    const int width = View().GetGameWidth();
    ASSERT_GT(width, 240);
    // The layout is 240 wide and centred: a view 400 wide would give an ox of 80 and a middle of
    // 200.
    const int ox = (width - 240) / 2;
    const auto* command = View().GetComponent(game::GameView::ID_DLGCMD, game::GameView::VALUE_SELECT | 1);
    ASSERT_NE(command, nullptr);
    // The button is filled from ox + 49 to ox + 197; the region is the label's, with its margins.
    EXPECT_NEAR(command->x + command->width / 2, ox + 120, 8);
}

}  // namespace
}  // namespace legacy::screens
