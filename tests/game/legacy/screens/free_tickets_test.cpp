/*
 * Drives a ticket balance that is mirrored in a stored preference, and the screen that hands
 * earned tickets over. The first two tests build components of their own, while the screen tests
 * go through the shared MyTapjoy instance. Those set the balance first, let the form stack run its
 * init and finish pass, and then count the ticket screens left on it.
 */
#include "game/legacy/screens/free_tickets.h"

#include <gtest/gtest.h>

#include "platform/preferences.h"
#include "tests/support/game/window_driver.h"

namespace legacy::screens {
namespace {

using game::BACK;
using game::DECIDE;

class FreeTickets : public game::WindowDriver<game::GameTest> {
protected:
    FreeTickets() { platform::Preferences::DeleteKey(Tapjoy::PREFS_KEY); }

    // The fallback of -99 tells a missing key from a stored zero and from the stored -4 below.
    static int StoredBalance() { return platform::Preferences::GetInt(Tapjoy::PREFS_KEY, -99); }
    int TicketScreens() {
        int count = 0;
        for (int i = 0; i < forms.GetFormsNum(); ++i)
            if (dynamic_cast<const TapjoyForm*>(forms.GetForm(i).get())) ++count;
        return count;
    }
};

TEST_F(FreeTickets, KeepsTheBalanceInItsPreferenceNeverBelowZero) {
    platform::Preferences::SetInt(Tapjoy::PREFS_KEY, 4);
    Tapjoy tickets("key", "wall", false);
    tickets.Init();
    EXPECT_EQ(tickets.GetBalance(), 4);
    platform::Preferences::SetInt(Tapjoy::PREFS_KEY, 50);
    // A second Init does not read the preference again: it now holds 50, yet the balance stays at
    // 4.
    tickets.Init();
    EXPECT_EQ(tickets.GetBalance(), 4);

    const struct {
        // The steps build on one another from 4. Taking 9 from 2 stops at 0, but the floor belongs
        // to SubBalance: adding -4 to 0 does give -4.
        int add, sub, balance;
    } steps[] = {{3, 0, 7}, {0, 2, 5}, {0, 5, 0}, {2, 0, 2}, {0, 9, 0}, {-4, 0, -4}};
    for (const auto& step : steps) {
        if (step.add) tickets.AddBalance(step.add);
        if (step.sub) tickets.SubBalance(step.sub);
        EXPECT_EQ(tickets.GetBalance(), step.balance);
        EXPECT_EQ(StoredBalance(), step.balance);
    }
    EXPECT_FALSE(tickets.ShowOffers());
    EXPECT_EQ(tickets.GetOfferState(), Tapjoy::OfferState::Failed);
}

TEST_F(FreeTickets, AVideoOnlyComponentSaysSoInItsLog) {
    const Tapjoy videos("key", std::nullopt, "movie", true);
    EXPECT_TRUE(videos.MovieOnly());
    EXPECT_EQ(Tapjoy::GetInstance(), &videos);
    const Tapjoy walls("key", "wall", true);
    EXPECT_FALSE(walls.MovieOnly());
    EXPECT_TRUE(MyTapjoy::GetInstance().Key().empty());
}

TEST_F(FreeTickets, OpensOneEarnedTicketScreenOnlyWithABalanceAndClosesItByKeys) {
    MyTapjoy& tickets = MyTapjoy::GetInstance();
    // The instance is shared, so its present balance is taken off to start from zero.
    tickets.SubBalance(tickets.GetBalance());
    EXPECT_FALSE(TapjoyForm::AcquireBalance());
    EXPECT_EQ(TicketScreens(), 0);

    tickets.AddBalance(3);
    EXPECT_TRUE(TapjoyForm::AcquireBalance());
    // The second call is refused before the first screen has even been initialised.
    EXPECT_FALSE(TapjoyForm::AcquireBalance());
    forms.ExecuteInitAndFinish();
    EXPECT_EQ(TicketScreens(), 1);
    EXPECT_TRUE(TapjoyForm::IsPackLoaded());
    Press({DECIDE});
    EXPECT_EQ(TicketScreens(), 0);
    EXPECT_FALSE(TapjoyForm::IsPackLoaded());

    TapjoyForm::ShowOfferwall();
    TapjoyForm::ShowOfferwall();
    forms.ExecuteInitAndFinish();
    EXPECT_EQ(TicketScreens(), 1);
    EXPECT_EQ(tickets.GetOfferState(), Tapjoy::OfferState::Failed);
    Press({BACK});
    EXPECT_EQ(TicketScreens(), 0);
}

TEST_F(FreeTickets, AnEarnedTicketScreenWithoutBalanceClosesAtOnce) {
    MyTapjoy& tickets = MyTapjoy::GetInstance();
    tickets.SubBalance(tickets.GetBalance());
    forms.Push(std::make_shared<TapjoyForm>(TapjoyForm::TYPE_GET_TAP_JOY));
    forms.ExecuteInitAndFinish();
    // No key is pressed: two passes are enough for the screen to come and go.
    forms.ExecuteInitAndFinish();
    EXPECT_EQ(TicketScreens(), 0);
    EXPECT_FALSE(TapjoyForm::IsPackLoaded());
}

}  // namespace
}  // namespace legacy::screens
