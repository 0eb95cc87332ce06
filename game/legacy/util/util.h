// An older static class of general-purpose operations: arrays, searches, sums and weighted choice; text
// to array parsers and byte records; plane geometry and hit tests; file names, shadowed text, bit flags
// and a memory probe. Operations that return two or four numbers return shared arrays that the next call
// of the same operation overwrites.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/base/bytes.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_random.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"

namespace legacy::util {

using framework::Graphics;

class Util {
public:
    template <class T>
    using Array = std::vector<T>;
    template <class T>
    using Array2 = std::vector<std::optional<std::vector<T>>>;

    // ---- Arrays, searches and random choice: util_arrays.cpp ----

    template <class T, class V>
    static void ArrayInit(std::vector<T>& list, const V& value) {
        for (auto& element : list) {
            if constexpr (requires { ArrayInit(element, value); }) {
                ArrayInit(element, value);
            } else {
                element = static_cast<T>(value);
            }
        }
    }
    template <class T, class V>
    static void ArrayInit(std::optional<std::vector<T>>& list, const V& value) {
        if (!list) throw std::invalid_argument("ArrayInit: an inner array is missing");
        ArrayInit(*list, value);
    }

    template <class T>
    static void ArrayChange(std::vector<T>& list, int index1, int index2) {
        T tmp = list.at(index1);
        list.at(index1) = list.at(index2);
        list.at(index2) = tmp;
    }
    template <class T>
    static void ArrayChange(framework::Vector<T>& list, int index1, int index2) {
        T tmp = list.ElementAt(index1);
        list.SetElementAt(list.ElementAt(index2), index1);
        list.SetElementAt(tmp, index2);
    }

    /// A deep copy: inner arrays are new, absent ones stay absent.
    template <class T>
    static std::optional<T> ArrayCopy(const std::optional<T>& list) {
        return list;
    }

    static std::vector<int> ArrayRemove(const std::vector<int>& list, int index);
    static std::vector<int> ArrayExpand(const std::vector<int>& list, int newLength, int value = 0);
    static std::vector<int>& ArrayShift(std::vector<int>& list, bool shiftRight, int value);

    /// The position within the searched range, counted from `offset`; -1 when none or no array.
    template <class T, class K>
    static int Search(const std::optional<std::vector<T>>& array, const K& key, int offset, int length) {
        if (!array) return -1;
        if (length == -1) length = static_cast<int>(array->size()) - offset;
        for (int i = 0; i < length; ++i) {
            if (array->at(offset + i) == key) return i;
        }
        return -1;
    }
    static int SearchLast(const std::optional<std::vector<int>>& array, int key);
    static int SearchInteger(const std::optional<std::vector<int>>& array, int key);
    static std::vector<int> IntegerVectorToIntAry(const framework::Vector<framework::JInteger>& ary);

    static int64_t Sum(const std::optional<std::vector<int64_t>>& list);
    static int32_t Sum(const std::optional<std::vector<int32_t>>& list);
    /// Truncated toward zero; 0 for no list. An empty list has no average: it throws ArithmeticException.
    static int32_t Avg(const std::optional<std::vector<int32_t>>& list);

    /// 0 .. |n| - 1; 0 throws ArithmeticException.
    static int Random(int n);
    static void Randomize(int64_t seed);
    static int RandomChoice(const std::optional<std::vector<int>>& ratio);
    static int RandomChoice(const std::optional<std::vector<int>>& ratio, int ratioTotal);

    // ---- Text to array parsers and byte records: util_parsers.cpp ----

    static std::vector<int16_t> GetShortArray(const std::optional<std::string>& src);
    static std::vector<uint8_t> GetByteArray(const std::optional<std::string>& src);
    static std::vector<int8_t> GetSByteArray(const std::optional<std::string>& src);
    static std::vector<int32_t> GetIntArray(const std::optional<std::string>& src);
    static std::vector<std::vector<int16_t>> GetShort2Array(const std::optional<std::string>& src);
    static std::vector<std::vector<int32_t>> GetInt2Array(const std::optional<std::string>& src);
    static std::vector<std::vector<std::vector<int32_t>>> GetInt3Array(const std::optional<std::string>& src);
    static std::vector<std::vector<std::vector<std::vector<int32_t>>>> GetInt4Array(
        const std::optional<std::string>& src);
    static std::vector<std::vector<std::vector<std::vector<std::vector<int32_t>>>>> GetInt5Array(
        const std::optional<std::string>& src);

    static framework::Bytes BooleanToByteArray(const std::vector<bool>& bools);
    /// `size` -1 takes the stored count. A count that the bytes cannot hold throws before anything is
    /// allocated for it.
    static std::vector<bool> SbyteArrayToBoolean(framework::ByteView src, int size = -1);
    static framework::Bytes IntToByteArray(const std::vector<int32_t>& ints);
    static std::vector<int32_t> SbyteArrayToInt(framework::ByteView src, int size = -1);

    // ---- Geometry and hit tests: util_geometry.cpp ----

    static bool CheckHitLineArc(float x1, float y1, float x2, float y2, float centerX, float centerY,
                                float radius, float startAngle, float arcAngle,
                                framework::Vector3D* cross = nullptr);
    static bool CheckHitLineArc(float x1, float y1, float x2, float y2, float centerX, float centerY,
                                float radius, float arc1x, float arc1y, float arc2x, float arc2y,
                                framework::Vector3D* cross = nullptr);
    static bool CheckHitCircle(float x1, float y1, float vx1, float vy1, float radius1, float x2, float y2,
                               float vx2, float vy2, float radius2, framework::Vector3D* cross = nullptr);
    static bool IsContainPoint(const std::vector<float>& points, int count, float x, float z);
    static bool CheckContainPolygons(const std::vector<float>& points1, int count1,
                                     const std::vector<float>& points2, int count2);
    static bool CheckHitLines(const std::vector<float>& points1, int count1,
                              const std::vector<float>& points2, int count2);
    static bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                                  float b2y);
    static bool CheckHitLinePoint(int x, int y, int x1, int y1, int x2, int y2);
    static bool CheckHitCylinder(float x, float y, float vx, float vy, float r, float px, float py);
    static const std::array<float, 2>& GetTriangleCenter(float x1, float y1, float x2, float y2, float x3,
                                                         float y3);
    static const std::array<float, 2>& GetNormalVector(float x1, float y1, float x2, float y2);
    static float GetDistanceSq(float x1, float y1, float x2, float y2);
    static float GetVectorScaleSq(const std::vector<float>& vec);
    static float GetVectorScale(const std::vector<float>& vec);
    static float VecToAngle(float x1, float y1, float z1, float x2, float y2, float z2);
    static const std::array<float, 2>& RotatePoint(float x, float y, float angle);
    static float AdjustAngle(float angle);
    static int AdjustAngle(int angle);
    static int GetCircularDifference(int v1, int v2, int max);
    static float GetCircularDifference(float v1, float v2, float max);
    static int Around(float v);
    static int Easing2(int v0, int v1, int length, int frame, int edging);
    static float Easing2(float v0, float v1, int length, int frame, int edging);
    /// None when the two points coincide on the isometric plane.
    static const std::array<int, 2>* GetCrossIsometriPlane(int a1x, int a1y, int a2x, int a2y, int px,
                                                           int py);

    // ---- File names, shadowed text, bit flags and memory: util_files.cpp ----

    static std::optional<std::string> GetFileName(const std::optional<std::string>& path);
    static std::optional<std::string> GetFileNameWithoutExtension(const std::optional<std::string>& path);
    static std::optional<std::string> GetDirectoryName(const std::optional<std::string>& path);
    /// Entries become null in `filelist` where they are blank.
    static std::vector<std::optional<std::string>> AdjustIndexedFileList(
        std::vector<std::optional<std::string>>& filelist);
    static void DrawSilhouette(Graphics& g, int dx, int dy, const framework::Seb& seb, int frame, int color);
    static void DrawStringShadow(Graphics& g, const std::string& str, int x, int y, int color,
                                 int anchor = 17);
    static int GetStringLength(const std::string& s);
    static bool IsSimpleChara(char16_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F); }
    static int GetNumFigures(int64_t value);
    static const std::array<int, 4>& GetBoundingRect(const framework::Seb& seb, int frame);
    static bool Check(int64_t v, int64_t bit) { return (v & bit) != 0; }
    static int64_t On(int64_t v, int64_t bit) { return v | bit; }
    static int64_t Off(int64_t v, int64_t bit) { return v & ~bit; }
    static void MeasureMemory() { MeasureMemory(0, std::nullopt); }
    static void MeasureMemory(const std::optional<std::string>& log) { MeasureMemory(0, log); }
    static void MeasureMemory(int id) { MeasureMemory(id, std::nullopt); }
    static void MeasureMemory(int id, const std::optional<std::string>& log);
    /// The line a probe logs for `consumed` bytes, without its label.
    static std::string MemoryText(const std::string& log, int64_t consumed);
    static void Gc();

private:
    static framework::JRandom& Rand();

    static inline std::optional<framework::JRandom> random_;
    static inline std::array<std::array<float, 2>, 2> getHitLineArc_tmp{};
    static inline std::vector<std::array<float, 2>> isContainPoint_vec1;
    static inline std::vector<std::array<float, 2>> isContainPoint_vec2;
    static inline std::array<float, 2> getTriangleCenter_tmp{};
    static inline std::array<float, 2> getNormalVector_tmp{};
    static inline std::array<int, 2> getCrossPlane_result{};
    static inline framework::Vector3D vecToAngle_tmp1;
    static inline framework::Vector3D vecToAngle_tmp2;
    static inline std::array<float, 2> rotatePoint_result{};
    static inline std::array<int, 4> getBoundingRect_result{};
    static inline std::array<int64_t, 10> measureMemoryList_{};
};

}  // namespace legacy::util
