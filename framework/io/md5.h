// The MD5 digest as text.
#pragma once

#include <string>

#include "framework/base/bytes.h"

namespace framework {

class MD5 {
public:
    /// 32 lower-case hexadecimal digits.
    static std::string GetValue(ByteView buf);
};

}  // namespace framework
