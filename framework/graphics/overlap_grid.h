// Finds, among boxes filed one after another, the earlier ones that a new box may overlap. Boxes are filed
// in the cells of a grid that they take in, so a box looks only at those near it: the cost grows with the
// boxes that lie together, not with every pair.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace framework {

class OverlapGrid {
public:
    /// Pixels a side of a cell.
    static constexpr float CELL = 64;
    /// A box that takes in more cells than this, or lies beyond `FAR` pixels from the origin, is wide: it is
    /// not filed in cells.
    static constexpr int64_t MAX_CELLS = 256;
    static constexpr float FAR = 1e9f;

    /// Edges in pixels, `bottom` below `top`.
    struct Box {
        float left, bottom, right, top;

        /// True when they share an area; boxes that only touch do not.
        bool Overlaps(const Box& other) const {
            return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
        }
    };

    /// Forgets every box and keeps the storage.
    void Clear();
    /// True for a box that meets every other: one too large or too far out for the grid.
    static bool IsWide(const Box& box);
    /// Files the box under the next number, from 0, after calling `nearEarlier(number)` once for each box
    /// filed before it that it may overlap: every one that it does, and some near them. A wide box meets
    /// every earlier one, and every later one meets it.
    template <typename Visit>
    int Add(const Box& box, Visit nearEarlier);

private:
    struct Cell {
        int64_t key;
        /// The clearing in which this cell was last used; any other means it is free.
        uint32_t generation;
        /// The newest entry filed in the cell, or -1.
        int head;
    };
    struct Entry {
        int box;
        int next;
    };
    struct Span {
        int64_t left, bottom, right, top;
    };

    /// The cells that a box takes in, or none for a wide box.
    static std::optional<Span> SpanOf(const Box& box);
    static int64_t KeyOf(int64_t x, int64_t y) { return x * (int64_t{1} << 32) + (y & 0xFFFFFFFF); }
    /// The cell of that key in this clearing, taken now if it was free.
    Cell& CellAt(int64_t key);
    void Grow();
    /// True the first time a box is met while one box is being filed.
    bool FirstMeeting(int box) {
        if (metIn_[box] == filing_) return false;
        metIn_[box] = filing_;
        return true;
    }
    void BeginFiling();

    std::vector<Cell> cells_;
    int usedCells_ = 0;
    uint32_t generation_ = 1;
    std::vector<Entry> entries_;
    std::vector<int> wide_;
    /// Per box, the filing in which it was last met.
    std::vector<uint32_t> metIn_;
    uint32_t filing_ = 0;
    int count_ = 0;
};

template <typename Visit>
int OverlapGrid::Add(const Box& box, Visit nearEarlier) {
    const int number = count_++;
    metIn_.push_back(0);
    const std::optional<Span> span = SpanOf(box);
    if (!span) {
        for (int earlier = 0; earlier < number; ++earlier) nearEarlier(earlier);
        wide_.push_back(number);
        return number;
    }
    BeginFiling();
    for (const int earlier : wide_) nearEarlier(earlier);
    for (int64_t x = span->left; x <= span->right; ++x) {
        for (int64_t y = span->bottom; y <= span->top; ++y) {
            Cell& cell = CellAt(KeyOf(x, y));
            for (int at = cell.head; at >= 0; at = entries_[at].next) {
                if (FirstMeeting(entries_[at].box)) nearEarlier(entries_[at].box);
            }
            entries_.push_back({number, cell.head});
            cell.head = static_cast<int>(entries_.size()) - 1;
        }
    }
    return number;
}

}  // namespace framework
