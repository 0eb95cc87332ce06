// Saving and loading one object in tests.
#pragma once

#include <type_traits>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "game/forward.h"

namespace game {

template <typename Saved>
Bytes SavedBytes(const Saved& saved) {
    ByteArrayOutputStream os;
    saved.Serialize(os);
    return os.ToByteArray();
}

template <typename Saved>
void LoadBytes(Saved& saved, const Bytes& bytes) {
    ByteArrayInputStream is(bytes);
    saved.Deserialize(is);
}

/// Gives every integer of an array of any depth the next of a run of distinct values, counted from `next`, so
/// that two fields read back in each other's place show in what is saved again.
template <typename Ints>
void FillDistinct(Ints& values, int& next) {
    if constexpr (std::is_same_v<Ints, int>) {
        values = next++;
    } else {
        for (auto& value : values) FillDistinct(value, next);
    }
}

}  // namespace game
