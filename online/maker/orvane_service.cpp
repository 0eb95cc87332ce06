/*
 * Ties the service client to the game's billing, friends, adverts and saves. Control arrives in
 * three ways: the start hook on a worker, which may wait for screens; Update on the UI thread,
 * which looks for waiting purchases when the bottom form changes; and the load and write hooks,
 * which must agree on the order of their blocks. Workers and screens meet through polled flags and
 * form state. A step whose entry in hooks_ is set runs that entry in place of the game's own code.
 */
#include "online/maker/orvane_service.h"

#include <mutex>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/io/config.h"
#include "framework/io/stream_util.h"
#include "framework/online/orvane_text.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/subwindow/core/sub_form.h"
#include "online/maker/my_lineup.h"
#include "online/social/friend_data.h"
#include "online/store/forms/connect_form.h"
#include "online/store/my_billing.h"

namespace online::maker {

using framework::Bytes;
using framework::Config;
using framework::InputStream;
using framework::JThread;
using framework::Log;
using framework::OrvaneText;
using framework::OutputStream;
using framework::StreamUtil;

namespace {

std::mutex instanceLock;
/// Never freed: workers of the service may run until the process ends.
OrvaneService* theService = nullptr;

// With no current application the answer is false, so the loops that test it go on waiting.
bool Terminating() {
    const framework::IApplication* app = framework::IApplication::GetCurrentApp();
    return app && app->IsTermination();
}

/// Waits, off the UI thread, until the player has closed `form`.
void WaitUntilClosed(const framework::FormBase& form) {
    while (form.CheckUsable() && !Terminating()) JThread::Sleep(OrvaneService::SCREEN_POLL_MILLIS);
}

void LogIfPrinting(const char* what, const std::exception& e) {
    if (Config::PRINT) Log::Info(what, e);
}

/// A block that an older record lacks reads as none.
std::optional<Bytes> ReadBlock(InputStream& stream) {
    if (stream.Available() <= 0) return std::nullopt;
    return StreamUtil::Read(stream, true);
}

}  // namespace

OrvaneService& OrvaneService::GetInstance() {
    const std::lock_guard lock(instanceLock);
    if (!theService) {
        theService = new OrvaneService();
        instance_ = theService;
    }
    return *theService;
}

// GetInstance runs this while it holds instanceLock, which is not recursive: nothing constructed
// here may call OrvaneService::GetInstance, or the thread would deadlock.
OrvaneService::OrvaneService()
    : apdat_(&game::AppData::GetInstance()),
      billing_(&store::MyBilling::GetInstance()),
      friend_(&social::MyFriend::GetInstance()),
      lineup_(&MyLineup::GetInstance()) {}

OrvaneService::~OrvaneService() {
    // Cleared only while it still points here, so that destroying another object does not
    // unregister the current service.
    if (instance_ == this) instance_ = nullptr;
}

void OrvaneService::OnInit() {
    billing_->Init();
    lineup_->Init();
}

void OrvaneService::OnStart() {
    // A player sent to the store gets none of the later steps, neither the shop refresh nor the
    // login retries.
    if (CheckVersion()) return;
    // Runs even without a login. TellForgotten then does nothing, because IsForgotten requires
    // one, and AwaitLogin repeats these steps after a later login.
    StartLoggedIn();
    // Without the login no nickname can be registered: the prompt and the friends wait for the services to
    // answer, not for the next start.
    if (HasHost() && !IsLogin()) JThread([this] { AwaitLogin(); }).Start();
}

void OrvaneService::StartLoggedIn() {
    RefreshBilling();
    TellForgotten();
    friend_->OnServiceStart();
}

void OrvaneService::AwaitLogin() {
    // Sleeps in slices of 10 ms, so that a wait of 5000 ms ends soon after the application
    // terminates. False tells the caller to give up.
    const auto sleep = [](int millis) {
        for (int waited = 0; waited < millis && !Terminating(); waited += SCREEN_POLL_MILLIS) {
            JThread::Sleep(SCREEN_POLL_MILLIS);
        }
        return !Terminating();
    };
    while (!IsLogin()) {
        if (!sleep(LOGIN_RETRY_MILLIS)) return;
        // Another request may have logged in meanwhile.
        if (IsLogin()) break;
        try {
            ConnectLogin(false, false);
        } catch (const std::exception& e) {
            LogIfPrinting("login: ", e);
        }
    }
    // A start shows its screens over the title; a match or a menu in play is not interrupted.
    framework::IApplication* app = framework::IApplication::GetCurrentApp();
    // This loop is on a worker, so the form stack is read on the UI thread and the worker waits
    // for the answer.
    const auto titleOnTop = [this] { return TopFormId() == game::AppData::FORMID_TITLE; };
    while (!app || !app->RunOnUiThread(titleOnTop, true)) {
        if (!sleep(TITLE_POLL_MILLIS)) return;
    }
    StartLoggedIn();
}

bool OrvaneService::IsForgotten() const {
    // An empty recorded id means that there is nothing to compare with, so a player without an
    // earlier record is not taken for a forgotten one.
    return IsLogin() && !recordedUserId_.empty() && GetUserId() != recordedUserId_;
}

void OrvaneService::TellForgotten() {
    if (!IsForgotten()) return;
    // Taken over before the dialog is shown, so that the next check finds equal ids and the
    // message does not come twice.
    recordedUserId_ = GetUserId();
    Log::Info("the services no longer knew this player; the login gave a new one");
    const auto dialog = game::SubForm::MakeDialog(OrvaneText::LT(TEXT_FORGOTTEN));
    game::FormManager::GetInstance().Push(dialog);
    WaitUntilClosed(*dialog);
}

bool OrvaneService::CheckVersion() {
    if (appliVersion_ >= GetLatestVersion()) return false;
    const auto dialog = game::SubForm::MakeDialog(OrvaneText::LT("ｱﾌﾟﾘのﾊﾞｰｼﾞｮﾝｱｯﾌﾟを行います"));
    game::FormManager::GetInstance().Push(dialog);
    // The browser opens only after the player has closed the message, or once the application
    // terminates.
    WaitUntilClosed(*dialog);
    const framework::IApplication* app = framework::IApplication::GetCurrentApp();
    framework::Canvas::OpenBrowser(STORE_PAGE + (app ? app->GetPackageName() : std::string()));
    game::FormManager::GetInstance().RemoveAllForms();
    return true;
}

void OrvaneService::RefreshBilling() {
    // Whichever of the two updates throws, the next attempt begins again with the items. When the
    // last attempt fails too, the method returns normally and the start goes on without a
    // refreshed shop.
    for (int attempt = 1; attempt <= BILLING_ATTEMPTS; ++attempt) {
        try {
            billing_->UpdateBillingItems(false);
            billing_->UpdateApplyTask(false);
            return;
        } catch (const std::exception& e) {
            LogIfPrinting("the shop could not be refreshed: ", e);
        }
        if (Terminating()) return;
        JThread::Sleep(BILLING_RETRY_MILLIS);
    }
}

void OrvaneService::OnLoad(InputStream& stream) {
    // The id held at load time is the mark against which IsForgotten compares the one that a later
    // login gives.
    recordedUserId_ = GetUserId();
    // The blocks carry no names, so they must be read in the order in which OnWrite writes them:
    // billing, friends, adverts. A new block can only go at the end, where an older record simply
    // runs out; anywhere else it would hand a block to the wrong owner.
    if (const auto block = ReadBlock(stream)) billing_->Load(*block);
    if (const auto block = ReadBlock(stream)) friend_->Load(*block);
    if (const auto block = ReadBlock(stream)) lineup_->Load(*block);
}

void OrvaneService::OnWrite(OutputStream& stream) {
    StreamUtil::Write(stream, billing_->Write(), true);
    StreamUtil::Write(stream, friend_->Write(), true);
    StreamUtil::Write(stream, lineup_->Write(), true);
}

void OrvaneService::OnNewGame(bool take) {
    billing_->NewGame(take);
    friend_->NewGame(take);
}

void OrvaneService::OnLoadGame(InputStream& stream) {
    if (const auto block = ReadBlock(stream)) {
        billing_->LoadGame(*block);
    } else {
        // A game saved before it kept this block was given what had been bought at the time.
        billing_->NewGame(true);
    }
    // A missing friend block is passed on as empty bytes, so the friend data is told of each
    // loaded game.
    friend_->LoadGame(ReadBlock(stream).value_or(Bytes()));
}

void OrvaneService::OnWriteGame(OutputStream& stream) {
    StreamUtil::Write(stream, billing_->WriteGame(), true);
    StreamUtil::Write(stream, friend_->WriteGame(), true);
}

void OrvaneService::Finish() {
    // Billing goes first, while the base service has not yet been finished.
    billing_->Finish();
    OrvaneBase::Finish();
}

void OrvaneService::Connected(const std::optional<std::string>& cgi, const std::optional<Bytes>& send,
                              bool split) {
    OrvaneBase::Connected(cgi, send, split);
    if (!login_) return;
    // The log is an extra to the call just made, so its failure is only noted. An exception from
    // the base call above does reach the caller, and then no log is sent.
    try {
        if (store::BillingManager* billing = store::BillingManager::GetInstance())
            billing->ConnectRegistMarketPurchase();
    } catch (const std::exception& e) {
        Log::Info("the purchase log could not be sent: ", e);
    }
}

int OrvaneService::BottomFormId() const {
    if (hooks_.bottomFormId) return hooks_.bottomFormId();
    const game::FormManager& forms = game::FormManager::GetInstance();
    return forms.GetFormsNum() > 0 ? forms.GetForm(0)->GetId() : -1;
}

void OrvaneService::Update() {
    if (!start_) return;
    const int formId = BottomFormId();
    // Purchases are looked for once per change of the bottom form, not on each frame. An empty
    // stack (-1) and the boot form are left out.
    if (autoProvision_ && !providing_ && formId != lastFormId_ && formId != game::AppData::FORMID_BOOT &&
        formId >= 0) {
        if (WaitingConsumable()) {
            // Lowered before the worker starts, so that its signal can never be lost to the screen.
            store::ConnectForm::close_ = false;
            // Raised before the worker starts, so that the worker's own clearing of it cannot come
            // first, and so that a later Update does not start a second worker.
            providing_ = true;
            provideThread_ = JThread([this] { RunProvide(); });
            provideThread_.Start();
            // A worker that finishes within these 20 ms needs no connecting screen, which spares
            // the player a flicker.
            JThread::Sleep(PROVIDE_GRACE_MILLIS);
            if (providing_) PushConnecting();
        } else if (!ApplyTasks(true)) {
            // Leaves lastFormId_ as it was, so that the next call still sees a changed form and
            // tries again.
            return;
        }
    }
    lastFormId_ = formId;
}

int OrvaneService::TopFormId() const {
    const auto top = game::FormManager::GetInstance().GetTopForm();
    return top ? top->GetId() : -1;
}

void OrvaneService::PushConnecting() {
    if (hooks_.pushConnecting) return hooks_.pushConnecting();
    game::FormManager::GetInstance().Push(std::make_shared<store::ConnectForm>());
}

bool OrvaneService::WaitingConsumable() const {
    return hooks_.waitingConsumable ? hooks_.waitingConsumable() : billing_->CheckNextConsume();
}

bool OrvaneService::ApplyTasks(bool notice) {
    if (hooks_.applyTasks) return hooks_.applyTasks(notice);
    return billing_->UpdateApplyTask(notice);
}

void OrvaneService::Provide() {
    if (hooks_.provide) return hooks_.provide();
    billing_->RegistApplyTask(true);
    billing_->UpdateApplyTask(true);
}

void OrvaneService::RunProvide() {
    try {
        Provide();
        // A purchase still waiting after a full pass would bring the worker back at each form
        // change. Nothing in this class turns the flag on again, so the automatic pass stays off
        // for the rest of the run.
        if (WaitingConsumable()) autoProvision_ = false;
    } catch (const std::exception& e) {
        LogIfPrinting("the purchases could not be applied: ", e);
        autoProvision_ = false;
    }
    // Reached after success and after a caught failure alike. The screen's signal comes before
    // providing_ is cleared: in the other order Update could lower close_ for a new worker, and
    // this late signal would close that worker's screen.
    store::ConnectForm::close_ = true;
    providing_ = false;
}

void OrvaneService::Save() {
    // The hook's argument tells the two saves apart: false for the system save alone, true for
    // SaveAll.
    if (hooks_.save) return hooks_.save(false);
    if (!apdat_->SaveSystem()) throw framework::IOException("the system save could not be written");
}

void OrvaneService::SaveAll() {
    if (hooks_.save) return hooks_.save(true);
    if (apdat_->save_) {
        apdat_->SaveGame(true);
        apdat_->SaveGame(false);
    }
    // Last, because it throws on failure: by then the saves of the game in play have been made.
    Save();
}

}  // namespace online::maker
