/*
 * Tests the screen for rankings and for visiting other players, whose requests run on a worker.
 * Pressing a command or opening the ranking starts the worker, the test serves the UI steps it
 * asks for until it stops, and one more frame lets the form act on the outcome. VisitorScreen
 * points the service at a dead port to show failures and cursor handling. VisitorScreenOnline runs
 * real services on loopback with other players' rows, and follows a search and a visit through to
 * the stored records.
 */
#include "game/legacy/screens/visitor_form.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "framework/app/application.h"
#include "framework/io/record_store.h"
#include "game/subwindow/core/sub_form.h"
#include "platform/engine.h"
#include "platform/tcp_socket.h"
#include "platform/threads.h"
#include "tests/support/framework/off_the_frame_clock.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/game/window_driver.h"
#include "tests/support/services/running_services.h"

namespace legacy::screens {
namespace {

using framework::OffTheFrameClock;
using game::BACK;
using game::DECIDE;
using game::DOWN;
using game::UP;

/// A service whose host has gone away: every request fails with an error text.
class VisitorScreen : public game::WindowDriver<game::GameTest> {
protected:
    // No real login could succeed against the dead port, so the login is pretended.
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
    /// The worker asks the UI thread for some of its steps: serve them as the frame loop would, until it
    /// ends or a minute of real time has passed.
    static bool AwaitWorker(const MatchForm& form) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (form.ThreadState() == MatchForm::THSTATE_RUN && std::chrono::steady_clock::now() < deadline) {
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
    // The ranking starts its worker on opening, with no key pressed.
    EXPECT_EQ(ranking->threadType_, MatchForm::THTYPE_RANKING);
    ASSERT_TRUE(AwaitWorker(*ranking));
    EXPECT_EQ(ranking->ThreadState(), MatchForm::THSTATE_FAILURE);
    // The failure stays in ThreadState until a frame looks at it; that frame closes the form and
    // leaves the dialog on top.
    Wait(1);
    EXPECT_FALSE(ranking->IsAlive());
    EXPECT_NE(std::dynamic_pointer_cast<game::SubForm>(forms.GetTopForm()), nullptr);
    EXPECT_TRUE(ranking->rankList_[0].empty());
}

TEST_F(VisitorScreen, AFailedSearchKeepsTheListAndTheScreenOpen) {
    const auto visitors = OpenScreen(MatchForm::TYPE_MATCHING);
    // The list is filled by hand, so that a failed search has something it could wrongly clear.
    visitors->userList_ = {Player(7)};
    Press({UP});
    // The rows take 0 to USER_MAX - 1, and up from row 0 wraps to the command place just after
    // them.
    ASSERT_EQ(visitors->select_, MatchForm::USER_MAX);
    Press({DECIDE});
    EXPECT_EQ(visitors->threadType_, MatchForm::THTYPE_MATCHING);
    ASSERT_TRUE(AwaitWorker(*visitors));
    Wait(1);
    // Unlike the ranking, this screen outlives the failure: the dialog opens over it and the old
    // row is still there.
    EXPECT_TRUE(visitors->IsAlive());
    ASSERT_EQ(visitors->userList_.size(), 1u);
    EXPECT_EQ(visitors->userList_[0].friendId_, 7);
    EXPECT_NE(std::dynamic_pointer_cast<game::SubForm>(forms.GetTopForm()), nullptr);
}

TEST_F(VisitorScreen, TheCursorWrapsBetweenTheFirstRowAndTheCommands) {
    const auto visitors = OpenScreen(MatchForm::TYPE_MATCHING);
    // Four places in a ring, three rows and the commands at 3: up from 0 gives 3, then 2; down
    // gives 3, wraps to 0 and ends on 1. Empty rows are stepped on like full ones.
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
    // Down moves the cursor from row 0 to row 1, which holds player 9.
    Press({DOWN, DECIDE});
    // The chosen player is noted as soon as the key is handled, before the download has an
    // outcome.
    ASSERT_TRUE(visitors->dlUser_);
    EXPECT_EQ(visitors->dlUser_->friendId_, 9);
    EXPECT_EQ(visitors->threadType_, MatchForm::THTYPE_DOWNLOAD);
    // The worker is waited for so that it has stopped before the form and the service are
    // destroyed.
    ASSERT_TRUE(AwaitWorker(*visitors));
}

TEST_F(VisitorScreen, TouchValuesReachTheCursorAndTheCommand) {
    const auto visitors = OpenScreen(MatchForm::TYPE_MATCHING);
    // The high part of the id picks the field, 0x20000 the cursor and 0x30000 the command, and the
    // second argument is the value stored. The 5 in the low bits plays no part in the result.
    visitors->SetTouchValue(0x20000 | 5, 2);
    visitors->SetTouchValue(0x30000 | 1, 1);
    EXPECT_EQ(visitors->select_, 2);
    EXPECT_EQ(visitors->command_, 1);
    EXPECT_EQ(visitors->GetTouchValue(0x20000, 0), 2);
    EXPECT_EQ(visitors->GetTouchValue(0x30001, 0), 1);
    EXPECT_EQ(visitors->ToString(), "MatchForm:0");
}

/// The maker's service on loopback, with four other players whose level is close to the player's own.
class VisitorScreenOnline : public game::WindowDriver<game::GameTest> {
protected:
    static constexpr int OTHERS = 4;
    static constexpr int YEAR = 3;

    VisitorScreenOnline() {
        platform::Engine::Open({.display = platform::Display::None, .sound = false});
        settings.host = "http://127.0.0.1:" + std::to_string(server.WebPort()) + "/";
        // This save is uploaded for every other player and compared byte for byte after the visit.
        // Its year and its one byte of user data make it differ from a plain default save.
        game::Property visitedSave = game::AppData::DefaultGameSave();
        visitedSave.ints[game::AppData::SAVEI_YEAR] = YEAR;
        visitedSave.bins[game::AppData::SAVEB_GAME_USERDATA] = framework::Bytes{7};
        otherSave = visitedSave.ToByteArray();
        OffTheFrameClock([&] {
            for (int i = 0; i < OTHERS; ++i) {
                // One client at a time is the service object.
                framework::TestService other(settings);
                EXPECT_TRUE(other.ConnectLogin(true, false));
                others.push_back(std::stoi(other.GetFriendId()));
                framework::GameDataRecord row(0, true);
                // The levels alternate between 3 and 4, so all four players are within one of the
                // player's own 3.
                row.Add("v0", int64_t{YEAR + i % 2});
                row.Add("s0", "inn " + std::to_string(i));
                // For i = 1 this gives 4,4,1,1000. The second field is the month that the list
                // test expects as 4.
                row.Add("s1", fmt::format("{},4,1,{}", YEAR + i % 2, 1000 * i));
                row.Add("d1", std::optional(otherSave));
                other.ConnectGameData(row);
            }
            service = std::make_unique<framework::TestService>(settings);
            EXPECT_TRUE(service->ConnectLogin(true, false));
            self = std::stoi(service->GetFriendId());
            framework::GameDataRecord own(0, true);
            own.Add("v0", int64_t{YEAR});
            own.Add("s1", fmt::format("{},4,1,0", YEAR));
            service->ConnectGameData(own);
        });

        apdat.save_ = game::AppData::DefaultGameSave();
        apdat.save_->ints[game::AppData::SAVEI_YEAR] = YEAR;
        for (int record = 1; record <= 4; ++record) {
            // Records 1 to 4 hold three bytes each, 111 to 444 as text, so a visit that overwrote
            // one of them would show.
            ownRecords.push_back(framework::Bytes(3, static_cast<uint8_t>('0' + record)));
            framework::RecordStore::WriteRecord(game::AppData::RS_SYSTEM, record, ownRecords.back());
        }
    }

    ~VisitorScreenOnline() override {
        // Members are destroyed after this body has run, so the service is released by hand to go
        // before the engine closes.
        service.reset();
        platform::Engine::Close();
    }

    // Reads the visit counter v1 from a player's row on the server, not from the form. A row on
    // which it was never written gives NO_VALUE rather than 0.
    int64_t Visits(int friendId) {
        framework::GameDataRecord read(friendId, 0, false);
        read.Add("v1");
        int64_t visits = 0;
        OffTheFrameClock([&] { visits = service->ConnectGameData(read).GetValue("v1"); });
        return visits;
    }
    /// Real time for the service to answer, virtual time for the worker's polls.
    bool Await(const MatchForm& form) {
        // At most 3000 rounds, each of 1 ms real and 10 ms virtual time, so a worker that never
        // ends gives false after some seconds.
        for (int i = 0; i < 3000 && form.ThreadState() == MatchForm::THSTATE_RUN; ++i) {
            framework::IApplication::GetCurrentApp()->ExecuteUIMethods();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            platform::Threads::Sleep(10);
        }
        // The state goes back to NONE when a frame has taken up the finished work, so one frame
        // must run before the check.
        Wait(1);
        return form.ThreadState() == MatchForm::THSTATE_NONE;
    }

    services::RunningServices server;
    framework::OrvaneBase::Settings settings;
    framework::Bytes otherSave;
    std::vector<int> others;
    std::unique_ptr<framework::TestService> service;
    int self = 0;
    std::vector<framework::Bytes> ownRecords;
};

TEST_F(VisitorScreenOnline, TheListOffersThreeOthersAndAVisitCountsOnceOnTheirRowOnly) {
    auto visitors = std::make_shared<MatchForm>(MatchForm::TYPE_MATCHING);
    forms.Push(visitors);
    forms.ExecuteInitAndFinish();
    // Opening the matching screen fetches nothing; the search starts from the command.
    EXPECT_TRUE(visitors->userList_.empty());

    Press({UP, DECIDE});
    ASSERT_TRUE(Await(*visitors)) << visitors->error_;
    // Four others would qualify, but the list has three rows.
    ASSERT_EQ(visitors->userList_.size(), 3u) << visitors->error_;
    for (const MatchForm::UserRecord& user : visitors->userList_) {
        EXPECT_NE(user.friendId_, self);
        EXPECT_NE(std::ranges::find(others, user.friendId_), others.end());
        EXPECT_EQ(user.visitor_, 0);
        EXPECT_EQ(user.month_, 4);
    }

    // The id is copied before the visit begins, so the later checks do not depend on what the list
    // holds by then.
    const int visited = visitors->userList_[1].friendId_;
    // The cursor is still on the command at 3: the first down wraps to row 0 and the second
    // reaches row 1.
    Press({DOWN, DOWN, DECIDE});
    ASSERT_TRUE(visitors->dlUser_);
    EXPECT_EQ(visitors->dlUser_->friendId_, visited);
    ASSERT_TRUE(Await(*visitors)) << visitors->error_;
    EXPECT_EQ(Visits(visited), 1);
    for (const int other : others) {
        if (other != visited) {
            EXPECT_EQ(Visits(other), framework::OrvaneBase::NO_VALUE) << "never visited: " << other;
        }
    }
    // The visited player's save goes to a record of its own, and the player's four records must
    // come through unchanged.
    for (int record = 1; record <= 4; ++record) {
        EXPECT_EQ(framework::RecordStore::ReadRecord(game::AppData::RS_SYSTEM, record),
                  ownRecords[record - 1])
            << record;
    }
    EXPECT_EQ(framework::RecordStore::ReadRecord(game::AppData::RS_SYSTEM, MatchForm::VISITED_SAVE_RECORD),
              otherSave);
}

}  // namespace
}  // namespace legacy::screens
