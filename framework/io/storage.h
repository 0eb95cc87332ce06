// Named files on one of four media.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"

namespace framework {

/// Names pass through Config::ConvertExtension. Refused access throws NotPermitException, any other
/// file error IOException.
class Storage {
public:
    static constexpr int MEDIA_FILES = 1;
    static constexpr int MEDIA_HEAP = 2;    ///< in memory, until the process ends
    static constexpr int MEDIA_ASSETS = 3;  ///< read-only
    static constexpr int MEDIA_RECORDS = 4;

    Storage(std::string folder, int media, bool security);

    static void Setup(int access, int share, std::string root);
    /// Nothing for an unknown medium.
    static std::optional<Storage> Open(int media, bool security);
    /// Empty for the media that have no folder.
    static std::string GetFolder(int media);
    void Close() { folder_.clear(); }

    bool Exists(std::string_view filename) const;
    /// Nothing when the file is missing.
    std::optional<Bytes> Read(std::string_view filename) const;
    /// Replaces the file atomically, creating folders as needed.
    void Write(std::string_view filename, ByteView data) const;
    /// -1 when the file is missing.
    int GetSize(std::string_view filename) const;
    /// Files in sub-folders included; the assets cannot be listed.
    Vector<std::string> GetFiles() const;

    static std::optional<Bytes> Read(int media, bool security, std::string_view filename);
    static void Write(int media, bool security, std::string_view filename, ByteView data);
    static bool Exists(int media, std::string_view filename);

    static inline int access_ = 0;
    static inline int share_ = 0;
    static inline std::string root_;

    std::string folder_;
    int media_;
    bool security_;

private:
    int _SearchHeapFile(const std::string& name) const;
    std::string PathOf(const std::string& name) const;

    static inline Vector<std::string> heapName_;
    static inline Vector<Bytes> heapData_;
};

}  // namespace framework
