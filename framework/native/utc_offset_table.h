// Time zones for builds that cannot ask the device: their standard offsets as of early 2015.
#pragma once

#include <map>
#include <string>

namespace framework {

/// Zone id to offset from UTC in milliseconds.
using UtcOffsetTable = std::map<std::string, int>;

UtcOffsetTable CreateUtcOffsetTable();

}  // namespace framework
