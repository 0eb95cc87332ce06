// Options of a touch region. They come from a pool that is released at the start of every draw pass, so
// nobody keeps one beyond the next pass. An empty list stands for an absent one.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/base/vector.h"

namespace framework {

class TouchOption {
public:
    static constexpr int FLAG_THROUGH = 1;  ///< the regions below get the touch as well
    static constexpr int FLAG_MIN_PRIORITY = 2;
    static constexpr int FLAG_MAX_PRIORITY = 4;
    static constexpr int FLAG_TOP_PRIORITY = 8;
    static constexpr int FLAG_MARKER = 16;
    static constexpr int FLAG_CANCEL_SCREEN_LIMIT = 32;
    static constexpr int FLAG_CANCEL_COMPONENT = 64;
    static constexpr int FLAG_TOUCH_RECT = 128;
    static constexpr int FLAG_TOUCH_F_RECT = 256;
    static constexpr int FLAG_SCROLL_BAR_ADD_MARGIN = 512;
    static constexpr int FLAG_SAME_ID = 1024;  ///< ignores a touch that went down on another kind of region
    static constexpr int FLAG_TOUCH_LIGHT = 2048;
    static constexpr int FLAG_WHEEL = 4096;  ///< scrolls by the wheel, which is then no pinch
    /// A scroll bar, which takes the wheel from anywhere on its window level with it: there stands what it
    /// scrolls, a list or a panel.
    static constexpr int FLAG_WHEEL_LEVEL = 8192;

    /// Slots of `dragCell`; the two that describe a merged run of cells are optional.
    enum DragCell {
        CELL_X,
        CELL_Y,
        CELL_W,
        CELL_H,
        CELL_COLUMNS,
        CELL_ROWS,
        CELL_MERGE_START,
        CELL_MERGE_LENGTH
    };

    TouchOption() = default;
    /// The copy is locked and belongs to no pool.
    TouchOption(const TouchOption& copy);

    static TouchOption* Create();
    static TouchOption* Create(int flag) { return Create()->Flag(flag); }
    static TouchOption* Create(Vector<int> args) { return Create()->Arg(std::move(args)); }
    static TouchOption* Create(std::initializer_list<int> args) { return Create()->Arg(args); }
    static TouchOption* Drag(int gridX, int gridY, int flag = 0);
    static TouchOption* Drag(int x, int y, int w, int h, int xcells, int ycells, int flag = 0);
    /// Unlocks every pooled option that has no hold.
    static void ReleasePool();

    // Builders; each returns this option.
    TouchOption* Arg(Vector<int> values);
    TouchOption* Flag(int bits);
    TouchOption* Margin(int left, int right, int top, int bottom);
    TouchOption* Collision(int bits);
    TouchOption* ExtendValues(Vector<int> values);
    TouchOption* ExtendValues(int value) { return ExtendValues(Vector<int>{value}); }

    void Init() { *this = TouchOption(); }

    int flag = 0;
    float dragGridW = 0;  ///< grid step in local units; 0 for no grid
    float dragGridH = 0;
    Vector<int> dragCell;
    Vector<int> args;
    Vector<int> margin;     ///< left, right, top, bottom
    int collisionBits = 0;  ///< 1 << id of each kind that overlaps are resolved with
    Vector<int> extendValues;
    Vector<int> keys;
    bool Lock = false;  ///< taken from the pool
    int hasCount = 0;   ///< drawn images that carry it

private:
    TouchOption& operator=(const TouchOption&) = default;

    static inline std::vector<std::unique_ptr<TouchOption>> buffer;
};

}  // namespace framework
