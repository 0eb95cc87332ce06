// GameView: the regions that a list gets once all of its rows are known.
#include <algorithm>
#include <limits>

#include "game/shell/my_form_base.h"
#include "game/ui/game_view.h"
#include "game/ui/touch_kinds.h"

namespace game {
namespace {

using Ids = TouchIds;
using Regions = Vector<TouchComponent*>;

// A top row at y 100 with height 30 becomes y 90 with height 40, so its lower edge stays put.
constexpr int EDGE_ROW_REACH = 10;
constexpr int DOWN_AREA_HEIGHT = 240;
/// A scroll bar with nothing to scroll gives this much way to the rows.
constexpr int IDLE_BAR_SHIFT = 20;

// Narrower than LIST_ROW_KINDS: it leaves out ID_LIST and the auto-scroll areas, which are not
// rows to measure from.
constexpr Array ROW_KINDS{Ids::ID_SLIST,       Ids::ID_SLIST_3LINE,        Ids::ID_SLIST_3LINE_REPEAT,
                          Ids::ID_SLIST_4LINE, Ids::ID_SLIST_4LINE_REPEAT, Ids::ID_SLIST2};

// Pairs each grid row kind with its area kind and the number of cells that share a line.
constexpr struct {
    int rowKind, areaKind, cellsPerLine;
} GRIDS[] = {
    {Ids::ID_SLIST_3LINE, Ids::ID_VSCROLLBTN_3LINE, 3},
    {Ids::ID_SLIST_3LINE_REPEAT, Ids::ID_VSCROLLBTN_3LINE, 3},
    {Ids::ID_SLIST_4LINE, Ids::ID_VSCROLLBTN_4LINE, 4},
    {Ids::ID_SLIST_4LINE_REPEAT, Ids::ID_VSCROLLBTN_4LINE, 4},
};

// The first pixel below the region, so an area placed there touches it without overlapping.
int Bottom(const TouchComponent& c) {
    return c.y + c.height;
}

int Index(const TouchComponent& c) {
    return IndexOfValue(c.value);
}

/// The scroll list of one draw pass.
class ScrollList {
public:
    // Finds the bar and the end rows in one pass. Rows are ranked by index, not by position; the
    // last bar found wins, and among equal indexes the first row is kept. With any row present,
    // first_ and last_ are both set.
    explicit ScrollList(GameView& view) : view_(view) {
        for (TouchComponent* c : view.components_) {
            if (IsOneOf(c->id, SCROLL_BAR_KINDS) && c->id != Ids::ID_VSCROLLBAR2) bar_ = c;
            if (!IsOneOf(c->id, ROW_KINDS)) continue;
            rows_.Add(c);
            if (!first_ || Index(*c) < Index(*first_)) first_ = c;
            if (!last_ || Index(*c) > Index(*last_)) last_ = c;
        }
    }

    void WidenEdgeRows() {
        for (TouchComponent* row : rows_) {
            if (row->id != Ids::ID_SLIST) continue;
            // Edge rows are collected before any is resized. Growing first_ at once would change
            // the y that its neighbours are compared with, and they would be missed. A lone row
            // lands in both lists and grows at both ends.
            if (row->y == first_->y) topRows_.Add(row);
            if (Bottom(*row) == Bottom(*last_)) bottomRows_.Add(row);
        }
        for (TouchComponent* row : topRows_) {
            row->y -= EDGE_ROW_REACH;
            row->height += EDGE_ROW_REACH;
        }
        for (TouchComponent* row : bottomRows_) row->height += EDGE_ROW_REACH;
    }

    /// Gives a finger on an edge row somewhere to slide to, which scrolls for as long as it is held.
    void AddAutoScrollAreas() {
        if (!bar_ || !first_) return;
        // One option, made from the bar's arguments, serves all the areas of this pass.
        areaOption_ = TouchOption::Create(Require(bar_->option).args);
        AddColumnAreas();
        for (const auto& grid : GRIDS) {
            for (const TouchComponent* row : rows_) {
                if (row->id != grid.rowKind) continue;
                const bool held = view_.CheckTouch(row->id, row->value);
                // Measured from the first index, so a list that starts at 6 with three cells to a
                // line has 6, 7 and 8 as its top line.
                if (Index(*row) - Index(*first_) < grid.cellsPerLine) {
                    AddArea(grid.areaKind, SCROLL_UP, held, row->x, row->width, *row);
                }
                if (Index(*last_) - Index(*row) < grid.cellsPerLine) {
                    AddArea(grid.areaKind, SCROLL_DOWN, held, row->x, row->width, *row);
                }
            }
        }
    }

    // Moves the bar aside when all lines are visible, for example 5 of 5, and widens the ID_SLIST
    // rows into the space. It runs after the areas are added, so they keep the narrower row width.
    void RetireIdleBar() {
        if (!bar_) return;
        TouchOption& opt = Require(bar_->option);
        if (opt.args[SCROLL_VISIBLE] < opt.args[SCROLL_COUNT]) return;
        opt.flag |= TouchOption::FLAG_MIN_PRIORITY;
        bar_->x += IDLE_BAR_SHIFT;
        for (TouchComponent* row : rows_) {
            if (row->id == Ids::ID_SLIST) row->width += IDLE_BAR_SHIFT;
        }
    }

private:
    void AddColumnAreas() {
        int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
        for (const Regions* rows : {&topRows_, &bottomRows_}) {
            for (const TouchComponent* row : *rows) {
                left = std::min(left, row->x);
                right = std::max(right, row->x + row->width);
            }
        }
        // With no ID_SLIST edge rows, left is still the largest int and right the smallest, so
        // there is no column to cover.
        if (left > right) return;
        AddArea(Ids::ID_VSCROLLBTN, SCROLL_UP, IsAnyHeld(topRows_), left, right - left, *first_);
        AddArea(Ids::ID_VSCROLLBTN, SCROLL_DOWN, IsAnyHeld(bottomRows_), left, right - left, *last_);
    }

    // Accepts a touch recorded under either kind with the row's value, though the lists passed in
    // hold only ID_SLIST rows.
    bool IsAnyHeld(const Regions& rows) const {
        return std::any_of(rows.begin(), rows.end(), [this](const TouchComponent* row) {
            return view_.CheckTouch(Ids::ID_SLIST, row->value) ||
                   view_.CheckTouch(Ids::ID_SLIST2, row->value);
        });
    }

    void AddArea(int kind, ScrollDirection direction, bool rowHeld, int x, int width,
                 const TouchComponent& edge) {
        // SCROLL_UP is 0 and leaves the bar's value as it is, while SCROLL_DOWN sets its lowest
        // bit: 0x40000 becomes 0x40001.
        const int value = bar_->value | direction;
        // The second test keeps the area alive once the finger has left the row for it; without
        // that, it would vanish on the next pass.
        if (!rowHeld && !view_.CheckTouch(kind, value)) return;
        const bool up = direction == SCROLL_UP;
        // The upper area runs from the top of the view to the row, the lower one a fixed height
        // down from it. Both use edges already widened for ID_SLIST rows, so no gap is left.
        view_.AddTouchComponent(kind, x, up ? 0 : Bottom(edge), width, up ? edge.y : DOWN_AREA_HEIGHT, value,
                                areaOption_);
    }

    GameView& view_;
    Regions rows_, topRows_, bottomRows_;
    TouchComponent* first_ = nullptr;  ///< The row with the smallest index.
    TouchComponent* last_ = nullptr;
    TouchComponent* bar_ = nullptr;
    TouchOption* areaOption_ = nullptr;
};

}  // namespace

// The order matters: areas are measured from widened rows, and the idle bar gives way only after
// that. The base class finishes the pass last, when the regions have been added and resized.
void GameView::EndTouchRegist(Graphics& g) {
    ScrollList list(*this);
    list.WidenEdgeRows();
    list.AddAutoScrollAreas();
    list.RetireIdleBar();

    const auto canBeMarked = [](const TouchComponent* c) { return c->Check(TouchOption::FLAG_MARKER); };
    if (std::any_of(components_.begin(), components_.end(), canBeMarked)) {
        AddTouchComponent(ID_UNMARKER, 0, 0, GetGameWidth(), GetGameHeight(), 0,
                          TouchOption::Create(TouchOption::FLAG_THROUGH));
    }
    PaintMarkers(g);
    MyFormBase::Advance(loopFrame_);
    SurfaceBase::EndTouchRegist(g);
}

}  // namespace game
