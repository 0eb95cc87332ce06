// A masked text that converts to and from the plain one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"
#include "framework/io/secure_number.h"

namespace framework {

class SecureString : private SecureNumber {
public:
    SecureString() = default;
    SecureString(const std::string& value) { Set(value); }
    explicit SecureString(const char* value) { Set(value); }

    SecureString& Set(std::string_view value);
    std::string Get() const;
    std::string ToString() const { return Get(); }
    operator std::string() const { return Get(); }

    // An absent text stays absent.
    static std::optional<std::string> ToString(const std::optional<SecureString>& str);
    static std::optional<SecureString> ValueOf(const std::optional<std::string>& str);

    friend SecureString operator+(const SecureString& z, const std::string& w) { return z.Get().append(w); }
    friend SecureString operator+(const std::string& z, const SecureString& w) {
        return w.Get().insert(0, z);
    }

    /// In UTF-16 code units.
    int Length() const { return static_cast<int>(value_.size()); }
    Bytes GetBytes() const;
    /// Takes a plain or a masked text.
    bool Equals(const std::string& anObject) const { return Get() == anObject; }
    bool operator==(const SecureString& other) const { return Equals(other.Get()); }
    bool StartsWith(std::string_view prefix) const { return Get().starts_with(prefix); }
    bool EndsWith(std::string_view suffix) const { return Get().ends_with(suffix); }
    int IndexOf(int ch) const;
    /// Changes with every assignment: not a key for hashed containers.
    int GetHashCode() const { return hashCode_; }

    // Masks plain code units, or unmasks masked ones.
    char16_t Generate(char16_t value) const { return static_cast<char16_t>(value ^ bitmask_); }
    std::u16string Generate(std::u16string from) const;

    /// Copies in ascending order, each text under a new mask.
    static void Arraycopy(const Vector<SecureString>& srcArray, int srcIndex, Vector<SecureString>& dstArray,
                          int dstIndex, int length);

private:
    std::u16string value_;
    int hashCode_ = 0;
};

}  // namespace framework
