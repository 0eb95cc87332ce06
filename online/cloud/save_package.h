// The save package: the byte layout in which saves travel between devices, into cloud slots, as a prepared
// set of saves and through the support service.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"

namespace online::cloud {

using framework::Bytes;
using framework::ByteView;
using framework::Vector;

/// "save", a format character, the writer's application type and a signed marker byte that says what
/// follows, then blocks as StreamUtil writes them with their length (-1 for a missing one).
struct SavePackage {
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

    int appliType = 0;
    int marker = 0;
    Vector<std::optional<Bytes>> blocks;

    Bytes ToBytes() const;
    /// A package of the given records under marker -1 and this build's application type.
    static Bytes Write(const Vector<std::optional<Bytes>>& records);
    /// A package of every record of the save record store. A failure to read the store is passed on.
    static Bytes FromRecordStore();

    /// A whole header that begins with "save".
    static bool IsPackage(ByteView data);
    /// Every block up to the end: a package that is none, a truncated block or stray bytes after the last
    /// one throw, so that nothing of a damaged package is taken.
    static SavePackage Read(ByteView data);
    /// Only the blocks that the marker calls for, `recordCount` of them for marker -1 and none for a marker
    /// it does not know; bytes after them are ignored. Throws framework::IOException when the data is no
    /// package and EOFException when it ends before those blocks.
    static SavePackage ReadMarked(ByteView data, int recordCount);
    static bool IsGameSaveMarker(int marker) { return marker >= 0 && marker <= MARKER_LAST_GAME_SAVE; }
};

}  // namespace online::cloud
