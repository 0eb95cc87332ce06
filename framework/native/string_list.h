// Lists of texts as the native plugin packs them into one text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/base/vector.h"

namespace framework {

/// An absent item differs from an empty one.
using StringList = Vector<std::optional<std::string>>;

namespace native {

class StringUtil {
public:
    static std::optional<StringList> GetStrArray(const std::optional<std::string>& src);
    /// The raw pieces between unescaped separators; always at least one.
    static Vector<std::string> Split(std::string_view src, char sep);
    /// Drops the wrapper characters and the escapes; an empty piece is an absent item.
    static std::optional<std::string> Unescape(std::string_view piece);
};

}  // namespace native
}  // namespace framework
