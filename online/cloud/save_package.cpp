/*
 * Builds and parses save packages. Writing gathers the records of store 0, keeps gaps in place and
 * serialises them behind a seven-byte header. Both readers share one header check and differ in
 * how they decide where the blocks stop: one runs to the end of the data, the other takes a count
 * from the marker and so needs the caller's record count.
 */
#include "online/cloud/save_package.h"

#include <algorithm>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/io/config.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"

namespace online::cloud {

using framework::ByteArrayInputStream;
using framework::ByteArrayOutputStream;
using framework::RecordStore;
using framework::StreamUtil;

namespace {

constexpr int SAVE_STORE = 0;

int BlocksFor(int marker, int recordCount) {
    if (SavePackage::IsGameSaveMarker(marker)) return 1;
    if (marker == SavePackage::MARKER_SCRATCH) return SavePackage::SCRATCH_BLOCKS;
    if (marker == SavePackage::MARKER_ALL_RECORDS) return recordCount;
    return 0;
}

/// The header's values; the stream is left at the first block.
SavePackage ReadHeader(ByteArrayInputStream& is, ByteView data) {
    if (!SavePackage::IsPackage(data)) throw framework::IOException("the data is not a save package");
    // Five bytes are passed, four of magic and the format character, so the next two reads take
    // offsets 5 and 6.
    is.Skip(std::size(SavePackage::MAGIC) + 1);
    SavePackage package;
    package.appliType = StreamUtil::ReadByte(is);
    package.marker = StreamUtil::ReadByte(is);
    return package;
}

}  // namespace

Bytes SavePackage::ToBytes() const {
    ByteArrayOutputStream os;
    for (const uint8_t b : MAGIC) StreamUtil::WriteByte(os, b);
    StreamUtil::WriteByte(os, FORMAT);
    StreamUtil::WriteByte(os, appliType);
    StreamUtil::WriteByte(os, marker);
    for (const auto& block : blocks) StreamUtil::WriteOptionalBlock(os, block);
    return os.ToByteArray();
}

Bytes SavePackage::Write(const Vector<std::optional<Bytes>>& records) {
    return SavePackage{framework::Config::APPLI_TYPE, MARKER_ALL_RECORDS, records}.ToBytes();
}

Bytes SavePackage::FromRecordStore() {
    const RecordStore store = RecordStore::OpenRecordStore(SAVE_STORE);
    Vector<std::optional<Bytes>> records;
    for (int rcId = 0; rcId < store.GetNumRecords(); ++rcId) {
        // A negative size stands for a missing record. It still takes a place in the list, because
        // a block's position is its record id: with record 1 missing, record 2 must stay the third
        // block.
        if (store.GetRecordSize(rcId) < 0) {
            records.Add(std::nullopt);
        } else {
            records.Add(store.ReadRecord(rcId));
        }
    }
    store.CloseRecordStore();
    return Write(records);
}

bool SavePackage::IsPackage(ByteView data) {
    // The length test has to come first: std::equal takes its count from MAGIC alone and would
    // read past the end of shorter data.
    return data.size() >= HEADER_SIZE && std::equal(std::begin(MAGIC), std::end(MAGIC), data.begin());
}

SavePackage SavePackage::Read(ByteView data) {
    ByteArrayInputStream is(data);
    SavePackage package = ReadHeader(is, data);
    while (is.Available() > 0) package.blocks.Add(StreamUtil::Read(is, true));
    return package;
}

SavePackage SavePackage::ReadMarked(ByteView data, int recordCount) {
    ByteArrayInputStream is(data);
    SavePackage package = ReadHeader(is, data);
    const int blocks = BlocksFor(package.marker, recordCount);
    for (int i = 0; i < blocks; ++i) package.blocks.Add(StreamUtil::Read(is, true));
    return package;
}

}  // namespace online::cloud
