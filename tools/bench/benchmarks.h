// The benchmarks. Each runs in a process of its own and adds its figures to the line that is printed for it.
// The table in main.cpp gives them their names.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace bench {

using Json = nlohmann::ordered_json;

// matches.cpp
void Matches(Json& figures);

}  // namespace bench
