/*
 * Runs the shop's screens as one form class whose type_ picks the screen: shop, purchase
 * confirmation, terms, received goods, purchase history or failure message. Init prepares the
 * screen, and for some types starts a worker through ThreadStart. Run talks to the store on that
 * worker and leaves its outcome in threadState_, error_ and storeEmpty_. Update asks
 * HandleWorkerResult first on each frame, and passes input to the screen's own handler only when
 * that answers false. The shop opens a second form of this class to confirm a product, then
 * rebuilds its list when it is updated again.
 */
#include "online/store/forms/billing_form.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/touch_event.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "framework/io/config.h"
#include "framework/io/resource_manager.h"
#include "framework/io/storage.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/touch_value_kind.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "online/store/billing_item.h"
#include "online/store/forms/connect_form.h"
#include "online/store/my_billing.h"
#include "online/store/purchase_log_view.h"
#include "online/store/purchase_queries.h"
#include "online/store/purchase_record.h"
#include "online/store/service_link.h"
#include "resources/common.h"

namespace online::store {
namespace {

using game::AppData;
using game::GameView;
using game::SubForm;

// Flags of the service state.
constexpr int FLAG_BILLING_LIST_ERR = 0x10000;
// Each of these flags is a single bit of its own, so setting one leaves the others as they were.
constexpr int FLAG_BILLING_IN = 0x20000;
constexpr int FLAG_BILLING_OUT = 0x40000;
constexpr int FLAG_BILLING_NOTES = 0x80000;
// Set once the player has chosen to buy on the confirmation screen. From then on Init buys a
// game-only product at once, without asking.
constexpr int FLAG_BILLING_CONFIRM = 0x100000;

constexpr int SE_RECEIVED = 8;
constexpr int TALK_NO_FIGURE = 0;
// The two confirmation choices are values of select_. They must stay 0 and 1, because ToggleTwo
// only flips between those two.
constexpr int CONFIRM_BUY = 1;
constexpr int CONFIRM_TERMS = 0;
// Length of the date part of a time stamp. A stamp must be longer than this to count as complete.
constexpr size_t STAMP_WITH_TIME = 10;
constexpr int SHOP_CHOICE_COIN_SHOP = 1;

constexpr const char* TEXT_COMM_FAILED = "通信に失敗しました";
constexpr const char* TEXT_CONNECT_ERR =
    "通信を許可し電波を確認して再起動してください。<br>"
    "通信OFFの場合は一部の機能がご利用頂けない場合がございます。";
constexpr const char* TEXT_CONNECT_ERR_FEATURE_PHONE =
    "通信を許可し電波を確認して再起動してください。<br>"
    "おまかせロック等をご利用の方は解除をご確認ください。<br>"
    "ｷｯｽﾞiﾓｰﾄﾞﾌｨﾙﾀ設定中は一部機能がご利用頂けません。";
/// The store answers but sells nothing, which the connection message would blame on the signal.
constexpr const char* TEXT_STORE_EMPTY = "ストアに商品がありません。<br>このゲームで買えるものはありません。";
constexpr const char* TALK_WELCOME = "フフフ<br>いらっしゃい。";
constexpr const char* TALK_FAREWELL = "フフフ<br>また来てくださいね。";
constexpr const char* TALK_SOLD_OUT =
    "あー、残念ながら<br>そちらは<co=60,100,200>売り切れ</co>です。<br>他の商品もご覧下さいませ。";
constexpr const char* TALK_COIN_LIMIT =
    "コインが最大の<0>枚を超えてしまいます。<br>何枚か使ってからまた行きましょう。";
constexpr std::initializer_list<const char*> TALKS_FAILURE = {
    "おっと…<br>本部との<co=60,100,200>通信に失敗</co>してしまいました。",
    "電波や通信の状態を確認して<br>もう一回お店に来ると…",
    "本来のステキな商品が陳列されますよ。",
    "というわけで…<br>またお待ちしています。",
};
constexpr std::initializer_list<const char*> TALKS_NOTES = {
    "おや、お目が高いですね。",
    "こちらは<co=60,100,200>現実のお金で購入する</co>ステキな商品です。",
    "ちびっこは、<co=60,100,200>保護者の方</co>に確認してから購入するようにして下さいね。フフフ。",
};

/// Splits an id into its series key and number; an id without a fourth piece is its own key.
std::pair<std::string, int> SeriesOf(const std::string& productId) {
    // "a_b_c_3" gives the key "a_b_c" and the number 3, while "a_b_c" gives itself and -1.
    // MakeSaleList reads -1 as "belongs to no series", so a fourth piece that fails to parse also
    // leaves the product standing alone instead of failing the whole list.
    const Vector<std::string> parts = StringUtil::Split(productId, "_");
    if (parts.Size() < 4) return {productId, -1};
    const std::string key = parts[0] + "_" + parts[1] + "_" + parts[2];
    try {
        return {key, JInteger::ParseInt(parts[3])};
    } catch (const std::exception& e) {
        Log::Info("a product id has no series number: " + productId, e);
        return {key, -1};
    }
}

}  // namespace

void BillingForm::LoadResource() {
    // The check for an earlier load is made under the lock, so two callers cannot both load the
    // pack.
    const std::lock_guard lock(resMutex_);
    if (resBilling_) return;
    try {
        const auto pack = Storage::Read(Storage::MEDIA_ASSETS, false, "billing.dat");
        if (!pack) return;
        auto resources = std::make_unique<ResourceManager>();
        resources->SetRecordNameBits(0);
        resources->packName_ = "billing.dat";
        resources->Load(*pack);
        // Stored only after Load has succeeded. A missing or broken pack leaves the pointer null,
        // and the next Init tries again.
        resBilling_ = std::move(resources);
    } catch (const std::exception& e) {
        Log::Info("billing.dat", e);
    }
}

// Puts the product's real amount into a name of three pieces split by "|". With the name "A|x|B"
// and the value 50, Japanese gives "A50B" and other languages give "50 B". The middle piece is
// dropped in both, and a name with fewer pieces is returned unchanged.
std::string BillingForm::SaleLabel(const BillingItem& item) {
    const std::string name = item.GetName();
    const Vector<std::string> parts = StringUtil::Split(name, "|", false);
    if (parts.Size() < 3) return name;
    const std::string amount = Comma(item.GetProvisionValue());
    return Language::Japanese() ? parts[0] + amount + parts[2] : amount + " " + parts[2];
}

bool BillingForm::Init() {
    MyFormBase::Init();
    LoadResource();
    frame_ = 0;
    // Must come before the switch, since ThreadStart sets the running state there and a later
    // reset would hide the worker from Update.
    threadState_ = THSTATE_NONE;
    SetSoftLabel(AppData::softLabels_[configData_[type_][0]], AppData::softLabels_[configData_[type_][1]]);
    switch (type_) {
        case TYPE_MARKET_NOTES: InitTerms(); break;
        case TYPE_HTTP_CONNECT_ERR: {
            textLay_ = std::make_unique<TextLayout>();
            textLay_->SetSize(166, 124);
            textLay_->SetLineSpace(6);
            textLay_->SetColor(Graphics::GetColorOfRGB(30, 30, 30));
            // storeEmpty_ has to be set before Init runs, because the text is laid out here once.
            if (storeEmpty_) {
                textLay_->SetText(LT(TEXT_STORE_EMPTY));
            } else {
                textLay_->SetText(Config::APPLI_TYPE == 0 ? LT(TEXT_CONNECT_ERR_FEATURE_PHONE)
                                                          : service::LT(TEXT_CONNECT_ERR));
            }
            textLay_->Flush();
            break;
        }
        case TYPE_BILLING_ITEM:
            // Two cases skip the question and go straight to the purchase: a game-only product
            // after an earlier confirmation, and the ad removal once admobSkipPurchase_ is set.
            // Otherwise the cursor starts on the buy choice, and the products are refreshed unless
            // the opener asked for no refresh.
            if (item_ && item_->Check(BillingItem::FLAG_GAMEONLY) && service::Check(FLAG_BILLING_CONFIRM)) {
                ThreadStart(THTYPE_PURCHASE);
            } else if (item_ && item_->GetId() == MyBilling::ITEM_AD_OFF && admobSkipPurchase_) {
                ThreadStart(THTYPE_PURCHASE);
            } else {
                if (!skipUpdateSales_) ThreadStart(THTYPE_GETLIST);
                select_ = CONFIRM_BUY;
            }
            break;
        case TYPE_CHECK_MARKET_LIST: InitPurchaseLogList(); break;
        default: break;
    }
    // Repeated after the switch, because a worker started there must blank the labels set above.
    SetSoftlabel();
    return true;
}

// This screen never stays open: Pop is reached whether the browser opened, the server address was
// empty or the platform is another one. Only a failed opening on Android leaves a dialog behind.
void BillingForm::InitTerms() {
    if (Config::APPLI_TYPE == Config::APPLI_TYPE_ANDROID) {
        const std::string path =
            Language::Japanese() ? "/android/policy/app_gm" : "/android/en/policy/app_gm";
        const std::string url = Config::WEB_SERVER + path + std::to_string(Config::PID) + "_kiyaku.html";
        if (Config::WEB_SERVER.empty() || !Canvas::OpenBrowser(url))
            Push(SubForm::MakeDialog(LT(TEXT_COMM_FAILED)));
    }
    Pop();
}

void BillingForm::InitPurchaseLogList() {
    ary1_.RemoveAllElements();
    const BillingManager& billing = MyBilling::GetInstance();
    // Records whose product is no longer in the table, or whose provision stamp has no time part,
    // are left out, so the list may be shorter than the log.
    for (const RecordPtr& record : billing.GetPurchaseLog()) {
        const ItemPtr item = billing.GetItem(record->GetProductId());
        if (!item) continue;
        const std::string stamp = record->GetTimeStamp(PurchaseRecord::PROVISION);
        if (stamp.size() <= STAMP_WITH_TIME) continue;
        // Takes characters 5-6 and 8-9 of the stamp, so one shaped YYYY-MM-DD hh:mm is shown as
        // MM/DD. The length check above keeps both cuts within the string.
        ary1_.Add({item->GetId(), stamp.substr(5, 2) + "/" + stamp.substr(8, 2)});
        if (Config::PRINT) Log::Println(record->ToString());
    }
}

void BillingForm::SetSoftlabel() {
    if (threadState_ != THSTATE_NONE) {
        SetSoftLabel(AppData::softLabels_[AppData::SOFT_NONE], AppData::softLabels_[AppData::SOFT_NONE]);
    } else {
        SetSoftLabel(AppData::softLabels_[configData_[type_][0]],
                     AppData::softLabels_[configData_[type_][1]]);
    }
}

std::shared_ptr<BillingForm> BillingForm::MakeRefreshFailure(bool storeEmpty) {
    auto form = std::make_shared<BillingForm>(TYPE_HTTP_CONNECT_ERR);
    form->storeEmpty_ = storeEmpty;
    return form;
}

// Starts Run on a new thread. The form must already be owned by a shared_ptr, or shared_from_this
// fails.
void BillingForm::ThreadStart(int type) {
    threadType_ = type;
    error_.clear();
    storeEmpty_ = false;
    threadFrame_ = 0;
    // Set before the thread starts. If it were set afterwards, a quick worker's result could be
    // overwritten and Update would wait for a worker that has already ended.
    threadState_ = THSTATE_RUN;
    // The worker keeps the form alive until it has stored its result.
    const auto self = std::static_pointer_cast<BillingForm>(shared_from_this());
    JThread([self] { self->Run(); }).Start();
}

// Body of the worker thread. It does not touch the form stack: it only records the outcome, and
// HandleWorkerResult opens or closes forms from Update.
void BillingForm::Run() {
    try {
        MyBilling& billing = MyBilling::GetInstance();
        if (threadType_ == THTYPE_GETLIST) {
            if (Config::PRINT) Log::Println("billing: refreshing the products");
            billing.UpdateBillingItems(true);
            if (type_ == TYPE_SHOP) {
                // Has its own handler so that trouble with pending purchases does not turn a
                // successful product refresh into a failure. The tasks are left for a later
                // attempt.
                try {
                    billing.UpdateApplyTask(true);
                } catch (const std::exception& e) {
                    Log::Info("billing: the pending purchases wait", e);
                }
            }
            if (Config::PRINT) Log::Println("billing: products refreshed");
        } else if (item_) {
            // The returned bool is not used: a purchase that the store did not complete also ends
            // as a success of the worker, and the form closes either way. Only an exception counts
            // as a failure.
            billing.LaunchPurchaseFlow(*item_);
        }
        threadState_ = THSTATE_SUCCESS;
    } catch (const std::exception& e) {
        Log::Info(e);
        // The message and the empty-store mark are written before the state, because
        // HandleWorkerResult reads them as soon as it sees the failure.
        error_ = e.what();
        storeEmpty_ = dynamic_cast<const StoreLacksProducts*>(&e) != nullptr;
        threadState_ = THSTATE_FAILURE;
    }
}

bool BillingForm::Decide() const {
    return canvas_->CheckKeyPulse(Canvas::KEY_SELECT);
}

bool BillingForm::Back() const {
    return apdat_->IsPushSoftLabel(AppData::SOFT_MODORU);
}

bool BillingForm::DecideOrBack() const {
    return apdat_->IsPushSoftLabel(AppData::SOFT_MODORU, Canvas::KEY_SELECT);
}

// With two entries, up and down both flip the choice. Adding 3 is a step back by one that never
// goes below zero: 0 gives 3 % 2 = 1, and 1 gives 4 % 2 = 0.
void BillingForm::ToggleTwo() {
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP))
        select_ = (select_ + 1) % 2;
    else if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN))
        select_ = (select_ + 3) % 2;
}

// Failure to save is only logged, so the screen goes on with the flags as they stand in memory.
void BillingForm::SaveServiceQuietly() {
    try {
        service::Save();
    } catch (const std::exception& e) {
        Log::Info("the service state was not saved", e);
    }
}

void BillingForm::CountShopAccess() {
    try {
        PurchaseQueries::CgiAccessCounter("shop");
    } catch (const std::exception& e) {
        if (Config::PRINT) Log::Info("the shop count was not made", e);
    }
}

void BillingForm::PushTalks(std::initializer_list<const char*> texts, int charaType, const std::string& arg) {
    // Each goes directly above this form, so the first pushed ends on top and is read first.
    for (const char* text : texts) {
        formMan_->Push(this, SubForm::MakeTalkForm2(service::LT(text), arg, charaType, 0, 0));
    }
}

// Answers true when the worker has used up this frame, so Update skips input: while it runs, after
// a failure and after a purchase. Each finished state is reset to THSTATE_NONE, so a result is
// handled once.
bool BillingForm::HandleWorkerResult() {
    const int state = threadState_;
    if (state == THSTATE_RUN) {
        ++threadFrame_;
        return true;
    }
    if (state == THSTATE_FAILURE) {
        threadState_ = THSTATE_NONE;
        if (Config::PRINT) Log::Println(error_);
        // The merchant's apology blames the connection, so an empty store is told by the message alone.
        if (threadType_ == THTYPE_GETLIST && type_ == TYPE_SHOP && !storeEmpty_ &&
            !service::Check(FLAG_BILLING_LIST_ERR)) {
            // The talks are placed relative to this form, so they are pushed before it is popped.
            // The flag then makes later refresh failures take the plain message form below.
            PushTalks(TALKS_FAILURE, SubForm::TALK_CHARATYPE_TENNIS_MERCHANT);
            service::On(FLAG_BILLING_LIST_ERR);
            Pop();
        } else if (threadType_ == THTYPE_GETLIST) {
            Pop();
            formMan_->Push(MakeRefreshFailure(storeEmpty_));
        } else {
            Pop();
        }
        return true;
    }
    if (state == THSTATE_SUCCESS) {
        threadState_ = THSTATE_NONE;
        if (threadType_ == THTYPE_PURCHASE) {
            Pop();
            return true;
        }
        // A refreshed list falls through to false, so the shop already handles input in this same
        // frame with the new products.
        if (type_ == TYPE_SHOP) UpdateSaleList();
    }
    return false;
}

bool BillingForm::Update() {
    MyFormBase::Update();
    untilActiveHide_ = false;
    if (!HandleWorkerResult()) {
        int held = 0;
        for (const int key : {Canvas::KEY_LEFT, Canvas::KEY_UP, Canvas::KEY_RIGHT, Canvas::KEY_DOWN})
            held += canvas_->CheckKeyState(key) ? 1 : 0;
        // Two or more direction keys held together are ambiguous for a list cursor, so the
        // buffered input is dropped.
        if (held >= 2) canvas_->ClearKeyBuffer();
        Advance(loopCounter_);
        for (const int finger : {game::RESCOM_SEB_FINGER_L, game::RESCOM_SEB_FINGER_R}) {
            if (Seb* seb = Require(apdat_->resCom_).GetSeb(finger)) seb->Frame();
        }
        switch (type_) {
            case TYPE_HTTP_CONNECT_ERR:
                if (DecideOrBack()) Pop();
                break;
            case TYPE_SHOP: UpdateShop(); break;
            case TYPE_BILLING_ITEM: UpdateBillingItem(); break;
            case TYPE_RECEIVED_MARKET: UpdateReceived(); break;
            case TYPE_SHOP_CHOICE: UpdateShopChoice(); break;
            case TYPE_CHECK_MARKET_LIST:
                if (!ary1_.IsEmpty()) ScrollControl(ary1_.Size(), SHOW_KAKIN_LIST_H);
                if (DecideOrBack()) Pop();
                break;
            default: break;
        }
    }
    // Done last because a handler above may have started a worker or a result may have ended one,
    // and the labels must follow the new state in the same frame.
    SetSoftlabel();
    return true;
}

void BillingForm::UpdateShop() {
    // bform_ marks that a confirmation was opened. The purchase may have changed what is on sale,
    // so the list is rebuilt once and the mark is cleared.
    if (bform_) {
        UpdateSaleList();
        bform_.reset();
    }
    // mode_ moves 0, 1, 2 and does not go back here: greeting, product refresh, normal use. The
    // first visit only stores its flag; the welcome is spoken when the flag was already set.
    if (mode_ == 0) {
        mode_ = 1;
        if (service::Check(FLAG_BILLING_IN)) {
            PushTalks({TALK_WELCOME}, SubForm::TALK_CHARATYPE_TENNIS_MERCHANT);
        } else {
            service::On(FLAG_BILLING_IN);
            SaveServiceQuietly();
        }
        return;
    }
    if (mode_ == 1) {
        // Advanced before the worker starts, so that the refresh runs once per opened shop and not
        // again after its result has been handled.
        mode_ = 2;
        if (!skipUpdateSales_) {
            ThreadStart(THTYPE_GETLIST);
            return;
        }
    }

    bool acted = false;
    if (sales_) {
        const int length = sales_->Size();
        ScrollControl(length, SHOW_SALE_H);
        // select_ is -1 for an empty list and can also be written by touch, so the range is
        // checked before it is used as an index.
        if (Decide() && select_ >= 0 && select_ < length) {
            acted = true;
            const ItemPtr product = (*sales_)[select_];
            if (product->GetState() == BillingItem::STATE_PURCHASED) {
                PushTalks({TALK_SOLD_OUT}, SubForm::TALK_CHARATYPE_TENNIS_MERCHANT, "2000");
                return;
            }
            // Reaching the limit exactly is allowed. If the limit were 1000 and the player held
            // 950, a product of 50 would pass and one of 60 would be refused.
            if (product->GetProvisionType() == MyBilling::TICKET_PRODUCT &&
                MyBilling::GetTicket() + product->GetProvisionValue() > MyBilling::TICKET_MAX) {
                PushTalks({TALK_COIN_LIMIT}, TALK_NO_FIGURE, Comma(MyBilling::TICKET_MAX));
                return;
            }
            // Spoken once, before the first confirmation. The confirmation pushed further down
            // goes directly above this form and so beneath these talks, which are therefore read
            // first.
            if (!service::Check(FLAG_BILLING_NOTES)) {
                PushTalks(TALKS_NOTES, SubForm::TALK_CHARATYPE_TENNIS_MERCHANT);
                service::On(FLAG_BILLING_NOTES);
                SaveServiceQuietly();
            }
            if (service::Check(FLAG_BILLING_CONFIRM)) CountShopAccess();
            auto confirm = std::make_shared<BillingForm>(TYPE_BILLING_ITEM);
            confirm->item_ = product;
            // Set before the push, since otherwise the new form's Init would start a refresh of
            // its own and block the choice until it ended.
            confirm->skipUpdateSales_ = true;
            bform_ = confirm;
            formMan_->Push(this, confirm);
            return;
        }
    }
    if (!acted && Back()) {
        if (service::Check(FLAG_BILLING_OUT)) {
            PushTalks({TALK_FAREWELL}, SubForm::TALK_CHARATYPE_TENNIS_MERCHANT);
        } else {
            service::On(FLAG_BILLING_OUT);
            SaveServiceQuietly();
        }
        Pop();
        return;
    }
    // The pound key comes from the keypad or from OnTouchEvent, which also sets select2_ to say
    // which list to show.
    if (Config::DEBUG && canvas_->CheckKeyPulse(Canvas::KEY_POUND)) ShowPurchaseLog();
}

void BillingForm::ShowPurchaseLog() {
    const BillingManager& billing = MyBilling::GetInstance();
    std::string text;
    int count = 0;
    // A select2_ of 0 shows the whole log; any other value shows the owned products that carry
    // purchase data.
    const bool log = select2_ == 0;
    if (log) {
        for (const RecordPtr& record : billing.GetPurchaseLog()) {
            // Puts the gap before each entry but the first, and leaves the total in count for the
            // view.
            if (count++ > 0) text += "<br><br>";
            text += record->ToString();
        }
    } else {
        for (const ItemPtr& item : billing.GetItems()) {
            if (!item || item->GetState() != BillingItem::STATE_PURCHASED || !item->GetPurchase()) continue;
            if (count++ > 0) text += "<br><br>";
            text += item->GetProductId() + "<br>" + item->GetPurchase()->GetOrderId().value_or("");
        }
    }
    PurchaseLogView view(log ? "過去の購入履歴" : "現在の購入状態");
    view.SetLog(count, text, log);
    view.Show();
}

void BillingForm::UpdateBillingItem() {
    ToggleTwo();
    if (Decide() && select_ == CONFIRM_BUY && item_) {
        CountShopAccess();
        // The game is saved before money is spent. An exception from this save leaves the method
        // before the purchase starts, whereas the save before the terms is caught and only logged.
        if (apdat_->save_) apdat_->SaveGame(false);
        admobSkipPurchase_ = true;
        service::On(FLAG_BILLING_CONFIRM);
        SaveServiceQuietly();
        ThreadStart(THTYPE_PURCHASE);
    } else if (Decide() && select_ == CONFIRM_TERMS) {
        try {
            if (apdat_->save_) apdat_->SaveGame(false);
        } catch (const std::exception& e) {
            Log::Info("the game was not saved before the terms", e);
        }
        formMan_->Push(this, std::make_shared<BillingForm>(TYPE_MARKET_NOTES));
    } else if (Back()) {
        Pop();
    }
}

void BillingForm::UpdateReceived() {
    // The sound plays once, because the next line moves frame_ on from 0.
    if (frame_ == 0) apdat_->PlaySe(SE_RECEIVED);
    Advance(frame_);
    if (!DecideOrBack()) return;
    // A press during the animation only jumps to its end; another press is needed to take the
    // goods and close.
    if (frame_ < MAKET_ITEM_GET_END_FRAME2) {
        frame_ = MAKET_ITEM_GET_END_FRAME2;
        return;
    }
    if (task_) MyBilling::GetInstance().Provisioning(task_);
    try {
        // Comes after the goods are handed over, so a failed report is logged and does not keep
        // them from the player or the form from closing.
        PurchaseQueries::CgiRegistMarketPurchase(PurchaseQueries::GetPurchaseList());
    } catch (const std::exception& e) {
        Log::Info("the purchases were not reported", e);
    }
    Pop();
}

void BillingForm::UpdateShopChoice() {
    ToggleTwo();
    if (Decide()) {
        if (select_ == SHOP_CHOICE_COIN_SHOP) formMan_->Push(std::make_shared<BillingForm>(TYPE_SHOP));
        Pop();
    } else if (Back()) {
        Pop();
    }
}

// Shows one product per series: the lowest-numbered one on sale or, if none is, the
// highest-numbered one. With _1 purchased and _2 and _3 on sale, _2 is shown; once all three are
// purchased, _3 is shown among the owned ones at the end.
Vector<ItemPtr> BillingForm::MakeSaleList(const Vector<ItemPtr>& products) {
    const int n = products.Size();
    std::vector<std::pair<std::string, int>> series;
    for (const ItemPtr& product : products) series.push_back(SeriesOf(product->GetProductId()));

    // -1 means not yet grouped. Groups are numbered by their first member, so the result follows
    // the order of the given products.
    std::vector<int> groupOf(n, -1);
    int groups = 0;
    for (int i = 0; i < n; ++i) {
        if (groupOf[i] >= 0) continue;
        groupOf[i] = groups;
        // The inner loop does not run for a product without a series number, which thus forms a
        // group alone even if another product has the same key.
        for (int j = i + 1; series[i].second != -1 && j < n; ++j) {
            if (groupOf[j] < 0 && series[j].second != -1 && series[j].first == series[i].first)
                groupOf[j] = groups;
        }
        ++groups;
    }

    Vector<ItemPtr> onSale;
    Vector<ItemPtr> owned;
    for (int group = 0; group < groups; ++group) {
        int best = -1;
        for (int i = 0; i < n; ++i) {
            if (groupOf[i] != group || products[i]->GetState() != BillingItem::STATE_SALE) continue;
            // The strict comparison keeps the earlier product when two have the same number.
            if (best < 0 || series[i].second < series[best].second) best = i;
        }
        // Entered only when nothing in the group is on sale, and it ends at the group's first
        // member, since best is then set.
        for (int i = 0; best < 0 && i < n; ++i) {
            if (groupOf[i] != group) continue;
            int largest = -1;
            for (int j = 0; j < n; ++j) {
                if (groupOf[j] == group && (largest < 0 || series[j].second > series[largest].second))
                    largest = j;
            }
            best = largest;
        }
        if (best < 0) continue;
        (products[best]->GetState() == BillingItem::STATE_PURCHASED ? owned : onSale).Add(products[best]);
    }
    // Purchased products go last, so the ones that can still be bought head the list.
    for (const ItemPtr& item : owned) onSale.Add(item);
    return onSale;
}

void BillingForm::UpdateSaleList() {
    sales_ = MakeSaleList(MyBilling::GetInstance().GetSales());
    const int length = sales_->Size();
    // Keeps the cursor on a valid row after the list has changed: row 4 of a list that shrank to
    // three becomes 2. An empty list gives -1, and a list that fills again brings the cursor back
    // to 0.
    select_ = length == 0 ? -1 : std::clamp(select_, 0, length - 1);
    ScrollUpdate(length, SHOW_SALE_H, select_);
}

// Moves the cursor with wrap-around: in a list of five, up from 0 gives (5 + 0 - 1) % 5 = 4, and
// down from 4 gives 0. An empty list returns first, which also avoids a modulo by zero.
void BillingForm::ScrollControl(int num, int showMax) {
    if (num < 1) return;
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) {
        select_ = (num + select_ - 1) % num;
    } else if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
        select_ = (select_ + 1) % num;
    }
    ScrollUpdate(num, showMax, select_);
}

void BillingForm::ScrollUpdate(int num, int showMax, int value) {
    if (num < 1) return;
    // Scrolls just far enough to show the row. With four rows visible from 0, row 6 gives 6 - 4 +
    // 1 = 3, so rows 3 to 6 are shown.
    if (value >= scrollValue_ + showMax) {
        scrollValue_ = value - showMax + 1;
    } else if (value < scrollValue_) {
        scrollValue_ = value;
    }
    // Closes the gap below a list that became shorter: five entries, four visible and a scroll of
    // 3 give 5 - 4 = 1.
    if (scrollValue_ >= 1 && scrollValue_ + showMax > num) scrollValue_ = std::max(num - showMax, 0);
}

int BillingForm::GetTouchValue(int type, int index) {
    switch (type & game::VALUE_KIND_MASK) {
        case GameView::VALUE_SCROLL: return scrollValue_;
        case GameView::VALUE_SELECT: return select_;
        default: return MyFormBase::GetTouchValue(type, index);
    }
}

void BillingForm::SetTouchValue(int type, int value) {
    // The mask takes the kind out of the type; kinds not listed here go to the base class. Values
    // are stored unchecked, so code that indexes with select_ must test the range itself.
    switch (type & game::VALUE_KIND_MASK) {
        case GameView::VALUE_SELECT: select_ = value; break;
        case GameView::VALUE_SCROLL: scrollValue_ = value; break;
        case GameView::VALUE_UDARROWCNT: udArrowCnt = value; break;
        case GameView::VALUE_PRESS_FAQ: {
            // This kind carries no value to store: it only triggers a save, and a failed save is
            // logged so that the touch handling goes on.
            try {
                apdat_->SaveGame(false);
            } catch (const std::exception& e) {
                Log::Info("the game was not saved", e);
            }
            break;
        }
        default: MyFormBase::SetTouchValue(type, value);
    }
}

bool BillingForm::OnTouchEvent(const TouchEvent& e) {
    // Only the key-click component of the shop is handled here and answered with false; every
    // other event returns true untouched.
    if (type_ != TYPE_SHOP || !e.component || e.component->id != GameView::ID_KEYCLICK) return true;
    // select2_ is set before the key is sent, so ShowPurchaseLog finds the touched component's
    // choice when UpdateShop reacts to the key.
    if (e.type == TouchEvent::TYPE_UP || e.type == TouchEvent::TYPE_ENTER) select2_ = e.component->value;
    if (e.type == TouchEvent::TYPE_UP) canvas_->KeyClick(Canvas::KEY_POUND);
    return false;
}

}  // namespace online::store
