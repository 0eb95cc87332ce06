#include "framework/graphics/overlap_grid.h"

#include <algorithm>
#include <cmath>

namespace framework {
namespace {

/// Cells kept at first; the table doubles whenever it is half full.
constexpr size_t FIRST_CELLS = 256;

size_t HashOf(int64_t key) {
    return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> 32);
}

}  // namespace

void OverlapGrid::Clear() {
    entries_.clear();
    wide_.clear();
    metIn_.clear();
    count_ = 0;
    usedCells_ = 0;
    if (++generation_ == 0) {
        // After four billion clearings, cells of the first ones would seem in use again.
        for (Cell& cell : cells_) cell.generation = 0;
        generation_ = 1;
    }
}

bool OverlapGrid::IsWide(const Box& box) {
    return !SpanOf(box);
}

std::optional<OverlapGrid::Span> OverlapGrid::SpanOf(const Box& box) {
    // Written so that a NaN edge, which compares false, counts as far.
    const bool near = std::abs(box.left) < FAR && std::abs(box.right) < FAR && std::abs(box.bottom) < FAR &&
                      std::abs(box.top) < FAR;
    if (!near) return std::nullopt;
    const auto cell = [](float at) {
        // Rounds down, as a cast alone would not below 0.
        const float scaled = at / CELL;
        const auto whole = static_cast<int64_t>(scaled);
        return scaled < static_cast<float>(whole) ? whole - 1 : whole;
    };
    const Span span{cell(box.left), cell(box.bottom), cell(box.right), cell(box.top)};
    if ((span.right - span.left + 1) * (span.top - span.bottom + 1) > MAX_CELLS) return std::nullopt;
    return span;
}

OverlapGrid::Cell& OverlapGrid::CellAt(int64_t key) {
    if (cells_.empty() || 2 * (usedCells_ + 1) > static_cast<int>(cells_.size())) Grow();
    const size_t mask = cells_.size() - 1;
    for (size_t at = HashOf(key) & mask;; at = (at + 1) & mask) {
        Cell& cell = cells_[at];
        if (cell.generation != generation_) {
            cell = {key, generation_, -1};
            ++usedCells_;
            return cell;
        }
        if (cell.key == key) return cell;
    }
}

void OverlapGrid::Grow() {
    std::vector<Cell> old(std::max(FIRST_CELLS, 2 * cells_.size()), Cell{0, 0, -1});
    old.swap(cells_);
    const size_t mask = cells_.size() - 1;
    for (const Cell& cell : old) {
        if (cell.generation != generation_) continue;
        size_t at = HashOf(cell.key) & mask;
        while (cells_[at].generation == generation_) at = (at + 1) & mask;
        cells_[at] = cell;
    }
}

void OverlapGrid::BeginFiling() {
    if (++filing_ == 0) {
        std::ranges::fill(metIn_, 0);
        filing_ = 1;
    }
}

}  // namespace framework
