#pragma once
// The layout of a figure's commands, effects and speech bubbles, which are saved cell by cell.

#include "framework/base/array.h"
#include "game/forward.h"

namespace game::player_records {

/// The cells that each command has, by opcode.
Span<int> CommandLengths();

// Cells of an effect. Its counter, like a bubble's, is negative while it waits.
constexpr int EFFECT_ID = 0;
constexpr int EFFECT_COUNTER = 1;
/// The parameter raised or the kind of research point; the other effects have no value.
constexpr int EFFECT_VALUE = 2;

// Cells of a bubble.
constexpr int BUBBLE_KIND = 0;
constexpr int BUBBLE_COUNTER = 1;
constexpr int BUBBLE_TIME = 2;
/// By kind: a FUKIDASHI_ row, a facility type or a parameter.
constexpr int BUBBLE_SUBJECT = 3;
/// The line of that subject, or the amount by which the parameter rose.
constexpr int BUBBLE_VALUE = 4;

}  // namespace game::player_records
