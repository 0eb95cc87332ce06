// The meal or the piece of equipment for a dormitory's slot value1_.
#include "game/subwindow/facilities/dormitories.h"
#include "game/subwindow/facilities/item_marks.h"

namespace game {
namespace {

using namespace facility_kit;

constexpr Array<const char*, DORMITORY_SLOTS> TITLES = {"寮の食事を設定", "寮の備品１を設定",
                                                        "寮の備品２を設定"};
constexpr ListLayout LIST{-11, 84, 254, 18, 6};
// LIST_RIGHT is -11 + 254 - 2 = 241. Both the costs and the raises end there, so a row keeps its
// right margin when the button switches between them.
constexpr int LIST_RIGHT = LIST.x + LIST.w - 2;

/// The raises side by side, each with its plus signs at its foot.
void DrawRaises(Graphics& g, const Vector<ParamUp>& raises, int right, int y) {
    // Runs backwards because the place is worked out from the right: the last raise goes against
    // `right` and the first ends up leftmost. With `right` 241 and a plain raise followed by a
    // level raise, the level raise starts at 241 - 21 = 220, the next right edge is 218, and the
    // plain one starts at 203.
    for (int i = raises.Size() - 1; i >= 0; --i) {
        const ParamUp& raise = raises[i];
        const bool isLevel = raise.type == ItemData::PARAMUPTYPE_LVPARAM;
        const int width = isLevel ? 21 : 15;
        const int left = right - width;
        if (isLevel) {
            PlayerData::Draw_lvParamStr(g, left, y + 2, raise.paramId);
        } else {
            PlayerData::Draw_paramStatusIcon(g, left, y, raise.paramId);
        }
        Draw_itemPlus(g, left + width / 2, y + 12,
                      ItemData::Get_plusNum_playerParamUp(raise.type, raise.value), 0, CENTER);
        right = left - 2;
    }
}

// One screen serves both kinds of slot: MEAL_SLOT lists meals, while other slots list equipment,
// which is also counted in and out of the stock. ids_ is filled once in Init, and the cursor, the
// drawing and the choice all use positions in it, so its order must not change while the screen is
// open.
class DormitorySlotScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        IsMeal() ? ListMeals() : ListEquipment();
        if (ids_.IsEmpty()) {
            form_.Pop();
        } else if (Current() != EMPTY_SLOT) {
            // Puts the current choice on row 0, where highlighted_ starts. The insertion does not
            // ask whether the id was listed, so a piece in use with none left in stock still gets
            // a row.
            ids_.Remove(Current());
            ids_.InsertElementAt(Current(), 0);
        }
    }

    void Update() override {
        LIST.MoveCursor(form_, ids_.Size());
        // select_ can also hold SELECTID_BUTTON, so it has to be checked against the list before
        // it may index ids_. highlighted_ keeps the last real row, which leaves the coloured bar
        // in place while the button is selected.
        const bool onRow = form_.select_ >= 0 && form_.select_ < ids_.Size();
        if (onRow) highlighted_ = form_.select_;
        if (DecidePressed()) {
            if (onRow) Choose(ids_[form_.select_]);
            if (form_.select_ == SELECTID_BUTTON) showsCost_ = !showsCost_;
        } else if (BackPressed()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 280, 178, 0, SubForm::LT(TITLES[slot_]));
        DrawDormitoryHeader(g, dormitory_, LIST.x - 3, 63, LIST.w + 6);
        // The captions stand side by side over their columns, up to the list's right edge.
        constexpr int HELD_X = 104, HELD_W = 38, DETAILS_RIGHT = 246;
        // The meal list has no column for the number held, so its last column starts at 176 and is
        // 70 wide; for equipment it starts at 104 + 38 + 1 = 143 and is 103 wide. The right end,
        // 246, matches the box below: -11 + 254 + 3.
        const int detailsX = IsMeal() ? 176 : HELD_X + HELD_W + 1;
        if (!IsMeal()) DrawPlate(g, HELD_X, 63, HELD_W, "所持数");
        DrawPlate(g, detailsX, 63, DETAILS_RIGHT - detailsX, showsCost_ ? "費用/月" : "効果");
        apdat_.DrawBox(g, LIST.x - 3, LIST.y - 3, LIST.x + LIST.w + 3, LIST.y + LIST.Height() + 3);
        LIST.Draw(g, form_, ids_.Size(), [&](int index, int y) { DrawRow(g, index, y); });
        DrawButton(g, form_, 80, 198, 80, SubForm::SELECT_STRID_DISPCHANGE, SELECTID_BUTTON,
                   Reach(10, GameView::ID_CAMERA));
        AddTapToDecide();
    }

private:
    bool IsMeal() const { return slot_ == MEAL_SLOT; }
    // Returns a reference into the dormitory itself, so an assignment through it changes the slot
    // at once.
    int& Current() const { return SlotOf(dormitory_, slot_); }

    void ListMeals() {
        for (const DormitoryMealData& meal : apdat_.dormitoryMealData_) {
            if (meal.state_ != DormitoryMealData::STATE_UNFINDED) ids_.Add(meal.id_);
        }
        if (ids_.IsEmpty()) form_.Push(SubForm::LT("寮の食事がありません"));
    }

    void ListEquipment() {
        for (const ItemData& item : apdat_.itemData_) {
            // Choose tests the stock in the same way, by comparing with zero, so the two
            // conditions should be changed together.
            if (HeldNum(item) != 0 && item.Is_goodsItem()) ids_.Add(item.id_);
        }
        if (ids_.IsEmpty()) apdat_.ExecEvent(AppData::EVENT_NOT_HAVEITEM_DORMITORY);
    }

    void Choose(int id) {
        // Handing a piece back and taking it again would lose one from a full stock.
        if (!IsMeal() && id != Current()) {
            ItemData& item = apdat_.itemData_[id];
            // Leaves before anything has been handed back, so a refusal changes neither the slot
            // nor the stock, and the screen stays open.
            if (HeldNum(item) == 0) return;
            // Gets only the dormitory and the slot, so it must run while the slot still holds the
            // old piece, before the new id is written below.
            ReturnEquipment(dormitory_, slot_);
            item.SubItem();
        }
        // Meals come straight here, as they have no stock to keep. Picking the piece already in
        // use also comes here and merely closes the screen.
        Current() = id;
        form_.Pop();
    }

    void DrawRow(Graphics& g, int index, int y) const {
        constexpr int ICON_X = LIST.x + 14, NAME_X = ICON_X + 19;
        const int id = ids_[index];
        if (index == highlighted_) Fill(g, LIST.x, y, LIST.w, LIST.pitch, AppData::COLOR_SELECT);
        if (id == Current()) DrawImage(g, RESRODOVOVI_IMG_CHOSEN_MARK, LIST.x + 2, y + 4);
        if (IsMeal()) {
            // The ids double as positions in the data tables, here and for items below, so each
            // entry's id_ has to equal its index.
            const DormitoryMealData& meal = apdat_.dormitoryMealData_[id];
            SubForm::Draw_icon(g, ICON_X, y + 1, SubForm::ICON_DORMITORY_MEAL, meal.icon_);
            DrawLabel(g, meal.name_, NAME_X, y + 3, {.room = 104});
            DrawDetails(g, meal.Get_paramUpList_player(), meal.Get_dormitory_upKeepCost(), y);
        } else {
            const ItemData& item = apdat_.itemData_[id];
            SubForm::Draw_icon(g, ICON_X, y + 1, SubForm::ICON_ITEMDATA, id);
            DrawLabel(g, item.name_, NAME_X, y + 3, {.room = 90});
            DrawNumber(g, DIGITS_NORMAL, HeldNum(item), 130, y + 4);
            DrawDetails(g, item.Get_paramUpList_player(nullptr), item.Get_dormitory_upKeepCost(), y);
        }
    }

    void DrawDetails(Graphics& g, const Vector<ParamUp>& raises, int cost, int y) const {
        showsCost_ ? DrawMoney(g, cost, LIST_RIGHT, y + 4) : DrawRaises(g, raises, LIST_RIGHT, y);
    }

    // Bound when the screen is constructed, so the form must already carry its tenant and the slot
    // number in value1_ by then.
    Tenant& dormitory_ = Require(form_.tenant_);
    const int slot_ = form_.value1_;
    /// Of meals or of items.
    Vector<int> ids_;
    int highlighted_ = 0;
    bool showsCost_ = false;
};

}  // namespace

std::unique_ptr<SubScreen> MakeDormitorySlotScreen(SubForm& form) {
    return std::make_unique<DormitorySlotScreen>(form);
}

}  // namespace game
