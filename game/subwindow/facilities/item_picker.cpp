/*
 * Lets the player set a count for each held item, then hands the chosen kinds out one at a time.
 * Step follows the form's cursor, Decide changes a count or confirms, and confirming fills
 * SubForm's static queue and sets page2_ to 1. From then on each TakeNextUse takes one kind off
 * the queue and its count out of the stock. Draw has to run before a touch is judged, since it
 * records the origin that the touch is measured from.
 */
#include "game/subwindow/facilities/item_picker.h"

#include <algorithm>

namespace game::facility_kit {
namespace {

constexpr int ROWS = 2;
constexpr int PITCH = 60;
constexpr int LOWER_WIDTH = 28;
constexpr int HOP_HEIGHT = 2;

}  // namespace

bool ItemPicker::Init() {
    AppData& apdat = AppData::GetInstance();
    SubForm::itemUseList_.Clear();
    for (ItemData& item : apdat.itemData_) {
        if (HeldNum(item) <= 0) continue;
        // The count lives in the shared item table, so one left from an earlier use has to be
        // cleared.
        item.value1_ = 0;
        items_.Add(&item);
    }
    hops_.SetSize(items_.Size());
    if (!items_.IsEmpty()) return true;
    apdat.ExecEvent(AppData::EVENT_NOT_HAVEITEM);
    form_.Pop();
    return false;
}

std::shared_ptr<SubForm> ItemPicker::TakeNextUse(int windowType) {
    Vector<ItemData*>& queue = SubForm::itemUseList_;
    if (form_.page2_ != 1 || queue.IsEmpty()) return nullptr;
    ItemData& item = *queue.FirstElement();
    queue.RemoveElementAt(0);
    // page2_ drops to 0 as the last kind is handed out, so the next call answers null.
    if (queue.IsEmpty()) form_.page2_ = 0;

    item.SubItem(item.value1_);
    UserData::GetInstance().paramI_[UserData::PARAMI_ITEMUSE_NUM] += item.value1_;
    const auto window = std::make_shared<SubForm>(windowType);
    window->itemData_ = &item;
    return window;
}

void ItemPicker::Step() {
    for (auto& halves : hops_) {
        for (Hop& hop : halves) hop.Step();
    }
    // From the confirm button, the keys go back to the cell that was selected before it.
    MoveGridCursor(form_, items_.Size(), layout_.columns, ROWS, selected_);
    // SELECTID_BUTTON is positive too, so it needs its own test. selected_ keeps the last cell
    // while the cursor is on the button.
    if (form_.select_ >= 0 && form_.select_ != SELECTID_BUTTON) selected_ = form_.select_;
}

void ItemPicker::Decide() {
    if (form_.select_ == SELECTID_BUTTON) return Confirm();
    if (ItemData* item = Selected()) StepCount(*item, TouchedHalf());
}

Point ItemPicker::CellCorner(int place) const {
    return layout_.topLeft + Point{PITCH * (place % layout_.columns), PITCH * (place / layout_.columns)};
}

// Goes by places on the screen, so scrolling does not matter; only the half is answered, and the
// item comes from selected_. With a cell's left edge at 60, a touch at 88 is 28 in and lowers, one
// at 90 is 30 in and raises.
ItemPicker::Half ItemPicker::TouchedHalf() const {
    const GameView& view = GameView::GetInstance();
    for (int place = 0; place < ROWS * layout_.columns; ++place) {
        const Point corner = drawnOrigin_ + CellCorner(place);
        const int x = view.touchOn_x_ - corner.x;
        const int y = view.touchOn_y_ - corner.y;
        if (x >= 0 && x <= CELL.x && y >= 0 && y <= CELL.y) return x <= LOWER_WIDTH ? LOWER : RAISE;
    }
    return LOWER;
}

void ItemPicker::StepCount(ItemData& item, Half half) {
    const int count = std::clamp(item.value1_ + (half == RAISE ? 1 : -1), 0, HeldNum(item));
    // At a limit nothing changes: with 3 held and 3 chosen, a raise is clamped back to 3 and gives
    // neither hop nor sound.
    if (count == item.value1_) return;
    item.value1_ = count;
    // A hop under way is left to finish, as repeated presses would otherwise keep setting it back
    // to its start.
    if (Hop& hop = hops_[selected_][half]; !hop.IsRunning()) hop.Start();
    AppData::GetInstance().PlaySe(RESSOUND_SND_SE_DECIDE);
}

void ItemPicker::Confirm() {
    // Works on a copy, so the grid keeps the items that were not chosen.
    Vector<ItemData*> chosen = items_;
    chosen.RemoveIf([](const ItemData* item) { return item->value1_ == 0; });
    if (chosen.IsEmpty()) {
        AppData::GetInstance().ExecEvent(AppData::EVENT_NOT_ITEMUSE_SINGLE, "");
        return;
    }
    // Adds up units, not kinds: 2 of one item and 3 of another give 5.
    SubForm::itemUseSum_ = 0;
    for (const ItemData* item : chosen) SubForm::itemUseSum_ += item->value1_;
    SubForm::itemUseNum_ = SubForm::itemUseSum_;
    SubForm::itemUseList_ = std::move(chosen);
    form_.page2_ = 1;
}

void ItemPicker::Draw(Graphics& g) {
    constexpr int BUTTON_WIDTH = 73, BUTTON_Y = 200;
    drawnOrigin_ = {g.GetOriginX(), g.GetOriginY()};
    const auto [left, top] = layout_.topLeft;
    const int width = PITCH * layout_.columns;
    for (int place = 0; place < ROWS * layout_.columns; ++place) DrawCell(g, place);

    // Both functions take the same arguments, so a member pointer picks one. The line count rounds
    // up: 7 items in 3 columns give 6 / 3 + 1 = 3.
    const auto drawScrollBar =
        layout_.columns == 3 ? &AppData::DrawVerticalScroll_3line : &AppData::DrawVerticalScroll_4line;
    (AppData::GetInstance().*drawScrollBar)(g, left + width + 2, top + 1, 5, ROWS * PITCH - 7,
                                            form_.scrollValue_, (items_.Size() - 1) / layout_.columns + 1,
                                            ROWS, GameView::VALUE_SELECT);
    DrawButton(g, form_, left + (width - 5 - BUTTON_WIDTH) / 2, BUTTON_Y, BUTTON_WIDTH,
               SubForm::SELECT_STRID_EDIT03, SELECTID_BUTTON, TouchOption::Create()->Margin(25, 25, 4, 25));
    DrawSelectionBand(g);
}

void ItemPicker::DrawCell(Graphics& g, int place) const {
    const bool narrow = layout_.columns == 3;
    const int plainKind = narrow ? GameView::ID_SLIST_3LINE : GameView::ID_SLIST_4LINE;
    const int repeatKind = narrow ? GameView::ID_SLIST_3LINE_REPEAT : GameView::ID_SLIST_4LINE_REPEAT;
    const int barKind = narrow ? GameView::ID_VSCROLLBAR_3LINE : GameView::ID_VSCROLLBAR_4LINE;
    // With 4 columns and one line scrolled away, place 2 is index 6. Places past the end of the
    // list are drawn as empty cells.
    const int index = form_.scrollValue_ * layout_.columns + place;
    const ItemData* item = index < items_.Size() ? items_[index] : nullptr;
    const Point corner = CellCorner(place);
    const OriginScope cell(g, corner.x, corner.y);
    {
        const HalfTransparent faded(g, !item);
        DrawImage(g, RESRODOVOVI_IMG_ITEM_CELL, 0, 0);
        DrawPlate(g, 0, CELL.y, CELL.x);
    }
    const int kind = item ? repeatKind : plainKind;
    const int value = GameView::VALUE_SELECT | index;
    // The cell drawn with its two halves is the selected one, on which a press steps the count. A key or a
    // tap elsewhere takes the mark away, so the cell gets it back whenever no finger is down; a first tap
    // on any other cell still only selects it.
    const bool takesPresses = item && index == selected_ && AppData::GetInstance().IsTopForm(&form_);
    if (takesPresses && !GameView::GetInstance().IsTouch()) GameView::SetMarker(kind, value);
    // The scroll bar's touch reaches over the last column, whose plus the two then share halfway.
    GameView::AddTouch(
        g, kind, 0, 0, CELL.x, CELL.y - 1, value,
        Reach(10, plainKind, item ? TouchOption::FLAG_MARKER : 0)->Collision(1 << barKind % 32));
    if (!item) {
        if (index == selected_) Fill(g, 0, 0, CELL.x, CELL.y, AppData::COLOR_SELECT);
        return;
    }
    // The halves are filled first, so that icon, marks and count lie on top.
    if (index == selected_) DrawHalves(g);
    SubForm::Draw_icon(g, 20, 18, SubForm::ICON_ITEMDATA, item->id_);
    layout_.drawMarks(g, *item);
    AppData::GetInstance().Draw_divValue(g, CELL.x / 2, CELL.y + 3, item->value1_, HeldNum(*item),
                                         item->value1_ == 0 ? DIGITS_DIM : DIGITS_NORMAL, CENTER, 1);
}

// Splits the cell at the LOWER_WIDTH that TouchedHalf uses, so the colours match what a touch
// does. The values of Half double as frame numbers of the sign. Needs an item under selected_,
// since hops_ has one entry per item.
void ItemPicker::DrawHalves(Graphics& g) const {
    Fill(g, 0, 0, LOWER_WIDTH, CELL.y, SELECTED_CYAN);
    Fill(g, LOWER_WIDTH, 0, CELL.x - LOWER_WIDTH, CELL.y, OpaqueColor(69, 193, 255));
    for (const Half half : {LOWER, RAISE}) {
        DrawFrame(g, RESRODOVOVI_SEB_ITEM_COUNT_SIGN, half, half == LOWER ? 3 : CELL.x - 16,
                  24 - hops_[selected_][half].Lift(HOP_HEIGHT));
    }
}

// Goes by selected_, not select_, so the band still describes the last cell while the confirm
// button is selected.
void ItemPicker::DrawSelectionBand(Graphics& g) const {
    const int y = DrawBottomBand(g) + 5;
    const ItemData* item = Selected();
    DrawPlate(g, 154, y, 44, "所持数");
    DrawNumber(g, DIGITS_NORMAL, item ? HeldNum(*item) : 0, 202, y + 3, LEFT);
    if (!item) return;
    SubForm::Draw_icon(g, 24, y - 1, SubForm::ICON_ITEMDATA, item->id_);
    DrawHeading(g, item->name_, 44, y + 2, 102);
}

}  // namespace game::facility_kit
