#include "game/legacy/screens/visitor_form.h"

#include <gtest/gtest.h>

#include "framework/app/application.h"
#include "game/subwindow/core/sub_form.h"
#include "platform/tcp_socket.h"
#include "platform/threads.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/game/window_driver.h"

namespace legacy::screens {
namespace {

using game::BACK;
using game::DECIDE;
using game::DOWN;
using game::UP;

/// A service whose host has gone away: every request fails with an error text.
class VisitorScreen : public game::WindowDriver<game::GameTest> {
protected:
    VisitorScreen() : service(Settings()) { service.PretendLogin("u1", "1"); }

    static framework::OrvaneBase::Settings Settings() {
        // A port that was free a moment ago and has no listener now.
        const int port = platform::TcpListener("127.0.0.1", 0).Port();
        framework::OrvaneBase::Settings settings;
        settings.host = "http://127.0.0.1:" + std::to_string(port) + "/";
        return settings;
    }
    std::shared_ptr<MatchForm> OpenScreen(int type) {
        auto form = std::make_shared<MatchForm>(type);
        forms.Push(form);
        forms.ExecuteInitAndFinish();
        return form;
    }
    /// The worker asks the UI thread for some of its steps: serve them as the frame loop would.
    static bool AwaitWorker(const MatchForm& form) {
        for (int i = 0; i < 1000 && form.ThreadState() == MatchForm::THSTATE_RUN; ++i) {
            framework::IApplication::GetCurrentApp()->ExecuteUIMethods();
            platform::Threads::Sleep(10);
        }
        return form.ThreadState() != MatchForm::THSTATE_RUN;
    }
    static MatchForm::UserRecord Player(int friendId) {
        MatchForm::UserRecord user;
        user.friendId_ = friendId;
        return user;
    }

    framework::TestService service;
};

TEST_F(VisitorScreen, ARankingThatCannotReachTheServiceShowsWhyAndCloses) {
    const auto ranking = OpenScreen(MatchForm::TYPE_RANKING);
    EXPECT_EQ(ranking->threadType_, MatchForm::THTYPE_RANKING);
    ASSERT_TRUE(AwaitWorker(*ranking));
    EXPECT_EQ(ranking->ThreadState(), MatchForm::THSTATE_FAILURE);
    Wait(1);
    EXPECT_FALSE(ranking->IsAlive());
    EXPECT_NE(std::dynamic_pointer_cast<game::SubForm>(forms.GetTopForm()), nullptr);
    EXPECT_TRUE(ranking->rankList_[0].empty());
}

TEST_F(VisitorScreen, AFailedSearchKeepsTheListAndTheScreenOpen) {
    const auto visitors = OpenScreen(MatchForm::TYPE_MATCHING);
    visitors->userList_ = {Player(7)};
    Press({UP});
    ASSERT_EQ(visitors->select_, MatchForm::USER_MAX);
    Press({DECIDE});
    EXPECT_EQ(visitors->threadType_, MatchForm::THTYPE_MATCHING);
    ASSERT_TRUE(AwaitWorker(*visitors));
    Wait(1);
    EXPECT_TRUE(visitors->IsAlive());
    ASSERT_EQ(visitors->userList_.size(), 1u);
    EXPECT_EQ(visitors->userList_[0].friendId_, 7);
    EXPECT_NE(std::dynamic_pointer_cast<game::SubForm>(forms.GetTopForm()), nullptr);
}

TEST_F(VisitorScreen, TheCursorWrapsBetweenTheFirstRowAndTheCommands) {
    const auto visitors = OpenScreen(MatchForm::TYPE_MATCHING);
    const struct { int key, select; } steps[] = {{UP, 3}, {UP, 2}, {DOWN, 3}, {DOWN, 0}, {DOWN, 1}};
    for (const auto& step : steps) {
        Press({step.key});
        EXPECT_EQ(visitors->select_, step.select);
    }
    // Row 1 holds nobody: deciding there starts nothing.
    Press({DECIDE});
    EXPECT_EQ(visitors->ThreadState(), MatchForm::THSTATE_NONE);
    EXPECT_FALSE(visitors->dlUser_);
    Press({BACK});
    EXPECT_FALSE(visitors->IsAlive());
}

TEST_F(VisitorScreen, DecidingOnAPlayerVisitsThatPlayer) {
    const auto visitors = OpenScreen(MatchForm::TYPE_MATCHING);
    visitors->userList_ = {Player(7), Player(9)};
    Press({DOWN, DECIDE});
    ASSERT_TRUE(visitors->dlUser_);
    EXPECT_EQ(visitors->dlUser_->friendId_, 9);
    EXPECT_EQ(visitors->threadType_, MatchForm::THTYPE_DOWNLOAD);
    ASSERT_TRUE(AwaitWorker(*visitors));
}

TEST_F(VisitorScreen, TouchValuesReachTheCursorAndTheCommand) {
    const auto visitors = OpenScreen(MatchForm::TYPE_MATCHING);
    visitors->SetTouchValue(0x20000 | 5, 2);
    visitors->SetTouchValue(0x30000 | 1, 1);
    EXPECT_EQ(visitors->select_, 2);
    EXPECT_EQ(visitors->command_, 1);
    EXPECT_EQ(visitors->GetTouchValue(0x20000, 0), 2);
    EXPECT_EQ(visitors->GetTouchValue(0x30001, 0), 1);
    EXPECT_EQ(visitors->ToString(), "MatchForm:0");
}

}  // namespace
}  // namespace legacy::screens
