#pragma once
// What the files of the match's rules share: the two sides, and short ways to the people on the field.

#include <algorithm>

#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/state/players/player_data.h"
#include "game/world/player.h"

namespace game::rules {

// Indices of GameManager::teams_, which are also the halves of an inning.
constexpr int CLUB = 0;
constexpr int OPPONENT = 1;

constexpr int STRIKES_TO_STRIKE_OUT = 3;
constexpr int BALLS_TO_WALK = 4;
constexpr int OUTS_PER_HALF = 3;
/// Where a batter has started from and arrived at until he reaches first base; also "no base".
constexpr int NO_BASE = -1;

constexpr int OtherSide(int side) {
    return 1 - side;
}

inline int SideOf(const Player& figure) {
    return figure.paramI_[Player::PARAMI_TEAMID];
}

/// The base that he stood on at the pitch.
inline int StartBaseOf(const Player& figure) {
    return figure.runP_[Player::RUNP_BASE_START];
}

inline PlayerData& StudentOf(const Player& figure) {
    return Require(figure.GetPlayerData());
}

/// Draws both sides' crowds and the opponent's cheer; an outnumbered school's following grows.
void FillStands(GameManager& match, TeamData& opponent);

inline PlayerData& PitcherOf(const Team& team) {
    return StudentOf(Require(team.GetPitcher()));
}

/// The smallest number from 0 that `numberOf` gives for no element of the list.
template <class List, class NumberOf>
int FirstFreeNumber(const List& list, NumberOf numberOf) {
    int number = 0;
    while (std::ranges::any_of(list, [&](const auto& element) { return numberOf(*element) == number; }))
        ++number;
    return number;
}

}  // namespace game::rules
