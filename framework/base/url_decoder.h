// Reading escaped text from the web services.
#pragma once

#include <string>
#include <string_view>

namespace framework {

class URLDecoder {
public:
    /// Resolves "%XX" and "+"; an incomplete or non-hexadecimal escape throws.
    static std::string Decode(std::string_view s, std::string_view enc = "UTF-8");
};

}  // namespace framework
