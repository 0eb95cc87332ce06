// The exchange sort and the shuffle of the game's lists. Where ties end up, and which draws are made, shows
// in play, so every list is put in order and shuffled by these two.
#pragma once

#include <utility>

#include "framework/base/vector.h"
#include "game/world/game_util.h"

namespace game {

/// Fills each place in turn by exchanges from the far end; `before(a, b)` says that a belongs before b.
template <typename T, typename Before>
void ExchangeSort(Vector<T>& list, Before before) {
    for (int i = 0; i < list.Size() - 1; ++i) {
        for (int j = list.Size() - 1; j > i; --j) {
            if (before(list[j], list[i])) std::swap(list[i], list[j]);
        }
    }
}

/// Exchanges each place in turn with one drawn from the whole list: one draw per place, in index order.
template <typename T>
void ExchangeShuffle(Vector<T>& list) {
    for (int i = 0; i < list.Size(); ++i) std::swap(list[i], list[GameUtil::Random(list.Size())]);
}

}  // namespace game
