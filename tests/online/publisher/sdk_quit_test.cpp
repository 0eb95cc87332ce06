#include <gtest/gtest.h>

#include "framework/io/config.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "online/layer.h"
#include "platform/plugin.h"
#include "tests/support/online/publisher_fixture.h"

namespace online::publisher {
namespace {

/// Answers every question with No and keeps its text.
struct QuestionLog : platform::Plugin {
    int ShowDialog(int, const std::string&, const std::string& message, const std::optional<std::string>&,
                   int) override {
        questions.push_back(message);
        return BUTTON_NO;
    }
    std::vector<std::string> questions;
};

/// Keeps the calls and answers none.
struct SilentActivity : platform::Activity {
    void Call(const std::string& method, const std::vector<platform::ActivityArgument>&) override {
        calls.push_back(method);
    }
    std::vector<std::string> calls;
};

class SdkQuit : public PublisherTest {
protected:
    SdkQuit() {
        // The product's own build, whose dialogs go through the device's plugin.
        framework::Config::Create<game::MyConfig>();
        auto plugin = std::make_unique<QuestionLog>();
        questions = plugin.get();
        platform::Plugin::Install(std::move(plugin));
        auto activity = std::make_unique<SilentActivity>();
        activity_ = activity.get();
        platform::Activity::Install(std::move(activity));
        game::OnlineLayer::PlugIn(std::make_unique<Layer>());
        CreateGlobalScript();
        Frame();
        activity_->calls.clear();
    }
    ~SdkQuit() override {
        game::OnlineLayer::PlugIn(nullptr);
        platform::Plugin::Install(nullptr);
    }

    QuestionLog* questions = nullptr;
    SilentActivity* activity_ = nullptr;
};

TEST_F(SdkQuit, TheGameAsksItselfUntilTheSdkTakesOverQuitting) {
    EXPECT_FALSE(game::FormManager::GetInstance().DoTerminationDialog());
    EXPECT_EQ(questions->questions.size(), 1u) << "the game's own question";
    EXPECT_TRUE(activity_->calls.empty());

    platform::SceneObject::Find(GLOBAL_SCRIPTS)->SendMessage("NeedCallSDKQuit", "");
    EXPECT_FALSE(game::FormManager::GetInstance().DoTerminationDialog());
    EXPECT_EQ(questions->questions.size(), 1u) << "no game dialog once the SDK quits";
    EXPECT_EQ(activity_->calls, std::vector<std::string>{"_Do_SDKCallQuit"});
    EXPECT_TRUE(Logged("DoTerminationDialog"));
}

}  // namespace
}  // namespace online::publisher
