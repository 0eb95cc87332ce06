// An official scorer: follows a match step by step and checks that the engine's records add up.
#pragma once

#include <optional>
#include <string>

#include "game/match/game_manager.h"

namespace bench {

/// Totals over any number of matches, both sides together.
struct MatchTotals {
    /// Plate appearances by GameManager::BATTERRESULT_.
    framework::Array<int, game::GameManager::BATTERRESULT_MAX> results{};
    int runs = 0;
    int outs = 0;
    int stolenBases = 0;
    int caughtStealing = 0;

    void Add(const game::GameManager& finishedMatch);
    /// Of the results from `first` to `last`.
    int Count(int first, int last) const;
};

class MatchBooks {
public:
    explicit MatchBooks(const game::GameManager& match) : match_(match) {}

    /// Call as often as the match can be seen, and last at game set.
    void Follow();
    /// The first thing that did not add up, with the inning; nothing when all did.
    const std::optional<std::string>& GetDiscrepancy() const { return discrepancy_; }

private:
    void Expect(const char* what, int found, int expected);
    void CheckBases();
    void CheckBatter();
    void CloseHalf();
    void SkipUnseenHalf();
    void CloseSide(int side);

    const game::GameManager& match_;
    std::optional<std::string> discrepancy_;
    int closedHalves_ = 0;
    /// By side: the plate appearances of its closed halves.
    framework::Array<int, game::GameManager::TEAM_NUM> closedAppearances_{};
};

}  // namespace bench
