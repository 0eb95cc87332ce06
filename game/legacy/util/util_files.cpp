/*
 * Splits file paths, orders file lists, draws outlined text and tinted sprites, measures text and
 * numbers, and logs memory use. The path helpers build on each other: GetFileNameWithoutExtension
 * trims what GetFileName returns, and an absent path stays absent. The drawing helpers put back
 * the colour or blend mode they change. MeasureMemory keeps a reading per slot between calls, so a
 * slot needs one call to set its baseline before a logged call can report a difference.
 */
#include <cstdlib>

#include "framework/base/j_runtime.h"
#include "framework/base/log.h"
#include "framework/base/scope_exit.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/seb.h"
#include "framework/io/resource_manager.h"
#include "framework/text/language.h"
#include "game/legacy/util/lib.h"
#include "game/legacy/util/util.h"

namespace legacy::util {

using framework::StringEx;
using framework::StringUtil;

std::optional<std::string> Util::GetFileName(const std::optional<std::string>& path) {
    if (!path) return std::nullopt;
    std::string name = *path;
    // Cutting at the last backslash and then at the last slash copes with mixed paths: "a\b/c.txt"
    // becomes "c.txt". A path that ends in a separator gives an empty name.
    if (const size_t slash = name.rfind('\\'); slash != std::string::npos) name = name.substr(slash + 1);
    if (const size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    return name;
}

std::optional<std::string> Util::GetFileNameWithoutExtension(const std::optional<std::string>& path) {
    std::optional<std::string> name = GetFileName(path);
    if (name) {
        // Only the last dot counts, so "a.tar.gz" becomes "a.tar"; a name without a dot is kept
        // whole.
        if (const size_t dot = name->rfind('.'); dot != std::string::npos) name->resize(dot);
    }
    return name;
}

std::optional<std::string> Util::GetDirectoryName(const std::optional<std::string>& path) {
    if (!path) return std::nullopt;
    const size_t slash = path->rfind('\\');
    if (slash == std::string::npos) return std::nullopt;
    return path->substr(0, slash);
}

// Entries are either "name" or "index<tab>name". Indexed names take their own places first, then
// the others fill the gaps in list order: {"3<tab>d", "a", "b"} becomes {a, b, absent, d}.
std::vector<std::optional<std::string>> Util::AdjustIndexedFileList(
    std::vector<std::optional<std::string>>& filelist) {
    const int n = static_cast<int>(filelist.size());
    std::vector<int> indexes(static_cast<size_t>(n), -1);
    std::vector<std::optional<std::string>> names(static_cast<size_t>(n));
    int size = n;
    for (int i = 0; i < n; ++i) {
        // This also clears blank entries in the caller's list, not just in the result.
        if (filelist[i] && StringEx::Trim(*filelist[i]).empty()) filelist[i].reset();
        if (!filelist[i]) continue;
        const auto pieces = StringUtil::Split(*filelist[i], "\t");
        if (pieces.Size() == 1) {
            names[i] = pieces[0];
        } else if (pieces.Size() >= 2) {
            indexes[i] = framework::JInteger::ParseInt(pieces[0]);
            // An explicit -1 is let through and treated like a name without an index.
            if (indexes[i] < -1) throw std::out_of_range("AdjustIndexedFileList: index " + pieces[0]);
            names[i] = pieces[1];
            // The result starts at n places and only grows, so there is room for every unindexed
            // name even after the indexed ones are set.
            size = std::max(size, indexes[i] + 1);
        }
    }
    std::vector<std::optional<std::string>> result(static_cast<size_t>(size));
    for (int i = 0; i < n; ++i) {
        if (names[i] && indexes[i] != -1) {
            // When two entries share an index, the later one replaces the earlier.
            result.at(static_cast<size_t>(indexes[i])) = names[i];
            names[i].reset();
        }
    }
    for (int i = 0; i < n; ++i) {
        if (!names[i]) continue;
        for (auto& place : result) {
            if (!place) {
                place = names[i];
                break;
            }
        }
    }
    while (!result.empty() && !result.back()) result.pop_back();
    return result;
}

void Util::DrawSilhouette(Graphics& g, int dx, int dy, const framework::Seb& seb, int frame, int color) {
    g.PushBlendMode(Graphics::BLEND_COLOR, color);
    // The scope guard restores the blend mode on every way out, including an exception from
    // DrawFrame.
    const framework::ScopeExit pop([&] { g.PopBlendMode(); });
    seb.DrawFrame(g, static_cast<float>(dx), static_cast<float>(dy), seb.GetImages(), frame, -1);
}

void Util::DrawStringShadow(Graphics& g, const std::string& str, int x, int y, int color, int anchor) {
    const int previous = g.GetColor();
    const std::string text = framework::Language::TranslateText(str, true);
    g.SetColor(color);
    const auto at = [&](int px, int py) {
        g.DrawString(text, static_cast<float>(px), static_cast<float>(py), anchor);
    };
    // The three offset copies go down first in the given colour, so the text drawn last in the
    // previous colour lies on top of them.
    at(x + 1, y + 1);
    at(x + 1, y);
    at(x, y + 1);
    g.SetColor(previous);
    at(x, y);
}

int Util::GetStringLength(const std::string& s) {
    int length = 0;
    // Width is counted per UTF-16 unit, so a character stored as a surrogate pair is counted
    // twice.
    for (const char16_t unit : StringEx::ToUtf16(s)) length += IsSimpleChara(unit) ? 1 : 2;
    return length;
}

int Util::GetNumFigures(int64_t value) {
    // Negating in unsigned is defined even for INT64_MIN, whose magnitude does not fit int64_t.
    // The sign is not counted as a figure.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

const std::array<int, 4>& Util::GetBoundingRect(const framework::Seb& seb, int frame) {
    const framework::Seb::Bounds b = frame == -1 ? seb.GetBoundingRect() : seb.GetBoundingRect(frame);
    // The returned reference points at shared storage that the next call overwrites, so copy the
    // values to keep them.
    getBoundingRect_result = {b.x, b.y, b.w, b.h};
    return getBoundingRect_result;
}

std::string Util::MemoryText(const std::string& log, int64_t consumed) {
    std::string line = log;
    if (!log.empty()) line += " : ";
    line += StringUtil::FormatString(std::to_string(consumed / 1024), 5);
    line += ".";
    // The fraction is in truncated hundredths of a kilobyte: 1536 bytes leave 512, and 512 * 100 /
    // 1024 is 50. The absolute value keeps a second minus sign out of the text.
    line += StringUtil::FormatString(std::to_string((std::llabs(consumed) % 1024) * 100 / 1024), 2, u'0');
    return line + "k";
}

void Util::MeasureMemory(int id, const std::optional<std::string>& log) {
    int64_t& slot = measureMemoryList_.at(static_cast<size_t>(id));
    if (log) {
        Gc();
        // The figure is positive when free memory has dropped since the slot's last reading. The
        // slot is read again below, after logging, so the next report starts from there.
        const int64_t consumed = slot - framework::JRuntime::GetRuntime().FreeMemory();
        framework::Log::Info(MemoryText(*log, consumed));
    }
    Gc();
    slot = framework::JRuntime::GetRuntime().FreeMemory();
}

void Util::Gc() {
    Lib::Gc();
}

}  // namespace legacy::util
