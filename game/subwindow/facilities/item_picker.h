#pragma once
// The grid in which the player counts out held items, and the queue that then uses them kind by kind.
//
// An item's value1_ is its chosen count. The form's select_ is the last touched cell or the confirm button,
// and its page2_ is 1 while the queue runs.

#include "game/subwindow/facilities/item_marks.h"

namespace game::facility_kit {

class ItemPicker {
public:
    struct Layout {
        Point topLeft;
        /// Three or four.
        int columns;
        /// Draws what an item is good for into its cell, whose corner is the origin.
        void (*drawMarks)(Graphics& g, const ItemData& item);
    };

    static constexpr Point CELL{55, 40};

    ItemPicker(SubForm& form, const Layout& layout) : form_(form), layout_(layout) {}

    /// Lists the held items. With none, says so, closes the window and answers false.
    bool Init();
    /// Takes the next waiting kind out of the stock and answers with its window; null when none waits.
    std::shared_ptr<SubForm> TakeNextUse(int windowType);
    void Step();
    /// The decide key: steps the count of the selected cell, or confirms the batch.
    void Decide();
    /// The grid, its scroll bar, the confirm button and the band about the selected item.
    void Draw(Graphics& g);

    const Vector<ItemData*>& Items() const { return items_; }
    /// Null on an empty cell.
    ItemData* Selected() const { return selected_ < items_.Size() ? items_[selected_] : nullptr; }

private:
    enum Half { LOWER, RAISE, HALVES };

    Point CellCorner(int place) const;
    Half TouchedHalf() const;
    void StepCount(ItemData& item, Half half);
    void Confirm();
    void DrawCell(Graphics& g, int place) const;
    void DrawHalves(Graphics& g) const;
    void DrawSelectionBand(Graphics& g) const;

    SubForm& form_;
    const Layout layout_;
    Vector<ItemData*> items_;
    /// By item.
    Vector<Array<Hop, HALVES>> hops_;
    int selected_ = 0;
    /// Where the window was last drawn in the view, which is what a touch is measured against.
    Point drawnOrigin_{};
};

}  // namespace game::facility_kit
