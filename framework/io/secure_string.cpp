/*
 * Keeps a text as UTF-16 code units, each XORed with the low 16 bits of the mask drawn by
 * SecureNumber. Reading unmasks a copy, so the stored units stay masked.
 */
#include "framework/io/secure_string.h"

#include "framework/base/string_ex.h"

namespace framework {

SecureString& SecureString::Set(std::string_view value) {
    // The mask comes first: were it drawn after Generate, Get would unmask with other bits than
    // those used here.
    DrawMask();
    value_ = Generate(StringEx::ToUtf16(value));
    hashCode_ = 0;
    for (const char16_t unit : value_) hashCode_ ^= unit;
    return *this;
}

std::string SecureString::Get() const {
    return StringEx::FromUtf16(Generate(value_));
}

std::optional<std::string> SecureString::ToString(const std::optional<SecureString>& str) {
    return str ? std::optional(str->Get()) : std::nullopt;
}

std::optional<SecureString> SecureString::ValueOf(const std::optional<std::string>& str) {
    return str ? std::optional(SecureString(*str)) : std::nullopt;
}

Bytes SecureString::GetBytes() const {
    return StringEx::GetBytes(Get());
}

int SecureString::IndexOf(int ch) const {
    return StringEx::IndexOf(Get(), static_cast<char16_t>(ch));
}

std::u16string SecureString::Generate(std::u16string from) const {
    for (char16_t& unit : from) unit = Generate(unit);
    return from;
}

void SecureString::Arraycopy(const Vector<SecureString>& srcArray, int srcIndex,
                             Vector<SecureString>& dstArray, int dstIndex, int length) {
    // Going through the plain text is needed, because masked units only unmask with the mask of
    // their own object.
    for (int i = 0; i < length; ++i) dstArray[dstIndex + i].Set(srcArray[srcIndex + i].Get());
}

}  // namespace framework
