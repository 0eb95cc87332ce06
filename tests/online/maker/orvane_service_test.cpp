// The game's service object: its state in the system save, and when it applies waiting purchases.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/online/orvane_text.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_form_base.h"
#include "game/shell/online_layer.h"
#include "game/shell/save_layout.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "online/layer.h"
#include "online/maker/my_lineup.h"
#include "online/maker/orvane_service.h"
#include "online/maker/service_start.h"
#include "online/store/billing_item.h"
#include "online/store/forms/connect_form.h"
#include "online/store/my_billing.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "tests/support/game/game_fixture.h"

namespace online::maker {
namespace {

using framework::Bytes;
using framework::OrvaneBase;

/// A second service object beside the game's: not registered, and already started.
class StartedService : public OrvaneService {
public:
    // Raises the flag without running OnStart, so a test can use the service at once and call
    // OnStart itself where the start is what it checks.
    StartedService() { start_ = true; }
    ~StartedService() override {
        // An object that never registered has a null previous_, and restoring that would
        // unregister the game's service. Registered objects have to end in the reverse order of
        // their registration.
        if (registered_) instance_ = previous_;
    }
    /// Stands in for the game's object as the registered instance while it lives.
    void Register() {
        // The former instance has to be noted before it is replaced. Call this once per object, or
        // the object would be noted as its own predecessor.
        previous_ = instance_;
        instance_ = this;
        registered_ = true;
    }
    // Sets the version that the start compares with appliVersion from the settings.
    void SetLatest(int version) { latestVersion_ = version; }
    // Leaves the service as a login with this id would, without sending a request.
    void PretendLogin(const std::string& userId) {
        userId_.Set(userId);
        login_ = true;
    }

private:
    OrvaneBase* previous_ = nullptr;
    bool registered_ = false;
};

class ServiceTest : public game::GameTest {
protected:
    /// Starts the service on a worker, as the game does, and runs the screen's queue until the start has
    /// ended, calling `eachPoll` after each turn of the queue.
    template <class Poll>
    static void StartWhileTheScreenRuns(OrvaneService& service, Poll eachPoll) {
        // Written by the worker and read by this thread, hence atomic. The worker uses `service`
        // and `done` by reference, so this function must not return before `done` is set.
        std::atomic<bool> done = false;
        framework::JThread([&] {
            service.OnStart();
            done = true;
        }).Start();
        framework::IApplication& app = *framework::IApplication::GetCurrentApp();
        while (!done) {
            framework::JThread::Sleep(OrvaneService::SCREEN_POLL_MILLIS);
            // The start can wait for something that only the screen's queue brings up, such as a
            // dialog. The queue therefore has to be run here; merely waiting for the worker could
            // last forever.
            app.ExecuteUIMethods();
            eachPoll();
        }
    }
};

// Gives -1 for a counter that does not exist, so a caller that adds to the result has to raise it
// to 0 first.
int CounterValue(OrvaneBase& service, const std::string& name) {
    for (const auto& counter : service.GetAccessCounters(OrvaneBase::ACCESS_COUNTER))
        if (counter.name_ == name) return static_cast<int>(counter.value_);
    return -1;
}

TEST_F(ServiceTest, KeepsItsStateInTheSystemSaveFromTheFirstSaveOn) {
    game::OnlineLayer::PlugIn(std::make_unique<Layer>());
    game::OnlineLayer& layer = game::OnlineLayer::GetInstance();
    {
        // The game's object lasts for the process, and an earlier test may have started it.
        StartedService unopened;
        // Registered for this block only: its destructor gives the game's object back before the
        // save is opened below.
        unopened.Register();
        EXPECT_EQ(layer.WriteServiceState(), std::nullopt)
            << "before the start-up nothing replaces the old bytes";
    }

    layer.OnSystemSaveOpened(std::nullopt);
    OrvaneService& service = OrvaneService::GetInstance();
    ASSERT_TRUE(service.IsInit());
    EXPECT_EQ(&OrvaneBase::GetInstance(), &service);
    EXPECT_FALSE(service.HasHost()) << "no host is set: the service stays offline";

    // The counter may have counted in an earlier test.
    const int counted = std::max(CounterValue(service, "shop"), 0) + 3;
    service.AccessCounter(OrvaneBase::ACCESS_COUNTER, "shop", 3, false);
    // A two-byte count of 3 and then one byte for each show count: 1, 0, 2. The Load with two zero
    // bytes further down empties the lineup in the same way.
    MyLineup::GetInstance().Load(Bytes{0, 3, 1, 0, 2});
    // Saving the system save asks the plugged-in layer for the service's state and stores it among
    // the save's binary fields.
    ASSERT_TRUE(apdat.SaveSystem());
    const auto& stored = apdat.sysSave_.bins[game::SaveLayout::SYSSAVEB_ORVANE_SERVICE];
    ASSERT_TRUE(stored && !stored->empty());

    // What a restart reads back.
    MyLineup::GetInstance().Load(Bytes{0, 0});
    StartedService restarted;
    // The record fills the shared lineup as well as this object. The lineup was emptied just
    // before, so the counts 1, 0, 2 can only have come from the record.
    restarted.Load(*stored);
    EXPECT_EQ(CounterValue(restarted, "shop"), counted);
    EXPECT_EQ(MyLineup::GetInstance().GetShowCounts(), (framework::Vector<int>{1, 0, 2}));

    layer.OnSystemSaveOpened(std::nullopt);
    EXPECT_EQ(CounterValue(service, "shop"), counted) << "a second opening of the save starts nothing anew";
    // The layer is plugged in for the whole process, so it is taken out again for the tests that
    // follow.
    game::OnlineLayer::PlugIn(nullptr);
}

TEST_F(ServiceTest, KeepsAQueuedPurchaseAcrossARestart) {
    StartedService before;
    before.Register();
    before.Initialize({}, std::nullopt);
    before.PretendLogin("u1");
    ASSERT_TRUE(before.AddPaymentMoney("coin100", "A1", "t", 100, 1, true));
    ASSERT_EQ(before.GetAsyncConnectNum(), 1);

    StartedService after;
    // A restart without a file: the record of the first service is the stored state of the second.
    // The queued purchase and the user id both travel in it.
    after.Initialize({}, before.Write());
    EXPECT_EQ(after.GetAsyncConnectNum(), 1);
    EXPECT_EQ(after.GetUserId(), "u1");
}

TEST_F(ServiceTest, KnowsItIsForgottenWhenTheLoginGivesAnotherUserThanTheRecordHeld) {
    StartedService before;
    before.Initialize({}, std::nullopt);
    before.PretendLogin("u1");
    EXPECT_FALSE(before.IsForgotten()) << "the first login of a player";

    // The record holds "u1", so only "u2" differs from it. A player counts as forgotten when the
    // record held an id, a login has taken place since, and the two ids differ.
    const struct {
        const char* login;
        bool forgotten;
    } cases[] = {{"u1", false}, {"u2", true}};
    for (const auto& c : cases) {
        // Each case needs a fresh service, because the login replaces the user id that the record
        // brought.
        StartedService after;
        after.Initialize({}, before.Write());
        EXPECT_FALSE(after.IsForgotten()) << "not before a login";
        after.PretendLogin(c.login);
        EXPECT_EQ(after.IsForgotten(), c.forgotten) << c.login;
    }
}

TEST_F(ServiceTest, KeepsWhatWasBoughtButShowsTheShopsNotesAgainAfterARestart) {
    store::MyBilling& billing = store::MyBilling::GetInstance();
    StartedService before;
    before.Initialize({}, std::nullopt);
    const store::ItemPtr ad = billing.GetItem(store::MyBilling::ITEM_AD_OFF);
    ad->ChangeState(store::BillingItem::STATE_PURCHASED);
    ad->SetProvision(true);
    // Both notes are marked as shown before the record is written, so the checks at the end prove
    // that a restart clears them.
    before.On(OrvaneService::FLAG_BILLING_NOTES | OrvaneService::FLAG_BILLING_CONFIRM);
    const Bytes record = before.Write();

    // The next run starts with a fresh product table before it reads the record.
    billing.Init();
    StartedService after;
    after.Initialize({}, record);
    // Looked up again in the fresh table, where a purchase and its provision can only have come
    // from the record.
    const store::ItemPtr restored = billing.GetItem(store::MyBilling::ITEM_AD_OFF);
    EXPECT_EQ(restored->GetState(), store::BillingItem::STATE_PURCHASED);
    EXPECT_TRUE(restored->GetProvisionFlag());
    EXPECT_FALSE(after.Check(OrvaneService::FLAG_BILLING_NOTES));
    EXPECT_FALSE(after.Check(OrvaneService::FLAG_BILLING_CONFIRM));
}

TEST_F(ServiceTest, GivesBoughtCoinsToEachNewGameAndKeepsWhatWasGivenInThatGamesSave) {
    game::OnlineLayer::PlugIn(std::make_unique<Layer>());
    game::OnlineLayer& layer = game::OnlineLayer::GetInstance();
    layer.OnSystemSaveOpened(std::nullopt);
    store::MyBilling& billing = store::MyBilling::GetInstance();
    billing.Init();
    const store::ItemPtr pack = billing.GetItem("coin_100_case0_00");
    pack->ChangeState(store::BillingItem::STATE_PURCHASED);
    // A reference into the shared user data, so the coins that the layer adds show up here without
    // another lookup.
    int& coins = game::UserData::GetInstance().researchPoint_[game::UserData::RESEARCHP_PLAY];
    coins = 0;

    layer.OnNewGame();
    EXPECT_EQ(coins, 100);
    EXPECT_TRUE(pack->GetProvisionFlag());
    // The state that goes into this game's own save; it says which purchases the game has already
    // been given.
    const auto state = layer.WriteGameServiceState();
    ASSERT_TRUE(state.has_value());

    // Loading that game, or one saved before games kept this, gives nothing twice.
    for (const Bytes& saved : {*state, Bytes()}) {
        // Lowered so that the raised flag checked next can only come from the load. With the saved
        // state and with empty bytes alike, the item is marked as given while the coins stay at
        // 100 instead of reaching 200.
        pack->SetProvision(false);
        layer.OnGameLoaded(saved);
        EXPECT_TRUE(pack->GetProvisionFlag()) << saved.size();
        EXPECT_EQ(coins, 100);
    }
    game::OnlineLayer::PlugIn(nullptr);
}

TEST_F(ServiceTest, ReadsARecordWrittenWithoutTheGamesBlocks) {
    // Version, two empty ids, account type, start count, 8 reserved bytes, flags, no counters, no requests.
    Bytes record = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    record.resize(record.size() + 8);
    // The flags are 5, that is 1 + 4, which is why Check(1) and Check(4) hold below. The record
    // ends right after the request count, and Load has to accept that end where the game's blocks
    // would begin.
    for (const Bytes& tail : {Bytes{0, 0, 0, 5}, Bytes{0, 0}, Bytes{0, 0, 0, 0}})
        record.insert(record.end(), tail.begin(), tail.end());
    StartedService reader;
    reader.Initialize({}, std::nullopt);
    EXPECT_NO_THROW(reader.Load(record));
    EXPECT_TRUE(reader.Check(1));
    EXPECT_TRUE(reader.Check(4));
}

// The count is a running total: a step with the same total as the one before expects that no check
// was made.
struct Step {
    int bottomForm;
    int checks;  ///< checks made so far
};

TEST_F(ServiceTest, ChecksForPurchasesOncePerChangeOfTheRootScreenButNotOnTheBootScreen) {
    StartedService service;
    int form = -1;
    int checks = 0;
    service.SetHooks({.bottomFormId = [&] { return form; },
                      .waitingConsumable = [] { return false; },
                      .applyTasks =
                          [&](bool notice) {
                              // A check without the notice would add 100, so it could not pass for
                              // an expected one.
                              checks += notice ? 1 : 100;
                              return true;
                          }});
    // The first sight of form 1 makes a check, and staying on it makes none. Form 3 makes the
    // second. Form 0, the boot screen, makes none, but returning from it to 3 counts as a change
    // and makes the third. Form 1 makes the fourth.
    const Step steps[] = {{1, 1}, {1, 1}, {1, 1}, {3, 2}, {0, 2}, {3, 3}, {1, 4}};
    for (const Step& step : steps) {
        form = step.bottomForm;
        service.Update();
        EXPECT_EQ(checks, step.checks) << "bottom form " << step.bottomForm;
    }
}

TEST_F(ServiceTest, TriesTheCheckAgainNextFrameWhileAWorkerHoldsThePurchases) {
    StartedService service;
    bool busy = true;
    int checks = 0;
    service.SetHooks({.bottomFormId = [] { return 1; },
                      .waitingConsumable = [] { return false; },
                      .applyTasks =
                          [&](bool) {
                              // Returning false means that the check could not run, and the change
                              // of screen then stays open for the next Update. That gives two
                              // tries while busy, a third that succeeds and no fourth.
                              ++checks;
                              return !busy;
                          }});
    service.Update();
    service.Update();
    EXPECT_EQ(checks, 2) << "the queue was busy: tried again";
    busy = false;
    service.Update();
    service.Update();
    EXPECT_EQ(checks, 3) << "done once it ran";
}

TEST_F(ServiceTest, AppliesWaitingPurchasesOnOneWorkerBehindTheConnectingScreen) {
    StartedService service;
    int form = 1;
    std::atomic<bool> waiting = true;
    std::promise<void> release;
    // Holds the worker inside `provide` until the test lets go, so that IsProviding stays true
    // during the second Update.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> workers = 0;
    int screens = 0;
    service.SetHooks({.bottomFormId = [&] { return form; },
                      .pushConnecting = [&] { ++screens; },
                      .waitingConsumable = [&] { return waiting.load(); },
                      .applyTasks =
                          [](bool) {
                              ADD_FAILURE() << "no check while purchases wait";
                              return true;
                          },
                      .provide =
                          [&] {
                              ++workers;
                              released.wait();
                          }});
    // Raised beforehand, as a finished connection leaves it, to show that Update lowers it for the
    // new screen.
    store::ConnectForm::close_ = true;
    service.Update();
    EXPECT_TRUE(service.IsProviding());
    EXPECT_FALSE(store::ConnectForm::close_) << "lowered before the worker could raise it";
    EXPECT_EQ(screens, 1);
    // A change of screen would normally prompt another look at the purchases, so it is the running
    // worker that prevents a second one here.
    form = 3;
    service.Update();
    EXPECT_EQ(workers, 1) << "one worker at a time";

    // The worker may now end. It has to raise close_ before IsProviding falls, because the wait
    // below ends on IsProviding and close_ is checked right after it.
    release.set_value();
    while (service.IsProviding()) framework::JThread::Sleep(1);
    EXPECT_TRUE(store::ConnectForm::close_);
    EXPECT_FALSE(service.IsAutoProvision()) << "a purchase still waits: no more automatic tries";
    // Another change of screen with a purchase still waiting. With automatic provision off, Update
    // starts no worker, and it must not call applyTasks either, since that hook reports a failure.
    form = 1;
    service.Update();
    EXPECT_EQ(workers, 1);
}

TEST_F(ServiceTest, StopsApplyingAutomaticallyAfterAFailure) {
    StartedService service;
    int form = 1;
    // The exception is thrown on the worker, where this test cannot catch it. The service has to
    // take it there, close the connecting screen and stop its automatic tries.
    service.SetHooks({.bottomFormId = [&] { return form; },
                      .pushConnecting = [] {},
                      .waitingConsumable = [] { return true; },
                      .provide = [] { throw framework::IOException("the store is gone"); }});
    store::ConnectForm::close_ = false;
    service.Update();
    while (service.IsProviding()) framework::JThread::Sleep(1);
    EXPECT_TRUE(store::ConnectForm::close_) << "the screen is released";
    EXPECT_FALSE(service.IsAutoProvision());
}

TEST_F(ServiceTest, ANewerVersionSendsThePlayerToTheStoreAndEndsTheScreensInsteadOfStarting) {
    std::vector<std::string> opened;
    platform::Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The opener writes to `opened` by reference. This object is declared after the list and so
    // ends before it, which removes the opener while the list still exists.
    const framework::ScopeExit forget([] { platform::Device::SetUrlOpener(nullptr); });
    game::FormManager& forms = game::FormManager::GetInstance();
    // The title is the only form at first, so a count above one means that the start has put a
    // dialog on top.
    forms.Push(std::make_shared<game::MyFormBase>(game::AppData::FORMID_TITLE));

    StartedService service;
    service.Initialize({.appliVersion = 100}, std::nullopt);
    // 101 is above the 100 of the settings, so a newer version exists.
    service.SetLatest(101);
    bool dialogRead = false;
    StartWhileTheScreenRuns(service, [&] {
        if (dialogRead || forms.GetFormsNum() <= 1) return;
        EXPECT_TRUE(opened.empty()) << "nothing opens before the player has read the dialog";
        // Stands in for the player closing the dialog, which the worker waits for before it opens
        // the store page.
        forms.Pop(forms.GetTopForm().get());
        dialogRead = true;
    });

    framework::IApplication& app = *framework::IApplication::GetCurrentApp();
    EXPECT_TRUE(dialogRead);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with(std::string(OrvaneService::STORE_PAGE) + app.GetPackageName()))
        << opened[0];
    EXPECT_FALSE(forms.CheckUsable(*forms.GetForm(0))) << "every screen ends";
    platform::Device::SetUrlOpener(nullptr);
}

TEST_F(ServiceTest, TheLatestVersionGoesOnToStartAndTellsAForgottenPlayer) {
    game::FormManager& forms = game::FormManager::GetInstance();
    forms.Push(std::make_shared<game::MyFormBase>(game::AppData::FORMID_TITLE));
    StartedService before;
    before.Initialize({}, std::nullopt);
    before.PretendLogin("u1");
    StartedService service;
    service.Initialize({.appliVersion = 100}, before.Write());
    service.SetLatest(100);
    // The record brought "u1", so this login makes the player a forgotten one. It has to follow
    // Initialize, which reads the user id from the record.
    service.PretendLogin("u2");

    std::vector<std::string> told;
    StartWhileTheScreenRuns(service, [&] {
        if (forms.GetFormsNum() <= 1) return;
        const auto top = forms.GetTopForm();
        // Only the text of a dialog is collected; any other form on top is closed without being
        // counted.
        if (const auto dialog = std::dynamic_pointer_cast<game::SubForm>(top)) {
            told.push_back(dialog->text_);
        }
        forms.Pop(top.get());
        forms.ExecuteInitAndFinish();
    });
    ASSERT_EQ(told.size(), 1u) << "the version is the latest: no store";
    EXPECT_EQ(told[0], framework::OrvaneText::LT(OrvaneService::TEXT_FORGOTTEN));
}

TEST_F(ServiceTest, ReachesNoHostWithoutSettingsAndReadsTheScrambleKeySetting) {
    EXPECT_EQ(ReadSettings().host, "");
    platform::Preferences::SetString(MakerHosts::HOST, "http://127.0.0.1:9");
    // A slash is added to a host that is stored without one.
    EXPECT_EQ(ReadSettings().host, "http://127.0.0.1:9/");
    EXPECT_EQ(ReadSettings().paymentHost, "");
    EXPECT_EQ(ReadSettings().appliVersion, 100) << "the version the service compares with the latest";
    // Six hex digits in mixed case make the three bytes 0a, 1b and 2c.
    platform::Preferences::SetString(MakerHosts::SCRAMBLE_KEY, "0a1B2c");
    EXPECT_EQ(ReadScrambleKey(), (Bytes{0x0a, 0x1b, 0x2c}));
    // The first value is a byte short; the second has the right length, but g is no hex digit.
    for (const char* bad : {"0a1b", "0a1b2g"}) {
        platform::Preferences::SetString(MakerHosts::SCRAMBLE_KEY, bad);
        EXPECT_ANY_THROW(ReadScrambleKey()) << bad;
    }
    platform::Preferences::DeleteKey(MakerHosts::SCRAMBLE_KEY);
    platform::Preferences::DeleteKey(MakerHosts::HOST);
    // Without the setting, the service's built-in key is used again.
    EXPECT_EQ(ReadScrambleKey(), OrvaneBase::GetScrambleKey());
}

}  // namespace
}  // namespace online::maker
