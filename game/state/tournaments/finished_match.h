// What the tournaments need to know of the club's last match, copied out of the match engine.
#pragma once

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

struct MatchScore {
    static MatchScore FromEngine();

    bool IsWon() const { return club > opponent; }
    bool IsLost() const { return club < opponent; }
    bool IsDrawn() const { return club == opponent; }

    int club = 0;
    int opponent = 0;
};

struct FinishedMatch {
    /// Throws unless the engine still holds the teams of a match.
    static FinishedMatch FromEngine();

    MatchScore score;
    bool isShort = false;  ///< Played over the short number of innings.
    bool clubTrailed = false;
    int mostHitsInARow = 0;
    // Those of the club who took part, in order of appearance
    Vector<PlayerData*> batters;
    Vector<PlayerData*> pitchers;
    Vector<PlayerData*> players;
    PlayerData* pitcherOfRecord = nullptr;
    /// What the players' personalities make of a trophy's fans, assist and name value, in percent; 0 for
    /// none.
    Array<int, 3> bonusPercents{};
};

/// UserData::Finish_tournament for a given score.
void CloseMatch(UserData& club, MatchScore score);

}  // namespace game
