#pragma once
// The pulse of the digest's chance and pinch panel, which also times the notice.

#include "framework/base/array.h"
#include "game/forward.h"

namespace game {

/// Rows of {steps, peak scale in percent}.
constexpr Array<Array<int, 2>, 5> DIGEST_SITUATION_SCALE_ANIME = {
    {5, 100}, {8, 120}, {2, 100}, {8, 115}, {30, 100}};

constexpr int DIGEST_NOTICE_TIME = [] {
    int steps = 0;
    for (const auto& row : DIGEST_SITUATION_SCALE_ANIME) steps += row[0];
    return steps;
}();

}  // namespace game
