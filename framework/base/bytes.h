// Raw bytes, owned and viewed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace framework {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

}  // namespace framework
