#include "framework/base/string_util.h"

#include <algorithm>

#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/base/utf8.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/stream_util.h"
#include "framework/text/language.h"

namespace framework {

namespace {

constexpr size_t NOT_FOUND = std::string_view::npos;
constexpr std::string_view REPLACEMENT_CHARACTER_TEXT = "\uFFFD";

bool EndsInEscape(std::string_view text) {
    const size_t backslashes = text.size() - (text.find_last_not_of('\\') + 1);
    return backslashes % 2 == 1;
}

/// Takes the next piece and its separator off `rest`. False when no separator was left to end the piece.
bool TakePiece(std::string_view& rest, std::string_view sep, bool escape, std::string& piece) {
    while (true) {
        const size_t found = sep.empty() ? NOT_FOUND : rest.find(sep);
        const std::string_view run = rest.substr(0, found);
        piece += run;
        if (found == NOT_FOUND) return false;
        rest.remove_prefix(found + sep.size());
        if (!escape || !EndsInEscape(run)) return true;
        piece.pop_back();
        piece += sep;
    }
}

}  // namespace

Vector<std::string> StringUtil::Split(std::string_view text, std::string_view sep, bool trim,
                                      bool excludeZeroLength, bool escape) {
    Vector<std::string> pieces;
    if (text.empty()) return pieces;
    for (bool more = true; more;) {
        std::string piece;
        more = TakePiece(text, sep, escape, piece);
        if (escape) piece = Escape(piece);
        if (trim) piece = StringEx::Trim(piece);
        if (!excludeZeroLength || !piece.empty()) pieces.Add(std::move(piece));
    }
    return pieces;
}

Vector<int> StringUtil::SplitIntegers(std::string_view src, std::string_view sep) {
    Vector<int> numbers;
    for (const std::string& piece : Split(src, sep, true, true)) numbers.Add(JInteger::ParseInt(piece));
    return numbers;
}

std::string StringUtil::Escape(std::string_view text) {
    std::string result;
    while (true) {
        const size_t backslash = text.find('\\');
        result += text.substr(0, backslash);
        if (backslash == NOT_FOUND || backslash + 1 == text.size()) return result;
        text.remove_prefix(backslash + 1);
        switch (TakeCodePoint(text)) {
            case 't': result += '\t'; break;
            case 'n': result += '\n'; break;
            case '\\': result += '\\'; break;
            default: break;
        }
    }
}

std::string StringUtil::Replace(std::string_view value, std::string_view oldStr, std::string_view newStr) {
    std::string text(value);
    if (oldStr.empty()) return text;
    // A longer insert can form new matches with its neighbours for ever, so those searches are counted.
    const bool grows = newStr.size() > oldStr.size();
    size_t restartsLeft = newStr.find(oldStr) == NOT_FOUND ? value.size() : 0;
    for (size_t found = text.find(oldStr); found != NOT_FOUND;) {
        text.replace(found, oldStr.size(), newStr);
        // A match that the replacement formed begins less than one pattern before it.
        const size_t earliestNewMatch = found - std::min(found, oldStr.size() - 1);
        found = text.find(oldStr, restartsLeft > 0 ? earliestNewMatch : found + newStr.size());
        if (grows && restartsLeft > 0) --restartsLeft;
    }
    return text;
}

std::string StringUtil::Replace(std::string_view value, std::string_view args) {
    std::string text(value);
    int index = 0;
    for (const std::string& arg : Split(args, "\t", false)) {
        text = Replace(text, "<" + std::to_string(index++) + ">", Language::TranslateText(arg, false));
    }
    return text;
}

std::string StringUtil::FormatString(std::string_view value, int len, char16_t padding, bool left) {
    const std::string unit = JString::ValueOf(padding);
    std::string fill;
    while (std::ssize(fill) + std::ssize(value) < len) fill += unit;
    return left ? fill.insert(0, value) : fill.append(value);
}

Vector<std::string> StringUtil::LoadStringArray(InputStream& stream, bool zeroSkip) {
    return Split(JString::New(StreamUtil::Read(stream)), "\n", false, zeroSkip);
}

std::optional<Vector<std::string>> StringUtil::LoadStringArray(const JarInflater& jar,
                                                               std::string_view fileName, bool zeroSkip) {
    const auto stream = jar.GetInputStream(fileName);
    if (!stream) return std::nullopt;
    return LoadStringArray(*stream, zeroSkip);
}

std::string StringUtil::GetCode(ByteView bytes) {
    if (JString::New(bytes).find(REPLACEMENT_CHARACTER_TEXT) == NOT_FOUND) return "UTF-8";
    JString::GetSJIS(bytes);  // throws when the bytes end inside a character
    return "Shift_JIS";
}

std::string StringUtil::GetString(ByteView bytes) {
    try {
        return JString::New(bytes, GetCode(bytes));
    } catch (const std::exception&) {
        return JString::New(bytes);
    }
}

}  // namespace framework
