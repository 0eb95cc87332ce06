/*
 * Keeps the product catalogue, compares it with the store's purchases, and turns ownership into
 * applied products through a queue of tasks. UpdateBillingItems updates the items' states from the
 * inventory, RegistApplyTask queues what is due, and UpdateApplyTask runs the queue until nothing
 * is ready. Purchases, consumptions and provisions are noted in a log that is sent to the service.
 * UpdateApplyTask holds its lock around RegistApplyTask's, and queueMutex_, which guards the task
 * list and the log, is taken inside both. Init has to run first, since it builds the item lists
 * that the others walk.
 */
#include "online/store/billing_manager.h"

#include <algorithm>
#include <set>

#include "framework/app/application.h"
#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "framework/io/stream_util.h"
#include "framework/text/language.h"
#include "online/store/billing_item.h"
#include "online/store/purchase_record.h"
#include "online/store/service_link.h"
#include "online/store/store_records.h"
#include "online/store/with_finally.h"

namespace online::store {
namespace {

// Columns of the product table.
constexpr int COL_ID = 0;
constexpr int COL_FLAG = 1;
constexpr int COL_PRODUCT_ID = 2;
constexpr int COL_NAME = 3;
constexpr int COL_PRICE = 4;
constexpr int COL_TYPE = 5;
constexpr int COL_EXPLAIN = 6;

constexpr int FLAG_BITS = 32;
constexpr std::string_view NO_RECORD = "404 Not Found";

// The first character is bit 0, so "0101" gives 2 + 8 = 10, FLAG_GAMEONLY with FLAG_NEW. Any
// character but '1' adds nothing, and a 33rd character falls on bit 0 again.
int FlagsOf(const std::string& text) {
    int flags = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '1') flags |= 1 << (i % FLAG_BITS);
    }
    return flags;
}

bool OnUiThread() {
    const IApplication* app = IApplication::GetCurrentApp();
    return app && app->CheckUiThread();
}

void LogWhenDebugging(const char* what, const std::exception& e) {
    if (Config::DEBUG) Log::Info(what, e);
}

}  // namespace

// Clears the instance pointer only if it still names this manager, so destroying an old manager
// does not unregister a newer one.
BillingManager::~BillingManager() {
    BillingManager* self = this;
    instance_.compare_exchange_strong(self, nullptr);
}

void BillingManager::Init(const Vector<Vector<std::string>>& data, const std::string& paymentProduct,
                          const Vector<std::string>& subscription) {
    StoreBase::Init(data, paymentProduct, subscription);
    {
        const std::lock_guard lock(queueMutex_);
        applyTaskList_.RemoveAllElements();
        purchaseLog_.RemoveAllElements();
    }
    items_ = {};
    itemList_.RemoveAllElements();
    for (const Vector<std::string>& row : data) {
        const int id = JInteger::ParseInt(row[COL_ID]);
        // The id is an index into items_, so it is checked before the slot is written; a row
        // outside the range ends the whole Init.
        if (id < 0 || id >= ITEM_SLOTS)
            throw ArgumentException("a product's table id " + row[COL_ID] + " is outside 0 to 999");
        auto item = std::make_shared<BillingItem>();
        item->Init(id, FlagsOf(row[COL_FLAG]), row[COL_PRODUCT_ID], row[COL_NAME], row[COL_PRICE],
                   JInteger::ParseInt(row[COL_TYPE]), row[COL_EXPLAIN]);
        items_[id] = item;
        itemList_.Add(item);
    }

    itemGroup_.RemoveAllElements();
    std::set<const BillingItem*> placed;
    // Each item not yet placed opens a group and gathers the later items of its series; an item
    // without a series stays alone. Rows A2, B, A1 give the groups A1 A2 and B.
    for (int i = 0; i < itemList_.Size(); ++i) {
        const ItemPtr& first = itemList_[i];
        if (placed.contains(first.get())) continue;
        Vector<ItemPtr> group;
        const auto series = first->GetSeriesName();
        for (int j = i; j < itemList_.Size(); ++j) {
            const ItemPtr& member = itemList_[j];
            if (j != i && (!series || placed.contains(member.get()) || member->GetSeriesName() != series))
                continue;
            group.Add(member);
            placed.insert(member.get());
        }
        // RefreshDetails asks the store about the first member only, so the order here decides
        // which one that is: the lowest series number, and among equal numbers the earlier row.
        std::vector<ItemPtr> sorted(group.begin(), group.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const ItemPtr& a, const ItemPtr& b) {
            return a->GetSeriesNumber() < b->GetSeriesNumber();
        });
        itemGroup_.Add(Vector<ItemPtr>::From(sorted));
    }
}

ItemPtr BillingManager::GetItem(int id) const {
    if (id < 0 || id >= ITEM_SLOTS) return nullptr;
    return items_[id];
}

ItemPtr BillingManager::GetItem(const std::string& productId) const {
    for (const ItemPtr& item : itemList_) {
        if (item->GetProductId() == productId) return item;
    }
    return nullptr;
}

Vector<ItemPtr> BillingManager::GetItemList(bool game) const {
    Vector<ItemPtr> list;
    for (const ItemPtr& item : itemList_) {
        if (item->Check(BillingItem::FLAG_GAMEONLY) == game) list.Add(item);
    }
    return list;
}

Vector<ItemPtr> BillingManager::GetSales() const {
    const bool playing = CheckPlayingGame();
    Vector<ItemPtr> sales;
    for (const ItemPtr& item : itemList_) {
        if (item->Check(BillingItem::FLAG_NOTSALE)) continue;
        if (!playing && item->Check(BillingItem::FLAG_GAMEONLY)) continue;
        if (item->CheckTestProduct() && !Config::DEBUG) continue;
        sales.Add(item);
    }
    return sales;
}

void BillingManager::UpdateBillingItems(bool detail, bool marketPHP) {
    // The exchange lets this happen on the first refresh alone, however many follow.
    if (!bootCheckRestore_.exchange(true) && GetRestoreRequest() == 1)
        restoreResult_ = RestoreResult::Complete;
    const bool incomplete = HasIncompletePayments();

    Vector<std::string> skus;
    for (const ItemPtr& item : itemList_) {
        if (!item->Check(BillingItem::FLAG_NOTSALE)) skus.Add(item->GetProductId());
    }
    const Inventory inventory = QueryInventory(false, skus, nullptr);

    std::optional<Vector<Vector<std::string>>> market;
    // The service's list is asked for until one refresh gets through: recoveryCheck_ is set after
    // the details, so a throw before that makes the next refresh ask again.
    if (marketPHP && !recoveryCheck_) {
        try {
            market = ConnectGetMarketPurchase();
        } catch (const IOException& e) {
            // A 404 counts as having no list, and the refresh goes on; other I/O errors end it
            // before the loop below changes an item.
            if (!std::string_view(e.what()).starts_with(NO_RECORD)) throw;
        }
    }

    bool changed = false;
    for (const ItemPtr& item : itemList_) {
        const std::string productId = item->GetProductId();
        if (const PurchasePtr purchase = inventory.GetPurchase(productId)) {
            item->SetRecovery(false);
            item->SetPurchase(purchase);
            // Only the change to owned is logged, so repeated refreshes add nothing. A queued
            // cancellation no longer applies once the product is owned again.
            if (item->GetState() != BillingItem::STATE_PURCHASED) {
                item->ChangeState(BillingItem::STATE_PURCHASED);
                RemoveApplyTask(item.get(), ApplyTask::TYPE_CANCEL);
                AddPurchaseLog(productId, PurchaseRecord::PURCHASE, purchase.get());
                changed = true;
            }
            continue;
        }
        // The store shows no purchase, but the service may still know of a consumable: a row
        // "coin_100,ORDER1" makes it owned again under that order id. With several rows for one
        // product the last order id stays.
        if (market && item->Check(BillingItem::FLAG_CONSUME)) {
            for (const Vector<std::string>& row : *market) {
                if (row.Size() < 2 || row[0] != productId) continue;
                item->ChangeState(BillingItem::STATE_PURCHASED);
                item->SetRecovery(true);
                item->SetPurchase(PurchaseInfo::WithOrderId(row[1]));
                changed = true;
            }
        }
        // An owned item that neither source confirms goes back on sale, and its waiting provision
        // is dropped. The recovery mark keeps the items restored above from being undone here.
        if (item->GetState() == BillingItem::STATE_PURCHASED && !item->IsRecovery()) {
            item->ChangeState(BillingItem::STATE_SALE);
            RemoveApplyTask(item.get(), ApplyTask::TYPE_PROVISION);
        }
    }

    if (detail || incomplete) {
        RefreshDetails();
    }
    recoveryCheck_ = true;
    if (changed) {
        try {
            service::Save();
        } catch (const std::exception& e) {
            Log::Info("the service state was not saved after a refresh", e);
        }
    }
    if (incomplete) ProcessIncompletePayments();
}

void BillingManager::RefreshDetails() {
    Vector<ItemPtr> remembered;
    int size = DETAIL_BATCH;
    // Only a group's first product is queried. A failed query is tried again from the same group
    // with half the size: 8 would become 4, 2, 1 and then 0, which ends the loop. The size is not
    // raised again after a success.
    for (int g = 0; g < itemGroup_.Size() && size > 0;) {
        const int end = std::min(g + size, itemGroup_.Size());
        Vector<std::string> skus;
        for (int i = g; i < end; ++i) skus.Add(itemGroup_[i][0]->GetProductId());
        Inventory inventory;
        try {
            inventory = QueryInventory(true, skus, nullptr);
        } catch (const std::exception& e) {
            Log::Info("a store detail query failed", e);
            size /= 2;
            continue;
        }
        for (int i = g; i < end; ++i) {
            const ItemPtr& first = itemGroup_[i][0];
            if (const auto details = inventory.GetSkuDetails(first->GetProductId())) {
                CopyDetails(*first, *details);
            } else if (!first->Check(BillingItem::FLAG_NOTSALE)) {
                // A batch reply may lack a product that is on sale; it is asked for alone below
                // before it counts as missing.
                remembered.Add(first);
            }
        }
        g = end;
    }

    std::optional<std::string> missing;
    for (const ItemPtr& item : remembered) {
        Inventory inventory;
        try {
            inventory =
                QueryInventory(true, Vector<std::string>::From(std::vector{item->GetProductId()}), nullptr);
        } catch (const std::exception& e) {
            // A failed query proves nothing about the product, so it is not counted as missing;
            // only a reply without its details is.
            Log::Info("a store detail query failed", e);
            continue;
        }
        if (const auto details = inventory.GetSkuDetails(item->GetProductId())) {
            CopyDetails(*item, *details);
        } else if (!missing) {
            missing = item->GetProductId();
        }
    }

    for (const Vector<ItemPtr>& group : itemGroup_) {
        for (int i = 1; i < group.Size(); ++i) {
            group[i]->SetDetails(group[0]->GetPrice(), group[0]->GetItemType(), group[0]->GetExplain());
        }
    }
    if (missing && !Config::EDITOR)
        throw StoreLacksProducts(Language::LT("存在しないサービスID:<0>", *missing));
}

void BillingManager::CopyDetails(BillingItem& item, const SkuDetails& details) {
    std::optional<std::string> explain;
    if (details.GetDescription()) explain = StringUtil::Replace(*details.GetDescription(), "\\n", "\n");
    const int type = details.GetTypeA() == std::string(IabHelper::ITEM_TYPE_INAPP)
                         ? BillingItem::TYPE_INAPP
                         : BillingItem::TYPE_SUBSCRIPTION;
    item.SetDetails(details.GetPrice().value_or(""), type, explain);
}

bool BillingManager::LaunchPurchaseFlow(BillingItem& item) {
    for (const ItemPtr& other : items_) {
        if (!other || other->Check(BillingItem::FLAG_NOTSALE) || !IsPaymentProduct(other->GetProductId()))
            continue;
        CheckPaymentMaintenance();
        break;
    }
    // Reserved saving stays off while the applied flag is cleared and the state is saved. The
    // save's own errors are caught, so saving is turned on again even when it fails.
    service::SetReserveSaveEnable(false);
    WithFinally(
        [&] {
            service::AccessCounter("shop");
            // CheckRegistApply refuses a lasting product that is already applied, so the flag must
            // be off for the new purchase to be provided.
            item.SetProvision(false);
        },
        [] {
            try {
                service::Save();
            } catch (const std::exception& e) {
                Log::Info("the service state was not saved before a purchase", e);
            }
            service::SetReserveSaveEnable(true);
        });

    const PurchasePtr purchase = StoreBase::LaunchPurchaseFlow(item.GetProductId());
    if (!purchase) return false;
    // The purchase must be set before Purchase is called, which logs its order id.
    item.SetPurchase(purchase);
    Purchase(item);
    UpdateApplyTask(true);
    return true;
}

void BillingManager::Purchase(BillingItem& item) {
    item.ChangeState(BillingItem::STATE_PURCHASED);
    AddPurchaseLog(item.GetProductId(), PurchaseRecord::PURCHASE, item.GetPurchase().get());
    SendLogQuietly();
    // This mark makes Provisioning send the log again at once, so the service soon hears of the
    // provision as well as the purchase.
    item.SetPurchaseNow(true);
}

// Without a purchase there is nothing to hand to the store; the consuming mark, which is saved
// with the item, then decides whether an earlier consumption may be finished.
bool BillingManager::Consume(BillingItem& item) {
    if (const PurchasePtr purchase = item.GetPurchase()) return ConsumeItem(*purchase);
    return item.IsConsuming();
}

void BillingManager::TakePurchaseItem(BillingItem& item, bool take) {
    if (item.GetState() == BillingItem::STATE_PURCHASED && take) item.SetProvision(true);
}

// Says whether a task would be valid now. A provision needs ownership or an unfinished
// consumption; a consumable may be applied again, a lasting product only while it is not applied.
// A cancellation is for a lasting product that is applied but no longer owned. A matching queued
// task, or a game product outside a game, rules out both.
bool BillingManager::CheckRegistApply(const ItemPtr& item, int type) const {
    if (!item || SearchApplyTask(item.get(), type) >= 0) return false;
    if (item->Check(BillingItem::FLAG_GAMEONLY) && !CheckPlayingGame()) return false;
    const bool owned = item->GetState() == BillingItem::STATE_PURCHASED;
    const bool consumable = item->Check(BillingItem::FLAG_CONSUME);
    if (type == ApplyTask::TYPE_PROVISION) {
        if (!owned && !item->IsConsuming()) return false;
        return consumable || !item->GetProvisionFlag();
    }
    return type == ApplyTask::TYPE_CANCEL && !consumable && !owned && item->GetProvisionFlag();
}

bool BillingManager::RegistApplyTask(bool notice) {
    const std::lock_guard lock(RegistApplyTask_lock);
    const int before = GetApplyTaskListAll().Size();

    bool blocked = false;
    bool savedFirst = false;
    if (notice) {
        // Looks for a game consumable whose consumption has not begun. If there is one, the saves
        // are written first, and if that fails nothing is consumed in this pass.
        const auto due = std::find_if(itemList_.begin(), itemList_.end(), [&](const ItemPtr& item) {
            return CheckRegistApply(item, ApplyTask::TYPE_PROVISION) &&
                   item->Check(BillingItem::FLAG_CONSUME) && item->Check(BillingItem::FLAG_GAMEONLY) &&
                   !item->IsConsuming();
        });
        if (due != itemList_.end()) {
            try {
                service::SaveAll();
                savedFirst = true;
            } catch (const std::exception& e) {
                LogWhenDebugging("the saves before a consumption failed", e);
                blocked = true;
            }
        }
    }

    bool logged = false;
    for (const ItemPtr& item : itemList_) {
        if (CheckRegistApply(item, ApplyTask::TYPE_PROVISION)) {
            if (item->Check(BillingItem::FLAG_CONSUME)) {
                // Consumables wait for a call with notice; without it only lasting products are
                // queued, as in NewGame.
                if (!notice) continue;
                if (!item->IsConsuming()) {
                    // The mark goes on before the store is asked. If the consumption is cut short,
                    // the mark makes CheckRegistApply accept the item again, even when it is no
                    // longer owned.
                    item->SetConsuming(true);
                    service::SetReserveSave(false);
                }
                if (blocked) continue;
                // A recovered item was not in the store's inventory, so the store is not asked to
                // consume it. For the others a refusal leaves the mark on for the next pass.
                if (!item->IsRecovery() && !Consume(*item)) continue;
                item->SetRecovery(false);
                item->ChangeState(BillingItem::STATE_SALE);
                AddPurchaseLog(item->GetProductId(), PurchaseRecord::CONSUME, item->GetPurchase().get());
                item->SetConsuming(false);
                service::SetReserveSave(false);
                logged = true;
            }
            AddApplyTask(std::make_shared<ApplyTask>(item, ApplyTask::TYPE_PROVISION, notice), false);
        } else if (CheckRegistApply(item, ApplyTask::TYPE_CANCEL)) {
            AddApplyTask(std::make_shared<ApplyTask>(item, ApplyTask::TYPE_CANCEL, notice), false);
        }
    }

    if (logged) SendLogQuietly();
    if (savedFirst) {
        try {
            service::SaveAll();
        } catch (const std::exception& e) {
            LogWhenDebugging("the saves after a consumption failed", e);
        }
    }
    return GetApplyTaskListAll().Size() != before;
}

bool BillingManager::UpdateApplyTask(bool notice) {
    std::unique_lock lock(UpdateApplyTask_lock, std::defer_lock);
    // A worker may hold the queue while it waits for the UI thread, so the UI thread never waits here.
    if (OnUiThread()) {
        // False means that another thread is already at work on the queue, not that nothing was
        // due.
        if (!lock.try_lock()) return false;
    } else {
        lock.lock();
    }
    const bool playing = CheckPlayingGame();
    RegistApplyTask(notice);
    // Running a task changes the queue, so each round takes a fresh list and runs at most one
    // task; playing is read once for all rounds.
    while (ExecuteReadyTask(playing)) {
    }
    return true;
}

bool BillingManager::ExecuteReadyTask(bool playing) {
    for (const TaskPtr& task : GetApplyTaskListAll()) {
        if (task->IsLock() || (task->IsGameApply() && !playing)) continue;
        // The mark keeps other callers off the task while it runs. It comes off again when the
        // task is not done or throws, so a task still in the queue can be picked later.
        task->SetLock(true);
        bool done = false;
        try {
            done = ExecuteApplyTask(task);
        } catch (...) {
            task->SetLock(false);
            throw;
        }
        if (done) return true;
        task->SetLock(false);
    }
    return false;
}

bool BillingManager::CheckNextConsume() const {
    return std::any_of(itemList_.begin(), itemList_.end(), [&](const ItemPtr& item) {
        return CheckRegistApply(item, ApplyTask::TYPE_PROVISION) && item->Check(BillingItem::FLAG_CONSUME);
    });
}

// Search and insertion share one lock, or two threads could both find no equal task and add it
// twice. SearchApplyTask locks the same mutex again, so it has to be a recursive one.
bool BillingManager::AddApplyTask(TaskPtr task, bool force) {
    const std::lock_guard lock(queueMutex_);
    if (!force && SearchApplyTask(*task) >= 0) return false;
    applyTaskList_.Add(std::move(task));
    return true;
}

int BillingManager::SearchApplyTask(const BillingItem* item, int type) const {
    const std::lock_guard lock(queueMutex_);
    for (int i = 0; i < applyTaskList_.Size(); ++i) {
        // Items are compared by address, and a gift task has a null item, so callers must pass a
        // real one; CheckRegistApply rules out null first.
        if (applyTaskList_[i]->GetItem().get() == item && applyTaskList_[i]->GetType() == type) return i;
    }
    return -1;
}

int BillingManager::SearchApplyTask(const ApplyTask& task) const {
    const std::lock_guard lock(queueMutex_);
    for (int i = 0; i < applyTaskList_.Size(); ++i) {
        if (applyTaskList_[i]->Equals(task)) return i;
    }
    return -1;
}

bool BillingManager::RemoveApplyTask(const BillingItem* item, int type) {
    const std::lock_guard lock(queueMutex_);
    const int index = SearchApplyTask(item, type);
    if (index < 0) return false;
    applyTaskList_.RemoveElementAt(index);
    return true;
}

bool BillingManager::RemoveApplyTask(const ApplyTask& task) {
    const std::lock_guard lock(queueMutex_);
    const int index = SearchApplyTask(task);
    if (index < 0) return false;
    applyTaskList_.RemoveElementAt(index);
    return true;
}

Vector<TaskPtr> BillingManager::GetApplyTaskList(bool game) const {
    Vector<TaskPtr> list;
    for (const TaskPtr& task : GetApplyTaskListAll()) {
        if (task->IsGameApply() == game) list.Add(task);
    }
    return list;
}

Vector<TaskPtr> BillingManager::GetApplyTaskListAll() const {
    const std::lock_guard lock(queueMutex_);
    return applyTaskList_;
}

void BillingManager::ReplaceTasks(const Vector<TaskPtr>& tasks) {
    const std::lock_guard lock(queueMutex_);
    applyTaskList_ = tasks;
}

bool BillingManager::ExecuteApplyTask(const TaskPtr& task) {
    if (task->GetType() == ApplyTask::TYPE_CANCEL) Cancel(task);
    if (task->GetType() == ApplyTask::TYPE_PROVISION) Provisioning(task);
    return true;
}

// The task leaves the queue first, so a later round cannot find it again. For a gift there is no
// item to mark, and only the removal and the save request remain.
void BillingManager::Provisioning(const TaskPtr& task) {
    RemoveApplyTask(*task);
    if (const ItemPtr& item = task->GetItem()) {
        item->SetProvision(true);
        AddPurchaseLog(item->GetProductId(), PurchaseRecord::PROVISION, item->GetPurchase().get());
        if (item->IsPurchaseNow()) {
            // The send waits for the network, which would hold up the UI thread, so from there it
            // goes to a thread of its own.
            if (OnUiThread()) {
                SendLogLater();
            } else {
                SendLogQuietly();
            }
        }
        item->SetPurchaseNow(false);
    }
    service::SetReserveSave(task->IsGameApply());
}

void BillingManager::Cancel(const TaskPtr& task) {
    RemoveApplyTask(*task);
    if (const ItemPtr& item = task->GetItem()) {
        item->SetProvision(false);
        if (item->Check(BillingItem::FLAG_CONSUME))
            AddPurchaseLog(item->GetProductId(), PurchaseRecord::CONSUME, item->GetPurchase().get());
    }
    service::SetReserveSave(task->IsGameApply());
}

void BillingManager::AddPurchaseLog(const std::string& productId, int state, const PurchaseInfo* purchase) {
    const std::optional<std::string> orderId = purchase ? purchase->GetOrderId() : std::nullopt;
    const std::lock_guard lock(queueMutex_);
    // Newest first: with an order id the record must match it, without one the product's latest
    // record is taken. A consumption without a purchase object thus still lands on an earlier
    // record of that product.
    for (int i = purchaseLog_.Size() - 1; i >= 0; --i) {
        PurchaseRecord& record = *purchaseLog_[i];
        if (record.GetProductId() != productId || (orderId && record.GetOrderId() != *orderId)) continue;
        record.ChangeState(state, purchase);
        return;
    }
    if (!orderId) return;
    auto record = std::make_shared<PurchaseRecord>(productId, *orderId);
    record->ChangeState(state, purchase);
    purchaseLog_.Add(std::move(record));
}

Vector<RecordPtr> BillingManager::GetPurchaseLog() const {
    const std::lock_guard lock(queueMutex_);
    return purchaseLog_;
}

void BillingManager::ClearPurchaseLog() {
    const std::lock_guard lock(queueMutex_);
    purchaseLog_.RemoveAllElements();
}

// Each unsent record is one group, and tabs part the groups: "coin_100,ORDER1,0" is followed by a
// comma and a stamp for each step.
std::string BillingManager::MakeMarketPurchaseText() const {
    std::string text;
    const std::lock_guard lock(queueMutex_);
    for (const RecordPtr& record : purchaseLog_) {
        if (!record->IsUnsent()) continue;
        if (!text.empty()) text += "\t";
        text +=
            record->GetProductId() + "," + record->GetOrderId() + "," + std::to_string(record->GetState());
        for (int step = 0; step < PurchaseRecord::STEPS; ++step)
            text += "," + std::to_string(record->GetStamp(step));
    }
    return text;
}

void BillingManager::ConnectRegistMarketPurchase() {
    if (!service::CheckUserId()) return;
    const std::string text = MakeMarketPurchaseText();
    if (text.empty()) return;
    try {
        const Bytes body = StringEx::GetBytes(text);
        const std::string url = service::MakeUrl(MARKET_REGIST, body) + GetMarketPurchaseFooterParam();
        service::HttpConnect(url, body, true);
    } catch (const std::exception& e) {
        LogWhenDebugging("the purchase log was not sent", e);
        throw;
    }
    // Reached only after the connection succeeded: when it throws, the records stay unsent and go
    // out with the next send.
    const std::lock_guard lock(queueMutex_);
    for (const RecordPtr& record : purchaseLog_) record->MarkSent();
}

std::optional<Vector<Vector<std::string>>> BillingManager::ConnectGetMarketPurchase() {
    if (!service::CheckUserId()) return std::nullopt;
    // The local log goes first, so the service knows the latest consumptions before it answers; if
    // that send fails, nothing is fetched.
    ConnectRegistMarketPurchase();
    Bytes reply;
    try {
        const std::string url = service::MakeUrl(std::string(MARKET_GET) + service::MakeQuery("state", "0")) +
                                GetMarketPurchaseFooterParam();
        reply = service::HttpConnect(url, std::nullopt, true);
    } catch (const std::exception& e) {
        LogWhenDebugging("the market purchases were not fetched", e);
        throw;
    }
    if (reply.empty()) return std::nullopt;
    Vector<Vector<std::string>> rows;
    for (const std::string& line : StringUtil::Split(std::string(reply.begin(), reply.end()), "\n")) {
        rows.Add(StringUtil::Split(line, ","));
    }
    return rows;
}

void BillingManager::SendLogQuietly() {
    try {
        ConnectRegistMarketPurchase();
    } catch (const std::exception& e) {
        Log::Info("the purchase log waits for the next send", e);
    }
}

void BillingManager::SendLogLater() {
    JThread([this] { SendLogQuietly(); }).Start();
}

// The order is items, tasks, log, base data, and Load must read them in the same order and widths.
// Game tasks are left out, since WriteGame stores them.
Bytes BillingManager::Write() const {
    ByteArrayOutputStream os;
    StreamUtil::WriteShort(os, itemList_.Size());
    for (const ItemPtr& item : itemList_) {
        StreamUtil::WriteShort(os, item->GetId());
        item->Serialize(os);
    }
    const Vector<TaskPtr> tasks = GetApplyTaskList(false);
    StreamUtil::WriteShort(os, tasks.Size());
    for (const TaskPtr& task : tasks) task->Serialize(os);
    const Vector<RecordPtr> log = GetPurchaseLog();
    StreamUtil::WriteShort(os, log.Size());
    for (const RecordPtr& record : log) record->Serialize(os);
    StoreBase::Save(os);
    return os.ToByteArray();
}

void BillingManager::Load(ByteView data, bool baseLoad) {
    ByteArrayInputStream is(data);
    const int items = StreamUtil::ReadShort(is);
    for (int i = 0; i < items; ++i) {
        const int id = StreamUtil::ReadShort(is);
        if (id < 0 || id >= ITEM_SLOTS)
            throw IOException("a billing block names the product " + std::to_string(id));
        if (items_[id]) {
            items_[id]->Deserialize(is);
        } else {
            // The product may have left the table. A throwaway item reads its values so that the
            // next entry starts at the right place.
            BillingItem().Deserialize(is);
        }
    }
    Vector<TaskPtr> tasks;
    const int taskCount = StreamUtil::ReadShort(is);
    for (int i = 0; i < taskCount; ++i) {
        auto task = std::make_shared<ApplyTask>();
        // Deserialize finds items through GetInstance, so this manager must be the current
        // instance by now, or item tasks come back empty.
        task->Deserialize(is);
        // An item task whose product is gone has neither item nor gift and is dropped.
        if (task->Enable()) tasks.Add(task);
    }
    // Replaces the whole queue, game tasks included, so LoadGame has to come after Load.
    ReplaceTasks(tasks);
    Vector<RecordPtr> log;
    const int records = StreamUtil::ReadShort(is);
    for (int i = 0; i < records; ++i) {
        auto record = std::make_shared<PurchaseRecord>();
        record->Deserialize(is);
        log.Add(record);
    }
    {
        const std::lock_guard lock(queueMutex_);
        purchaseLog_ = log;
    }
    if (baseLoad) StoreBase::Load(is);
}

Bytes BillingManager::WriteGame() const {
    ByteArrayOutputStream os;
    StreamUtil::WriteBoolean(os, confirm_);
    const Vector<ItemPtr> gameItems = GetItemList(true);
    StreamUtil::WriteInt(os, gameItems.Size());
    for (const ItemPtr& item : gameItems) {
        StreamUtil::WriteInt(os, item->GetId());
        // The raw flag is stored, since CheckProvision would answer false whenever no game is
        // being played.
        StreamUtil::WriteBoolean(os, item->GetProvisionFlag());
    }
    const Vector<TaskPtr> tasks = GetApplyTaskList(true);
    StreamUtil::WriteShort(os, tasks.Size());
    for (const TaskPtr& task : tasks) task->Serialize(os);
    return os.ToByteArray();
}

void BillingManager::LoadGame(ByteView data) {
    ByteArrayInputStream is(data);
    confirm_ = StreamUtil::ReadBoolean(is);
    // Tasks of the previous game go; those that belong to no game stay.
    ReplaceTasks(GetApplyTaskList(false));
    const int items = StreamUtil::ReadInt(is);
    for (int i = 0; i < items; ++i) {
        const int id = StreamUtil::ReadInt(is);
        const bool provision = StreamUtil::ReadBoolean(is);
        if (id < 0) throw IOException("a game's billing block names the product " + std::to_string(id));
        if (const ItemPtr item = GetItem(id)) item->SetProvision(provision);
    }
    const int taskCount = StreamUtil::ReadShort(is);
    for (int i = 0; i < taskCount; ++i) {
        auto task = std::make_shared<ApplyTask>();
        task->Deserialize(is);
        // Forced in, because two equal gifts are two separate tasks and an ordinary add would drop
        // the second.
        if (task->Enable()) AddApplyTask(task, true);
    }
}

void BillingManager::NewGame(bool take) {
    confirm_ = false;
    prepareGame_ = true;
    WithFinally(
        [&] {
            ReplaceTasks(GetApplyTaskList(false));
            for (const ItemPtr& item : GetItemList(true)) {
                // Game products start unapplied; with take the owned ones are marked at once,
                // without a task or a log entry.
                item->SetProvision(false);
                TakePurchaseItem(*item, take);
            }
            // Without notice no consumable is used up while the game is being set up.
            UpdateApplyTask(false);
        },
        [&] { prepareGame_ = false; });
}

}  // namespace online::store
