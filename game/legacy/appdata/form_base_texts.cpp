// Money and number texts of the form base. Unit words pass through the game's translation.
#include "framework/base/string_util.h"
#include "framework/text/language.h"
#include "game/legacy/appdata/form_base_extension.h"

namespace legacy::appdata {

using framework::StringUtil;
using game::MyFormBase;

std::string FormBaseExtension::Yen(int64_t value, bool cs) {
    return MyFormBase::Unit(value, cs) + MyFormBase::LT("円");
}

// `omit` leaves out the currency word and keeps just the ten-thousands word; the value is not
// divided in either case.
std::string FormBaseExtension::Manyen(int64_t value, bool omit, bool cs) {
    return MyFormBase::Unit(value, cs) + MyFormBase::LT(omit ? "万" : "万円");
}

std::string FormBaseExtension::UNI(const std::string& text, int64_t value, bool comma) {
    const auto number = [comma](int64_t v) { return comma ? MyFormBase::Comma(v) : std::to_string(v); };
    if (MyFormBase::Jp()) return number(value) + text;
    // The search uses the translated word, so `text` must already have been translated when it is
    // passed in.
    if (text.find(MyFormBase::LT("万")) != std::string::npos) {
        // Ten thousand is written as tens of thousands.
        return number(static_cast<int64_t>(static_cast<uint64_t>(value) * 10u)) + "k";
    }
    return number(value);
}

std::string FormBaseExtension::Format(const std::string& str, int len, char padding) {
    // The step through unsigned char keeps a padding byte of 0x80 or more from being sign-extended
    // into a wrong 16-bit character where char is signed.
    return StringUtil::FormatString(str, len, static_cast<char16_t>(static_cast<unsigned char>(padding)));
}

std::string FormBaseExtension::Replace(const std::string& text, const std::string& arg) {
    return StringUtil::Replace(text, arg);
}

std::string FormBaseExtension::Replace(const std::string& text, const std::string& oldStr,
                                       const std::string& newStr) {
    return StringUtil::Replace(text, oldStr, newStr);
}

std::string FormBaseExtension::LT(const std::string& text, const util::ExInt& num) {
    // The text is translated with its "<0>" still in place, and the number goes in afterwards;
    // filled in earlier, every number would make a different text to look up.
    return StringUtil::Replace(framework::Language::TranslateText(text, true), "<0>",
                               std::to_string(num.Get()));
}

}  // namespace legacy::appdata
