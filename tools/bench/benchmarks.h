// The benchmarks. Each runs in a process of its own and adds its figures to the line that is printed for it.
// The table in main.cpp gives them their names; each has a file of that name.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace bench {

using Json = nlohmann::ordered_json;

void Boot(Json& figures);
void Frame(Json& figures);
void Matches(Json& figures);
void Memory(Json& figures);
void Save(Json& figures);
void Simulate(Json& figures);

}  // namespace bench
