/*
 * Supplies small helpers for chance, percentages, page counts, angles, curves and directions,
 * along with a few for fonts, dialogs and logging. The random helpers reduce a draw from NextInt
 * by a remainder, and Col, GetRandTable and GetRatioValue build on them. Products either wrap on
 * purpose through WrapMul or are widened to 64 bits, so the choice of helper decides what a large
 * input gives.
 */
#include "game/legacy/util/lib.h"

#include <cmath>
#include <cstdlib>

#include "framework/app/dialog.h"
#include "framework/base/exceptions.h"
#include "framework/base/graph.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/io/config.h"
#include "framework/io/resource_manager.h"
#include "framework/text/language.h"
#include "game/legacy/util/util.h"

namespace legacy::util {

using framework::Graph;

namespace {

/// sin(i degrees) x 10000, rounded, for i = 0 .. 90. Filled on first use, not at start-up.
const std::array<int, 91>& SinAngle() {
    static const std::array<int, 91> table = [] {
        std::array<int, 91> values{};
        for (int i = 0; i <= 90; ++i) {
            values[i] = static_cast<int>(std::lround(std::sin(i * 3.14159265358979323846 / 180.0) * 10000.0));
        }
        return values;
    }();
    return table;
}

/// The 32-bit product, wrapping in two's complement.
int WrapMul(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace

framework::JRandom& Lib::Rand() {
    if (!random_) random_.emplace();
    return *random_;
}

void Lib::SetFontSize(Graphics* g, framework::Font* f, int size) {
    if (!g || !f || size < 0) return;
    f->SetSize(size, true);
    g->SetFont(*f);
}

void Lib::AddLifeImage(const ResourceManager& res) {
    lifeImg_.push_back(res.img);
}

void Lib::AllUnuseImage() {
    // The registered arrays are only visited; releasing happens in the resource packs themselves.
    Gc();
}

// Blocks the calling thread for about 100 ms, and AllUnuseImage does the same through it.
void Lib::Gc() {
    framework::JSystem::Gc();
    try {
        framework::JThread::Yield();
        framework::JThread::Sleep(100);
    } catch (const std::exception&) {
    }
}

void Lib::ShowDialog(const std::string& str) {
    framework::Dialog dialog(0, framework::Language::LT("ｴﾗｰ", ""));
    dialog.SetText(str);
    dialog.Show();
}

void ExtLib::Log(const std::string& str) {
    if (framework::Config::DEBUG) framework::Log::DebugLog(str);
}

// The constants describe num2 as seen from num1, so the operators look reversed: Comp(3,
// COMPARA_OVER_UP, 5) is true because 5 is over 3. An unknown sign gives false.
bool Lib::Comp(int64_t num1, int sign, int64_t num2) {
    switch (sign) {
        case COMPARA_OVER_UP: return num1 < num2;
        case COMPARA_OVER: return num1 <= num2;
        case COMPARA_UNDER: return num1 >= num2;
        case COMPARA_LESS: return num1 > num2;
        case COMPARA_EQUAL: return num1 == num2;
        case COMPARA_NOT_EQUAL: return num1 != num2;
        default: return false;
    }
}

int Lib::Col(int ope, int original, int value) {
    switch (ope) {
        case COL_RND: return Random(value);
        case COL_ADD: return static_cast<int>(static_cast<uint32_t>(original) + static_cast<uint32_t>(value));
        case COL_SUB: return static_cast<int>(static_cast<uint32_t>(original) - static_cast<uint32_t>(value));
        case COL_MUL: return WrapMul(original, value);
        case COL_DIV:
            if (value == 0) throw framework::ArithmeticException("Col: division by zero");
            // INT32_MIN / -1 does not fit in an int and is undefined in C++, so it is answered
            // here as the wrapped value.
            return original == INT32_MIN && value == -1 ? INT32_MIN : original / value;
        case COL_MOD:
            if (value == 0) throw framework::ArithmeticException("Col: division by zero");
            return value == -1 ? 0 : original % value;
        default: return original;
    }
}

// The exponent comes first: Pow(3, 2) is 8. The result starts at value, so a loop of 1 or less
// returns value itself.
int Lib::Pow(int loop, int value) {
    int result = value;
    for (int i = 1; i < loop; ++i) result = WrapMul(result, value);
    return result;
}

// Only the size of range counts, so 5 and -5 act alike. The 64-bit abs also copes with INT32_MIN.
// A range of 0 gives 0 here, while GetRand throws.
int Lib::Random(int range) {
    if (range == 0) return 0;
    return NextInt() % std::abs(static_cast<int64_t>(range));
}

int Lib::GetRand(int range) {
    if (range == 0) throw framework::ArithmeticException("GetRand: the range is 0");
    return static_cast<int>(NextInt() % std::abs(static_cast<int64_t>(range)));
}

// Both ends are included, in either order. Draws are reduced to below hi + 1 and repeated until
// one is at least lo, so a narrow range far from 0 takes many: for 90 to 100, only 11 of the
// values 0 to 100 pass.
int Lib::GetRand(int range1, int range2) {
    if (range1 == range2) return range1;
    const int lo = std::min(range1, range2);
    const int hi = std::max(range1, range2);
    if (hi < 0) throw framework::ArgumentException("GetRand: the range lies wholly below 0");
    const int64_t span = std::abs(static_cast<int64_t>(hi)) + 1;
    while (true) {
        const int v = static_cast<int>(NextInt() % span);
        if (v >= lo && v <= hi) return v;
    }
}

// Only the distance between the bounds counts: 5 and 8 give 0, 1 and 2 in shuffled order. Equal
// bounds give that one value.
std::vector<int> Lib::GetRandTable(int min, int max) {
    if (min == max) return {min};
    const int n = static_cast<int>(std::abs(static_cast<int64_t>(max) - min));
    std::vector<int> table(n);
    for (int i = 0; i < n; ++i) table[i] = i;
    for (int i = 0; i < n; ++i) std::swap(table[i], table[Random(n)]);
    return table;
}

int Lib::GetRatioValue(int value, int minRatio, int maxRatio) {
    const int a = GetRand(minRatio, maxRatio);
    const int p = WrapMul(value, a);
    // Keeps a small value from vanishing in the division: 5 at 10 percent is 50 / 100, which would
    // be 0, and returns 1 instead.
    if (value != 0 && p >= -99 && p <= 99) return value > 0 ? 1 : -1;
    return p / 100;
}

int Lib::GetPageMax(int size, int onePageMax) {
    if (size < 1 || onePageMax < 1) return 1;
    // Rounds up: 11 entries at 5 a page give 15 / 5 = 3. The sum is 64-bit, so a size near the int
    // limit does not overflow.
    return static_cast<int>((static_cast<int64_t>(size) + onePageMax - 1) / onePageMax);
}

// A whole percentage, rounded down and held to 0 to 100: 2 of 3 gives 66, and 5 of 4 gives 100.
int Lib::GetRatio(int64_t now, int64_t max) {
    if (now <= 0 || max <= 0) return 0;
    const int64_t r = static_cast<int64_t>(static_cast<uint64_t>(now) * 100u) / max;
    return static_cast<int>(std::clamp<int64_t>(r, 0, 100));
}

// Fractions are cut before the division, so 0.9 of 1.0 counts as 0 of 1 and gives 0.
int Lib::GetRatio(double now, double max) {
    return GetRatio(static_cast<int64_t>(now), static_cast<int64_t>(max));
}

int Lib::GetRatio(int64_t now, int64_t max, int range) {
    if (now <= 0 || max <= 0 || range < 1) return 0;
    const int r = static_cast<int>(
        static_cast<int64_t>(static_cast<uint64_t>(now) * static_cast<uint64_t>(range)) / max);
    if (r > range / 100 * 100) return range;
    return r < 0 ? 0 : r;
}

int Lib::GetRatio(double now, double max, int range) {
    return GetRatio(static_cast<int64_t>(now), static_cast<int64_t>(max), range);
}

int Lib::GetNumWidth(int64_t num) {
    return Util::GetNumFigures(num);
}

// Returns the squared distance, without a root: (0, 0) to (3, 4) gives 25. Compare it with a
// squared limit.
int64_t Lib::Length(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

float Lib::Length(float x1, float y1, float x2, float y2) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

// Folds any angle in whole degrees onto the table's 0 to 90. For 210, half is 1 and i is 30,
// giving -0.5; -30 first becomes 330, then i goes from 150 to 30, with the same result.
float Lib::Sin(int angle) {
    if (angle < 0) angle = angle % 360 + 360;
    const int half = angle / 180 - angle / 360 * 2;
    int i = angle % 180;
    if (i > 90) i = 180 - i;
    const float value = static_cast<float>(SinAngle()[i]) / 10000.0f;
    return half == 1 ? -value : value;
}

// The three weights add up to BEZIER_ONE squared, which the divisor has to match for the curve to
// run from x1 to x3. Halfway, the points 0, 100, 0 give 50.
int Lib::Bezier(int64_t x1, int64_t x2, int64_t x3, int t) {
    t = std::clamp(t, 0, BEZIER_ONE);
    const int64_t s = BEZIER_ONE - t;
    return static_cast<int>((s * (s * x1 + 2 * t * x2) + int64_t{t} * t * x3) / 16777216);
}

// Goes from v0 to v1 and back, with edging negated on the way back. An odd length gives the second
// leg the extra frame: 9 splits into 4 and 5.
int Lib::Easing2(int v0, int v1, int length, int frame, int edging) {
    const int half = length / 2;
    if (frame <= half) return Graph::Easing(v0, v1, half, frame, edging);
    return Graph::Easing(v1, v0, length - half, frame - half, -edging);
}

int8_t Lib::GetDir(int x, int y) {
    for (int i = 0; i < static_cast<int>(DIR_LIST.size()); ++i) {
        if (DIR_LIST[i][0] == x && DIR_LIST[i][1] == y) return static_cast<int8_t>(i);
    }
    return ERR_NUM;
}

// A negative dir turns into a huge index, so at() throws for it just as it does for one past the
// end.
std::string Lib::GetDIRString(int dir) {
    return DIR_STR.at(static_cast<size_t>(dir));
}

void Lib::ArrayChange(std::vector<int>& list, int index1, int index2) {
    std::swap(list.at(index1), list.at(index2));
}

}  // namespace legacy::util
