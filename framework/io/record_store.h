// Numbered stores of numbered records: store 0 holds the saves, store 1 the resources.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"
#include "framework/io/damaged_files.h"
#include "framework/io/storage.h"

namespace framework {

class RecordStoreListener {
public:
    virtual ~RecordStoreListener() = default;
};

/// A record is stored as its checksum and its payload, enciphered, in a file or a preference. A record that
/// does not match its checksum, or that its reader marks as damaged, is kept aside before it is written over
/// (DamagedFiles).
class RecordStore {
public:
    static constexpr int RESOURCE_STORE = 1;

    /// Keeps records in the device's preferences instead of files, where there are any.
    static void SetPreferenceMode(bool use);
    static bool Setup();
    static bool CreateRecordStore() { return Setup(); }
    /// Makes record n of the resource store the packaged asset `files[n]`, read-only.
    static void SetResourceFiles(Vector<std::string> files) { resourceFiles_ = std::move(files); }
    static void SetListener(RecordStoreListener* listener) { listener_ = listener; }

    static RecordStore OpenRecordStore(int rsId) { return RecordStore(rsId); }
    /// A handle holds nothing that would need releasing.
    void CloseRecordStore() const {}

    /// Creates an empty record behind the last one and returns its number. Records grow as needed,
    /// so `size` is only a hint.
    int AddRecord(int size) const;
    /// One more than the highest record number.
    int GetNumRecords() const;
    /// The stored size, checksum included; -1 when the record is missing.
    int GetRecordSize(int rcId) const;

    void WriteRecord(int rcId, ByteView data) const;
    /// Writes the first element and empties it.
    void WriteRecord(int rcId, Vector<Bytes>& data) const;
    /// Empty when the record or its asset is missing; a damaged record throws IllegalFileException and is
    /// marked as damaged.
    Bytes ReadRecord(int rcId) const;
    /// For a record whose payload its reader could not parse.
    void MarkDamaged(int rcId) const;
    /// For a record that the player chose to give up, or that was copied aside by other means.
    void ForgetDamaged(int rcId) const;
    /// Copies a record marked as damaged aside now, as the next write over it would, and answers the copy's
    /// name; nothing for a record that is not marked or is gone. Throws IOException when the copy fails.
    std::optional<std::string> KeepDamaged(int rcId) const;
    /// Copies the stored bytes of a record, as they are, to the name of the record followed by `ending`, or
    /// by `ending`, "-" and a number when other bytes hold that name, and answers the name. For a record that
    /// cannot be read, before its place is written over. Throws when the record is missing.
    std::string CopyAside(int rcId, const std::string& ending) const;
    /// The name that CopyAside would answer now, without copying: for a question that names the copy.
    std::string NameAside(int rcId, const std::string& ending) const;

    static void WriteRecord(int rsId, int rcId, ByteView data) {
        OpenRecordStore(rsId).WriteRecord(rcId, data);
    }
    static Bytes ReadRecord(int rsId, int rcId) { return OpenRecordStore(rsId).ReadRecord(rcId); }
    /// "0001" for record 1 of store 0.
    static std::string GetFileName(int rsId, int rcId);
    /// The packaged file behind record `rcId` of the resource store, such as "xls.dat"; without packaged
    /// files, the record's own file.
    static std::string GetResourceFileName(int rcId);

private:
    explicit RecordStore(int rsId) : rsId_(rsId) {}

    bool IsRedirected() const { return rsId_ == RESOURCE_STORE && resourceFiles_; }
    std::optional<Bytes> LoadStored(int rcId) const { return LoadNamed(GetFileName(rsId_, rcId)); }
    void Store(int rcId, const Bytes& stored) const;
    FilePlace Place() const;
    std::optional<Bytes> LoadNamed(const std::string& name) const;
    void StoreNamed(const std::string& name, const Bytes& stored) const;
    static const Storage& RecordFolder();

    static inline RecordStoreListener* listener_ = nullptr;
    static inline std::optional<Vector<std::string>> resourceFiles_;
    static inline std::optional<Storage> storage_;
    static inline bool usePreference_ = false;

    int rsId_;
};

}  // namespace framework
