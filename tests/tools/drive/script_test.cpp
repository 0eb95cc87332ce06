/*
 * Feeds command scripts to PlayScript against a small app with one caption and one touch region,
 * and checks the JSON replies, the faults reported and the return value. Open must come before
 * Play, because Play uses the app that Open builds. A click runs onClick, which by default changes
 * the caption, and the next drawing shows the new text to the commands that follow.
 */
#include "tools/drive/script.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "framework/app/main_panel.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/gpu/bitmap.h"
#include "tests/support/framework/test_app.h"

namespace drive {
namespace {

using namespace framework;
using testing::ElementsAre;
using testing::HasSubstr;

class Script : public testing::Test {
protected:
    /// The form shows one button with `caption`.
    TestApp& Open(const char* locale, platform::Display display = platform::Display::None) {
        app.emplace(locale, display);
        app->root->onDraw = [this](Graphics& g) {
            g.SetColor(Graphics::NAVY);
            g.FillRect(0, 0, 480, 240);
            g.SetColor(Graphics::WHITE);
            g.DrawString(caption, 100, 50);
            // The region spans x 90 to 210 and y 40 to 70, around the caption drawn at 100, 50. A
            // tap at 100, 50 therefore hits it, and one at 80, 50 misses.
            app->surface.AddTouchComponent(4, 90, 40, 120, 30, 7, nullptr);
        };
        app->surface.onTouch = [this](const TouchEvent& evt) {
            if (evt.type == TouchEvent::TYPE_CLICK) onClick();
        };
        return *app;
    }
    bool Play(const std::string& script) {
        std::istringstream in(script);
        std::stringstream out;
        const bool succeeded = PlayScript(*app, 1, in, out);
        // Each output line is one JSON reply. Replies pile up over several calls of Play within a
        // test.
        for (std::string line; std::getline(out, line);) replies.push_back(nlohmann::json::parse(line));
        return succeeded;
    }

    // Built in Open rather than with the fixture, since the locale and the display differ from
    // test to test.
    std::optional<TestApp> app;
    std::string caption = "Play ball";
    std::function<void()> onClick = [this] { caption = "Strike one"; };
    std::vector<nlohmann::json> replies;
};

TEST_F(Script, LooksAndTapsInLogicalPixels) {
    Open("en_US");
    EXPECT_TRUE(Play("# a comment\n\nlook\ntap 80 50\nlook\ntap-text ball\nlook\n"));
    // The comment and the blank line get no reply, so the five replies belong to the five
    // commands: the looks are 0, 2 and 4. The tap at 80, 50 misses the button, hence the unchanged
    // caption in reply 2; tap-text ball then finds it by a part of its text.
    ASSERT_EQ(replies.size(), 5u);
    EXPECT_EQ(replies[0]["forms"], R"([{"id":0,"type":-1}])"_json);
    EXPECT_EQ(replies[0]["regions"], R"([{"id":4,"value":7,"x":90,"y":40,"w":120,"h":30}])"_json);
    EXPECT_EQ(replies[0]["texts"][0]["x"], 100);
    EXPECT_EQ(replies[2]["texts"][0]["text"], "Play ball");
    EXPECT_EQ(replies[4]["texts"][0]["text"], "Strike one");
}

TEST_F(Script, AFailedCommandFailsTheRunButNotTheNextCommand) {
    Open("en_US");
    EXPECT_FALSE(
        Play("bunt\ntap 1\nwait -1\nkey F9\ntype Ken\ntap-text Out\nwait-text Out\nshot a.png\nwait 1\n"));
    ASSERT_EQ(replies.size(), 9u);
    // Only the last command, wait 1, is valid. Its success shows that the script went on after
    // eight failures, while Play still returned false.
    for (size_t i = 0; i < replies.size(); ++i) EXPECT_EQ(replies[i]["ok"], i == 8) << i;
}

TEST_F(Script, AnswersTheBlockingQuestionWhetherToQuit) {
    Open("ja_JP");
    EXPECT_TRUE(
        Play("key back\nwait-text 確認\nwait-text ゲームを終了します\ntap-text いいえ\ntap-text ball\n"
             "wait-text Strike\nkey back\ntap-text はい\nwait 5\n"));
    // Reply 6 is the second key back, which only opens the question again. The game ends after the
    // yes of reply 7, so the wait in reply 8 is the one that must report it.
    EXPECT_FALSE(replies.at(6).contains("ended"));
    EXPECT_EQ(replies.at(8)["ended"], true);
    EXPECT_THAT(app->root->events, ElementsAre(AppEventType::Exit));
}

TEST_F(Script, AnExceptionInAnUpdateShowsADialogEndsTheGameAndFailsTheRun) {
    Open("ja_JP").root->onUpdate = [] { throw std::runtime_error("wild pitch"); };
    // The player is told that something went wrong; what it was is for the log.
    EXPECT_FALSE(Play("wait-text ｴﾗｰ\nwait-text エラーが発生しました。\nkey decide\nwait 5\n"));
    // Every command succeeds here, so the false from Play cannot come from a failed one.
    for (const auto& reply : replies) EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(replies.at(3)["ended"], true);
    EXPECT_THAT(platform::ReportedFaults(), ElementsAre(HasSubstr("wild pitch")));
}

TEST_F(Script, JapaneseInEnglishIsAFaultUnlessThePlayerTypedIt) {
    Open("en_US");
    onClick = [this] {
        std::make_shared<MainPanel>("Name", "", 12)->Show(Canvas::GetInstance(), [this](const auto& name) {
            caption = *name == "Ken\b" ? "未訳" : *name;
        });
    };
    EXPECT_FALSE(Play("tap 100 50\ntype 太郎\nwait-text 太郎\ntap 100 50\ntype Ken\n"));
    // Exactly one fault may be listed, so the typed 太郎, though drawn as the caption too, must not
    // be reported.
    EXPECT_THAT(platform::ReportedFaults(), ElementsAre(HasSubstr("未訳")));
}

TEST_F(Script, TheMonkeyFindsButtonsAndNeverQuits) {
    Open("en_US");
    // The caption changes only through a click on the button, so finding Strike one proves that
    // the monkey hit it.
    EXPECT_TRUE(Play("monkey 1000\nwait-text Strike one\n"));
    EXPECT_FALSE(replies.at(1).contains("ended"));
}

TEST_F(Script, AShotIsThePictureInTheWindow) {
    Open("en_US", platform::Display::Offscreen);
    // The space in the file name checks that shot takes the rest of its line as the path.
    const std::string path = platform::Device::GetDataFolder() + "/a shot.png";
    EXPECT_TRUE(Play("shot " + path));
    const auto picture = platform::DecodeImage(platform::Files::Read(path).value());
    EXPECT_EQ(picture.width, TestApp::WIDTH);
    // The point lies in the navy background, clear of the caption; navy has a blue of 128.
    EXPECT_EQ(picture.At(10, 10).b, 128);
}

}  // namespace
}  // namespace drive
