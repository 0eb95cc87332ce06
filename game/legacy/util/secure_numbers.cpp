#include "game/legacy/util/secure_numbers.h"

#include <functional>

namespace legacy::util {

int ExSecureNumber::GetHashCode() const {
    return static_cast<int>(std::hash<const void*>{}(this));
}

}  // namespace legacy::util
