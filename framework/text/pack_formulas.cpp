// Translations written over other records: "=#12", or "=MID(#12,1,-2)&'+3'".
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/text/language_pack.h"

namespace framework::language_pack {
namespace {

using Records = Language::Records;

constexpr std::string_view DIGITS = "0123456789";
/// Each formula can double an earlier record, so a short pack could otherwise fill the memory.
constexpr size_t RESULT_BYTE_LIMIT = 65536;

/// The digits of the first "#12" in a text; empty when it names no record.
std::string NamedRecord(std::string_view text) {
    for (size_t at = text.find('#'); at != text.npos; at = text.find('#', at + 1)) {
        if (text.find_first_of(DIGITS.data(), at + 1) == at + 1) return FirstRunOf(DIGITS, text.substr(at));
    }
    return "";
}

std::string WithoutBrackets(std::string_view item) {
    constexpr const char* BRACKETS = "()'\"";
    std::string text = StringEx::Trim(item);
    text.erase(text.find_last_not_of(BRACKETS) + 1);
    return text.erase(0, text.find_first_not_of(BRACKETS));
}

/// MID(source, start, count): the start counts from 1; negative numbers count from the end.
std::string Mid(const Records& records, std::string_view arguments) {
    const Vector<std::string> parts = StringUtil::Split(arguments, ",");
    std::string source = parts[0];
    const auto record = Find(records, TryInteger(NamedRecord(source)).value_or(-1));
    if (record && !record->To->IsEmpty()) source = record->To->FirstElement();

    const int length = StringEx::Length(source);
    const int start = JInteger::ParseInt(parts[1]) + (parts[1].starts_with('-') ? length : -1);
    int end = length;
    if (parts.Size() > 2) end = JInteger::ParseInt(parts[2]) + (parts[2].starts_with('-') ? length : start);
    return StringEx::SubstringJ(source, start, end);
}

/// Whatever is neither a literal nor a MID item ends the formula, as does an item left open.
std::string Evaluate(const Records& records, std::string_view formula) {
    const auto skipBlanks = [&] {
        constexpr std::string_view WIDE_BLANK = "\u3000";
        while (formula.starts_with(' ') || formula.starts_with(WIDE_BLANK))
            formula.remove_prefix(formula.starts_with(' ') ? 1 : WIDE_BLANK.size());
    };
    constexpr std::string_view MID = "mid";

    while (formula.starts_with('=')) formula.remove_prefix(1);
    std::string result;
    while (true) {
        skipBlanks();
        const bool literal = formula.starts_with('&');
        if (!literal && !StringEx::EqualsIgnoreCase(formula.substr(0, MID.size()), MID)) return result;
        formula.remove_prefix(literal ? 1 : MID.size());
        skipBlanks();

        const size_t end = formula.find(literal ? '\'' : ')', 1);
        if (end == formula.npos) return result;
        const std::string item = WithoutBrackets(formula.substr(0, end + 1));
        result += literal ? item : Mid(records, item);
        if (result.size() > RESULT_BYTE_LIMIT) throw FormatException("A formula's result is too long.");
        formula.remove_prefix(end + 1);
    }
}

}  // namespace

void EvaluateFormulas(Records& records) {
    for (const auto& record : records) {
        if (!record) continue;
        for (int i = 0; i < record->To->Size(); ++i) {
            std::string& entry = (*record->To)[i];
            const std::string text = StringEx::Trim(entry);
            const std::string number = NamedRecord(text);
            if (!text.starts_with('=') || number.empty()) continue;

            if (StringEx::Trim(text.substr(1)) == "#" + number) {
                if (const auto other = Find(records, JInteger::ParseInt(number))) record->To = other->To;
                break;
            }
            entry = Evaluate(records, entry);
        }
    }
}

}  // namespace framework::language_pack
