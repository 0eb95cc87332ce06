// What each drill needs in people, room and equipment.
#pragma once

#include "framework/base/array.h"
#include "game/world/school/t_area.h"

namespace game::school {

constexpr int NO_LIMIT = -1;

struct Drill {
    /// Members needed to begin.
    int startNum;
    /// Members in one group; NO_LIMIT puts everybody in the same one.
    int groupSize;
    /// Members that fit on the ground, by its type.
    Array<int, 2> capacity;
    // Per group
    int balls;
    int lines;
};

/// By TArea::PRACTICE_.
constexpr Array<Drill, TArea::PRACTICE_MAX> DRILLS = {
    {2, NO_LIMIT, {6, 10}, 0, 0},               // swing
    {2, 2, {6, 10}, 1, 0},                      // catch ball
    {2, 1, {3, 5}, 4, 0},                       // batting
    {2, 1, {NO_LIMIT, NO_LIMIT}, 0, 1},         // dash
    {2, NO_LIMIT, {NO_LIMIT, NO_LIMIT}, 4, 1},  // knock
    {2, 2, {6, 8}, 4, 0},                       // bunt
    {2, NO_LIMIT, {NO_LIMIT, NO_LIMIT}, 0, 2},  // sliding
};

/// Weights of the drills, by the practice policy.
constexpr Array<Array<int, TArea::PRACTICE_MAX>, 4> PRACTICE_SELECTRATE = {
    {20, 10, 20, 5, 5, 20, 0},    // batting
    {0, 10, 0, 0, 20, 10, 0},     // defence
    {10, 10, 0, 25, 5, 0, 0},     // physical
    {10, 10, 20, 10, 10, 10, 0},  // entrust
};

/// Tiles along a ground's side, by its type.
constexpr Array GROUND_SIDE = {3, 4};

inline int GroundSide(const TArea& area) {
    return GROUND_SIDE[area.paramI_[TArea::PARAMI_PRACTICE_GROUNDTYPE]];
}

/// The coordinate `percent` of the way from `from` to `to`.
inline float PercentAlong(float from, float to, int percent) {
    return from + (to - from) * percent / 100;
}

}  // namespace game::school
