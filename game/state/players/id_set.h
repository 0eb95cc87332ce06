// Sets of table ids that are kept as bits in four neighbouring slots of a row's paramI_.
#pragma once

#include "framework/base/require.h"
#include "game/forward.h"

namespace game::id_set {

constexpr int WORDS = 4;
constexpr int WORD_BITS = 32;
constexpr int CAPACITY = WORDS * WORD_BITS;

/// Throws for an id that does not fit, which would land in another set.
constexpr int Word(int id) {
    return CheckIndex(id, CAPACITY) / WORD_BITS;
}

constexpr int Bit(int id) {
    return static_cast<int>(1u << id % WORD_BITS);
}

void Add(auto& slots, int firstSlot, int id) {
    int& word = slots[firstSlot + Word(id)];
    word |= Bit(id);
}

bool Has(const auto& slots, int firstSlot, int id) {
    const int word = slots[firstSlot + Word(id)];
    return (word & Bit(id)) != 0;
}

void Clear(auto& slots, int firstSlot) {
    for (int word = 0; word < WORDS; ++word) slots[firstSlot + word] = 0;
}

}  // namespace game::id_set
