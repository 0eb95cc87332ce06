// The shop's counter: to buy or to sell. select_ is the SHOPTYPE_.
#include "game/subwindow/facilities/shop_comment.h"

namespace game {
namespace {

using namespace facility_kit;

class ShopCounterScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        CycleSelection(form_, SubForm::SHOPTYPE_BUY, SubForm::SHOPTYPE_SELL);
        if (DecidePressed()) {
            form_.Push(std::make_shared<SubForm>(SubForm::TYPE_SHOP_SELECT, form_.select_));
        } else if (BackRepeated()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 200, 142, 0, SubForm::LT("ショップ"));
        DrawImage(g, RESRODOVOVI_IMG_SHOP_INTERIOR, 26, 83);
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_ACORN, SubForm::WINDOWCHARA_SEB_TATI, 0,
                                  form_.frame_, 64, 132);
        DrawImage(g, RESRODOVOVI_IMG_SHOP_COUNTER, 26, 117);
        DrawRemark(g, "なんのご用でしょう？", 78, 112);
        // Buying shows an item (the first of the table, the sweet every pocket holds), selling the money.
        DrawChoice(g, SubForm::SHOPTYPE_BUY, SubForm::ICON_ITEMDATA, 0, "アイテムを買う");
        DrawChoice(g, SubForm::SHOPTYPE_SELL, SubForm::ICON_MONEY01, 0, "アイテムを売る");
    }

private:
    void DrawChoice(Graphics& g, int shopType, int icon, int iconIndex, const char* caption) const {
        constexpr int X = 58, WIDTH = 124, HEIGHT = 19;
        const int y = 152 + 24 * shopType;
        const bool selected = form_.select_ == shopType;
        UserData::Draw_selectButton_back(g, X, y, WIDTH, selected);
        // An item's 16 px cell stands 2 px higher and further left than the smaller money, inside the button.
        const bool large = icon == SubForm::ICON_ITEMDATA;
        SubForm::Draw_icon(g, X + (large ? 7 : 9), y + (large ? 1 : 3), icon, iconIndex);
        DrawLabel(g, caption, X + 70, y + 3, {WHITE, FONT_NORMAL, CENTER, 92, DEEP_BLUE});
        GameView::AddTouch(g, GameView::ID_DLGSEL, X, y, WIDTH, HEIGHT, GameView::VALUE_SELECT | shopType);
        if (selected) SubForm::Draw_cursor(g, X - 2, y + HEIGHT / 2, form_.frame_);
    }
};

}  // namespace

std::unique_ptr<SubScreen> MakeShopCounterScreen(SubForm& form) {
    return std::make_unique<ShopCounterScreen>(form);
}

}  // namespace game
