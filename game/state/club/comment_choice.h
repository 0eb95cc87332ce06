// The weighted choice of a comment row that the principal's and the students' remarks share.
#pragma once

#include <algorithm>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/world/game_util.h"

namespace game {

/// Draws a type of comment with the weight of its likeliest row, then one of its rows by `selectRate_`, so
/// that a type with many rows does not crowd out the others. Null when no row has any weight.
template <typename Row, typename RowsOfType>
Row* ChooseComment(Span<int> types, RowsOfType rowsOfType) {
    Vector<Vector<Row*>> candidates;
    Vector<int> typeWeights;
    for (const int type : types) {
        const Vector<Row*> rows = rowsOfType(type);
        int weight = 0;
        for (const Row* row : rows) weight = std::max(weight, row->selectRate_);
        if (weight == 0) continue;
        candidates.Add(rows);
        typeWeights.Add(weight);
    }
    if (candidates.IsEmpty()) return nullptr;

    const Vector<Row*>& rows = candidates[GameUtil::GetAryRateIndex2(typeWeights)];
    Vector<int> rowWeights;
    for (const Row* row : rows) rowWeights.Add(row->selectRate_);
    return rows[GameUtil::GetAryRateIndex2(rowWeights)];
}

}  // namespace game
