// The save package: the byte layout in which the save record store travels between devices, into cloud
// slots and as a prepared set of saves.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/base/bytes.h"

namespace online::cloud {

using framework::Bytes;
using framework::ByteView;

/// "save", a format character, the writer's application type and a signed marker byte, then blocks as
/// StreamUtil writes them with their length (-1 for a missing one).
class SavePackage {
public:
    static constexpr uint8_t MAGIC[] = {'s', 'a', 'v', 'e'};
    static constexpr uint8_t FORMAT = '0';
    static constexpr int HEADER_SIZE = 7;
    /// 0 to 127: one game save follows.
    static constexpr int MARKER_LAST_GAME_SAVE = 127;
    /// Two scratch-pad blocks follow.
    static constexpr int MARKER_SCRATCH = -2;
    /// One block per record of the save record store, record 0 first.
    static constexpr int MARKER_ALL_RECORDS = -1;
    static constexpr int SCRATCH_BLOCKS = 2;

    /// A package of the given records under marker -1; a missing record becomes a block of length -1.
    static Bytes Write(const std::vector<std::optional<Bytes>>& records);
    /// A package of every record of the save record store. A failure to read the store is passed on.
    static Bytes FromRecordStore();

    struct Contents {
        int marker = 0;
        /// As many as the marker asks for; for marker -1, `recordCount`. None for an unknown marker.
        std::vector<std::optional<Bytes>> blocks;
    };
    /// Throws framework::IOException when the package does not begin with "save" and EOFException when it
    /// ends before the blocks that its marker needs. Bytes after them are ignored.
    static Contents Read(ByteView package, int recordCount);
    static bool IsGameSaveMarker(int marker) { return marker >= 0 && marker <= MARKER_LAST_GAME_SAVE; }
};

}  // namespace online::cloud
