#pragma once
// What the special-training screens share: who trains at what, and the ground they stand on.

#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "game/forward.h"

namespace game::training_ground {

constexpr int SLOT_NUM = 3;
constexpr int MIDDLE_SLOT = 1;
constexpr int EMPTY_SLOT = -1;
constexpr int WINDOW_WIDTH = 240;

/// The student id in a slot.
int& SlotId(int slot);
/// Null for an empty slot.
PlayerData* SlotMember(int slot);
TrainingData& ChosenTraining();
/// All three, or the middle one alone for a one-member training.
Vector<int> ActiveSlots();
/// The combination that the members of the three slots satisfy, found or not.
TrainingCombiData* SlotCombination();

/// A level or a parameter that a training raises.
struct Subject {
    int type = 0;  ///< A ParamUpTypes::PARAMUPTYPE_.
    int id = 0;

    bool operator==(const Subject&) const = default;
    bool IsNone() const;
    bool IsLevel() const;
};

/// The first level that the training raises; else cleverness or stamina, which have no meter of their own.
Subject MainSubject(const TrainingData& training);

// Drawing, from the corner of the window

constexpr Point SlotFeet(int slot) {
    return {86 + 58 * slot, 92};
}

/// The picture, and beside it a panel with the club's assist points, tall enough for the cheer switch below
/// them when `withCheerSwitch`.
void DrawGround(Graphics& g, bool withCheerSwitch = false);
/// The manager and the coach in the outer places of a one-member training.
void DrawStaff(Graphics& g, int pose, int count);
/// The items held for an item training, else its price.
void DrawCost(Graphics& g, const TrainingData& training, int right, int mid);

}  // namespace game::training_ground
