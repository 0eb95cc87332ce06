/*
 * Keeps numbered records, each under its own name in a folder or in the device's preferences.
 * Writing seals the payload with a checksum and the cipher, then goes through Store, which has a
 * marked record copied aside before it is replaced. Reading undoes the seal and marks the record
 * when that fails. All handles share the storage, which Setup alone fills, the preference switch
 * and the list of resource files; with such a list, the resource store reads assets and ignores
 * writes.
 */
#include "framework/io/record_store.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "framework/io/crc64.h"
#include "framework/io/encode_util.h"
#include "framework/io/encrypter.h"
#include "framework/native/orvane_plugin.h"

namespace framework {

namespace {

constexpr int CHECKSUM_SIZE = sizeof(int64_t);
// These two belong together: the digits pad the record number in a name, and the modulus takes the
// store number off again.
constexpr int RECORD_DIGITS = 3;
constexpr int RECORDS_PER_STORE = 1000;

// The checksum covers the plain payload and stands before it, and the cipher then runs over both.
// A payload of 10 bytes is stored as 18.
Bytes Seal(ByteView payload) {
    Bytes stored = EncodeUtil::LongToByteAry(CRC64::GetValue(payload), true);
    stored.insert(stored.end(), payload.data(), payload.data() + payload.size());
    Encrypter::Encode(stored);
    return stored;
}

/// `name` is the record's file, for the message of a damaged record.
Bytes Unseal(Bytes stored, const std::string& name) {
    // Exactly 8 bytes pass this test and stand for an empty payload.
    if (stored.size() < CHECKSUM_SIZE) {
        throw IllegalFileException(
            fmt::format("the record {} holds {} bytes, too few for its checksum", name, stored.size()));
    }
    Encrypter::Decode(stored);
    const int64_t checksum = EncodeUtil::ByteAryToLong(stored, true);
    stored.erase(stored.begin(), stored.begin() + CHECKSUM_SIZE);
    if (CRC64::GetValue(stored) != checksum) {
        throw IllegalFileException(
            fmt::format("the record {} ({} bytes) does not match its checksum: it is cut short or damaged",
                        name, stored.size() + CHECKSUM_SIZE));
    }
    return stored;
}

Vector<std::string> PreferenceKeys() {
    Vector<std::string> names;
    for (const auto& key : OrvanePlugin::GetPreferenceKeys().value_or(StringList())) {
        if (key) names.Add(*key);
    }
    return names;
}

}  // namespace

void RecordStore::SetPreferenceMode(bool use) {
    // The request counts only on Android outside the editor; elsewhere records stay in files.
    usePreference_ = use && Config::APPLI_TYPE == Config::APPLI_TYPE_ANDROID && !Config::EDITOR;
}

bool RecordStore::Setup() {
    storage_ = Storage::Open(Storage::MEDIA_RECORDS, true);
    return storage_.has_value();
}

int RecordStore::AddRecord(int /*size*/) const {
    if (IsRedirected()) return -1;
    const int rcId = GetNumRecords();
    // The number is reserved with no bytes at all, not even a checksum, and ReadRecord answers
    // such a record with empty bytes.
    Store(rcId, {});
    return rcId;
}

int RecordStore::GetNumRecords() const {
    if (IsRedirected()) return 0;
    int count = 0;
    for (const std::string& name : usePreference_ ? PreferenceKeys() : RecordFolder().GetFiles()) {
        if (!name.starts_with(static_cast<char>('0' + rsId_))) continue;
        // For store 1, "1012" gives 1012 % 1000 = 12 and a count of at least 13. Cutting at the
        // last dot makes a copy such as "1012.damaged" count for record 12 too.
        const int rcId = JInteger::ParseInt(name.substr(0, name.rfind('.'))) % RECORDS_PER_STORE;
        count = std::max(count, rcId + 1);
    }
    return count;
}

int RecordStore::GetRecordSize(int rcId) const {
    if (IsRedirected()) return 0;
    const auto stored = LoadStored(rcId);
    return stored ? static_cast<int>(stored->size()) : -1;
}

void RecordStore::WriteRecord(int rcId, ByteView data) const {
    if (!IsRedirected()) Store(rcId, Seal(data));
}

void RecordStore::WriteRecord(int rcId, Vector<Bytes>& data) const {
    // The element is emptied only on the path that writes; a redirected store leaves it as it was.
    if (!IsRedirected()) WriteRecord(rcId, std::exchange(data[0], Bytes()));
}

Bytes RecordStore::ReadRecord(int rcId) const {
    // Packaged assets are returned as they are, with neither cipher nor checksum.
    if (IsRedirected())
        return Storage::Read(Storage::MEDIA_ASSETS, false, GetResourceFileName(rcId)).value_or(Bytes());
    auto stored = LoadStored(rcId);
    // A record fresh from AddRecord must stop here, since Unseal would refuse it as too short and
    // it would be marked as damaged.
    if (!stored || stored->empty()) return Bytes();
    try {
        return Unseal(std::move(*stored), GetFileName(rsId_, rcId));
    } catch (const IllegalFileException&) {
        // Marking comes before the rethrow, so the next write keeps the bytes even if the caller
        // swallows the exception.
        MarkDamaged(rcId);
        throw;
    }
}

void RecordStore::MarkDamaged(int rcId) const {
    if (!IsRedirected()) DamagedFiles::Mark(Place(), GetFileName(rsId_, rcId));
}

void RecordStore::ForgetDamaged(int rcId) const {
    DamagedFiles::Forget(Place(), GetFileName(rsId_, rcId));
}

std::optional<std::string> RecordStore::KeepDamaged(int rcId) const {
    return DamagedFiles::KeepBeforeWriting(Place(), GetFileName(rsId_, rcId));
}

void RecordStore::Store(int rcId, const Bytes& stored) const {
    const std::string name = GetFileName(rsId_, rcId);
    // This goes first because it throws when the copy fails, and the old bytes then stay in place.
    DamagedFiles::KeepBeforeWriting(Place(), name);
    StoreNamed(name, stored);
}

FilePlace RecordStore::Place() const {
    // The functions hold a copy of this handle, so the place may outlive it. They move bytes as
    // stored, without sealing, and write through StoreNamed because Store would lead back into
    // KeepBeforeWriting.
    return {usePreference_ ? std::string("preferences") : RecordFolder().folder_,
            [store = *this](const std::string& name) { return store.LoadNamed(name); },
            [store = *this](const std::string& name, ByteView bytes) {
                store.StoreNamed(name, Bytes(bytes.begin(), bytes.end()));
            }};
}

std::string RecordStore::GetFileName(int rsId, int rcId) {
    return std::to_string(rsId) + StringUtil::FormatString(std::to_string(rcId), RECORD_DIGITS, u'0');
}

std::string RecordStore::GetResourceFileName(int rcId) {
    if (!resourceFiles_) return GetFileName(RESOURCE_STORE, rcId);
    std::string file = (*resourceFiles_)[rcId];
    return file.ends_with(".dat") ? file : file + ".dat";
}

std::string RecordStore::CopyAside(int rcId, const std::string& ending) const {
    return DamagedFiles::CopyAside(Place(), GetFileName(rsId_, rcId), ending);
}

std::string RecordStore::NameAside(int rcId, const std::string& ending) const {
    return DamagedFiles::NameAside(Place(), GetFileName(rsId_, rcId), ending);
}

std::optional<Bytes> RecordStore::LoadNamed(const std::string& name) const {
    return usePreference_ ? OrvanePlugin::GetPreference(name) : RecordFolder().Read(name);
}

void RecordStore::StoreNamed(const std::string& name, const Bytes& stored) const {
    if (usePreference_) {
        OrvanePlugin::PutPreference(name, stored);
    } else {
        RecordFolder().Write(name, stored);
    }
}

const Storage& RecordStore::RecordFolder() {
    return Require(storage_);
}

}  // namespace framework
