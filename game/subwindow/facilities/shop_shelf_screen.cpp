// The shop's stock, or the club's items that it would buy back, one piece a press.
#include <algorithm>

#include "game/subwindow/facilities/item_marks.h"
#include "game/subwindow/facilities/shop_comment.h"

namespace game {
namespace {

using namespace facility_kit;

constexpr int COLUMNS = 4;
constexpr int ROWS = 2;
constexpr Point GRID{-4, 82};
constexpr Point CELL{58, 57};
// 2 px more than CELL each way, which leaves a gap between neighbors.
constexpr Point PITCH{60, 59};
constexpr int HOP_HEIGHT = 2;

// One screen for both directions: buying_ selects the count, the price, the texts and the action.
// Items are listed once in Init, and their counts are read anew at each use.
class ShopShelfScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        for (ItemData& item : apdat_.itemData_) {
            // A piece that runs out later keeps its cell and shows 0. The list is not rebuilt, so
            // select_ and hops_ go on meaning the same items.
            if (Available(item) != 0) items_.Add(&item);
        }
        hops_.SetSize(items_.Size());
        // With nothing to trade, the event explains it and the form closes at once.
        if (!items_.IsEmpty()) return;
        apdat_.ExecEvent(buying_ ? AppData::EVENT_SHOP_BUY_LIST0 : AppData::EVENT_SHOP_SELL_LIST0);
        form_.Pop();
    }

    void Update() override {
        MoveGridCursor(form_, items_.Size(), COLUMNS, ROWS, 0);
        // The hops and the comment advance before the input, because a refused press returns early
        // and would otherwise halt them for that update.
        for (Hop& hop : hops_) hop.Step();
        comment_.Update();
        if (DecideRepeated()) {
            ItemData* item = ItemAt(form_.select_);
            // An empty cell or a refusal ends here, without hop or thanks. Otherwise the trade is
            // already done when the hop starts.
            if (!item || !(buying_ ? Buy(*item) : Sell(*item))) return;
            hops_[form_.select_].Start();
            comment_.Thank();
        } else if (BackPressed()) {
            form_.Pop();
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_CHANGE)) {
            showsFacilityRaises_ = !showsFacilityRaises_;
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 270, 186, 0, SubForm::LT(buying_ ? "アイテム購入" : "アイテム売却"));
        comment_.Draw(g, SubForm::WINDOWCHARA_ACORN, GRID.x, 59);
        DrawPlate(g, 176, 65, CELL.x, buying_ ? "価格" : "売却価格");
        for (int place = 0; place < COLUMNS * ROWS; ++place) DrawCell(g, place);
        // Rounds the rows up: 8 items make 7 / 4 + 1 = 2 rows, 9 make 3.
        apdat_.DrawVerticalScroll_4line(g, 241, GRID.y + 1, 5, 114, form_.scrollValue_,
                                        (items_.Size() - 1) / COLUMNS + 1, ROWS, GameView::VALUE_SELECT);
        DrawSelection(g);
    }

private:
    // Gives null outside the list, as for the empty cells of a partly filled last row; callers
    // have to test it.
    ItemData* ItemAt(int index) const {
        return index >= 0 && index < items_.Size() ? items_[index] : nullptr;
    }
    int Available(const ItemData& item) const {
        return item.paramI_[buying_ ? ItemData::PARAMI_RESTNUM : ItemData::PARAMI_HAVENUM];
    }
    int PriceOf(const ItemData& item) const {
        return item.GetPrice(buying_ ? ItemData::SALETYPE_BUY : ItemData::SALETYPE_SELL);
    }

    // Returns false so that Buy and Sell can report the reason and fail in one statement.
    bool Refuse(int eventId, const AppData::ScriptArgs& args = {}) {
        apdat_.ExecEvent(eventId, args);
        return false;
    }

    bool Buy(ItemData& item) {
        // All three checks come before the first change, so a refusal leaves money, stock and
        // holdings as they were. With several reasons at once, the first one here is the one told.
        if (Available(item) <= 0) return Refuse(AppData::EVENT_SHOP_BUY_REST0, item.name_);
        if (!apdat_.ChPayMoney(PriceOf(item))) return Refuse(AppData::EVENT_NOT_ENOUGH_MONEY);
        if (HeldNum(item) >= ItemData::HAVENUM_MAX) return Refuse(AppData::EVENT_SHOP_BUY_CANNOTHAVE);
        // From here on nothing can refuse: the price is taken, one piece is added to the club's
        // and one leaves the stock. The three belong together.
        apdat_.SubMoney(PriceOf(item), UserData::RECORD_ID_SHOP);
        item.AddItem();
        --item.paramI_[ItemData::PARAMI_RESTNUM];
        apdat_.PlaySe(RESSOUND_SND_SE_SHUKKIN);
        return true;
    }

    bool Sell(ItemData& item) {
        // Selling has this one check. It matters because a held key keeps selling the same cell
        // until none is left.
        if (Available(item) <= 0) return Refuse(AppData::EVENT_SHOP_SELL_HAVE0, item.name_);
        apdat_.AddMoney(PriceOf(item), UserData::RECORD_ID_SHOP);
        item.SubItem();
        apdat_.PlaySe(RESSOUND_SND_SE_NYUKIN);
        return true;
    }

    void DrawCell(Graphics& g, int place) const {
        // scrollValue_ counts rows, not items: scrolled by 1, place 2 is item 1 * 4 + 2 = 6.
        const int index = form_.scrollValue_ * COLUMNS + place;
        const ItemData* item = ItemAt(index);
        const OriginScope cell(g, GRID.x + PITCH.x * (place % COLUMNS), GRID.y + PITCH.y * (place / COLUMNS));
        DrawImage(g, RESRODOVOVI_IMG_SHOP_CELL, 0, 0);
        if (index == form_.select_) Fill(g, 1, 1, CELL.x - 2, CELL.y - 2, AppData::COLOR_SELECT);
        // Empty cells take touches too, but under the ID without repeat and without a marker.
        GameView::AddTouch(g, item ? GameView::ID_SLIST_4LINE_REPEAT : GameView::ID_SLIST_4LINE, 0, 0, CELL.x,
                           CELL.y, GameView::VALUE_SELECT | index,
                           Reach(10, GameView::ID_SLIST_4LINE, item ? TouchOption::FLAG_MARKER : 0));
        if (!item) return;

        DrawAvailable(g, Available(*item));
        // Indexing hops_ is allowed only after the null test above, since it has one entry for
        // each item.
        SubForm::Draw_icon(g, CELL.x / 2 - 8, 27 - hops_[index].Lift(HOP_HEIGHT), SubForm::ICON_ITEMDATA,
                           item->id_);
        if (showsFacilityRaises_) {
            DrawFacilityRaises(g, *item, CELL.x - 1, 16);
        } else {
            DrawMemberRaises(g, *item, 1, 15, CELL.x - 1);
        }
        const int price = PriceOf(*item);
        // When selling, the price gets the digits of an affordable one without asking for the
        // club's money. When buying, the check is repeated at each draw, so the digits follow the
        // money spent.
        const int digits = PriceDigits(!buying_ || apdat_.ChPayMoney(price));
        // The price stands on the cell's bottom edge, where the selection frame runs through its commas.
        GameView::DrawOverMarker(
            g, GameView::ID_SLIST_4LINE_REPEAT, GameView::VALUE_SELECT | index,
            [=](Graphics& over) { DrawMoney(over, price, CELL.x - 3, CELL.y - 12, digits); });
    }

    void DrawAvailable(Graphics& g, int count) const {
        // Fades the plate and its contents at a count of 0. The caption's color carries its own
        // alpha, 127 instead of 255.
        const HalfTransparent soldOut(g, count == 0);
        DrawPlate(g, 0, 0, CELL.x);
        DrawLabel(g, buying_ ? "在庫" : "所持", 4, 3,
                  {Graphics::GetColorOfRGB(255, 255, 255, count == 0 ? 127 : 255), FONT_SMALL, LEFT, 34});
        DrawNumber(g, DIGITS_NORMAL, count, CELL.x - 3, 3);
    }

    void DrawSelection(Graphics& g) const {
        constexpr int BAR_Y = 202;
        const int bandTop = DrawBottomBand(g);
        Fill(g, GRID.x, BAR_Y, 252, 19, FOOTER_BLUE);
        // When selling, the cells already show the number held, so the bar leaves it out.
        if (buying_) DrawPlate(g, 176, BAR_Y + 2, 44, "所持数");
        const ItemData* item = ItemAt(form_.select_);
        if (!item) return;
        if (buying_) DrawNumber(g, DIGITS_NORMAL, HeldNum(*item), 242, BAR_Y + 5);
        SubForm::Draw_icon(g, GRID.x + 4, BAR_Y + 1, SubForm::ICON_ITEMDATA, item->id_);
        DrawLabel(g, item->name_, GRID.x + 24, BAR_Y + 4, {.color = NAVY, .room = 150});
        DrawLabel(g, item->explain_, CENTER_X, bandTop + 8, {WHITE, FONT_SMALL, CENTER, 290, DEEP_BLUE});
    }

    // Anything but SHOPTYPE_SELL means buying. Declared before comment_, whose initializer reads
    // it.
    const bool buying_ = form_.value1_ != SubForm::SHOPTYPE_SELL;
    ShopComment comment_{buying_ ? SHOPCOMMENT_OFFER : SHOPCOMMENT_BUY_BACK, SHOPCOMMENT_THANKS};
    Vector<ItemData*> items_;
    /// By item.
    Vector<Hop> hops_;
    bool showsFacilityRaises_ = false;
};

}  // namespace

std::unique_ptr<SubScreen> MakeShopShelfScreen(SubForm& form) {
    return std::make_unique<ShopShelfScreen>(form);
}

}  // namespace game
