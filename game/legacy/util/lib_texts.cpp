// Tag strings and time texts of the older utility class. The mark-up here is a reduced one of its own:
// only the colour tag and its closing tag act, every other tag is skipped.
#include <memory>

#include "framework/base/exceptions.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/text/language.h"
#include "game/legacy/appdata/app_data_extension.h"
#include "game/legacy/util/lib.h"

namespace legacy::util {

using framework::StringEx;
using framework::StringUtil;

namespace {

constexpr std::string_view COLOR_TAG = "<co=";
constexpr std::string_view CLOSE_TAG = "</co>";

std::string Pad2(int n) {
    return StringUtil::FormatString(std::to_string(n), 2, u'0');
}

/// The unit templates are looked up in the game's tables; in Japanese they stay as written.
std::string Unit(std::string_view text, const std::string& arg) {
    return framework::Language::LT(text, arg);
}

}  // namespace

std::string Lib::GetEraseTagStr(const std::string& value, const std::string& args) {
    const std::string filled = StringUtil::Replace(value, args);
    std::string result;
    bool inTag = false;
    for (const char c : filled) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            result += c;
        }
    }
    return result;
}

int Lib::TagStringWidth(Graphics& g, const std::string& value, const std::string& args) {
    return g.StringWidth(GetEraseTagStr(value, args));
}

int Lib::DrawTagString(Graphics& g, const std::string& s, int x, int y, int color, int anchor) {
    const int w = TagStringWidth(g, s, "");
    if (anchor == Graphics::ANCHOR_CENTER) x -= w / 2;
    if (s.empty()) return color;
    if (anchor == Graphics::ANCHOR_RIGHT) x -= w;

    const std::u16string units = StringEx::ToUtf16(s);
    for (size_t i = 0; i < units.size(); ++i) {
        if (units[i] != u'<') {
            // A surrogate pair is one character to draw.
            const size_t n = (units[i] >= 0xD800 && units[i] < 0xDC00 && i + 1 < units.size()) ? 2 : 1;
            const std::string one = StringEx::FromUtf16(units.substr(i, n));
            g.DrawString(one, static_cast<float>(x), static_cast<float>(y), Graphics::ANCHOR_DEFAULT);
            x += g.StringWidth(one);
            i += n - 1;
            continue;
        }
        const size_t end = units.find(u'>', i);
        const std::string tag =
            StringEx::FromUtf16(units.substr(i, end == std::u16string::npos ? end : end - i + 1));
        i = end == std::u16string::npos ? units.size() : end;
        if (tag.starts_with(COLOR_TAG)) {
            if (tag.size() < 10)
                throw std::out_of_range("DrawTagString: the colour tag " + tag + " is cut short");
            const int c = framework::JInteger::ParseInt(tag.substr(4, 6), 16);
            g.SetColor(Graphics::GetColorOfRGB(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF));
        } else if (tag.starts_with(CLOSE_TAG)) {
            g.SetColor(color);
        }
    }
    return color;
}

const std::array<int, 3>& Lib::GetTimeSplit(int64_t time) {
    if (time < 0) time = 0;
    const int hours = static_cast<int>(time / 3600);
    const int64_t rest = time - int64_t{hours} * 3600;
    getTimeSplit_ = {hours, static_cast<int>(rest / 60), static_cast<int>(rest % 60)};
    return getTimeSplit_;
}

std::string Lib::GetTimeStr(int64_t time) {
    const auto [h, m, s] = GetTimeSplit(time);
    std::string text = h >= 1 ? Unit("<0>時間", std::to_string(h)) : std::string();
    if (h > 0 || m > 0) text += Unit("<0>分", Pad2(m));
    return text + Unit("<0>秒", Pad2(s));
}

std::string Lib::GetRealTimeStr(int64_t time) {
    if (!apdat_) throw framework::InvalidOperationException("GetRealTimeStr: Setup has not run");
    const framework::JCalendar calendar = appdata::AppDataExtension(*apdat_).GetCalendar(time * 1000);
    return std::to_string(calendar.Get(framework::JCalendar::YEAR)) + "年" +
           Unit("<0>月", std::to_string(calendar.Get(framework::JCalendar::MONTH) + 1)) +
           Unit("<0>日", Pad2(calendar.Get(framework::JCalendar::DAY_OF_MONTH))) +
           Unit("<0>時", Pad2(calendar.Get(framework::JCalendar::HOUR_OF_DAY))) +
           Unit("<0>分", Pad2(calendar.Get(framework::JCalendar::MINUTE))) +
           Unit("<0>秒", Pad2(calendar.Get(framework::JCalendar::SECOND)));
}

}  // namespace legacy::util
