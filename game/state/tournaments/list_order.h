// The sort and the shuffle of the tournaments. Where ties end up, and which draws are made, shows in play.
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

template <typename T>
void ExchangeShuffle(Vector<T>& list) {
    for (int i = 0; i < list.Size(); ++i) std::swap(list[i], list[GameUtil::Random(list.Size())]);
}

}  // namespace game
