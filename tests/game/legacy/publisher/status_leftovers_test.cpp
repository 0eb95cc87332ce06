/*
 * Checks the helpers around the publisher's status and loading events by subscribing to named
 * events and counting or storing what arrives. The subscriptions live in the shared EventManager,
 * and the game state in the single GameStatusManager, so the tests watch effects through those
 * two. Topics have the form "group:name", and a notification reaches the handlers registered under
 * exactly the text used here.
 */
#include "game/legacy/publisher/status_leftovers.h"

#include <gtest/gtest.h>

#include "tests/support/online/publisher_fixture.h"

namespace legacy::publisher {
namespace {

using online::publisher::EventArguments;
using online::publisher::EventManager;

class StatusLeftoversTest : public online::publisher::PublisherTest {
protected:
    // Counts deliveries of one event. The counter is held by reference, so it must outlive the
    // subscription.
    std::shared_ptr<online::publisher::ISubscriber> Count(const std::string& name, int& count) {
        auto subscriber = EventManager::Subscribe(name);
        subscriber->Handler([&count](const EventArguments&) { ++count; });
        return subscriber;
    }
};

TEST_F(StatusLeftoversTest, UnsubscribeAllSilencesEverySubscriberForGood) {
    // Called before this test has subscribed anything: clearing with nothing to clear must pass
    // quietly.
    StatusLeftovers::UnsubscribeAll();
    int calls = 0;
    auto subscriber = Count("a:b", calls);
    StatusLeftovers::UnsubscribeAll();
    EXPECT_FALSE(EventManager::HasSubscribers("a:b"));
    // A subscriber may still be unsubscribed after the mass removal; the second removal has no
    // effect.
    subscriber->Unsubscribe();
    EventManager::Notify("a:b");
    EXPECT_EQ(calls, 0);
    // The name itself is not blocked: a new subscription made afterwards is served as usual.
    auto again = Count("a:b", calls);
    EventManager::Notify("a:b");
    EXPECT_EQ(calls, 1);
}

TEST_F(StatusLeftoversTest, AHandlerThatUnsubscribesAllEndsTheDelivery) {
    int first = 0, third = 0;
    auto one = Count("x:y", first);
    auto two = EventManager::Subscribe("x:y");
    two->Handler([](const EventArguments&) { StatusLeftovers::UnsubscribeAll(); });
    auto three = Count("x:y", third);
    // Handlers run in order of subscription. The first counts, the second clears the list during
    // delivery, and the third is then skipped even though it was registered when Notify began.
    EventManager::Notify("x:y");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(third, 0);
}

TEST_F(StatusLeftoversTest, LoadingEventsCarryTheirValuesInOrder) {
    EventArguments phase;
    auto subscriber = EventManager::Subscribe("loading:phase");
    subscriber->Handler([&phase](const EventArguments& arguments) { phase = arguments; });
    int ready = 0;
    auto done = Count("loading:init_ok", ready);
    const LoadingInfoPublisher loading;
    loading.NotifyPhase(2, 5);
    loading.NotifyInitOk();
    // Stops the test on a wrong size, since the lines below index the arguments. The casts also
    // need the values to have been stored as int exactly.
    ASSERT_EQ(phase.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(phase[0]), 2);
    EXPECT_EQ(std::any_cast<int>(phase[1]), 5);
    EXPECT_EQ(ready, 1);
    int battles = 0;
    auto battle = Count("GameStatus:GameStateBattle", battles);
    const online::publisher::GameStatusPublisher status;
    StatusLeftovers::NotifyGameStateBattle(status);
    EXPECT_EQ(battles, 1);
}

TEST_F(StatusLeftoversTest, ReleaseLeavesTheMainViewOnceAndStopsQuietly) {
    GameStatusManager& manager = GameStatusManager::Instance();
    manager.SetGameState(online::publisher::GAME_STATE_MAIN);
    // SetGameState only asks for the change; DoGameStateChange carries it out, so the state is
    // checked after both calls.
    manager.DoGameStateChange();
    ASSERT_EQ(manager.GetGameState(), online::publisher::GAME_STATE_MAIN);
    EXPECT_EQ(StatusLeftovers::MGameStatusType(manager.GetMainStatus()), "MainStatus");
    EXPECT_FALSE(StatusLeftovers::MEnabled(manager.GetMainStatus()));
    // With a second argument MEnabled writes the flag, with one it reads it.
    StatusLeftovers::MEnabled(manager.GetMainStatus(), true);
    EXPECT_TRUE(StatusLeftovers::MEnabled(manager.GetMainStatus()));

    int left = 0, invalid = 0;
    auto leave = Count("MainStatus:LeaveMainView", left);
    auto stop = Count("GameStatus:GameStateInvalid", invalid);
    StatusLeftovers::Release(manager);
    EXPECT_EQ(left, 1);
    // Release sends the leave event of the main view but does not announce the invalid state,
    // although the manager ends up in it.
    EXPECT_EQ(invalid, 0);
    EXPECT_EQ(manager.GetGameState(), online::publisher::GAME_STATE_INVALID);
    EXPECT_FALSE(manager.IsPaused());
    // The current status still points at the main status, so a pointer to it does not show that
    // the manager is running.
    EXPECT_EQ(manager.GetCurrentStatus(), &manager.GetMainStatus());
}

}  // namespace
}  // namespace legacy::publisher
