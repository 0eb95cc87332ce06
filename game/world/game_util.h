#pragma once

// Game-wide chance, interpolation and geometry. Geometry works on the ground plane (x, z) unless it says
// otherwise.

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"

namespace game {

class GameUtil {
public:
    static constexpr int UP = 0;
    static constexpr int DOWN = 1;
    static constexpr int LEFT = 2;
    static constexpr int RIGHT = 3;
    static constexpr int MAX_ANGLE = 23;
    static constexpr int MAX_ANGLE2 = 28;
    static constexpr int MAX_ANGLE3 = 70;

    /// The four neighbours of a tile, in the order that kerbs, blocked sides and routes use.
    static constexpr Array<Point, 4> DIRECT = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    static constexpr Array<Point, 5> DRAW_DIRECT = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {0, 0}};

    // ---- Chance, rates and curves: game_util_numbers.cpp ----

    /// Sines of 0 to 90 degrees. Like the values below it, filled by Setting().
    static inline Array<float, 91> SIN{};
    static inline float MAX_ANGLEDATA_SIN = 0;
    static inline float MAX_ANGLEDATA_COS = 0;
    static inline float MAX_ANGLEDATA_SIN2 = 0;
    static inline float MAX_ANGLEDATA_COS2 = 0;
    static inline float MAX_ANGLEDATA_SIN3 = 0;
    static inline float MAX_ANGLEDATA_COS3 = 0;

    static void Setting();

    /// 0 to n - 1, from the one generator that the whole game shares.
    static int Random(int n);
    /// The next draw seeds the shared generator from the platform's clock again, as the first one did.
    static void ForgetRandom();
    /// 0 to n, both included.
    static float Random(float n);
    /// An index drawn in proportion to its weight.
    static int GetAryRateIndex2(Span<int> weights);
    /// The band of ascending cumulative thresholds in which a draw falls.
    static int GetAryRateIndex(Span<int> thresholds);

    /// Maps x linearly from c1min..c1max onto c2min..c2max; `ch_limit` keeps it inside the range.
    static int RateConvert(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit);
    static int64_t RateConvert(int64_t x, int64_t c1min, int64_t c1max, int64_t c2min, int64_t c2max,
                               bool ch_limit);
    static float RateConvert(float x, float c1min, float c1max, float c2min, float c2max, bool ch_limit);
    static double RateConvert(double x, double c1min, double c1max, double c2min, double c2max,
                              bool ch_limit);
    static int RateConvertArea(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit);
    static float RateChA(float a2, float b2, float x);
    static float RateChB(float a2, float b2, float x);
    static int GetConvertAry2Value(int value, Span<Point> points);
    static int ConvertGameEva(int param);
    static int Pow(int x, int y);
    static float Sin(int degrees);
    static float Cos(int degrees);
    static float Get_sinRateValue(float minValue, float maxValue, int oneLoopTime, int cnt,
                                  bool proc_cos = false);
    /// Height at frame `nowCnt` of a jump `dis` high and `time` frames long.
    static float GetParabolaValue(float dis, int time, int nowCnt, bool limitPy = true);
    static Point Bezier(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3, int t);

    // ---- Geometry: game_util_geometry.cpp ----

    static Vector3D Sub(const Vector3D& a, const Vector3D& b);
    static float Dot(const Vector3D& a, const Vector3D& b);
    static float Cross(const Vector3D& a, const Vector3D& b);
    static float Abs(const Vector3D& a, const Vector3D& b);
    static float GetLenFrom2Pos(const Vector3D& p1, const Vector3D& p2);
    /// Distance from c to the segment a-b.
    static float GetDistanceFromPos(const Vector3D& a, const Vector3D& b, const Vector3D& c);
    static int GetDegressFromVec(float vx, float vy);
    /// The turned vector comes back in x and y; z is 0.
    static Vector3D GetRotateVec(float vx, float vy, int rotateDegree);
    /// The point `len` short of toPos on the way from fromPos.
    static Vector3D GetPosFrom2Pos_Len(const Vector3D& fromPos, const Vector3D& toPos, float len);
    static bool Ch_movePointOver(const Vector3D& pos, const Vector3D& v, const Vector3D& chOverPos);
    static bool ChCrossLine(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1, const Vector3D& b2);
    static Vector3D GetCrossPoint(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1,
                                  const Vector3D& b2);
    /// The foot of the perpendicular from c onto a-b.
    static Vector3D GetCrossPoint(const Vector3D& a, const Vector3D& b, const Vector3D& c, bool limit);
    static bool ChOnLine(const Vector3D& p1, const Vector3D& p2, float h, const Vector3D& target);
    static bool ChOnLine(Point p1, Point p2, int h, Point target);
    static bool ChRectHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2, bool directUp);
    static bool ChRectHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2,
                              bool directUp);
    static bool ChRectHitParallel(int leftTopX, int leftTopY, int w, int h, int p1X, int p1Y, int p2X,
                                  int p2Y);
    /// Cell numbers (row * divNumW + column), scattered more than `dis` cells apart where there is room.
    static Vector<int> Get_notOverLapPosList(Span<Point> existAddressList, int divNumW, int divNumH,
                                             int setNum, int dis);

    // ---- Start speeds and accelerations of frame-stepped motions: game_util_motion.cpp ----

    static float SetVStop(float dis, int t);
    static float SetAStop(float dis, int t);
    static float SetVReturn(float dis, int t);
    static float SetAReturn(float dis, int t);
    static float SetVVelocity(float dis, int t);
    static float SetAVelocity(float dis, int t);
    static float SetVdecreV(float decre_rate, float dis, int time);
    static float SetAdecreV(float decre_rate, float dis, int time);
    static float SetV(float a, float dis, int time);
    static float GetA_fixV0DIS(float v0, float dis, int time);
    static float SetAMSet(float dis, int t1, int t2);
    static float Convert_return(float now, int time, float dis);
};

}  // namespace game
