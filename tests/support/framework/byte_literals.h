// Bytes written out in tests.
#pragma once

#include <string>
#include <string_view>

#include "framework/base/bytes.h"

namespace framework {

/// Hex("00 ff") is the bytes 0 and 255.
inline Bytes Hex(std::string_view digits) {
    std::string packed(digits);
    std::erase(packed, ' ');
    Bytes bytes;
    for (size_t i = 0; i < packed.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(packed.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

inline Bytes Ascii(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace framework
