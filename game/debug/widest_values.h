// The club's figures and name, and a booked opponent's name, at the widest that the game shows them, for
// checking that every field keeps them in its frame.
#pragma once

#include <string>

namespace game {

/// Seven figures of money and income, four of fans and fame, and the longest school name of the tables in
/// the language shown, which a booked opponent takes too; answers that name.
std::string SetWidestValues();

}  // namespace game
