// What a student decides in a match: which pitch and where, whether to bunt or steal, and where a hit goes.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "framework/base/graph.h"
#include "framework/base/log.h"
#include "game/match/play_terms.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/world/player.h"

namespace game {
namespace {

using namespace play;

/// Below this mean of ball speed and breaking ball a pitcher leans on the straight.
constexpr int WEAK_PITCHER_EVA = 100;
/// How often, in percent, a pitcher throws the pitch that the coach called for.
constexpr int CALLED_PITCH_RATE = 35;
// Upper end of the scale on which GetPitcherCorseValue places a pitch; the lower end is 0.
constexpr int COURSE_MAX = 200;
/// Indices of CONTROL_TYPE_ARY.
enum Aim { NARROW, WIDE, ANYWHERE };

/// In percent.
constexpr int TWO_STRIKE_BUNT_REFUSAL = 87;
constexpr int BUNT_SUCCESS_RATE = 65;
/// From this difference in runs on, the score is no reason to bunt.
constexpr int LOPSIDED_SCORE = 4;

constexpr int CENTRE_LINE_DEGREES = 45;
/// Degrees either side of the centre line, by BATTING_DIRECT_.
constexpr Array<int, PlayerData::BATTING_DIRECT_MAX> SPREAD_DEGREES = {45, 80, 170};
// Floor for Get_batting_ballMoveTime, whose curve has no limits of its own.
constexpr int MIN_FLIGHT_TIME = 4;

// Cells of BATTING_CH_RESULTVALUE.
constexpr int NOTED_DISTANCE = 1;
// Get_batting_degreeY writes this cell, and Get_batting_fallPos writes the other two.
constexpr int NOTED_LIFT = 2;
constexpr int NOTED_TURN = 3;

/// A runner steals more readily when speed is among this many of his best parameters.
constexpr int STRONG_POINTS = 3;

// Gives the row of the shared table itself, so a change made through the result is seen by
// everyone who uses that pitch.
ThrowBallData& RowOf(const PlayerData::KnownPitch& pitch) {
    return AppData::GetInstance().throwBallData_[pitch.dataId];
}

bool IsStraight(const PlayerData::KnownPitch& pitch) {
    return RowOf(pitch).Check(ThrowBallData::FLAG_DATA_STRAIGHT);
}

// The lead of ball speed over breaking ball is set against their mean and moves the rate between
// 15 and 85. For 120 and 80 the mean is 100 and the lead 40, which gives 64. For 60 and 40 the
// mean is 50 and the lead 20: again 64, but a weak pitcher's factor of 1.15 raises it to 73.
int StraightRate(int ballSpeed, int breaking) {
    const int mean = (ballSpeed + breaking) / 2;
    const int rate = GameUtil::RateConvert(ballSpeed - breaking, mean, -mean, 85, 15, true);
    if (mean >= WEAK_PITCHER_EVA) return rate;
    return static_cast<int>(rate * GameUtil::RateConvert(static_cast<float>(mean), 0.0f,
                                                         float{WEAK_PITCHER_EVA}, 1.3f, 1.0f, true));
}

// The wish for a straight is met only if the pitcher knows one. Otherwise the loop runs to its end
// and the choice is made among the breaking balls.
ThrowBallData& DrawPitch(const Vector<PlayerData::KnownPitch>& known, bool isStraight) {
    Vector<int> weights;
    for (const auto& pitch : known) {
        // The first straight in the list wins; its selectRate plays no part.
        if (isStraight && IsStraight(pitch)) return RowOf(pitch);
        // A straight keeps its place with weight 0, so that an index drawn from the weights also
        // fits the list of pitches. A straight followed by pitches rated 50 and 20 gives 0, 50 and
        // 20, with a sum of 70.
        weights.Add(IsStraight(pitch) ? 0 : pitch.selectRate);
    }
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    Log::Info(fmt::format("pitch choice: weight sum = {}, pitches = {}", sum, known.Size()));
    if (sum > 0) return RowOf(known[GameUtil::GetAryRateIndex2(weights)]);
    // The sum is 0 when he knows nothing but straights, when the rates are all 0, or when the list
    // is empty. The first pitch serves in the first two cases, the default row in the last.
    return known.IsEmpty() ? Require(ThrowBallData::data_throwBallData) : RowOf(known[0]);
}

// Goes by the base where a runner started, not by where he is now.
bool StartsFrom(const Team& batting, int base) {
    return std::ranges::any_of(batting.offencePlayerList_, [base](const auto& member) {
        return member->runP_[Player::RUNP_BASE_START] == base;
    });
}

struct Carry {
    /// Shares of the batter's longest hit.
    float least, most;
    /// Row of BATTING_DIRECT_RATEDATA.
    int spread;
};

// With a longest hit of 3000, a HIT carries 1200 to 2100. For outcomes not listed both shares are
// 1, so the length does not vary.
Carry CarryOf(int outcome) {
    switch (outcome) {
        case Ball::BATTINGRESULT_GROUNDER: return {0.05f, 0.3f, 0};
        case Ball::BATTINGRESULT_HIT: return {0.4f, 0.7f, 1};
        case Ball::BATTINGRESULT_HOMERUN: return {0.9f, 1.0f, 2};
        default: return {1.0f, 1.0f, 0};
    }
}

// The random number picks one of the steps 0 to 99 on an eased curve from first to last, so 99 and
// 100 have to change together.
int DrawEased(int first, int last, int edging) {
    return Graph::Easing(first, last, 99, GameUtil::Random(100), edging);
}

// The second skill counts only while the match allows a reversing home run. Either skill lowers
// the upper limit from 20 to 16.
int HomeRunLift(const Player& batter) {
    const PlayerData& student = *batter.GetPlayerData();
    const bool isSlugger = student.Is_equipSkill(SkillData::EFFTYPE_BATTER_HOMERUN_BATTER) ||
                           (student.Is_equipSkill(SkillData::EFFTYPE_BATTER_LIFE_REVERSED_HOMERUN) &&
                            batter.gameManager_->Is_reversedHomeRun_able(batter));
    return DrawBetween(0, isSlugger ? 16 : 20);
}

// Most hits leave the bat level or rising, and the rest go downwards by 5 to 20. The skills raise
// the share of the first kind from 70 to 84 percent and cut its steepest lift from 40 to 32. The
// full-base skill counts only while the match reports full bases.
int HitLift(const Player& batter) {
    const PlayerData& student = *batter.GetPlayerData();
    const bool isSharp = student.Is_equipSkill(SkillData::EFFTYPE_BATTER_HITS_MACHINE) ||
                         (student.Is_equipSkill(SkillData::EFFTYPE_BATTER_FULLBASE_MAX) &&
                          batter.gameManager_->Is_fullBase(batter));
    if (Chance(isSharp ? 84 : 70)) return DrawEased(isSharp ? 32 : 40, 0, 80);
    return DrawBetween(-5, -20);
}

int Lift(int outcome, const Player& batter) {
    switch (outcome) {
        case Ball::BATTINGRESULT_HOMERUN: return HomeRunLift(batter);
        case Ball::BATTINGRESULT_HIT: return HitLift(batter);
        case Ball::BATTINGRESULT_GROUNDER: return Chance(50) ? DrawBetween(0, 80) : DrawBetween(-5, -25);
        default: return 0;
    }
}

bool IsSpeedAStrongPoint(const PlayerData& runner) {
    PlayerData::Params best;
    // The sort works on indices, not values, so that the place of speed can be looked up
    // afterwards. Places 0 to 2 count as strong, and fourth best is place 3 and fails.
    std::iota(best.begin(), best.end(), 0);
    ExchangeSort(best, [&](int a, int b) { return runner.paramStatus_[a] > runner.paramStatus_[b]; });
    return std::ranges::find(best, PlayerData::PARAM_STATUS_03_SPEED) - best.begin() < STRONG_POINTS;
}

/// Runners of both sides are measured against the club's line-up.
float SpeedAgainstLineUp(const PlayerData& runner) {
    const auto& lineUp = UserData::GetInstance().startMemberData_order_;
    int sum = 0;
    for (const PlayerData* member : lineUp) {
        if (member) sum += member->Get_paramStatus(PlayerData::PARAM_STATUS_03_SPEED);
    }
    const int mean = sum / lineUp.Size();
    // A mean below 1 would divide by zero or say nothing. The ratio 1 lies midway between the
    // limits in Is_actStealBase and gives neither bonus nor penalty there.
    return mean < 1 ? 1
                    : static_cast<float>(runner.Get_paramStatus(PlayerData::PARAM_STATUS_03_SPEED)) / mean;
}

}  // namespace

ThrowBallData& PlayerData::GetBattingThrowBallData(Player& pitcherPlayer, bool is_digestSceneMove) {
    // With a single pitch there is nothing to choose, so neither the coach's call nor a draw is
    // consulted.
    if (throwBallAryList_.Size() == 1) return RowOf(throwBallAryList_[0]);

    const GameManager& match = GameManager::GetInstance();
    if (match.Is_digestInstruct_getBonus(pitcherPlayer,
                                         GameManager::DIGESTINSTRUCTION_ID_PITCHER_01_BREAKBALL)) {
        // The pitch was called for the pitcher then on the mound; a reliever sent in since may not know it.
        ThrowBallData& called =
            AppData::GetInstance().throwBallData_[match.paramI_[GameManager::PARAMI_STDM_THROWBALLDATAID]];
        if (GetThrowBallAry(called) && Chance(CALLED_PITCH_RATE)) return called;
    }

    const int ballSpeed = Get_evaParamStatus(PARAM_STATUS_04_BALLSPEED);
    const int breaking = Get_evaParamStatus(PARAM_STATUS_06_BREAKINGBALL);
    // The pitch that the coach's window proposes should mostly be a breaking ball.
    const int straightRate = StraightRate(ballSpeed, breaking) / (is_digestSceneMove ? 4 : 1);
    // By now the coach's window has cut a rate of 64 to 16.
    const bool isStraight = Chance(straightRate);
    Log::Info(fmt::format("pitch choice: isStraight = {}, straightRate = {}, subEva = {}, averageEva = {}",
                          isStraight, straightRate, ballSpeed - breaking, (ballSpeed + breaking) / 2));
    return DrawPitch(throwBallAryList_, isStraight);
}

// The count sets the centre, and the pitcher's control sets how far the ball may stray from it. If
// control equals the need, the width is 60, and a NARROW aim scatters by half of that, 30. Around
// a centre of 80 the pitch then falls between 50 and 110.
int PlayerData::GetPitcherCorseValue(const ThrowBallData& throwBallData) {
    const int aim = GameUtil::GetAryRateIndex2(CONTROL_TYPE_ARY);
    // This aim ignores both the count and the pitcher's control.
    if (aim == ANYWHERE) return DrawBetween(0, COURSE_MAX);

    const GameManager& match = GameManager::GetInstance();
    const int centre = 50 + CONTROLMENTAL_STRIKERATE[match.GetCount(GameManager::COUNTIDX_BALL)]
                                                    [match.GetCount(GameManager::COUNTIDX_STRIKE)];
    const Vector<int>& weight = throwBallData.controllNeed_wValue_;
    // The need grows with the pitcher's own speed and breaking ball, weighted by the pitch. A
    // strong pitcher therefore needs more control to be as exact.
    const int need = WeightedMean(Get_evaParamStatus(PARAM_STATUS_04_BALLSPEED),
                                  weight[ThrowBallData::CONTROLNEED_WVALUE_IDX_BALLSPEED],
                                  Get_evaParamStatus(PARAM_STATUS_06_BREAKINGBALL),
                                  weight[ThrowBallData::CONTROLNEED_WVALUE_IDX_BREAKINGBALL]);
    const int width =
        GameUtil::RateConvert(Get_evaParamStatus(PARAM_STATUS_05_CONTROL) - need, -100, 100, 100, 20, true);
    const int scatter = Scaled(width, aim == NARROW ? 50 : 75);
    // Cut off at the ends of the scale: a centre of 60 with a scatter of 75 gives 0 to 135.
    return DrawBetween(std::max(centre - scatter, 0), std::min(centre + scatter, COURSE_MAX));
}

// The outcome is already stored in the ball, so this only reads it. A strike may be taken or swung
// at, which a separate cell tells, and any outcome other than these two implies a swing.
bool PlayerData::IsSwingJudge(Player& /*batterPlayer*/, Player& /*pitcherPlayer*/) {
    const auto& pitch = MatchBall().paramI_;
    switch (pitch[Ball::PARAMI_THROW_BATTING_RESULT]) {
        case Ball::BATTINGRESULT_SENDOFFBALL: return false;
        case Ball::BATTINGRESULT_STRIKE: return pitch[Ball::PARAMI_THROW_BATTING_STRIKE_SWING] == 1;
        default: return true;
    }
}

// False for a swing and a miss only. It is also true for a pitch that was let go, so it means
// contact only once IsSwingJudge has said yes.
bool PlayerData::IsBattingMatchBallHit(Ball& ball) {
    return ball.paramI_[Ball::PARAMI_THROW_BATTING_RESULT] != Ball::BATTINGRESULT_STRIKE ||
           ball.paramI_[Ball::PARAMI_THROW_BATTING_STRIKE_SWING] != 1;
}

// The readiness to bunt adds up the place in the batting order, the outs and the closeness of the
// score, and ByEva turns the sum into a percentage. A runner who started from third rules a bunt
// out.
bool PlayerData::IsBuntAtBat(int battingOrder) {
    const GameManager& match = GameManager::GetInstance();
    const Team& batting = match.GetOffenceTeam();
    if (Get_matchAuraId() != AURAID_NONE || Outs() >= 2) return false;
    if (batting.offencePlayerList_.Size() < 2 || StartsFrom(batting, GameManager::BASE_3)) return false;

    const int runGap = std::abs(match.GetScoreSum(0) - match.GetScoreSum(1));
    // Level scores give EVA_MAX, a gap of 2 gives half of it, and a gap of 4 or more gives 0.
    const int closeness = GameUtil::RateConvert(runGap, LOPSIDED_SCORE, 0, 0, EVA_MAX, true);
    const int outsToSpare = Outs() == 0 ? 400 : 200;
    const auto appeal =
        static_cast<int>(EVA_BUNT_BATTING_ORDER[battingOrder] * 0.2f + outsToSpare + closeness * 0.4f);
    return Chance(Is_equipSkill(SkillData::EFFTYPE_BATTER_BUNT_CRAFTSMAN) ? ByEva(appeal, 35, 80)
                                                                          : ByEva(appeal, 5, 60));
}

// Asks whether the planned bunt is still on. It needs FLAG_BUNT_ATBAT, and with two strikes only
// 13 in 100 get past the refusal.
bool PlayerData::IsActBunt(Player& batterPlayer) {
    if (Outs() >= 2) return false;
    if (HasTwoStrikes() && Chance(TWO_STRIKE_BUNT_REFUSAL)) return false;
    if (Get_matchAuraId() != AURAID_NONE || !batterPlayer.CheckFlag(Player::FLAG_BUNT_ATBAT)) return false;

    const Team& batting = GameManager::GetInstance().GetOffenceTeam();
    // A runner from second or third is worth an out only while there is none. A runner from first
    // alone is still moved up with one out, and with nobody on base there is no bunt.
    if (StartsFrom(batting, GameManager::BASE_2) || StartsFrom(batting, GameManager::BASE_3))
        return Outs() == 0;
    return StartsFrom(batting, GameManager::BASE_1);
}

bool PlayerData::IsBuntSccess(Player& /*batterPlayer*/, Player& /*pitcherPlayer*/) {
    return Chance(BUNT_SUCCESS_RATE);
}

// Draws a length and a turn from the centre line, and notes both. With a longest hit of 3000, a
// share of 0.5 and no turn, the 1500 splits evenly over x and z, about 1061 each.
Vector3D PlayerData::Get_batting_fallPos(Ball& ball, Player& player) {
    const float longest =
        ByEva(player.GetPlayerData()->Get_evaParamStatus(PARAM_STATUS_02_POWER), 2200.0f, 3500.0f);
    const Carry carry = CarryOf(ball.paramI_[Ball::PARAMI_THROW_BATTING_RESULT]);
    const float share = DrawBetween(carry.least, carry.most);
    // First a limit is drawn from the outcome's row, then a turn within it. A limit of 45 keeps
    // the ball inside the right angle between the foul lines, while 80 and 170 can take it
    // outside.
    const int spread = SPREAD_DEGREES[GameUtil::GetAryRateIndex2(BATTING_DIRECT_RATEDATA[carry.spread])];
    const int turn = DrawBetween(-spread, spread);
    BATTING_CH_RESULTVALUE[NOTED_DISTANCE] = static_cast<int>(share * 100);
    BATTING_CH_RESULTVALUE[NOTED_TURN] = turn;

    const Vector3D centre = GameUtil::GetRotateVec(1, 0, CENTRE_LINE_DEGREES);
    const Vector3D turned =
        GameUtil::GetRotateVec(longest * share * centre.x_, longest * share * centre.y_, turn);
    // The rotation is done in two dimensions, so its y becomes the z of the field. Height is 0
    // because this is a landing point.
    return {turned.x_, 0, turned.y_};
}

int PlayerData::Get_batting_degreeY(Ball& ball, Player& player) {
    return BATTING_CH_RESULTVALUE[NOTED_LIFT] = Lift(ball.paramI_[Ball::PARAMI_THROW_BATTING_RESULT], player);
}

// Columns 0 and 1 bound the distance, and columns 2 and 3 give the matching times, each shifted by
// the batter's power.
int PlayerData::Get_batting_ballMoveTime(float dis) {
    const auto power = static_cast<int>(Get_evaParamStatus(PARAM_STATUS_02_POWER) * 0.7f);
    const auto curve = [power](int column) {
        return ByEva(power, BATTING_BALLMOVEDATA[0][column], BATTING_BALLMOVEDATA[1][column]);
    };
    // The conversion is not held to its limits, so a very short hit can come out below the curve;
    // the floor in the next line catches that.
    const float frames = GameUtil::RateConvert(dis, curve(0), curve(1), curve(2), curve(3), false);
    return std::max(MIN_FLIGHT_TIME, static_cast<int>(frames));
}

int PlayerData::GetDeffenceStartWait(int /*positionId*/) {
    // The random part adds -3 to 3. A base wait of 10 gives 7 to 13, while 15 would reach 18 and
    // is held to 15.
    return std::clamp(ByEva(GetEva_deffence(), 15, 10) + GameUtil::Random(7) - 3, 7, 15);
}

bool PlayerData::Is_lastBatting_outFieldFly() {
    // The empty test has to come first, as the last element is read right after it.
    return !todayRecord_aryList_.IsEmpty() &&
           todayRecord_aryList_.LastElement().result == GameManager::BATTERRESULT_OUT &&
           GameManager::GetInstance().batterResultP_[GameManager::BATTERRESULTP_RESULT_OUTFIELD_FLYOUT] == 1;
}

// The points come from the rank of speed among his own parameters, his speed against the line-up,
// and speed itself. With 10, 5 and 5 they make 20, a chance of 36 percent, or 18 percent from
// second base. The skills then multiply the rate one after the other.
bool PlayerData::Is_actStealBase(int now_base) {
    const int rankBonus = IsSpeedAStrongPoint(*this) ? 10 : 0;
    const auto lineUpBonus =
        static_cast<int>(GameUtil::RateConvert(SpeedAgainstLineUp(*this), 0.5f, 1.5f, -10.0f, 10.0f, true));
    int points = rankBonus + lineUpBonus + ByEva(Get_evaParamStatus(PARAM_STATUS_03_SPEED), 0, 10);
    if (now_base == GameManager::BASE_2) points /= 2;

    int rate = Scaled(points, 180);
    if (Is_equipSkill(SkillData::EFFTYPE_RUNNER_STEALS_MASTER)) rate = Scaled(rate, 150);
    if (Is_equipSkill(SkillData::EFFTYPE_PERSONAL_TODDLER)) rate = Scaled(rate, 110);
    return Chance(rate);
}

// The wait lies between a latest and an earliest start, both set by speed. Cleverness bends the
// curve of the draw between them and does not move its ends.
int PlayerData::Get_stealBase_startWait(int startBaseId) {
    const int speed = Get_evaParamStatus(PARAM_STATUS_03_SPEED);
    const int latest = startBaseId == GameManager::BASE_2 ? ByEva(speed, 6, 5) : ByEva(speed, 13, 10);
    const int wait =
        DrawEased(latest, ByEva(speed, 2, 1), ByEva(Get_evaParamStatus(PARAM_STATUS_07_CLEVER), -10, 60));
    if (!Is_equipSkill(SkillData::EFFTYPE_PERSONAL_TODDLER)) return wait;
    return Scaled(wait, SkillData::Get_skillValue(SkillData::EFFTYPE_PERSONAL_TODDLER));
}

// Only the better of the two values counts; the weaker one has no effect.
int PlayerData::GetSubEvaValue(int eva1, int eva2) {
    return ByEva(std::max(eva1, eva2), 20, 100);
}

int PlayerData::GetEva_ball_tate(Ball& /*ball*/) {
    return Get_evaParamStatus(PARAM_STATUS_06_BREAKINGBALL);
}

// Both directions share one value, so a change to the vertical one also changes this one.
int PlayerData::GetEva_ball_yoko(Ball& ball) {
    return GetEva_ball_tate(ball);
}

}  // namespace game
