// The blocking HTTP client. Each thread has its own slot, which keeps the last request's error.
#pragma once

#include <optional>
#include <string>

#include "framework/base/bytes.h"

namespace framework {

class Http {
public:
    /// A GET, or a POST of `send`. With `check` the reply must begin with "OK" and one separator, which are
    /// removed. A network or server failure throws.
    static Bytes Connect(const std::string& url, const std::optional<Bytes>& send, bool check);
    /// 0 and an empty text for a thread that has made no request.
    static int GetErrorCode();
    static std::string GetErrorText();
};

}  // namespace framework
