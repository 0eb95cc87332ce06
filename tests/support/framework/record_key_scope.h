// The records' key, taken away again when a test that set it ends.
#pragma once

#include "framework/base/bytes.h"
#include "framework/io/asset_reader.h"
#include "framework/io/encrypter.h"

namespace framework {

/// When it goes, packs are read in the clear with the one-byte key of a fresh start, as the framework's
/// own pack is before the game sets its key.
class RecordKeyScope {
public:
    RecordKeyScope() = default;
    ~RecordKeyScope() {
        AssetReader::SetSecurity({}, false);
        Encrypter::SetEncryptionKey(Bytes{0});
    }
    RecordKeyScope(const RecordKeyScope&) = delete;
    RecordKeyScope& operator=(const RecordKeyScope&) = delete;
};

}  // namespace framework
