// Conversion between UTF-8 and the system's other encodings.
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

#include "framework/base/bytes.h"

namespace framework {

class TextConverter {
public:
    /// Throws ArgumentException for a name that the system does not know.
    explicit TextConverter(std::string_view encoding);
    ~TextConverter();
    TextConverter(const TextConverter&) = delete;
    TextConverter& operator=(const TextConverter&) = delete;

    static bool IsUtf8(std::string_view encoding);
    static bool IsShiftJis(std::string_view encoding);

    /// An invalid byte becomes U+FFFD.
    std::string Decode(ByteView bytes);
    /// A character that the encoding lacks becomes '?'.
    Bytes Encode(std::string_view text);

private:
    iconv_t decoder_;
    iconv_t encoder_;
};

}  // namespace framework
