// The static utility class of the older code layer: comparisons by operator code, random tables, ratios,
// a table sine, easing, bounds checks, tag strings and time texts, drawing helpers, array records on byte
// streams, blocked-word masking and the maker's web links. Its small state lives here too: the shared
// result arrays that an operation hands back are overwritten by its next call.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/input_stream.h"
#include "framework/base/j_random.h"
#include "framework/base/output_stream.h"
#include "framework/base/vector.h"
#include "framework/graphics/image_array.h"
#include "framework/io/secure_string.h"
#include "game/forward.h"
#include "game/legacy/util/secure_numbers.h"

namespace framework {
class FormBase;
class Font;
class Graphics;
class Image;
class ResourceManager;
}  // namespace framework

namespace game {
class AppData;
}

namespace legacy::util {

using framework::Graphics;
using framework::InputStream;
using framework::OutputStream;
using framework::ResourceManager;

/// An array that may be absent: absent and empty are written and read differently.
template <class T>
using Nullable = std::optional<std::vector<T>>;

class Lib {
public:
    static constexpr int8_t ERR_NUM = -1;
    static constexpr int8_t YES = 0;
    static constexpr int8_t NO = 1;

    static constexpr int COMPARA_OVER_UP = 0;  ///< num1 < num2
    static constexpr int COMPARA_OVER = 1;     ///< num1 <= num2
    static constexpr int COMPARA_UNDER = 2;    ///< num1 >= num2
    static constexpr int COMPARA_LESS = 3;     ///< num1 > num2
    static constexpr int COMPARA_EQUAL = 4;
    static constexpr int COMPARA_NOT_EQUAL = 5;

    static constexpr int COL_RND = 0;
    static constexpr int COL_ADD = 1;
    static constexpr int COL_SUB = 2;
    static constexpr int COL_MUL = 3;
    static constexpr int COL_DIV = 4;
    static constexpr int COL_MOD = 5;

    static constexpr int8_t DIR_UP = 0;
    static constexpr int8_t DIR_RIGHT = 1;
    static constexpr int8_t DIR_DOWN = 2;
    static constexpr int8_t DIR_LEFT = 3;

    /// Unit steps of up, right, down and left; y grows downwards.
    static constexpr std::array<std::array<int, 2>, 4> DIR_LIST{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    static constexpr std::array<const char*, 4> DIR_STR{"UP", "RIGHT", "DOWN", "LEFT"};

    /// Fixed point of `Bezier`: 4096 stands for 1.0.
    static constexpr int BEZIER_ONE = 4096;

    // ---- State, set-up, memory and messages: lib.cpp ----

    static void Setup(game::AppData* apdat) { apdat_ = apdat; }
    static game::AppData* GetAppData() { return apdat_; }
    static void SetFontSize(Graphics* g, framework::Font* f, int size);
    static void AddLifeImage(const ResourceManager& res);
    static int LifeImageCount() { return static_cast<int>(lifeImg_.size()); }
    static void AllUnuseImage();
    static void LifeImgSubLife() {}
    /// A memory collection and a pause of 100 ms.
    static void Gc();
    static void ShowDialog(const std::string& str);
    // The text log line of this layer writes nothing.
    static void Log(const std::string&) {}
    static void Log(int64_t) {}
    static void Log() {}

    // ---- Comparison, arithmetic and bits ----

    static bool Comp(int64_t num1, int sign, int64_t num2);
    static int Col(int ope, int original, int value);
    static int Pow(int loop, int value);
    static bool BitCheck(int64_t value, int64_t bit) { return (value & bit) != 0; }
    static int BitON(int value, int bit) { return value | bit; }
    static int BitOFF(int value, int bit) { return value & ~bit; }

    // ---- Random numbers and tables ----

    /// 0 for 0; otherwise 0 .. |range| - 1.
    static int Random(int range);
    /// 0 .. |range| - 1; 0 throws ArithmeticException.
    static int GetRand(int range);
    /// From the smaller to the larger bound, never below 0. A range wholly below 0 has no value to draw:
    /// it throws ArgumentException instead of drawing for ever.
    static int GetRand(int range1, int range2);
    static std::vector<int> GetRandTable(int max) { return GetRandTable(0, max); }
    /// A shuffle of 0 .. |max - min| - 1 (not offset by `min`); { min } when the two are equal.
    static std::vector<int> GetRandTable(int min, int max);
    /// `value` scaled by a random percentage; a non-zero value never scales to 0.
    static int GetRatioValue(int value, int minRatio, int maxRatio);
    static void SetSeed(int64_t seed) { Rand().SetSeed(seed); }

    // ---- Ratios, pages, digits and geometry ----

    static int GetPageMax(int size, int onePageMax);
    static int GetRatio(int64_t now, int64_t max);
    static int GetRatio(double now, double max);
    /// Any result above `range` rounded down to whole hundreds becomes `range`.
    static int GetRatio(int64_t now, int64_t max, int range);
    static int GetRatio(double now, double max, int range);
    static int GetNumWidth(int64_t num);
    /// The square of the distance.
    static int64_t Length(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
    static float Length(float x1, float y1, float x2, float y2);
    static float Sin(int angle);
    static float Cos(int angle) { return Sin(angle + 90); }
    static int Bezier(int64_t x1, int64_t x2, int64_t x3, int t);
    /// From `v0` to `v1` in the first half of `length` and back in the second.
    static int Easing2(int v0, int v1, int length, int frame, int edging);
    static int8_t GetDir(int x, int y);
    static std::string GetDIRString(int dir);

    // ---- Arrays and bounds ----

    static void ArrayChange(std::vector<int>& list, int index1, int index2);
    static std::vector<int> GetCopyIntArray(const std::vector<int>& ary) { return ary; }
    template <class T>
    static bool CheckLength(const std::vector<T>* ary, int index) {
        return ary && !ary->empty() && index >= 0 && index < static_cast<int>(ary->size());
    }
    template <class T>
    static bool CheckLength(const framework::Vector<T>* ary, int index) {
        return ary && index >= 0 && index < ary->Size();
    }
    template <class T>
    static bool CheckLength(const std::vector<std::optional<std::vector<T>>>* ary, int ix, int iy) {
        if (!ary || iy < 0 || ix < 0 || iy >= static_cast<int>(ary->size())) return false;
        const auto& row = (*ary)[iy];
        return row && ix < static_cast<int>(row->size());
    }

    // ---- Tag strings and time texts: lib_texts.cpp ----

    static std::string GetYesNoStr(int8_t flag) { return flag == YES ? "YES" : "NO"; }
    /// Fills the placeholders from the tab-separated `args`, then drops every tag.
    static std::string GetEraseTagStr(const std::string& value, const std::string& args);
    static int TagStringWidth(Graphics& g, const std::string& value, const std::string& args);
    /// One line; only the colour tag and its closing tag act. Returns `color`.
    static int DrawTagString(Graphics& g, const std::string& s, int x, int y, int color, int anchor);
    /// Hours, minutes, seconds of `time` seconds, in the shared array.
    static const std::array<int, 3>& GetTimeSplit(int64_t time);
    static std::string GetTimeStr(int64_t time);
    /// Needs Setup. `time` is seconds since 1970.
    static std::string GetRealTimeStr(int64_t time);

    // ---- Drawing helpers: lib_drawing.cpp ----

    static void DrawScaleSeb(Graphics& g, const ResourceManager& res, float x, float y, int seb, int frame,
                             float scale);
    static void DrawScaleSeb(Graphics& g, const ResourceManager& res, float x, float y, int seb, int frame,
                             float scaleW, float scaleH);
    static void DrawScaleSeb(Graphics& g, const ResourceManager& res, float x, float y, int seb, int frame,
                             int layer, float scaleW, float scaleH);
    static void DrawMater(Graphics& g, int sebID, int x, int y, int ratio);
    static void DrawMater(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio);
    static void DrawMaterReverse(Graphics& g, int sebID, int x, int y, int ratio);
    static void DrawMaterReverse(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio);
    static void DrawMaterV(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio);
    static void DrawWide(Graphics& g, const ResourceManager& res, int seb, int x, int y, int width) {
        DrawWide(g, res, seb, x, y, width, 0);
    }
    static void DrawWide(Graphics& g, const ResourceManager& res, int seb, int x, int y, int width,
                         int anchor);
    static void DrawRepeat(Graphics& g, const ResourceManager& res, int seb, int x, int y, int w);

    /// 0x00RRGGBB, each component limited to 0 .. 255.
    static int GetColorOfRGB(int r, int g, int b);
    static void SetAlpha(Graphics& g, int alpha);
    static void SetHalfDarkAlpha(Graphics& g);
    static void ClearAlpha(Graphics& g);
    static void FillAlpha(Graphics& g, bool force, int color, int x, int y, int w, int h, int alpha);
    static void FillAlpha(Graphics& g, int color, int x, int y, int w, int h) {
        FillAlpha(g, false, color, x, y, w, h, 128);
    }
    static void FillAlpha(Graphics& g, int color, int x, int y, int w, int h, int alpha) {
        FillAlpha(g, false, color, x, y, w, h, alpha);
    }
    static void FillAlpha(Graphics& g, bool force, int color, int x, int y, int w, int h) {
        FillAlpha(g, force, color, x, y, w, h, 128);
    }
    static const std::array<int, 3>& GetGradationColor(int startColor, int endColor, int ratio);
    static void FillGradationRectV(Graphics& g, int x, int y, int w, int h, int startColor, int endColor,
                                   int step);
    static void FillGradationRectU(Graphics& g, int x, int y, int w, int h, int startColor, int endColor,
                                   int step);
    static void DrawBrokenLine(Graphics& g, int x, int y, int w, int step);

    static const std::array<int, 2>& GetAnchorPos(int x, int y, int objW, int objH, int anchor);
    static const std::array<int, 2>& FillString(Graphics& g, const std::string& s, int fontColor,
                                                int backColor, int x, int y, int anchor);
    static void DrawString2(Graphics& g, const std::string& text, int x, int y, int anchor, int lineSpace);
    static void SetCenterOrigin(Graphics& g) { SetCenterOrigin(g, 240, 240); }
    static void SetCenterOrigin(Graphics& g, int width, int height);
    /// The part of the rectangle inside the clip, in the shared array; none when they do not overlap.
    static const std::array<int, 4>* ClipArea(int clipX, int clipY, int clipW, int clipH, int x, int y, int w,
                                              int h);
    static const std::array<int, 4>* ClipArea(Graphics& g, int x, int y, int w, int h);

    // ---- Array records on byte streams: lib_array_records.cpp ----

    static void WriteIntArray(OutputStream& os, const Nullable<int32_t>& ary);
    static void WriteIntArrayLength(OutputStream& os, const Nullable<int32_t>& ary) {
        WriteIntArray(os, ary);
    }
    static void WriteExIntArray(OutputStream& os, const Nullable<ExInt>& ary);
    static void WriteIntDoubleArray(OutputStream& os, const Nullable<Nullable<int32_t>>& array);
    static void WriteLongArray(OutputStream& os, const Nullable<int64_t>& ary);
    static void WriteExLongArray(OutputStream& os, const Nullable<ExLong>& ary);
    static void WriteLongDoubleArray(OutputStream& os, const Nullable<Nullable<int64_t>>& ary);
    static void WriteByteArray(OutputStream& os, const Nullable<uint8_t>& ary);
    static void WriteByteDoubleArray(OutputStream& os, const Nullable<Nullable<uint8_t>>& ary);
    static void WriteShortArray(OutputStream& os, const Nullable<int16_t>& ary);

    // A count that the stream cannot hold throws before anything is allocated for it.
    static Nullable<int32_t> ReadIntArray(InputStream& is);
    static Nullable<ExInt> ReadExIntArray(InputStream& is);
    static Nullable<Nullable<int32_t>> ReadIntDoubleArray(InputStream& is);
    static Nullable<int64_t> ReadLongArray(InputStream& is);
    static Nullable<ExLong> ReadExLongArray(InputStream& is);
    static Nullable<Nullable<int64_t>> ReadLongDoubleArray(InputStream& is);
    static Nullable<int8_t> ReadByteArray(InputStream& is);
    static Nullable<Nullable<int8_t>> ReadByteDoubleArray(InputStream& is);
    static Nullable<int16_t> ReadShortArray(InputStream& is);
    /// The stored values fitted to the length of `def`: completed from it, or cut, the surplus skipped so
    /// that the next record is read from its start.
    static Nullable<int32_t> ReadIntArrayLength(InputStream& is, const std::vector<int32_t>& def);

    // ---- Blocked words: lib_blocked_words.cpp ----

    /// Each blocked word overwritten by as many "*" as it has characters, in the Japanese edition only;
    /// an absent text gives the empty one.
    static std::string ConvBlockWord(const std::optional<std::string>& str);
    /// The table in its order, duplicates included.
    static const std::vector<std::string>& BlockedWords();
    /// Every occurrence of each non-empty word, in list order, left to right and without overlap, turned
    /// into as many "*" as the word has UTF-16 units; a later word no longer finds what overlapped an
    /// earlier mask, and a mask is never searched again, so words of asterisks are safe.
    static std::string MaskWords(std::string_view text, const std::vector<std::string>& words);

    // ---- Web links and CGI requests: lib_web.cpp ----

    static bool IsInstalledApplication(const std::string&) { return true; }
    static std::string GetNotesUrl();
    static void OpenNotesPage(framework::FormBase* form);
    static void SetHost(const std::string& host);
    static std::string GetHost() { return host_ ? host_->Get() : std::string(); }
    /// The address of a script of the CGI server, for the platform of this build.
    static std::string GetCgiUrl(const std::string& cgi);
    /// Blocks until the reply comes; a failure throws.
    static framework::Bytes ConnectPHP(const std::string& cgi);

    /// The scheme and host of the maker's portal, for the terms-of-use page.
    static inline std::string PORTAL_BASE = "http://127.0.0.1:8080";

private:
    static framework::JRandom& Rand();
    static int NextInt() { return Rand().NextInt(); }

    static inline game::AppData* apdat_ = nullptr;
    static inline std::optional<framework::SecureString> host_;
    static inline std::vector<framework::ImageArray> lifeImg_;
    static inline std::array<int, 3> getTimeSplit_{};
    static inline std::optional<framework::JRandom> random_;
    static inline std::array<int, 4> clipAreaTmp_{};
    static inline std::array<int, 3> getGradationColorTmp_{};
    static inline std::array<int, 2> anchor_tmp{};
};

/// The leftovers of the newer layer's utility class: its pause and its debug log line.
class ExtLib {
public:
    static void GC() { Lib::Gc(); }
    /// Written while Config::DEBUG is on.
    static void Log(const std::string& str);
    static void Log(int64_t val) { Log(std::to_string(val)); }
    static void Log() { Log(std::string()); }
};

}  // namespace legacy::util
