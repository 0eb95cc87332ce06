// The current time, array copying and device properties.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/exceptions.h"

namespace framework {

class JSystem {
public:
    /// Milliseconds since 1970-01-01 00:00 UTC.
    static int64_t CurrentTimeMillis();

    /// Copies between any two random-access containers, which may be the same one.
    template <class Source, class Destination>
    static void Arraycopy(const Source& src, int srcPosition, Destination& dst, int dstPosition, int length) {
        if (!Holds(src, srcPosition, length) || !Holds(dst, dstPosition, length)) {
            throw ArgumentException("Arraycopy: the range lies outside an array");
        }
        const auto first = std::begin(src) + srcPosition;
        const std::vector<std::iter_value_t<decltype(first)>> buffer(first, first + length);
        std::copy(buffer.begin(), buffer.end(), std::begin(dst) + dstPosition);
    }

    static void Gc();
    /// The device's model for "microedition.platform" and "Platform"; nothing for other keys.
    static std::optional<std::string> GetProperty(std::string_view key);

private:
    template <class Container>
    static bool Holds(const Container& container, int position, int length) {
        return position >= 0 && length >= 0 &&
               int64_t{position} + length <= std::end(container) - std::begin(container);
    }
};

}  // namespace framework
