/*
 * Loads a resource pack into memory and answers lookups from its table and data block, with loose
 * files going first when the reader stands over a directory. Loading fills the name map, the order
 * list and the data block together. A lookup converts the extension, tries the loose file, lets
 * _search walk the access variants, and has ReadEntry cut the content out. Pack content is handed
 * out as copies, so it outlives Close.
 */
#include "framework/io/jar_inflater.h"

#include <utility>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_range.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_string.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/io/asset_reader.h"
#include "framework/io/config.h"
#include "framework/io/encode_util.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"
#include "framework/text/language.h"
#include "platform/files.h"

namespace framework {

namespace {

constexpr int LENGTH_WORD_SIZE = 4;

// Refuses a negative number before it serves as a length or a loop bound.
int ReadCount(InputStream& stream) {
    const int count = StreamUtil::ReadInt(stream);
    if (count < 0) throw IOException("a pack holds a negative size");
    return count;
}

}  // namespace

JarInflater::JarInflater(Bytes data) {
    ByteArrayInputStream stream(std::move(data));
    _load(stream);
}

JarInflater::JarInflater(std::string_view directory) : directory_(directory) {
    if (!directory_.ends_with('/')) directory_ += '/';
    // The pack is looked for beside the directory, then inside it under the whole path again:
    // "a/b" gives "a/b.dat", then "a/b/a/b.dat".
    const std::string pack = directory_.substr(0, directory_.size() - 1) + ".dat";
    auto stream = GetResourceAsStream(pack);
    if (!stream) stream = GetResourceAsStream(directory_ + pack);
    if (stream) _load(*stream);
}

void JarInflater::_load(InputStream& stream) {
    StreamUtil::ReadInt(stream);  // reserved
    const int dataSize = ReadCount(stream);
    const int entryCount = ReadCount(stream);

    // The table is stored by column, so each loop must finish before the next begins: two entries
    // come as name, name, offset, offset, size, size, flag, flag.
    Vector<FileInfo> entries;
    for (int i = 0; i < entryCount; ++i)
        entries.Add({.Name = JString::New(StreamUtil::Read(stream, ReadCount(stream)))});
    for (FileInfo& entry : entries) entry.Offset = StreamUtil::ReadInt(stream);
    for (FileInfo& entry : entries) entry.Size = StreamUtil::ReadInt(stream);
    for (FileInfo& entry : entries) entry.Flag = StreamUtil::ReadByte(stream);

    for (FileInfo& entry : entries) {
        const std::string key = StringEx::ToLowerCase(entry.Name);
        // A name that repeats, even in another case, replaces the earlier entry but keeps the
        // earlier place in the order, so the list holds no duplicates.
        if (files_.insert_or_assign(key, std::move(entry)).second) fileOrder_.Add(key);
    }
    // The block follows the flags directly, and entry offsets count from its start, not from the
    // start of the pack.
    data_ = StreamUtil::Read(stream, dataSize);
}

std::unique_ptr<InputStream> JarInflater::GetInputStream(std::string_view name) const {
    const std::string file = ConvertExtension(name);
    if (IsDirectory()) {
        if (auto loose = GetResourceAsStream(directory_ + file)) return loose;
    }
    const FileInfo* entry = _search(file);
    if (!entry) return nullptr;
    Bytes content = ReadEntry(*entry);
    // Only pack entries are converted; a loose file has already been returned above as it is.
    if (Language::langPackLoaded_) content = Language::ConvertLanguagePack(file, std::move(content));
    return std::make_unique<ByteArrayInputStream>(std::move(content));
}

std::optional<Bytes> JarInflater::GetData(std::string_view name) const {
    const std::string file = ConvertExtension(name);
    if (auto loose = ReadLooseFile(file)) return loose;
    if (const auto stream = GetInputStream(file)) return StreamUtil::Read(*stream);
    Log::Println("JarInflater.getData: [" + file + "]が見つかりません");
    return std::nullopt;
}

std::optional<Bytes> JarInflater::GetStoredEntry(std::string_view name) const {
    const auto found = files_.find(StringEx::ToLowerCase(name));
    if (found == files_.end()) return std::nullopt;
    return ReadEntry(found->second);
}

int64_t JarInflater::GetSize(std::string_view name) const {
    if (const auto loose = ReadLooseFile(ConvertExtension(name))) return std::ssize(*loose);
    const FileInfo* entry = _search(name);
    // This is the size from the table, whereas ReadEntry goes by the length word in the data
    // block.
    return entry ? entry->Size : -1;
}

bool JarInflater::Exist(std::string_view name) const {
    return IsDirectory() ? CheckResourceAsStream(directory_ + ConvertExtension(name))
                         : _search(name) != nullptr;
}

Vector<std::string> JarInflater::GetFiles() const {
    return IsDirectory() ? Vector<std::string>() : fileOrder_;
}

void JarInflater::Close() {
    data_ = Bytes();
    // Clearing the directory also turns IsDirectory off, so a closed reader finds neither loose
    // files nor entries.
    directory_.clear();
    files_.clear();
    fileOrder_.Clear();
}

std::string JarInflater::ConvertExtension(std::string_view file) const {
    std::string name = Config::ConvertExtension(file);
    const size_t dot = name.rfind('.');
    if (!IsDirectory() || dot == name.npos) return name;
    const std::string extension = StringEx::ToLowerCase(name.substr(dot));
    // Over a directory "a.INI" becomes "a.txt"; a reader made from bytes keeps whatever Config
    // answered.
    return extension == ".inf" || extension == ".ini" ? name.substr(0, dot) + ".txt" : name;
}

std::unique_ptr<InputStream> JarInflater::GetResourceAsStream(std::string_view file) const {
    const std::string name = ConvertExtension(file);
    try {
        auto stream = AssetReader::GetInputStream(name);
        return stream ? std::move(stream) : AssetReader::GetInputStream(name + ".bytes");
    } catch (const platform::FileError&) {
        // A file that is there but may not be read is not missing, and is not mended by looking elsewhere.
        throw;
    } catch (const std::exception&) {
        // Other failures count as a missing file, so that the caller can go on to its next place,
        // such as the pack.
        return nullptr;
    }
}

bool JarInflater::CheckResourceAsStream(std::string_view file) const {
    const std::string name = ConvertExtension(file);
    try {
        return AssetReader::Exist(name) || AssetReader::Exist(name + ".bytes");
    } catch (const std::exception&) {
        return false;
    }
}

const JarInflater::FileInfo* JarInflater::_search(std::string_view name) const {
    if (files_.empty()) return nullptr;
    // The variants are tried in the order in which the asset reader lists them, and the first one
    // in the pack wins.
    for (const std::string& path : AssetReader::GetAccessFilesList(ConvertExtension(StringEx::Trim(name)))) {
        const auto found = files_.find(StringEx::ToLowerCase(path));
        if (found != files_.end()) return &found->second;
    }
    return nullptr;
}

std::optional<Bytes> JarInflater::ReadLooseFile(const std::string& name) const {
    if (!IsDirectory()) return std::nullopt;
    return Storage::Read(Storage::MEDIA_ASSETS, false, directory_ + name);
}

/// The length word in the data block, not the table's size, bounds the content.
Bytes JarInflater::ReadEntry(const FileInfo& entry) const {
    // A big-endian length word stands at the entry's offset and the content follows it: offset 100
    // and length 20 give the bytes 104 to 123.
    const int length = EncodeUtil::ByteAryToInt(SliceBytes(data_, entry.Offset, LENGTH_WORD_SIZE), true);
    // The sum is made in 64 bits, as an offset near the top of int would overflow when the word
    // size is added.
    const ByteView content = SliceBytes(data_, int64_t{entry.Offset} + LENGTH_WORD_SIZE, length);
    // Just the one bit is tested, so other flags do not matter, and a flagged entry whose table
    // size is 0 is still returned as stored.
    if ((entry.Flag & FLAG_DEFLATE) != 0 && entry.Size > 0) {
        throw NotSupportedException("JarInflater.getInputStream() 圧縮には対応していません");
    }
    return {content.data(), content.data() + content.size()};
}

}  // namespace framework
