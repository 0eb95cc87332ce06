/*
 * Carries out what a bought, given or cancelled product means in the game, on top of the general
 * billing in BillingManager. ExecuteApplyTask looks at one queued task and either acts on it,
 * hands it to a received screen, or returns false to leave it waiting. Provisioning and Cancel
 * make the change in the game first and then call the base class. The single instance is created
 * under a lock, while CheckPlayingGame shares its last finding with other threads through an
 * atomic.
 */
#include "online/store/my_billing.h"

#include "framework/app/application.h"
#include "framework/base/log.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "online/store/billing_item.h"
#include "online/store/forms/billing_form.h"
#include "online/store/service_link.h"
#include "online/store/test_store.h"
#include "platform/preferences.h"

namespace online::store {
namespace {

using game::SubForm;

constexpr int ORIENTATIONS = 4;
constexpr int NO_ORIENTATION = -1;

constexpr const char* AD_REMOVED_EVENT = "0&0&";
constexpr const char* AD_REMOVED_TEXT =
    "画面が広くなって<br>さらに<co=60,100,200>横回転</co>も<br>可能になりました!";
constexpr const char* AD_REMOVED_TALKS[] = {
    "無事に広告表示が解除されたようですね！",
    "さらに、画面の回転に対応しました!!｢ｼｽﾃﾑを設定｣-｢設定変更｣から横回転のON/OFFが切り替えられます。 ",
    "画面も変わって新しい気分で<br>優勝を目指しましょう!",
};

// A failed save is only logged, so that Provisioning and Cancel still reach their base class
// calls.
void SaveSystemQuietly(game::AppData& apdat) {
    try {
        apdat.SaveSystem();
    } catch (const std::exception& e) {
        Log::Info("the system save after a purchase change failed", e);
    }
}

bool OnUiThread() {
    const IApplication* app = IApplication::GetCurrentApp();
    // Without an application the answer is no, and CheckPlayingGame then falls back on its stored
    // value.
    return app && app->CheckUiThread();
}

}  // namespace

MyBilling& MyBilling::GetInstance() {
    // Held through creation and registration, so that two threads calling at once get the same
    // object, registered once.
    const std::lock_guard lock(instanceMutex_);
    if (!instance_) {
        instance_.reset(new MyBilling());
        Register(instance_.get());
    }
    return *instance_;
}

MyBilling::MyBilling()
    : app_(IApplication::GetCurrentApp()),
      fm_(&game::FormManager::GetInstance()),
      apdat_(&game::AppData::GetInstance()),
      udat_(&game::UserData::GetInstance()) {}

void MyBilling::Init() {
    BillingManager::Init(GetBillingTable());
    if (platform::Preferences::GetString(TEST_STORE_SETTING) == "1") UseStore(std::make_shared<TestStore>());
}

void MyBilling::EnsureInit() {
    // Safe to call from several threads: later callers wait until the first has finished. A table
    // already installed by a direct call of Init is left alone.
    std::call_once(initOnce_, [this] {
        if (GetItemListAll().IsEmpty()) Init();
    });
}

bool MyBilling::ExecuteApplyTask(const TaskPtr& task) {
    if (task->IsGift() && task->GetTalkText()) {
        fm_->Push(SubForm::MakeTalkForm2(*task->GetTalkText(), std::string(), 0, task->GetTalkCharaId(), 0));
        Provisioning(task);
        return true;
    }
    if (task->GetType() == ApplyTask::TYPE_CANCEL) {
        Cancel(task);
        return true;
    }
    // A task of any other type is reported as done, so it does not stay in the queue waiting.
    if (task->GetType() != ApplyTask::TYPE_PROVISION) return true;
    // Coins beyond the limit would be lost, so a pack or a gift of coins waits until some are spent. Coins
    // already handed to a received screen count as held.
    if (task->GetProvisionType() == TICKET_PRODUCT &&
        GetTicket() + TicketsBeingHandedOver(*task) + task->GetProvisionValue() > TICKET_MAX) {
        return false;
    }
    // Nothing is provisioned here for a task with a notice; the received screen takes the task
    // over.
    if (task->IsNotice()) {
        fm_->Push(std::make_shared<BillingForm>(BillingForm::TYPE_RECEIVED_MARKET, task));
        return true;
    }
    Provisioning(task);
    return true;
}

void MyBilling::Provisioning(const TaskPtr& task) {
    const std::string type = task->GetProvisionType();
    if (type == AD_PRODUCT) {
        const std::shared_ptr<FormBase> top = fm_->GetTopForm();
        // Must come before ShowAdRemoved, and top is fetched once, so that the value and the
        // messages go to the same screen.
        if (top) top->SetTouchValue(game::GameView::VALUE_ORIENTATION, NO_ORIENTATION);
        SaveSystemQuietly(*apdat_);
        if (task->IsNotice() && top) ShowAdRemoved(top);
    } else if (type == TICKET_PRODUCT) {
        udat_->AddResearchPoint(game::UserData::RESEARCHP_PLAY, task->GetProvisionValue(), TICKET_MAX);
    }
    // Reached for every product type, including those that need no change in this method.
    BillingManager::Provisioning(task);
}

void MyBilling::ShowAdRemoved(const std::shared_ptr<FormBase>& top) {
    // Each goes directly above the same screen, so the first pushed is on top and is seen first.
    fm_->Push(top.get(), SubForm::MakeEvent(std::string(AD_REMOVED_EVENT) + service::LT(AD_REMOVED_TEXT),
                                            std::string()));
    // After the loop the order from the bottom is screen, third talk, second, first, event, so the
    // talks are seen in the order of the array.
    for (const char* talk : AD_REMOVED_TALKS) {
        fm_->Push(top.get(), SubForm::MakeTalkForm2(service::LT(talk), std::string(), 0, 0, 0));
    }
}

void MyBilling::Cancel(const TaskPtr& task) {
    if (task->GetProvisionType() == AD_PRODUCT) {
        // Without an application all three values are 0, which gives orientation 0.
        const int value = CancelledOrientation(app_ ? app_->GetOrientation() : 0, app_ ? app_->GetWidth() : 0,
                                               app_ ? app_->GetHeight() : 0);
        if (const std::shared_ptr<FormBase> top = fm_->GetTopForm())
            top->SetTouchValue(game::GameView::VALUE_ORIENTATION, value);
        SaveSystemQuietly(*apdat_);
    }
    BillingManager::Cancel(task);
}

int MyBilling::CancelledOrientation(int orientation, int width, int height) {
    // A wide screen is turned one step on, wrapping at four: 800 by 600 with orientation 3 gives
    // 0. A tall or square one keeps its code.
    return width > height ? (orientation + 1) % ORIENTATIONS : orientation;
}

bool MyBilling::CheckPlayingGame() const {
    // The forms and the save are looked at on the UI thread only. Other threads skip this block
    // and read the atomic, which is false until the first check there.
    if (OnUiThread()) {
        const bool loaded = apdat_->save_.has_value();
        const bool onSchoolMap = fm_->GetFormsNum() > 0 && apdat_->frmRodovovi_ &&
                                 fm_->GetForm(0).get() == static_cast<FormBase*>(apdat_->frmRodovovi_.get());
        playing_ = loaded && onSchoolMap;
    }
    // prepareGame_ counts as playing on any thread, whatever the last check found.
    return prepareGame_ || playing_;
}

int MyBilling::TicketsBeingHandedOver(const ApplyTask& except) const {
    // A task stays locked in the queue from its hand-over until the player takes it.
    int coins = 0;
    for (const TaskPtr& task : GetApplyTaskListAll()) {
        // The task being decided is left out, because ExecuteApplyTask adds its value separately
        // and would otherwise count it twice.
        if (task.get() != &except && task->IsLock() && task->GetProvisionType() == TICKET_PRODUCT)
            coins += task->GetProvisionValue();
    }
    return coins;
}

int MyBilling::GetTicket() {
    return game::UserData::GetInstance().researchPoint_[game::UserData::RESEARCHP_PLAY];
}

}  // namespace online::store
