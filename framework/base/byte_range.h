// Checked slices of raw bytes.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace framework {

/// `length` bytes from `offset`; throws std::out_of_range when they are not all there.
template <class Container>
auto SliceBytes(Container& bytes, int64_t offset, int64_t length) {
    const auto size = static_cast<int64_t>(bytes.size());
    if (offset < 0 || length < 0 || length > size - offset) {
        throw std::out_of_range(std::to_string(length) + " bytes at " + std::to_string(offset) +
                                " lie outside " + std::to_string(size));
    }
    return std::span(bytes.data() + offset, static_cast<size_t>(length));
}

}  // namespace framework
