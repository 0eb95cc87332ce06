/*
 * Settles a whole negotiation by weighted chance before any of it is shown. OddsOf turns fame and
 * difficulty into weights and gains, and the constructor rolls three attempts with them, each
 * starting from the feeling that the last one left. Verdict puts the final feeling into words, and
 * BaseReward derives the earnings. Nothing here writes to a sponsor, so the caller has to store
 * the result.
 */
#include "game/subwindow/school/sponsor_negotiation.h"

#include <algorithm>

#include "game/shell/app_constants.h"
#include "game/world/game_util.h"

namespace game {
namespace {

constexpr int FAME_FOR_FULL_EVA = 7000;

// The odds slide from the first to the second as the school's advantage goes from minus to plus this much.
constexpr int ADVANTAGE_MAX = 200;
// Entries go success, normal, fail, and each set of weights adds up to 100. Halfway between the
// two, a normal result has a weight of 20 and a base gain of 20.
constexpr SponsorNegotiation::Odds HARD = {{5, 25, 70}, {30, 15, 3}};
constexpr SponsorNegotiation::Odds EASY = {{82, 15, 3}, {45, 25, 8}};

// Weights of the acts
constexpr Array<int, 7> SPONSORANIME_RATEARY_SUCCESS = {15, 20, 15, 5, 20, 20, 10};
// Indexed like SPONSORANIME_ACT_STR. The act is picked after the outcome and doesn't influence it:
// the telephone, index 3, weighs 5 after a success and 25 otherwise.
constexpr Array<int, 7> SPONSORANIME_RATEARY_FAIL = {15, 10, 25, 25, 10, 10, 20};

/// From a full feeling down, in equal bands.
constexpr Array<const char*, 5> SPONSORANIME_RESULTSTR = {"成功!", "あともう少し!", "手ごたえあり",
                                                          "まだまだ", "かなり厳しい…。"};
constexpr int VERDICT_BAND = 25;

constexpr Array<int, 3> REWARD_MAX = {24, 50, 17};
constexpr int SIGNING_SCORE = 500;

// With the gains above, the spread is 4, so luck runs from -2 to 1 and the second roll from -1 to
// 1. A base of 45 gives 42 to 47; a base of 3 could reach 0 and is held at 1.
int RollGain(int base) {
    const int spread = std::max(base / 10, 4);
    const int luck = GameUtil::Random(spread) - spread / 2;
    return std::max(base + luck + GameUtil::Random(3) - 1, 1);
}

}  // namespace

SponsorNegotiation::Odds SponsorNegotiation::OddsOf(int fame, int difficulty) {
    const int advantage =
        GameUtil::RateConvert(fame, 0, FAME_FOR_FULL_EVA, 0, AppConstants::EVA_MAX, true) - difficulty;
    const auto blend = [advantage](int hard, int easy) {
        return GameUtil::RateConvert(advantage, -ADVANTAGE_MAX, ADVANTAGE_MAX, hard, easy, true);
    };
    Odds odds;
    for (int k = 0; k < odds.weight.Size(); ++k) {
        odds.weight[k] = blend(HARD.weight[k], EASY.weight[k]);
        odds.baseGain[k] = blend(HARD.baseGain[k], EASY.baseGain[k]);
    }
    return odds;
}

SponsorNegotiation::SponsorNegotiation(int feeling, const Odds& odds) {
    for (Attempt& attempt : attempts) {
        attempt.outcome = GameUtil::GetAryRateIndex2(odds.weight);
        attempt.gain = RollGain(odds.baseGain[attempt.outcome]);
        attempt.feelingBefore = feeling;
        // The cap applies to the feeling and not to the gain: from 90, a gain of 30 leads to 100
        // but is still kept as 30.
        attempt.feelingAfter = feeling = std::min(feeling + attempt.gain, FEELING_MAX);
        attempt.act = GameUtil::GetAryRateIndex2(attempt.outcome == SPONSORANIME_RESULTTYPE_SUCCESS
                                                     ? SPONSORANIME_RATEARY_SUCCESS
                                                     : SPONSORANIME_RATEARY_FAIL);
        attempt.comment = GameUtil::Random(SPONSORANIME_COMMENT.Size());
    }
}

// Rounds up, so only a full feeling earns the first text: 100 gives 0, 99 and 75 give 1, 74 gives
// 2. Raising a negative feeling to 0 keeps the index at 4 or less.
const char* SponsorNegotiation::Verdict() const {
    return SPONSORANIME_RESULTSTR[(FEELING_MAX - std::max(FinalFeeling(), 0) + VERDICT_BAND - 1) /
                                  VERDICT_BAND];
}

Array<int, 3> SponsorNegotiation::BaseReward(int evaluation, int feelingGained, bool signs) {
    const int gainEva = GameUtil::RateConvert(feelingGained, 0, FEELING_MAX, 0, AppConstants::EVA_MAX, true);
    // Signing outweighs much else: an evaluation of 500 with no feeling gained scores 150, or 650
    // with a signature.
    const int score = static_cast<int>(evaluation * 0.3f + gainEva * 0.2f + (signs ? SIGNING_SCORE : 0));
    Array<int, 3> reward;
    for (int k = 0; k < reward.Size(); ++k)
        reward[k] = GameUtil::RateConvert(score, 0, AppConstants::EVA_MAX, 1, REWARD_MAX[k], true);
    return reward;
}

}  // namespace game
