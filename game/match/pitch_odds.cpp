/*
 * Turns one duel between batter and pitcher into weights for what the pitch may become. The
 * constructor does the evaluating: each side gets a mean of two abilities, which skills, score and
 * handicaps then scale in percent, and the pitcher's number is finally adjusted for his repertoire
 * and the course. WinValue places the gap between the two numbers on a scale, BaseWeights reads a
 * table at that point, and OutcomeWeights adjusts the row for bunt, skills and situation. The
 * evaluations do not change after construction, so the const queries can be called in any order
 * and agree with each other.
 */
#include "game/match/pitch_odds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "framework/base/log.h"
#include "game/match/play_terms.h"
#include "game/match/team.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/world/player.h"

namespace game {
namespace {

using namespace play;

constexpr int TAKEN = Ball::BATTINGRESULT_SENDOFFBALL;
constexpr int STRIKE = Ball::BATTINGRESULT_STRIKE;
constexpr int GROUNDER = Ball::BATTINGRESULT_GROUNDER;
constexpr int HIT = Ball::BATTINGRESULT_HIT;
constexpr int HOMERUN = Ball::BATTINGRESULT_HOMERUN;

// untranslated: names for the match log
constexpr Array<const char*, Ball::BATTINGRESULT_MAX> BATTINGRESULT_STR = {"見送りﾎﾞｰﾙ", "ｽﾄﾗｲｸ", "ｺﾞﾛ",
                                                                           "ﾋｯﾄ", "ﾎｰﾑﾗﾝ"};

/// The weights of the outcomes at each of RATE_DATA_WIN_VALUES.
constexpr Array<PitchOdds::Weights, 3> BATTINGRESULT_RATE_DATA = {
    {130, 62, 111, 14, 1}, {155, 33, 54, 84, 24}, {155, 33, 10, 84, 67}};
// One entry per row of BATTINGRESULT_RATE_DATA, in rising order; BaseWeights interpolates between
// neighbours, so a row and its value here must be added or moved together.
constexpr Array<int, 3> RATE_DATA_WIN_VALUES = {0, 1000, 3000};

/// What the coach's instruction adds to the evaluation it concerns.
constexpr int INSTRUCTION_BONUS = 50;
/// In percent, for a skill whose situation has come.
constexpr int SKILL_BONUS = 115;
constexpr int RHYTHM_BONUS = 105;
constexpr int CROWD_BONUS = 110;
// Below 100 because it is applied to the opponent's evaluation, not to that of the player who has
// the skill.
constexpr int INTIMIDATION = 90;
constexpr int FIRST_MATCH_FAVOUR = 115;
constexpr int FIRST_MATCH_DISFAVOUR = 85;

// What each pitch beyond the straight adds to the pitcher's evaluation, and to the weight of a strike.
constexpr int EVA_PER_PITCH = 10;
constexpr int STRIKES_PER_PITCH = 8;

/// Bats go quiet as a rout grows: {lead, percent}, from where it begins to where it is complete.
constexpr Array<Point, 2> ROUT = {{10, 100}, {25, 10}};
/// A club that has never won, or keeps losing, is helped when far behind.
constexpr Array<Point, 2> CATCH_UP = {{-5, 100}, {-10, 120}};
constexpr int STRUGGLING_LOSSES = 2;

// Reads a percentage off the line between two points and holds the end values outside them. On
// ROUT a lead of 15 gives 70 and a lead of 30 stays at 10; on CATCH_UP, whose x runs downwards, a
// lead of -8 gives 112.
int Along(const Array<Point, 2>& line, int x) {
    return GameUtil::RateConvert(x, line[0].x, line[1].x, line[0].y, line[1].y, true);
}

void Scale(int& value, int percent) {
    value = Scaled(value, percent);
}

// The skill's own value serves as the percentage, so 100 changes nothing and a smaller value is a
// penalty.
void ScaleBySkill(int& value, int skill) {
    Scale(value, SkillData::Get_skillValue(skill));
}

/// Adds `times` the weight, and no less than `least`.
void Boost(int& weight, int times, int least) {
    weight += std::max(times * weight, least);
}

// Looks at the user's club alone, so callers must first make sure that the player concerned
// belongs to it.
bool IsClubStruggling() {
    const auto& club = UserData::GetInstance().paramI_;
    return club[UserData::PARAMI_TEAM_WINNUM] == 0 ||
           club[UserData::PARAMI_TEAM_CONTINUE_LOSENUM] >= STRUGGLING_LOSSES;
}

}  // namespace

// Keeps references to both players and the pitch, which must outlive this object. Evaluate has to
// run first: it assigns both evaluations, while the steps after it only scale what they find.
PitchOdds::PitchOdds(const Player& batter, const Player& pitcher, const ThrowBallData& pitch, int course,
                     bool isBunt)
    : match_(GameManager::GetInstance()),
      batter_(batter),
      pitcher_(pitcher),
      pitch_(pitch),
      course_(course),
      isBunt_(isBunt) {
    Evaluate();
    ApplyBatterSkills();
    ApplyPitcherSkills();
    ApplyScore();
    ApplyHandicaps();
    // Added after all percentages, so skills and handicaps leave it alone, but the course still
    // scales it. With 200, three learned pitches and a multiplier of 0.85, the result is (200 +
    // 30) * 0.85, cut to 195.
    const int variety = EVA_PER_PITCH * pitcher.GetPlayerData()->Get_learnThrowBallNum();
    eva_pitcher = static_cast<int>((eva_pitcher + variety) * CourseMultiplier());
}

bool PitchOdds::BatterHas(int skill) const {
    return batter_.GetPlayerData()->Is_equipSkill(skill);
}

bool PitchOdds::PitcherHas(int skill) const {
    return pitcher_.GetPlayerData()->Is_equipSkill(skill);
}

bool PitchOdds::IsInstructed(const Player& player, int instruction) const {
    return match_.Is_digestInstruct_getBonus(player, instruction);
}

// Counts twice for the same pitch: here in the batter's evaluation and again in the weight of a
// home run.
bool PitchOdds::HasFullBaseBonus() const {
    return BatterHas(SkillData::EFFTYPE_BATTER_FULLBASE_MAX) && match_.Is_fullBase(batter_);
}

bool PitchOdds::HasComebackBonus() const {
    return BatterHas(SkillData::EFFTYPE_BATTER_LIFE_REVERSED_HOMERUN) &&
           match_.Is_reversedHomeRun_able(batter_);
}

/// In percent. A weak school stops holding back once the club leads by two.
int PitchOdds::Handicap(const Player& player) const {
    if (!match_.IsJudge_weaknessRate()) return 0;
    return std::max(0, Require(player.GetTeamData()).weaknessRate_);
}

/// The lead in evaluation by which one side dominates; it grows with the level of play.
int PitchOdds::Width() const {
    // Runs from 50 at a sum of zero to 600 when both sides are at the maximum, which gives 325
    // halfway. It is never zero, so WinValue always has a real range to convert from.
    return GameUtil::RateConvert(eva_batter + eva_pitcher, 0, 2 * PlayerData::EVA_MAX, 50, 600, true);
}

/// Least for a pitch that only just counts as a strike, greatest at both ends of the scale.
float PitchOdds::CourseMultiplier() const {
    // The distance counts the same on either side: 0 gives 0.5, 50 gives 0.85, and 100 or more
    // gives 1.2.
    const auto offCentre = static_cast<float>(std::abs(Ball::BATTING_BATTLE_COUNTTERM - course_));
    return GameUtil::RateConvert(offCentre, 100.0f, 0.0f, 1.2f, 0.5f, true);
}

void PitchOdds::Evaluate() {
    const PlayerData& batter = *batter_.GetPlayerData();
    const PlayerData& pitcher = *pitcher_.GetPlayerData();
    int meet = batter.Get_evaParamStatus(PlayerData::PARAM_STATUS_01_MEAT);
    int power = batter.Get_evaParamStatus(PlayerData::PARAM_STATUS_02_POWER);
    int ballSpeed = pitcher.Get_evaParamStatus(PlayerData::PARAM_STATUS_04_BALLSPEED);
    int breaking = pitcher.Get_evaParamStatus(PlayerData::PARAM_STATUS_06_BREAKINGBALL);

    // One chain, so at most one instruction takes effect, and the batter's are asked before the
    // pitcher's. The bonus goes in before the mean, so it counts only as much as this pitch weighs
    // the ability.
    if (IsInstructed(batter_, GameManager::DIGESTINSTRUCTION_ID_BATTER_00_NORMAL)) {
        meet += INSTRUCTION_BONUS;
    } else if (IsInstructed(batter_, GameManager::DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN)) {
        power += INSTRUCTION_BONUS;
    } else if (IsInstructed(pitcher_, GameManager::DIGESTINSTRUCTION_ID_PITCHER_00_NORMAL)) {
        ballSpeed += INSTRUCTION_BONUS;
    } else if (IsInstructed(pitcher_, GameManager::DIGESTINSTRUCTION_ID_PITCHER_02_AURA)) {
        breaking += INSTRUCTION_BONUS;
    }

    const Vector<int>& weight = pitch_.battingBattle_wValue_;
    eva_batter = WeightedMean(meet, weight[ThrowBallData::BATTINGBATTLE_WVALUE_IDX_BATTER_MEET], power,
                              weight[ThrowBallData::BATTINGBATTLE_WVALUE_IDX_BATTER_POWER]);
    eva_pitcher =
        WeightedMean(ballSpeed, weight[ThrowBallData::BATTINGBATTLE_WVALUE_IDX_PITCHER_BALLSPEED], breaking,
                     weight[ThrowBallData::BATTINGBATTLE_WVALUE_IDX_PITCHER_BREAKINGBALL]);
}

// The bonuses compound, since each scales the result of the one before: an evaluation of 400 with
// two skills at 115 becomes 460, then 529.
void PitchOdds::ApplyBatterSkills() {
    if (HasFullBaseBonus()) Scale(eva_batter, SKILL_BONUS);
    if (match_.Is_skillOk_vsPitcherLRArm(batter_)) Scale(eva_batter, SKILL_BONUS);
    if (match_.Is_skillOk_rhythmGood(batter_)) Scale(eva_batter, RHYTHM_BONUS);
    if (match_.Is_playerChance(batter_)) {
        if (BatterHas(SkillData::EFFTYPE_BATTER_STRONG_CHANCE)) Scale(eva_batter, SKILL_BONUS);
        for (const int nerve :
             {SkillData::EFFTYPE_PERSONAL_STAND_OUT, SkillData::EFFTYPE_PERSONAL_WEAK_AGAINST}) {
            if (BatterHas(nerve)) ScaleBySkill(eva_batter, nerve);
        }
    }
    if (BatterHas(SkillData::EFFTYPE_ALL_CHARGE_ASSIST) && match_.Is_customerNum_win(batter_)) {
        Scale(eva_batter, CROWD_BONUS);
    }
    // The one skill of the batter that works by lowering the pitcher's evaluation.
    if (BatterHas(SkillData::EFFTYPE_BATTER_INTIMIDATED)) Scale(eva_pitcher, INTIMIDATION);
    if (match_.Is_skillOk_personal_leader(batter_))
        ScaleBySkill(eva_batter, SkillData::EFFTYPE_PERSONAL_LEADER);
    if (match_.Is_skillOk_myTeamLose(batter_))
        ScaleBySkill(eva_batter, SkillData::EFFTYPE_PERSONAL_LOSING_TO_LOSE);
}

void PitchOdds::ApplyPitcherSkills() {
    if (PitcherHas(SkillData::EFFTYPE_PITCHER_STRONG_PINCH) && match_.Is_playerPinch(pitcher_)) {
        Scale(eva_pitcher, SKILL_BONUS);
    }
    if (match_.Is_skillOk_vsBatterLRArm(pitcher_)) Scale(eva_pitcher, SKILL_BONUS);
}

void PitchOdds::ApplyScore() {
    const int lead = match_.Get_batterPlayer_scoreSub(batter_);
    Scale(eva_batter, Along(ROUT, lead));
    // Cannot overlap with the cut for a rout: that one starts at a lead of 10, this one at a
    // deficit of 5, and in between both stay at 100.
    if (batter_.GetTeam().IsUserTeam() && IsClubStruggling()) Scale(eva_batter, Along(CATCH_UP, lead));
}

void PitchOdds::ApplyHandicaps() {
    if (match_.Is_firstOneMatch_userAdvantage(batter_)) {
        Scale(eva_pitcher, FIRST_MATCH_DISFAVOUR);
        Scale(eva_batter, FIRST_MATCH_FAVOUR);
    }
    if (match_.Is_firstOneMatch_userAdvantage(pitcher_)) {
        Scale(eva_pitcher, FIRST_MATCH_FAVOUR);
        Scale(eva_batter, FIRST_MATCH_DISFAVOUR);
    }
    // A handicap is taken off as a percentage: at 20 an evaluation of 400 falls to 320.
    Scale(eva_batter, 100 - Handicap(batter_));
    Scale(eva_pitcher, 100 - Handicap(pitcher_));
}

// With a width of 200, a batter ahead by 300 gets (300 + 200) / 400 * 1000 = 1250. Going past 1000
// is intended, as the last row of the table lies beyond it.
int PitchOdds::WinValue() const {
    return GameUtil::RateConvert(eva_batter - eva_pitcher, -Width(), Width(), RATE_DATA_WIN_VALUES[0],
                                 RATE_DATA_WIN_VALUES[1], false);
}

PitchOdds::Weights PitchOdds::BaseWeights(int winValue) {
    // Below the first row the weights go on changing; beyond the last they do not.
    const int row = winValue > RATE_DATA_WIN_VALUES[1] ? 1 : 0;
    Weights weights;
    for (int outcome = 0; outcome < weights.Size(); ++outcome) {
        // At 500 the weight of a hit lies midway between 14 and 84, at 49. At 2000 the second pair
        // of rows is used, and a grounder lies midway between 54 and 10, at 32.
        const int weight = GameUtil::RateConvert(
            winValue, RATE_DATA_WIN_VALUES[row], RATE_DATA_WIN_VALUES[row + 1],
            BATTINGRESULT_RATE_DATA[row][outcome], BATTINGRESULT_RATE_DATA[row + 1][outcome], row == 1);
        // Extrapolation can fall below zero: at -500 a hit would weigh 14 - 35 = -21. The floor
        // keeps every outcome possible at this stage.
        weights[outcome] = std::max(1, weight);
    }
    return weights;
}

PitchOdds::Weights PitchOdds::OutcomeWeights() const {
    Weights weights = BaseWeights(WinValue());
    // The later steps only multiply this weight, so the zero lasts. Adding to it afterwards could
    // let a pitch on a strike course be drawn as taken, which Get_battingBattle_countType calls a
    // ball.
    if (course_ >= Ball::BATTING_BATTLE_COUNTTERM) weights[TAKEN] = 0;
    if (isBunt_) WeighBunt(weights);
    WeighSkills(weights);
    WeighSituation(weights);
    return weights;
}

void PitchOdds::WeighBunt(Weights& weights) const {
    Scale(weights[TAKEN], 120);
    Scale(weights[STRIKE], 50);
    if (BatterHas(SkillData::EFFTYPE_BATTER_BUNT_CRAFTSMAN)) {
        Scale(weights[TAKEN], 120);
        Scale(weights[STRIKE], 80);
    }
    if (BatterHas(SkillData::EFFTYPE_PERSONAL_SATISFACTORY)) {
        const int percent = SkillData::Get_skillValue(SkillData::EFFTYPE_PERSONAL_SATISFACTORY);
        Scale(weights[TAKEN], percent);
        // Mirrors the percentage around 100: a skill value of 120 raises balls taken to 120 and
        // cuts strikes to 80.
        Scale(weights[STRIKE], 200 - percent);
    }
}

void PitchOdds::WeighSkills(Weights& weights) const {
    if (BatterHas(SkillData::EFFTYPE_BATTER_HITS_MACHINE)) {
        Scale(weights[STRIKE], 90);
        Scale(weights[GROUNDER], 90);
        Scale(weights[HIT], 120);
    }
    // The minimum matters when the weight is tiny: 1 becomes 6 instead of 3, while 12 becomes 36.
    if (HasFullBaseBonus()) Boost(weights[HOMERUN], 2, 5);
    if (BatterHas(SkillData::EFFTYPE_BATTER_HOMERUN_BATTER)) {
        Scale(weights[STRIKE], 120);
        Boost(weights[HOMERUN], 3, 5);
    }
    // Stacks on the home run skill above: strikes reach 144 percent in all, and a home run weight
    // of 1 goes to 6 and then 36.
    if (HasComebackBonus()) {
        Scale(weights[STRIKE], 120);
        Boost(weights[HOMERUN], 5, 10);
    }
    if (BatterHas(SkillData::EFFTYPE_BATTER_BATTING_EYE_GOOD)) {
        Scale(weights[TAKEN], 115);
        Scale(weights[STRIKE], 85);
    }
    constexpr struct {
        int skill, outcome;
    } TEMPERS[] = {{SkillData::EFFTYPE_PERSONAL_CALM, TAKEN},
                   {SkillData::EFFTYPE_PERSONAL_NATUAL, HOMERUN},
                   {SkillData::EFFTYPE_PERSONAL_BRAWLING, STRIKE},
                   {SkillData::EFFTYPE_PERSONAL_BRAWLING, HIT}};
    // Brawling is listed twice because its one value scales both strikes and hits.
    for (const auto& temper : TEMPERS) {
        if (BatterHas(temper.skill)) ScaleBySkill(weights[temper.outcome], temper.skill);
    }
    if (PitcherHas(SkillData::EFFTYPE_PITCHER_STRIKEOUTS_MACHINE)) {
        Scale(weights[STRIKE], HasTwoStrikes() ? 130 : 110);
    }
}

void PitchOdds::WeighSituation(Weights& weights) const {
    if (IsInstructed(batter_, GameManager::DIGESTINSTRUCTION_ID_BATTER_02_AURA)) {
        Scale(weights[TAKEN], 110);
    } else if (IsInstructed(batter_, GameManager::DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN)) {
        weights[HOMERUN] += 2;
    }
    if (IsInstructed(pitcher_, GameManager::DIGESTINSTRUCTION_ID_PITCHER_01_BREAKBALL))
        Scale(weights[TAKEN], 90);
    // The place of this addition matters: the percentages for skills are already done, but the
    // pitcher's aura below still scales it. A weight of 46 with three learned pitches becomes 70,
    // and a blue aura makes that 91.
    weights[STRIKE] += STRIKES_PER_PITCH * pitcher_.GetPlayerData()->Get_learnThrowBallNum();

    const int batterAura = batter_.GetPlayerData()->Get_matchAuraId();
    if (batterAura == PlayerData::AURAID_BLUE) weights[HIT] += 10;
    // A blue aura gets this on top of the bonus for hits.
    if (batterAura != PlayerData::AURAID_NONE) weights[HOMERUN] += 5;
    const int pitcherAura = pitcher_.GetPlayerData()->Get_matchAuraId();
    if (pitcherAura == PlayerData::AURAID_RED) Scale(weights[STRIKE], 120);
    if (pitcherAura == PlayerData::AURAID_BLUE) Scale(weights[STRIKE], 130);

    // Wildness grows at twice the handicap: 20 gives 140 percent, and the cap of 300 is reached at
    // 100.
    Scale(weights[TAKEN], std::min(100 + 2 * Handicap(pitcher_), 300));
}

int PitchOdds::StrikeSwingRate() const {
    int rate = pitch_.strike_swing_rate_;
    // Having both the skill and the comeback bonus still scales only once. Brawling does compound,
    // so a rate of 50 goes to 70 and then 119; nothing here limits the result to 100.
    if (BatterHas(SkillData::EFFTYPE_BATTER_HOMERUN_BATTER) || HasComebackBonus()) Scale(rate, 140);
    if (BatterHas(SkillData::EFFTYPE_PERSONAL_BRAWLING)) Scale(rate, 170);
    if (IsInstructed(batter_, GameManager::DIGESTINSTRUCTION_ID_BATTER_00_NORMAL)) {
        Scale(rate, 110);
    } else if (IsInstructed(batter_, GameManager::DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN)) {
        Scale(rate, 130);
    }
    return rate;
}

void PitchOdds::WriteToLog(const Weights& weights) const {
    Log::Info(fmt::format(
        "pitch: eva_batter = {}, eva_pitcher = {}, multiValue_pitcher = {}, "
        "eva_subBattingBattle = {}, eva_width = {}, eva_win = {}",
        eva_batter, eva_pitcher, CourseMultiplier(), eva_batter - eva_pitcher, Width(), WinValue()));
    // The floor of 1 prevents a division by zero if all weights are zero. The shares are cut to
    // whole numbers, so they may add up to less than 100.
    const int sum = std::max(1, std::accumulate(weights.begin(), weights.end(), 0));
    std::string line = "odds:";
    for (int outcome = 0; outcome < weights.Size(); ++outcome) {
        line += fmt::format(" {} {} ({}%)", BATTINGRESULT_STR[outcome], weights[outcome],
                            weights[outcome] * 100 / sum);
    }
    Log::Info(line);
}

}  // namespace game
