#pragma once
// The contest between batter and pitcher over one pitch, and the odds of each outcome that follow from it.

#include "framework/base/array.h"
#include "game/match/ball.h"

namespace game {

class PitchOdds {
public:
    /// By Ball::BATTINGRESULT_.
    using Weights = Array<int, Ball::BATTINGRESULT_MAX>;

    PitchOdds(const Player& batter, const Player& pitcher, const ThrowBallData& pitch, int course,
              bool isBunt);

    int BatterEva() const { return eva_batter; }
    int PitcherEva() const { return eva_pitcher; }
    /// 0 when the pitcher dominates, 500 between equals, 1000 when the batter dominates; not limited to
    /// these.
    int WinValue() const;
    Weights OutcomeWeights() const;
    /// How often a strike is swung at, in percent.
    int StrikeSwingRate() const;
    void WriteToLog(const Weights& weights) const;

    /// The weights before skills, instructions and the course have their say.
    static Weights BaseWeights(int winValue);

private:
    bool BatterHas(int skill) const;
    bool PitcherHas(int skill) const;
    bool IsInstructed(const Player& player, int instruction) const;
    bool HasFullBaseBonus() const;
    bool HasComebackBonus() const;
    int Handicap(const Player& player) const;
    int Width() const;
    float CourseMultiplier() const;

    void Evaluate();
    void ApplyBatterSkills();
    void ApplyPitcherSkills();
    void ApplyScore();
    void ApplyHandicaps();

    void WeighBunt(Weights& weights) const;
    void WeighSkills(Weights& weights) const;
    void WeighSituation(Weights& weights) const;

    const GameManager& match_;
    const Player& batter_;
    const Player& pitcher_;
    const ThrowBallData& pitch_;
    const int course_;
    const bool isBunt_;
    int eva_batter = 0;
    int eva_pitcher = 0;
};

}  // namespace game
