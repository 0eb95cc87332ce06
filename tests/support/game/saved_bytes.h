// Saving and loading one object in tests.
#pragma once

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

}  // namespace game
