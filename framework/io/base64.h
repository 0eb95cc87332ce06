// Base64 with the standard alphabet and padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/base/bytes.h"

namespace framework {

class Base64 {
public:
    static std::string Encode(ByteView bytes);
    /// Nothing when the text is not valid Base64. White space is ignored.
    static std::optional<Bytes> Decode(std::string_view str);
};

}  // namespace framework
