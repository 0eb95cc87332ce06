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

void WriteHeader(ByteArrayOutputStream& os, int marker) {
    for (const uint8_t b : SavePackage::MAGIC) StreamUtil::WriteByte(os, b);
    StreamUtil::WriteByte(os, SavePackage::FORMAT);
    StreamUtil::WriteByte(os, framework::Config::APPLI_TYPE);
    StreamUtil::WriteByte(os, marker);
}

int BlocksFor(int marker, int recordCount) {
    if (SavePackage::IsGameSaveMarker(marker)) return 1;
    if (marker == SavePackage::MARKER_SCRATCH) return SavePackage::SCRATCH_BLOCKS;
    if (marker == SavePackage::MARKER_ALL_RECORDS) return recordCount;
    return 0;
}

}  // namespace

Bytes SavePackage::Write(const std::vector<std::optional<Bytes>>& records) {
    ByteArrayOutputStream os;
    WriteHeader(os, MARKER_ALL_RECORDS);
    for (const auto& record : records) StreamUtil::WriteOptionalBlock(os, record);
    return os.ToByteArray();
}

Bytes SavePackage::FromRecordStore() {
    const RecordStore store = RecordStore::OpenRecordStore(SAVE_STORE);
    std::vector<std::optional<Bytes>> records;
    for (int rcId = 0; rcId < store.GetNumRecords(); ++rcId) {
        if (store.GetRecordSize(rcId) < 0) {
            records.emplace_back();
        } else {
            records.emplace_back(store.ReadRecord(rcId));
        }
    }
    store.CloseRecordStore();
    return Write(records);
}

SavePackage::Contents SavePackage::Read(ByteView package, int recordCount) {
    if (package.size() < std::size(MAGIC) ||
        !std::equal(std::begin(MAGIC), std::end(MAGIC), package.begin())) {
        throw framework::IOException("the data is not a save package");
    }
    ByteArrayInputStream is(package);
    is.Skip(std::size(MAGIC) + 2);
    Contents contents;
    contents.marker = StreamUtil::ReadByte(is);
    const int blocks = BlocksFor(contents.marker, recordCount);
    for (int i = 0; i < blocks; ++i) contents.blocks.push_back(StreamUtil::Read(is, true));
    return contents;
}

}  // namespace online::cloud
