// The reader of resource packs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/base/bytes.h"
#include "framework/base/input_stream.h"
#include "framework/base/vector.h"

namespace framework {

/// Entry names ignore case, and lookups try the asset reader's density and language variants.
class JarInflater {
public:
    static constexpr int FLAG_DEFLATE = 1;

    struct FileInfo {
        std::string Name;
        int Offset = 0;
        int Size = 0;
        uint8_t Flag = 0;
    };

    /// Reads a pack from its bytes; a damaged one throws.
    explicit JarInflater(Bytes data);
    /// Serves the loose files of an asset directory first, then the pack of its name, if any.
    explicit JarInflater(std::string_view directory);

    /// Null when there is no such entry.
    std::unique_ptr<InputStream> GetInputStream(std::string_view name) const;
    std::optional<Bytes> GetData(std::string_view name) const;
    /// The pack's entry of exactly this name, as stored: no variant is looked for and no language pack
    /// rewrites it. Null when there is none; loose files do not count.
    std::optional<Bytes> GetStoredEntry(std::string_view name) const;
    /// -1 when there is no such entry.
    int64_t GetSize(std::string_view name) const;
    /// Over a directory, only loose files count.
    bool Exist(std::string_view name) const;
    /// The lower-case names in the pack's order; none over a directory.
    Vector<std::string> GetFiles() const;
    /// Ends in "/"; empty for a reader made from bytes.
    const std::string& GetDirectory() const { return directory_; }
    void Close();

    std::string ConvertExtension(std::string_view file) const;
    /// The packaged asset `file` or `file`.bytes, or null.
    std::unique_ptr<InputStream> GetResourceAsStream(std::string_view file) const;
    bool CheckResourceAsStream(std::string_view file) const;

private:
    bool IsDirectory() const { return !directory_.empty(); }
    void _load(InputStream& stream);
    const FileInfo* _search(std::string_view name) const;
    std::optional<Bytes> ReadLooseFile(const std::string& name) const;
    Bytes ReadEntry(const FileInfo& entry) const;

    std::unordered_map<std::string, FileInfo> files_;
    Vector<std::string> fileOrder_;
    Bytes data_;
    std::string directory_;
};

}  // namespace framework
