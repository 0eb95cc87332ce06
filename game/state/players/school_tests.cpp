// PlayerData: the semester's school test and the homework that a red score brings.
#include <algorithm>

#include "framework/base/graph.h"
#include "framework/text/language.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/world/game_util.h"

namespace game {
namespace {

/// The score of a student who is exactly at the good line.
constexpr int GOOD_SCORE = 85;
// Without this floor, values under 100 would hardly vary, and those under 10 not at all.
constexpr int LEAST_SPREAD = 10;

/// Cleverness evaluations.
struct Lines {
    // Below this line the score is red.
    int pass;
    int good;
};

Lines CurrentLines() {
    const int lv = UserData::GetInstance().Get_researchSchoolPoint_lv(UserData::RESEARCHP_STUDY);
    // The clamp lets a research level beyond the table use its last row.
    const auto& row = PlayerData::TESTSCORE_ARY[std::clamp(lv, 0, PlayerData::TESTSCORE_ARY.Size() - 1)];
    return {row[0], row[1]};
}

/// Spreads a value over a tenth of itself.
int Jitter(int value, int max) {
    // A value of 500 has a spread of 50: a draw from that range is added and 25 taken off, so the
    // result lies around the value. The clamp then holds it between 0 and `max`.
    const int spread = std::max(value / 10, LEAST_SPREAD);
    return std::clamp(value + GameUtil::Random(spread) - spread / 2, 0, max);
}

// Three stretches that meet at the two lines. With lines at 200 and 400, a cleverness of 100
// scores 0, 200 the red limit, 400 the good score and 800 the maximum.
int RawScore(int clever, Lines lines) {
    constexpr int RED = PlayerData::TESTSCORE_REDSCORE;
    if (clever < lines.pass) return GameUtil::RateConvert(clever, lines.pass / 2, lines.pass, 0, RED, true);
    if (clever < lines.good)
        return GameUtil::RateConvert(clever, lines.pass, lines.good, RED, GOOD_SCORE, true);
    return GameUtil::RateConvert(clever, lines.good, 2 * lines.good, GOOD_SCORE,
                                 PlayerData::TESTRESULT_MAXSCORE, true);
}

const char* DrawComment() {
    const int draw = GameUtil::Random(100);
    // One draw decides among three comments, with shares of 30, 30 and 40.
    if (draw < 30) return "むずかしい";
    return draw < 60 ? "よくできた" : "よくわからない";
}

}  // namespace

int PlayerData::Get_testScore() const {
    constexpr int LUCK = 4;
    // Chance enters before and after the conversion, so a student close to a line may land on
    // either side of it.
    const int clever = Jitter(Get_evaParamStatus(PARAM_STATUS_07_CLEVER), EVA_MAX);
    const int score = Jitter(RawScore(clever, CurrentLines()), TESTRESULT_MAXSCORE);
    // The luck is added after the last clamp, so the maximum has to be enforced again.
    return std::min(score + GameUtil::Random(LUCK), TESTRESULT_MAXSCORE);
}

int PlayerData::Get_testScore_termValue() {
    return CurrentLines().pass;
}

int PlayerData::Get_homeworkNum(int testScore) const {
    // One point short of the limit costs 15 / 10 + 10 = 11, ten points short 25. At the limit or
    // above there is none.
    return testScore >= TESTSCORE_REDSCORE ? 0 : 15 * (TESTSCORE_REDSCORE - testScore) / 10 + 10;
}

void PlayerData::Set_testResult() {
    // Starts from a fresh array, so nothing of an earlier result remains.
    workI_ = Vector<int>::Filled(WORKI_TESTRESULT_MAX);
    workI_[WORKI_TESTRESULT_SCORE] = Graph::Easing(0, TESTRESULT_MAXSCORE, 99, GameUtil::Random(100), 50);
    testComment_ = Language::LT(DrawComment());
}

// Needs a result from Set_testResult. It judges by TESTRESULT_REDSCORE, while homework goes by
// TESTSCORE_REDSCORE.
int PlayerData::Get_testResultType() const {
    const int score = workI_[WORKI_TESTRESULT_SCORE];
    if (score >= TESTRESULT_MAXSCORE) return TESTRESULT_TYPE_PERFECT;
    return score < TESTRESULT_REDSCORE ? TESTRESULT_TYPE_REDSCORE : TESTRESULT_TYPE_NORMAL;
}

}  // namespace game
