// What the store's screens show. The shop list, the confirmation, the hand-over and the purchase-log list
// are windows of rows and options that the keys and the touches both work.
#include <algorithm>

#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/io/resource_manager.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "online/store/billing_item.h"
#include "online/store/forms/billing_form.h"
#include "online/store/forms/connect_form.h"
#include "online/store/my_billing.h"
#include "resources/billing.h"

namespace online::store {
namespace {

using game::GameView;
using game::SubForm;

// The screens are laid out on a 240 by 240 square. Fixed numbers such as the centre column 120
// count from its corner, which Draw moves into place.
constexpr int SQUARE = 240;
constexpr int REDRAW_FRAME = 3;
constexpr int INK = 55;
// Rows are 21 apart, but their fill and touch area are ROW_H - 2 = 19 high. The two pixels left
// over hold the dotted rule between rows.
constexpr int ROW_H = 21;
constexpr int TEXT_NUDGE = 5;
// The index of an entry is the value of select_ in the shop choice, so the order here must match
// what the input side does with select_.
constexpr const char* SHOP_OPTIONS_TEXT[] = {"エイコーン商会", "コインショップ"};

void SetGrey(Graphics& g, int level) {
    g.SetColor(level, level, level);
}

constexpr int ACTIVE_EDGE = Graphics::GetColorOfRGB(92, 178, 150);
constexpr int ACTIVE_FILL = Graphics::GetColorOfRGB(144, 229, 201);
constexpr int ROW_RULE = Graphics::GetColorOfRGB(170, 174, 196);
constexpr int BAND_EDGE = Graphics::GetColorOfRGB(196, 160, 72);
constexpr int BAND_FILL = Graphics::GetColorOfRGB(252, 236, 176);

void FillActive(Graphics& g, int x, int y, int w, int h) {
    BillingForm::FillRect2(g, x, y, w, h, ACTIVE_EDGE, ACTIVE_FILL);
}

}  // namespace

// Works out one shift for the whole screen, then leaves the choice of the screen to DrawScreen.
// The base form is drawn first, before the shift applies.
void BillingForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    int x = 0;
    int y = 0;
    // The extra vertical offset applies only while the form at index 0 is frmRodovovi_. The count
    // is tested first so that GetForm(0) is not asked of an empty manager.
    if (formMan_->GetFormsNum() > 0 && apdat_->frmRodovovi_ &&
        formMan_->GetForm(0).get() == static_cast<FormBase*>(apdat_->frmRodovovi_.get())) {
        // type_ indexes the table unchecked, so it has to stay from 0 to TYPE_COUNT - 1. The third
        // entry is 13 for every type.
        y += configData_[type_][2];
    }
    const int width = view_->GetGameWidth();
    const int height = view_->GetGameHeight();
    // Centres the square in a larger view: at 320 by 240, x grows by (320 - 240) / 2 = 40 and y by
    // 0.
    if (width > SQUARE || height > SQUARE) {
        x += (width - SQUARE) / 2;
        y += (height - SQUARE) / 2;
    }
    const OriginScope origin(g, x, y, false);
    // An exception ends only this screen's drawing. What was painted before it stays, and the
    // forms drawn after this one still get their turn.
    try {
        DrawScreen(g);
    } catch (const std::exception& e) {
        Log::Info("a store screen was not drawn whole", e);
    }
}

void BillingForm::DrawScreen(Graphics& g) {
    // Cleared ahead of the early returns, so a hidden or inactive form resets the flag too.
    SubForm::shopping_top = false;
    if (untilActiveHide_ || !Active()) return;
    // SUCCESS and FAILURE also count as busy here: the normal screen returns only once
    // threadState_ is back at THSTATE_NONE.
    if (threadState_ != THSTATE_NONE) {
        // Frames 0 to 2 of a wait paint nothing, frame 3 has all forms redrawn, and from frame 4
        // on the connecting window is drawn. A very short wait thus shows no window.
        if (threadFrame_ == REDRAW_FRAME) formMan_->DrawAllForms();
        if (threadFrame_ > REDRAW_FRAME) ConnectForm::DrawConnect(g, this);
        return;
    }
    switch (type_) {
        case TYPE_SHOP_CHOICE: DrawShopChoice(g); break;
        case TYPE_HTTP_CONNECT_ERR: DrawConnectError(g); break;
        case TYPE_SHOP: DrawShop(g); break;
        case TYPE_BILLING_ITEM: DrawBillingItem(g); break;
        case TYPE_RECEIVED_MARKET: DrawReceived(g); break;
        case TYPE_CHECK_MARKET_LIST: DrawPurchaseLogList(g); break;
        default: break;
    }
}

// The pack is shared by all BillingForm objects, hence the lock. It is not loaded here: without
// the pack or the sprite nothing is drawn. Callers must not hold resMutex_, because a std::mutex
// cannot be locked twice by one thread.
void BillingForm::DrawSprite(Graphics& g, int seb, int frame, int x, int y) {
    const std::lock_guard lock(resMutex_);
    if (resBilling_ && resBilling_->GetSeb(seb)) resBilling_->DrawSeb(g, x, y, seb, frame);
}

void BillingForm::DrawShopChoice(Graphics& g) {
    FillRect3(g, 33, 67, 174, 107, Graphics::GetColorOfRGB(150, 153, 225),
              Graphics::GetColorOfRGB(85, 87, 171), Graphics::GetColorOfRGB(253, 253, 253));
    apdat_->DrawBox(g, 42, 91, 198, 168);
    SetGrey(g, INK);
    g.DrawString(LT("どちらに入店しますか"), 120, 75, Graphics::ANCHOR_CENTER);
    for (int i = 0; i < 2; ++i) {
        const int y = 104 + 37 * i;
        SetGrey(g, INK);
        const auto r = DrawCommand(g, SHOP_OPTIONS_TEXT[i], 125, y, Graphics::ANCHOR_CENTER, i == select_, 1,
                                   i == select_);
        // The touch area is the rectangle that DrawCommand returned, so it follows the width of
        // the text. The option's index is packed into the value beside VALUE_SELECT.
        GameView::AddTouch(g, GameView::ID_DLGSEL, r[0], r[1], r[2], r[3], GameView::VALUE_SELECT | i);
        // Cuts the owner's sprite off below the option. For option 0, y is 104: the clip ends at
        // 118 while the sprite is placed at 126. The scope ends with each pass, so the next option
        // gets its own clip.
        const ClipScope clip(g, 0, 0, view_->GetGameWidth(), y + 14);
        DrawSprite(g, game::RESBILLING_SEB_OWNER_R, i, 55, y + (i == 0 ? 22 : 21));
    }
}

void BillingForm::DrawConnectError(Graphics& g) {
    // The box starts under the title bar (19 high, on a 180-high window whose top is at 41), so that it
    // does not cover the title.
    constexpr int BOX_TOP = 61, BOX_BOTTOM = 181, TEXT_Y = 78, MARGIN = 4;
    apdat_->DrawWindow(g, 190, 180, SubForm::WINDOW_OFFSET_Y, "メッセージ");
    apdat_->DrawBox(g, 34, BOX_TOP, 206, BOX_BOTTOM);
    // Text up to 99 high starts at 78. At 110 high it starts at 181 - 4 - 110 = 67, and at 120 the
    // result 57 is held at 65, so the top margin wins over the bottom one.
    if (textLay_) {
        // A longer translation rises, so that it stays inside the box.
        const int y =
            std::max(std::min(TEXT_Y, BOX_BOTTOM - MARGIN - textLay_->GetHeight()), BOX_TOP + MARGIN);
        textLay_->Draw(g, 40, y);
    }
    SubForm::Draw_btmMsg(g, "了解", 198);
}

// DrawShop passes the box's top less 19, so the band fills the space from 21 to 5 pixels above the
// box, which the window's larger top spacing of 24 leaves free.
void BillingForm::DrawTicketCount(Graphics& g, int x, int y) {
    DrawObi(g, x, y - 2, 150, 16, BAND_EDGE, BAND_FILL);
    DrawSprite(g, game::RESBILLING_SEB_TICKET, 0, x + 6, y + 6);
    SetGrey(g, INK);
    g.DrawString(
        LT("所持コイン") + " " + Comma(MyBilling::GetTicket()) + " / " + Comma(MyBilling::TICKET_MAX), x + 15,
        y + 1);
}

// row is the index in the whole sale list, not the place on the screen, since it is compared with
// select_ and sent as the touch value.
void BillingForm::DrawSaleRow(Graphics& g, const BillingItem& item, int row, int x, int y, int w) {
    const bool active = row == select_;
    // A purchased product is greyed and shows a notice instead of its price, but its row keeps its
    // touch area and can still be highlighted.
    const bool owned = item.GetState() == BillingItem::STATE_PURCHASED;
    if (active) FillActive(g, x, y, w, ROW_H - 2);
    GameView::AddTouch(g, GameView::ID_DLGSEL, x, y, w, ROW_H - 2, GameView::VALUE_SELECT | row);
    const int icon = item.GetProvisionType() == MyBilling::TICKET_PRODUCT ? game::RESBILLING_SEB_TICKET
                                                                          : game::RESBILLING_SEB_AD_OFF;
    DrawSprite(g, icon, 0, x + 10, y + ROW_H / 2 - 1);
    SetGrey(g, owned ? 150 : INK);
    g.DrawString(SaleLabel(item), x + 21, y + TEXT_NUDGE - 1);
    const std::string price = owned ? LT("購入済み") : item.GetPrice();
    g.DrawString(price, x + w - 4, y + TEXT_NUDGE - 1, Graphics::ANCHOR_RIGHT);
}

void BillingForm::DrawShop(Graphics& g) {
    const WindowMetrics wnd = DrawWindow(g, 220, 196, "コインショップ", 6, 24, 8, WNDFLAG_BOX);
    // Drawn before the test for an empty list, so the balance shows even when there is nothing to
    // sell.
    DrawTicketCount(g, wnd[WNDRET_BOX_LEFT], wnd[WNDRET_BOX_TOP] - 19);
    const int x = wnd[WNDRET_BOX_LEFT] + 4;
    const int w = wnd[WNDRET_BOX_RIGHT] - wnd[WNDRET_BOX_LEFT] - 8;
    const int top = wnd[WNDRET_BOX_TOP] + 4;
    // Covers both a list that has not been built yet and one that was built with no products.
    if (!sales_ || sales_->IsEmpty()) {
        SetGrey(g, INK);
        g.DrawString(LT("ただいま商品の準備中です"), 120, top + 40, Graphics::ANCHOR_CENTER);
        return;
    }
    // With 8 products scrolled by 3, min(6, 8 - 3) gives 5 rows. scrollValue_ must not be
    // negative, as it is used directly as an index.
    const int rows = std::min(SHOW_SALE_H, sales_->Size() - scrollValue_);
    for (int i = 0; i < rows; ++i) {
        DrawSaleRow(g, *(*sales_)[scrollValue_ + i], scrollValue_ + i, x, top + ROW_H * i, w);
        if (i + 1 < rows)
            DrawDotLine(g, x + 2, top + ROW_H * (i + 1) - 2, x + w - 2, top + ROW_H * (i + 1) - 2, ROW_RULE);
    }
    DrawScroll(g, wnd, sales_->Size(), SHOW_SALE_H, 0, GameView::VALUE_SELECT);
    SetGrey(g, INK);
    if (scrollValue_ > 0) g.DrawString("▲", 120, top - 9, Graphics::ANCHOR_CENTER);
    // With 8 products the lower arrow shows at scroll 0 and 1, and goes at 2, where 2 + 6 reaches
    // the end.
    if (scrollValue_ + SHOW_SALE_H < sales_->Size())
        g.DrawString("▼", 120, top + ROW_H * SHOW_SALE_H - 3, Graphics::ANCHOR_CENTER);
}

void BillingForm::DrawBillingItem(Graphics& g) {
    const WindowMetrics wnd = DrawWindow(g, 204, 150, "購入確認", 6, 6, 44, WNDFLAG_BOX);
    const int left = wnd[WNDRET_BOX_LEFT];
    const int top = wnd[WNDRET_BOX_TOP];
    // Without a product the details stay blank, yet both options below are still drawn and
    // registered for touch.
    if (item_) {
        const int icon = item_->GetProvisionType() == MyBilling::TICKET_PRODUCT ? game::RESBILLING_SEB_TICKET
                                                                                : game::RESBILLING_SEB_AD_OFF;
        // The ad-removal mark is scaled into a 20 by 20 square at (left + 6, top + 8). The ticket
        // is drawn unscaled, placed at that square's centre.
        if (icon == game::RESBILLING_SEB_AD_OFF) {
            DrawAdOffButtoan(g, left + 6, top + 8, 20, 20, 0);
        } else {
            DrawSprite(g, icon, 0, left + 16, top + 18);
        }
        SetGrey(g, INK);
        g.DrawString(SaleLabel(*item_), left + 32, top + 6);
        g.DrawString(item_->GetPrice(), left + 32, top + 22);
        if (!item_->GetExplain().empty()) g.DrawString(item_->GetExplain(), left + 8, top + 40);
    }
    constexpr const char* OPTIONS[] = {"購入規約", "購入する"};
    const int y = wnd[WNDRET_BOX_BOTTOM] + 10;
    SetGrey(g, INK);
    for (int i = 0; i < 2; ++i) {
        const int cx = 120 + (i == 0 ? -46 : 46);
        const auto r =
            DrawCommand(g, OPTIONS[i], cx, y, Graphics::ANCHOR_CENTER, i == select_, 1, i == select_);
        GameView::AddTouch(g, GameView::ID_DLGSEL, r[0], r[1], r[2], r[3], GameView::VALUE_SELECT | i);
    }
}

// Runs on frame_: up to MAKET_ITEM_GET_END_FRAME2 the icon hops and a bar fills, then the bar
// gives way to the button message.
void BillingForm::DrawReceived(Graphics& g) {
    const WindowMetrics wnd = DrawWindow(g, 196, 128, "お届け物", 6, 6, 30, WNDFLAG_BOX);
    const int top = wnd[WNDRET_BOX_TOP];
    // Prefers the product's own label, falls back to the task's name, and is empty without a task.
    const std::string what = task_ && task_->IsItem() ? SaleLabel(*task_->GetItem())
                             : task_                  ? task_->GetName()
                                                      : "";
    const bool coins = task_ && task_->GetProvisionType() == MyBilling::TICKET_PRODUCT;
    // The icon rises one pixel for every other group of three frames: 0 for frames 0 to 2, 1 for 3
    // to 5, 0 again for 6 to 8. It rests from frame 50 on.
    const int bounce = frame_ < MAKET_ITEM_GET_END_FRAME2 ? (frame_ / 3) % 2 : 0;
    DrawGradation(g, wnd[WNDRET_BOX_LEFT] + 1, top + 1, 0, 0,
                  wnd[WNDRET_BOX_RIGHT] - wnd[WNDRET_BOX_LEFT] - 2, 40, 255, 248, 214, 253, 253, 253);
    DrawSprite(g, game::RESBILLING_SEB_GET, frame_, 120, top + 22);
    DrawSprite(g, coins ? game::RESBILLING_SEB_TICKET : game::RESBILLING_SEB_AD_OFF, 0, 120,
               top + 22 - bounce);
    SetGrey(g, INK);
    g.DrawString(Language::LT("<0>が届きました!", what), 120, top + 44, Graphics::ANCHOR_CENTER);
    if (frame_ >= MAKET_ITEM_GET_END_FRAME2) {
        SubForm::Draw_btmMsg(g, "受け取る", wnd[WNDRET_BOX_BOTTOM] + 8);
    } else {
        Draw_loadBar(g, 90, wnd[WNDRET_BOX_BOTTOM] + 12, frame_, MAKET_ITEM_GET_END_FRAME2);
    }
}

void BillingForm::DrawPurchaseLogList(Graphics& g) {
    const WindowMetrics wnd = DrawWindow(g, 204, 190, "購入履歴", 6, 6, 8, WNDFLAG_BOX);
    const int x = wnd[WNDRET_BOX_LEFT] + 4;
    const int w = wnd[WNDRET_BOX_RIGHT] - wnd[WNDRET_BOX_LEFT] - 8;
    const int top = wnd[WNDRET_BOX_TOP] + 4;
    SetGrey(g, INK);
    if (ary1_.IsEmpty()) {
        g.DrawString(LT("購入履歴はありません"), 120, top + 40, Graphics::ANCHOR_CENTER);
        return;
    }
    const BillingManager& billing = MyBilling::GetInstance();
    // Same windowing as the sale list, with seven rows: 10 entries scrolled by 5 leave 5 to draw.
    const int rows = std::min(SHOW_KAKIN_LIST_H, ary1_.Size() - scrollValue_);
    for (int i = 0; i < rows; ++i) {
        const auto& [id, day] = ary1_[scrollValue_ + i];
        const int y = top + ROW_H * i;
        if (scrollValue_ + i == select_) FillActive(g, x, y, w, ROW_H - 2);
        // Set again in each row, because the highlight and the dotted rule are drawn in other
        // colours.
        SetGrey(g, INK);
        g.DrawString(day, x + 4, y + TEXT_NUDGE - 1);
        // A logged id may have no product in the billing manager. Such a row shows only its date.
        if (const ItemPtr item = billing.GetItem(id))
            g.DrawString(SaleLabel(*item), x + 44, y + TEXT_NUDGE - 1);
        if (i + 1 < rows) DrawDotLine(g, x + 2, y + ROW_H - 2, x + w - 2, y + ROW_H - 2, ROW_RULE);
    }
    DrawScroll(g, wnd, ary1_.Size(), SHOW_KAKIN_LIST_H, 0, GameView::VALUE_SELECT);
}

}  // namespace online::store
