/*
 * Passes a title, a number and a text to a native dialog and acts on the button it reports. SetLog
 * fills the fields that Show reads, so it comes first.
 */
#include "online/store/purchase_log_view.h"

#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/native/app_plugin.h"
#include "online/store/billing_manager.h"
#include "online/store/service_link.h"

namespace online::store {
namespace {

constexpr int CLEAR_LOG = 1;

}  // namespace

void PurchaseLogView::SetLog(int num, const std::string& text, bool log) {
    num_ = num;
    log_ = log;
    text_ = StringUtil::Replace(text, "<br>", "\n");
}

void PurchaseLogView::Show() {
    if (AppPlugin::ShowPurchaseLog(title_, num_, text_, log_) != CLEAR_LOG) return;
    // The log is emptied before the save, and a missing manager does not stop the save.
    if (BillingManager* billing = BillingManager::GetInstance()) billing->ClearPurchaseLog();
    try {
        service::Save();
    } catch (const std::exception& e) {
        Log::Info("the service state was not saved after the log was emptied", e);
    }
}

}  // namespace online::store
