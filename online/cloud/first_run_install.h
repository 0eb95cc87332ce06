// The prepared set of saves that an edition can ship, installed into the save record store on the first
// run, and the install of any save package, which the save-transfer screen also uses.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/base/bytes.h"

namespace online::cloud {

using framework::Bytes;
using framework::ByteView;

class TovikForVezuzu {
public:
    /// The prepared-set install; this edition ships no set.
    static inline bool USEVEZUZU = false;
    /// The record stores were created during this start-up.
    static inline bool IsCreateRecordStoreOK = false;
    /// The version of the prepared set.
    static constexpr int vezuzugaojizhanghaoNum = 12;
    /// Remembers the version last installed.
    static constexpr const char* INSTALLED_VERSION_KEY = "VezUzuStorage1";
    static constexpr const char* PREPARED_SET = "HighLevelPlayer";

    static TovikForVezuzu& GetInstance();

    /// The first-run install as a step that the engine runs once now and then once per frame while it
    /// answers true.
    std::function<bool()> FirstTimeCopyStorage();

    /// Keeps a downloaded save package as the file HighLevelPlayer of the data folder.
    static void SaveStreamDownloadData(ByteView recv_);
    /// Installs a save package into the save record store. The whole package is read and every game save
    /// in it checked before the first record is written, so a bad package changes nothing; false then.
    static bool ChangeStreamDownloadToStorge(ByteView recv_);
    /// The prepared record file of the first manual save, read raw; none when missing.
    static std::optional<Bytes> GetStreamStorge();

private:
    static inline std::unique_ptr<TovikForVezuzu> instance;
};

}  // namespace online::cloud
