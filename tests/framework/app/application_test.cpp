/*
 * Drives an application one frame at a time with Step, whose result tells whether it still runs,
 * and reads back what the root form recorded: its updates, draws and events. Requests to quit and
 * captures are made first and take effect in the steps that follow. The URL opener, the plugin and
 * the platform are set outside the app, so the tests that change them put them back.
 */
#include <gmock/gmock.h>

#include "framework/app/data_path.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/offscreen.h"
#include "framework/io/resource_manager.h"
#include "platform/files.h"
#include "platform/gpu/bitmap.h"
#include "platform/overlay.h"
#include "platform/plugin.h"
#include "tests/support/framework/test_app.h"

namespace framework {
namespace {

using platform::Device;
using platform::Files;
using testing::ElementsAre;
using testing::EndsWith;

TEST(Application, QuitsWhenNoFormIsLeftAndSendsExitOnce) {
    TestApp app;
    app.Start();
    app.forms.RemoveAllForms();
    app.Terminate();
    EXPECT_FALSE(app.Step());
    EXPECT_THAT(app.root->events, ElementsAre(AppEventType::Exit));
}

TEST(Application, GivesABrowserOpenedInTheLastFrameTimeToStart) {
    TestApp app;
    app.Start();
    app.root->onUpdate = [&] {
        Canvas::OpenBrowser("https://example.org/");
        app.root->Pop();
    };
    // With no form left the app would stop at once; the opened page keeps it going through the
    // third step, and the fourth ends it.
    EXPECT_TRUE(app.Step(3));
    EXPECT_FALSE(app.Step());
}

TEST(Application, OpensOnlyPagesAndNamesTheLanguageInTheirQuery) {
    TestApp app;
    app.Start();
    std::string opened;
    Device::SetUrlOpener([&](const std::string& url) {
        opened = url;
        return true;
    });
    // The opener writes to a local, so it has to be removed before that local goes; locals are
    // destroyed in reverse order.
    const ScopeExit forget([] { Device::SetUrlOpener(nullptr); });
    // The language goes in before the last '#', behind a '?' when the address has no query yet and
    // a '&' when it has one. An empty expectation means a refusal: the result is false and the
    // opener is not called.
    const struct {
        std::string url, expected;
    } cases[] = {
        {"http://a.example/p", "http://a.example/p?_lh=ja-JP"},
        {"https://a.example/p?q=1#x#y", "https://a.example/p?q=1#x&_lh=ja-JP#y"},
        {"market://details?id=a.b", "market://details?id=a.b&_lh=ja-JP"},
        {"file:///etc/passwd", ""},
        {"--help", ""},
        {"https://a.example/\nx", ""},
    };
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(Canvas::OpenBrowser(c.url), !c.expected.empty()) << c.url;
        EXPECT_EQ(opened, c.expected);
    }
}

TEST(Application, TellsWhereThePageIsWhenNoBrowserOpensIt) {
    TestApp app;
    app.Start();
    platform::Overlay::CancelAll();
    Device::SetUrlOpener([](const std::string&) { return false; });
    const ScopeExit forget([] { Device::SetUrlOpener(nullptr); });
    EXPECT_FALSE(Canvas::OpenBrowser("https://a.example/help"));
    const auto toasts = platform::Overlay::GetTexts();
    ASSERT_EQ(toasts.size(), 1u) << "the player is told, not only the log";
    EXPECT_THAT(toasts[0].text, testing::StartsWith("ブラウザを開けませんでした。"));
    // The player gets the address as it was asked for, without the language parameter, on a line
    // of its own.
    EXPECT_THAT(toasts[0].text, EndsWith("\nhttps://a.example/help"));
}

TEST(Application, UpdatesNothingWithoutTheFocus) {
    TestApp app;
    app.Start();
    app.EngineFocus(false);
    app.Step(2);
    EXPECT_EQ(app.root->updates, 1);
    app.EngineFocus(true);
    app.Step();
    EXPECT_EQ(app.root->updates, 2);
}

/// Answers every question as told, and may wish to quit again while it is asked.
struct QuitQuestion : platform::Plugin {
    int ShowDialog(int, const std::string&, const std::string& message, const std::optional<std::string>&,
                   int) override {
        asked.push_back(message);
        // This comes before the answer goes back, so the app finds the new request together with a
        // No.
        if (closedAgain) platform::Engine::RequestQuit();
        return answer;
    }
    int answer = BUTTON_NO;
    bool closedAgain = false;
    std::vector<std::string> asked;
};

// Install takes the plugin over, so `question` is good only until the destructor installs none,
// which happens before the app member is destroyed.
class ClosedWindow : public testing::Test {
protected:
    ClosedWindow() {
        app.Start();
        auto plugin = std::make_unique<QuitQuestion>();
        question = plugin.get();
        platform::Plugin::Install(std::move(plugin));
    }
    ~ClosedWindow() override { platform::Plugin::Install(nullptr); }

    TestApp app;
    QuitQuestion* question = nullptr;
};

TEST_F(ClosedWindow, AsksFirstAndQuitsOnlyWhenTold) {
    platform::Engine::RequestQuit();
    EXPECT_TRUE(app.Step(2)) << "No keeps the game going";
    EXPECT_THAT(question->asked, ElementsAre("ゲームを終了します"));
    EXPECT_FALSE(app.forms.formStack_.IsEmpty());

    question->answer = QuitQuestion::BUTTON_YES;
    platform::Engine::RequestQuit();
    app.Step(2);
    EXPECT_EQ(question->asked.size(), 2u);
    EXPECT_TRUE(app.forms.formStack_.IsEmpty());
}

TEST_F(ClosedWindow, ClosedAgainWhileAskedQuitsAtOnce) {
    question->closedAgain = true;
    platform::Engine::RequestQuit();
    // The answer is still No, so it is the second request that ends the app, and no second
    // question is asked about it.
    EXPECT_FALSE(app.Step());
    EXPECT_EQ(question->asked.size(), 1u);
}

TEST(Application, AWaitingWorkerGetsTheResultOrTheExceptionOfItsTask) {
    TestApp app;
    app.Start();
    const auto fail = [] { throw std::out_of_range("no"); };
    // With false the caller does not hear of the exception; with true it is thrown again at the
    // caller, here as on a worker.
    EXPECT_NO_THROW(app.RunOnUiThread(fail, false));
    EXPECT_THROW(app.RunOnUiThread(fail, true), std::out_of_range);

    std::atomic<bool> done = false;
    JThread([&] {
        EXPECT_TRUE(app.RunOnUiThread([&] { return app.CheckUiThread(); }, true));
        EXPECT_NO_THROW(app.RunOnUiThread(fail, false));
        EXPECT_THROW(app.RunOnUiThread(fail, true), std::out_of_range);
        done = true;
    }).Start();
    // The worker's waiting calls finish only once this thread has run their tasks, so the test
    // waits through the app instead of blocking. The wait also keeps `done` alive until the worker
    // has set it.
    EXPECT_TRUE(app.Wait([&] { return done.load(); }, 10, 1000));
    EXPECT_FALSE(app.Wait([] { return false; }, 0, 100));
}

TEST(Application, SkipsTenRepaintsAfterAChangeOfResolution) {
    TestApp app;
    app.Start();
    app.SetResolutionScaleRatio(app.GetHalfResolutionScaleRatio());
    EXPECT_EQ(app.GetHeight(), 240);
    EXPECT_EQ(app.GetHeight2(), 480);
    app.Step(11);
    // Start drew once; of the eleven steps the first ten are skipped and the last one draws, which
    // makes 2.
    EXPECT_EQ(app.root->draws, 2);
}

TEST(Application, FindsTheFullDepthBufferOfARealGpu) {
    TestApp app("ja_JP", platform::Display::Offscreen);
    app.Start();
    EXPECT_EQ(Offscreen::GetDepthBits(), 24);
}

// A picture that was listed without the "bin" option would be gone for good once it had expired.
TEST(Application, ThePicturesOfItsPackComeBackAfterGoingUndrawn) {
    TestApp app;
    platform::Assets::SetFolder("");
    app.Start();
    app.Step(50);
    for (const auto& image : Require(app.GetResource()).img) {
        if (!image) continue;
        // Fifty steps undrawn have let the pictures expire, so this has to bring each one back
        // before GetImage can return it.
        image->CheckUse();
        EXPECT_NE(image->GetImage(), nullptr) << image->GetName();
    }
}

TEST(Application, MovesItsDataIntoTheSyncedFolderOnIos) {
    const ScratchFolders folders;
    const ConfigScope config;
    const platform::RuntimePlatform desktop = Device::GetPlatform();
    const ScopeExit backToTheDesktop([desktop] { Device::SetPlatform(desktop); });
    Device::SetPlatform(platform::RuntimePlatform::IPhone);
    Config::ICLOUD = true;
    const std::string local = Device::GetCacheFolder();
    Files::Write(local + "/saves/1", Bytes{7});
    const std::string path = ChooseDataPath();
    EXPECT_EQ(Files::Read(path + "/saves/1"), Bytes{7});
    EXPECT_FALSE(Files::FolderExists(local));
}

class Capture : public testing::Test {
protected:
    void Run(Vector<std::string> table) {
        app.root->onDraw = [](Graphics& g) {
            g.SetColor(Graphics::RED);
            g.FillRect(0, 0, 480, 240);
        };
        app.Start();
        app.forms.Capture(
            &app.surface, std::move(table), [&](const auto& saved) { files = saved; }, false, true);
        // The limit keeps a capture that never ends from hanging the test.
        for (int i = 0; i < 100 && app.forms.IsCapturing(); ++i) app.Step();
        EXPECT_FALSE(app.forms.IsPause());
        EXPECT_EQ(Canvas::GetInstance().GetHeight(), TestApp::HEIGHT);
    }
    // The index counts in the listing of the sd folder, not in `files`. A shot that is not there
    // throws and fails the test.
    platform::Bitmap Picture(int index) {
        const std::string folder = Device::GetDataFolder() + "/sd/";
        return platform::DecodeImage(Files::Read(folder + Files::List(folder).at(index)).value());
    }

    TestApp app{"ja_JP", platform::Display::Offscreen};
    Vector<std::string> files;
};

TEST_F(Capture, PadsEachShotToItsShapeWhileUpdatesArePaused) {
    Run({",_a", "100:100, _b"});
    EXPECT_THAT(files, ElementsAre(EndsWith("_a.png"), EndsWith("_b.png")));
    EXPECT_EQ(app.root->updates, 1);
    const auto square = Picture(1);
    EXPECT_EQ(square.height, 100);
    // The screenshot is twice as wide as high, so at 100 columns it fills about 50 rows and black
    // fills the rest: row 25 is red, row 75 is not.
    EXPECT_EQ(square.At(50, 25).r, 255);
    EXPECT_EQ(square.At(50, 75).r, 0);
    EXPECT_EQ(Picture(0).width, 480);
    EXPECT_EQ(Picture(0).height, 239);
}

// The window is 960 x 480, so each portrait shot is the screenshot above black rows, scaled up.
TEST_F(Capture, WithoutATableTakesThePortraitStoreSizesAndThenLetsPlayGoOn) {
    Run({});
    EXPECT_THAT(files, ElementsAre(EndsWith("_1242_2208_55inch.png"), EndsWith("_2048_2732_129inch.png")));
    // The last red row is half the width, as the screenshot is 2:1: 1242 / 2 = 621 and 2048 / 2 =
    // 1024. The checks stay ten rows away from that edge, where scaling may blend red with black.
    const struct { int width, height, lastRedRow; } sizes[] = {{1242, 2208, 621}, {2048, 2732, 1024}};
    for (int i = 0; i < 2; ++i) {
        const auto shot = Picture(i);
        const auto& size = sizes[i];
        EXPECT_EQ(shot.width, size.width);
        EXPECT_EQ(shot.height, size.height);
        EXPECT_EQ(shot.At(size.width / 2, size.lastRedRow - 10).r, 255) << i;
        EXPECT_EQ(shot.At(size.width / 2, size.lastRedRow + 10).r, 0) << i;
        EXPECT_EQ(shot.At(size.width / 2, size.height - 1).a, 255) << i;
    }
    const int updates = app.root->updates;
    app.Step(2);
    EXPECT_EQ(app.root->updates, updates + 2);
}

TEST_F(Capture, AMalformedEntryEndsTheSeriesWithAToast) {
    // "wide" is no width:height pair, and the well-formed entry after it must not be taken either.
    Run({"wide,_a", "100:100,_b"});
    EXPECT_TRUE(files.IsEmpty());
    EXPECT_EQ(platform::Overlay::GetTexts().size(), 1u);
}

}  // namespace
}  // namespace framework
