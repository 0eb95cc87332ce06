// The store's screens: the shop choice, the coin shop with its sale list, the confirmation of one
// product, the hand-over of a received product, the purchase-log list and two message screens.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "framework/graphics/text_layout.h"
#include "framework/io/resource_manager.h"
#include "game/shell/my_form_base.h"
#include "game/ui/shape_kit.h"
#include "online/store/billing_manager.h"
#include "online/store/store_forward.h"

namespace online::store {

class BillingForm : public game::MyFormBase, public game::ShapeKit<float> {
public:
    static constexpr int FORMID_BILLING = 100;
    static constexpr int TYPE_MARKET_NOTES = 0;
    static constexpr int TYPE_HTTP_CONNECT_ERR = 1;
    static constexpr int TYPE_SHOP = 2;
    static constexpr int TYPE_BILLING_ITEM = 3;
    static constexpr int TYPE_RECEIVED_MARKET = 4;
    static constexpr int TYPE_SHOP_CHOICE = 5;
    static constexpr int TYPE_CHECK_MARKET_LIST = 6;
    static constexpr int TYPE_COUNT = 7;
    static constexpr int SHOW_SALE_H = 6;
    static constexpr int SHOW_KAKIN_LIST_H = 7;
    static constexpr int MAKET_ITEM_GET_END_FRAME2 = 50;
    static constexpr int THTYPE_GETLIST = 0;
    static constexpr int THTYPE_PURCHASE = 1;
    static constexpr int THSTATE_NONE = 0;
    static constexpr int THSTATE_RUN = 1;
    static constexpr int THSTATE_SUCCESS = 2;
    static constexpr int THSTATE_FAILURE = 3;
    static constexpr int CH_MLIST_ID = 0;
    static constexpr int CH_MLIST_DAY = 1;

    /// {left soft label, right soft label, vertical offset} of each type.
    static constexpr Array<Array<int, 3>, TYPE_COUNT> configData_ = {
        Array<int, 3>{0, 2, 13}, {0, 2, 13}, {0, 2, 13}, {0, 2, 13}, {0, 2, 13}, {0, 2, 13}, {0, 2, 13}};

    BillingForm() : MyFormBase(FORMID_BILLING) {}
    explicit BillingForm(int type) : BillingForm() { type_ = type; }
    BillingForm(int type, TaskPtr provide) : BillingForm(type) { task_ = std::move(provide); }
    /// The message screen that tells why the products could not be shown.
    static std::shared_ptr<BillingForm> MakeRefreshFailure(bool storeEmpty);

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool CheckMainWindow() override { return false; }
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool OnTouchEvent(const TouchEvent& e) override;
    std::string ToString() const override { return "BillingForm:" + std::to_string(type_); }

    /// The worker's body.
    void Run();
    void ThreadStart(int type);
    int GetThreadType() const { return threadType_; }
    int GetThreadState() const { return threadState_; }

    /// Loads billing.dat once; a failure leaves the pack unloaded.
    static void LoadResource();
    /// "2,000" for 2000.
    static std::string Comma(int64_t value) { return MyFormBase::Comma(value); }
    /// The shop's label of a product: "100 Coins", or the name of a product that sells no amount.
    static std::string SaleLabel(const BillingItem& item);

    // Drawing helpers, beside the shapes of ShapeKit
    /// The ad-removal mark scaled into the rectangle; the rectangle, or nothing when it was not drawn.
    static std::optional<Array<int, 4>> DrawAdOffButtoan(Graphics& g, int dx, int dy, int dw, int dh,
                                                         int frame);
    /// A 60-pixel bar filled to cnt of num.
    static void Draw_loadBar(Graphics& g, int ox, int oy, int cnt, int num);
    /// A command with this form's finger; its rectangle {x, y, w, h}.
    Array<int, 4> DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor, bool active,
                              int margin, bool cursor);
    Array<int, 4> DrawCommand(Graphics& g, const std::string& str, int x, int y, bool active, bool cursor) {
        return DrawCommand(g, str, x, y, 0, active, 1, cursor);
    }
    Array<int, 4> DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor, bool active,
                              bool cursor) {
        return DrawCommand(g, str, x, y, anchor, active, 1, cursor);
    }
    /// Registers the scroll bar beside the window's box for num rows, showMax at once.
    static void DrawScroll(Graphics& g, const WindowMetrics& wnd, int num, int showMax, int expand,
                           int selectValueType);

    /// The last rectangle that DrawAdOffButtoan drew.
    static inline std::optional<Array<int, 4>> drawAdOffButtoan_result;

    /// One representative per series, those on sale first; see the coin shop.
    static Vector<ItemPtr> MakeSaleList(const Vector<ItemPtr>& products);
    void UpdateSaleList();
    void ScrollControl(int num, int showMax);
    void ScrollUpdate(int num, int showMax, int value);
    void ScrollUpdate(int num, int showMax) { ScrollUpdate(num, showMax, select_); }

    int type_ = TYPE_SHOP;
    int scrollValue_ = 0;
    bool untilActiveHide_ = true;
    int select_ = 0;
    int select2_ = 0;
    int frame_ = 0;
    int mode_ = 0;
    std::shared_ptr<BillingForm> bform_;
    TaskPtr task_;
    ItemPtr item_;
    std::optional<Vector<ItemPtr>> sales_;
    bool skipUpdateSales_ = false;
    int udArrowCnt = 0;
    /// {item id, "MM/DD"} of each provisioned purchase in the log.
    Vector<std::pair<int, std::string>> ary1_;

    static inline std::atomic<bool> admobSkipPurchase_ = false;

private:
    void SetSoftlabel();
    bool HandleWorkerResult();
    void UpdateShop();
    void UpdateBillingItem();
    void UpdateReceived();
    void UpdateShopChoice();
    void ShowPurchaseLog();
    void InitTerms();
    void InitPurchaseLogList();
    void PushTalks(std::initializer_list<const char*> texts, int charaType, const std::string& arg = "");
    bool Decide() const;
    bool Back() const;
    bool DecideOrBack() const;
    void ToggleTwo();
    void SaveServiceQuietly();
    void CountShopAccess();

    void DrawScreen(Graphics& g);
    void DrawShopChoice(Graphics& g);
    void DrawConnectError(Graphics& g);
    void DrawShop(Graphics& g);
    void DrawBillingItem(Graphics& g);
    void DrawReceived(Graphics& g);
    void DrawPurchaseLogList(Graphics& g);
    void DrawSaleRow(Graphics& g, const BillingItem& item, int row, int x, int y, int w);
    void DrawTicketCount(Graphics& g, int x, int y);
    void DrawSprite(Graphics& g, int seb, int frame, int x, int y);

    static inline std::mutex resMutex_;
    static inline std::unique_ptr<ResourceManager> resBilling_;

    std::unique_ptr<TextLayout> textLay_;
    int threadType_ = THTYPE_GETLIST;
    /// Stored last by the worker, so that error_ is whole once the UI thread sees the final state.
    std::atomic<int> threadState_ = THSTATE_NONE;
    int threadFrame_ = 0;
    std::string error_;
    /// The last refresh failed because the store sells none of the products, not for want of a connection.
    bool storeEmpty_ = false;
};

}  // namespace online::store
