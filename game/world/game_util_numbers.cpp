// Chance, rate conversions and stepped curves.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <numeric>
#include <optional>

#include "framework/base/exceptions.h"
#include "framework/base/j_random.h"
#include "game/world/game_util.h"

namespace game {
namespace {

constexpr int FULL_TURN = 360;
// Random(float) draws 0 to 9999 and divides by 9999, so that both 0 and n can come up.
constexpr int FLOAT_DRAW_STEPS = 10000;
// The curve parameter t of Bezier is a fixed-point share: 0 is the start and 4096 the end.
constexpr int64_t BEZIER_ONE = 4096;

/// The rating rises quickly up to the knee and slowly from there to the top.
constexpr Point EVA_KNEE{256, 80};
// Higher parameters stay at 100, because the conversion is limited to its range.
constexpr Point EVA_TOP{1000, 100};

/// Seeded at the first draw, when the platform's clock has been chosen.
constinit std::optional<JRandom> sharedRandom;

double Radians(int degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The end of the output range that x is pinned to, if it is.
template <class T>
std::optional<T> PinnedRate(T x, T c1min, T c1max, T c2min, T c2max, bool ch_limit) {
    // An input range without width would divide by zero later, so it is settled first, even when
    // `ch_limit` is off.
    if (c1min == c1max) return c2min;
    if (!ch_limit) return std::nullopt;
    // The input range may also run downwards: for 10 to 0, an x of 12 lies before the start and
    // gives c2min.
    const bool rising = c1min < c1max;
    if (rising ? x < c1min : x > c1min) return c2min;
    if (rising ? x > c1max : x < c1max) return c2max;
    return std::nullopt;
}

// Multiplying before dividing keeps the precision of whole numbers: 1 from 0..3 onto 0..10 gives
// 10 / 3 = 3, where dividing first would give 0. The product must fit T.
template <class T>
T ConvertRate(T x, T c1min, T c1max, T c2min, T c2max, bool ch_limit) {
    if (const auto pinned = PinnedRate(x, c1min, c1max, c2min, c2max, ch_limit)) return *pinned;
    return c2min + ((x - c1min) * (c2max - c2min)) / (c1max - c1min);
}

// Negative angles come out positive as well: -90 becomes 270.
int WithinOneTurn(int degrees) {
    return (degrees % FULL_TURN + FULL_TURN) % FULL_TURN;
}

}  // namespace

// The table has to be filled before the Cos calls below, which read it. Until this has run, Sin
// and Cos return 0.
void GameUtil::Setting() {
    for (int i = 0; i < SIN.Size(); ++i) SIN[i] = static_cast<float>(std::sin(Radians(i)));
    MAX_ANGLEDATA_SIN = SIN[MAX_ANGLE];
    MAX_ANGLEDATA_COS = Cos(MAX_ANGLE);
    MAX_ANGLEDATA_SIN2 = SIN[MAX_ANGLE2];
    MAX_ANGLEDATA_COS2 = Cos(MAX_ANGLE2);
    MAX_ANGLEDATA_SIN3 = SIN[MAX_ANGLE3];
    MAX_ANGLEDATA_COS3 = Cos(MAX_ANGLE3);
}

int GameUtil::Random(int n) {
    if (!sharedRandom) sharedRandom.emplace();
    return std::abs(sharedRandom->NextInt(n));
}

void GameUtil::ForgetRandom() {
    sharedRandom.reset();
}

// The int constant selects the int overload of Random, so this does not call itself.
float GameUtil::Random(float n) {
    return Random(FLOAT_DRAW_STEPS) * n / (FLOAT_DRAW_STEPS - 1);
}

// Walks the weights, taking each off the draw: with {2, 0, 3} a draw of 3 becomes 1 after the
// first entry and falls into index 2. A weight of 0 is passed over, but when all are 0 the answer
// is index 0.
int GameUtil::GetAryRateIndex2(Span<int> weights) {
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    if (sum == 0) return 0;
    int draw = Random(sum);
    for (int i = 0; i < weights.Size(); ++i) {
        if (draw < weights[i]) return i;
        draw -= weights[i];
    }
    return 0;
}

// The last threshold is the total, so the list must not be empty. With {30, 80, 100} the draw is 0
// to 99; 29 falls in band 0 and 30 in band 1.
int GameUtil::GetAryRateIndex(Span<int> thresholds) {
    const int draw = Random(thresholds[thresholds.Size() - 1]);
    for (int i = 0; i < thresholds.Size(); ++i) {
        if (draw < thresholds[i]) return i;
    }
    return 0;
}

int GameUtil::RateConvert(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit) {
    return ConvertRate(x, c1min, c1max, c2min, c2max, ch_limit);
}

int64_t GameUtil::RateConvert(int64_t x, int64_t c1min, int64_t c1max, int64_t c2min, int64_t c2max,
                              bool ch_limit) {
    return ConvertRate(x, c1min, c1max, c2min, c2max, ch_limit);
}

float GameUtil::RateConvert(float x, float c1min, float c1max, float c2min, float c2max, bool ch_limit) {
    return ConvertRate(x, c1min, c1max, c2min, c2max, ch_limit);
}

double GameUtil::RateConvert(double x, double c1min, double c1max, double c2min, double c2max,
                             bool ch_limit) {
    return ConvertRate(x, c1min, c1max, c2min, c2max, ch_limit);
}

// Gives each output value an equally wide band of inputs, whereas RateConvert reaches c2max only
// at the very end. From 0..10 onto 0..4, an x of 5 gives 5 * 5 / 10 = 2.
int GameUtil::RateConvertArea(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit) {
    if (const auto pinned = PinnedRate(x, c1min, c1max, c2min, c2max, ch_limit)) return *pinned;
    const int band = ((c2max - c2min + 1) * (x - c1min)) / (c1max - c1min);
    // At x = c1max the division yields one band too many, 5 in that example, hence the cap.
    return std::min(c2min + band, c2max);
}

// The part of x that falls to a2 when x is split in the ratio a2 : b2. For 1, 3 and x = 8 this
// gives 2, and RateChB gives the other 6.
float GameUtil::RateChA(float a2, float b2, float x) {
    return a2 + b2 == 0 ? 0 : a2 * x / (a2 + b2);
}

float GameUtil::RateChB(float a2, float b2, float x) {
    return RateChA(b2, a2, x);
}

// Points must ascend in x. The loop stops with the value between `from` and `to`; past the last
// point the limit holds the result at that point's y. For ConvertGameEva(628) the segment is (256,
// 80) to (1000, 100), giving 80 + 372 * 20 / 744 = 90.
int GameUtil::GetConvertAry2Value(int value, Span<Point> points) {
    Point from, to;
    for (const Point point : points) {
        from = to;
        to = point;
        if (point.x > value) break;
    }
    return RateConvert(value, from.x, to.x, from.y, to.y, true);
}

int GameUtil::ConvertGameEva(int param) {
    return GetConvertAry2Value(param, {EVA_KNEE, EVA_TOP});
}

int GameUtil::Pow(int x, int y) {
    int power = 1;
    for (int i = 0; i < y; ++i) power *= x;
    return power;
}

// The table ends at 90 degrees, so the other quarters are mirrored onto it: 200 reads -SIN[20] and
// 300 reads -SIN[60].
float GameUtil::Sin(int degrees) {
    const int a = WithinOneTurn(degrees);
    if (a <= 90) return SIN[a];
    if (a <= 180) return SIN[180 - a];
    if (a <= 270) return -SIN[a - 180];
    return -SIN[360 - a];
}

// Reducing the angle before adding 90 keeps the sum from overflowing; Sin wraps it again.
float GameUtil::Cos(int degrees) {
    return Sin(WithinOneTurn(degrees) + 90);
}

// The sine starts midway between the two values, the cosine at maxValue. With 0, 10 and a period
// of 60, frame 15 is at 90 degrees and gives 10.
float GameUtil::Get_sinRateValue(float minValue, float maxValue, int oneLoopTime, int cnt, bool proc_cos) {
    if (oneLoopTime == 0) throw ArithmeticException("a wave needs a period");
    const double angle = Radians(RateConvert(cnt % oneLoopTime, 0, oneLoopTime, 0, FULL_TURN, true));
    const double wave = proc_cos ? std::cos(angle) : std::sin(angle);
    return static_cast<float>(RateConvert(wave, -1.0, 1.0, double{minValue}, double{maxValue}, true));
}

// Rises for half the time, then the same deceleration brings it down. For `dis` 12 and `time` 8
// the speed is 8 and the acceleration -2: frames 3 and 4 are both at 12, frame 7 is back at 0.
// Frame 8 would be at -8, which `limitPy` turns into 0.
float GameUtil::GetParabolaValue(float dis, int time, int nowCnt, bool limitPy) {
    const int riseTime = time / 2;
    const float y =
        nowCnt * SetVStop(dis, riseTime) + (nowCnt + 1) * (nowCnt * SetAStop(dis, riseTime)) * 0.5f;
    return limitPy && y < 0 ? 0 : y;
}

// The second point pulls the curve without lying on it. The three weights add up to 4096 squared,
// which the division takes out again: 0, 100, 0 at t = 2048 gives 50.
Point GameUtil::Bezier(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3, int t) {
    const int64_t u = BEZIER_ONE - t;
    const auto blend = [&](int64_t first, int64_t second, int64_t third) {
        return static_cast<int>((u * u * first + 2 * u * t * second + third * t * t) /
                                (BEZIER_ONE * BEZIER_ONE));
    };
    return {blend(x1, x2, x3), blend(y1, y2, y3)};
}

}  // namespace game
