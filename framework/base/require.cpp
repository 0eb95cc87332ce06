#include "framework/base/require.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/base/exceptions.h"

namespace framework {

void ThrowBadIndex(int index, int size) {
    throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, size));
}

void ThrowChangedWhileWalked() {
    throw InvalidOperationException("the list was changed while it was being walked; walk it by index");
}

void ThrowMissingObject(const char* file, int line) {
    throw std::logic_error(fmt::format("missing object at {}:{}", file, line));
}

}  // namespace framework
