// Escaping text for the query strings of the web services.
#pragma once

#include <string>
#include <string_view>

namespace framework {

class URLEncoder {
public:
    /// Escapes everything, letters and digits too, except space, '*', '-', '.' and '_'.
    static std::string Encode(std::string_view s, std::string_view enc = "UTF-8");
};

}  // namespace framework
