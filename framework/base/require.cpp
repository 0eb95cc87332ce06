#include "framework/base/require.h"

#include <fmt/format.h>

#include <stdexcept>

namespace framework {

void ThrowBadIndex(int index, int size) {
    throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, size));
}

void ThrowMissingObject(const char* file, int line) {
    throw std::logic_error(fmt::format("missing object at {}:{}", file, line));
}

}  // namespace framework
