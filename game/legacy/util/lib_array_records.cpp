// Self-describing array records of the older code layer: a null flag byte (0 for an array), a big-endian
// count and the elements; two-dimensional records hold one such record per row.
#include <algorithm>
#include <string>

#include "framework/base/exceptions.h"
#include "framework/io/stream_util.h"
#include "game/legacy/util/lib.h"

namespace legacy::util {

using framework::StreamUtil;

namespace {

// A reader takes only 0 as present, so a flag byte other than 0 means an absent record, not just
// the 1 written here.
constexpr int PRESENT = 0;
constexpr int ABSENT = 1;

/// Reads the flag and the count; none for an absent record. A count that cannot be real throws before
/// anything is sized by it.
std::optional<int> ReadCount(InputStream& is, int width) {
    if (StreamUtil::ReadByte(is) != PRESENT) return std::nullopt;
    const int n = StreamUtil::ReadInt(is);
    // Without this test a negative count would pass the size check below, its product being
    // negative too, and come out as an empty array.
    if (n < 0) throw framework::IllegalFileException("array record: negative count " + std::to_string(n));
    // `width` is the least number of bytes one element takes. The product is formed in 64 bits
    // because a count of 600,000,000 with width 8 needs 4,800,000,000, more than an int holds. A
    // stream that cannot seek skips this check.
    if (is.CanSeek() && int64_t{n} * width > is.Available()) {
        throw framework::EOFException("request[" + std::to_string(int64_t{n} * width) + "] read[" +
                                      std::to_string(is.Available()) + "]");
    }
    return n;
}

// `writeOne` must write one element to the same stream, in the form its reader expects. The ints {
// 5, 7 } become the flag 0, the count 2 and two values of four bytes, 13 bytes in all; an empty
// array takes 5 bytes and an absent one just its flag.
template <class T, class WriteOne>
void WriteArray(OutputStream& os, const Nullable<T>& ary, WriteOne writeOne) {
    if (!ary) {
        StreamUtil::WriteByte(os, ABSENT);
        return;
    }
    StreamUtil::WriteByte(os, PRESENT);
    StreamUtil::WriteInt(os, static_cast<int>(ary->size()));
    for (const T& value : *ary) writeOne(value);
}

// `width` serves the count check alone; `readOne` does the reading and must consume the bytes of
// one element at each call, or everything after it in the stream is misread.
template <class T, class ReadOne>
Nullable<T> ReadArray(InputStream& is, int width, ReadOne readOne) {
    const std::optional<int> n = ReadCount(is, width);
    if (!n) return std::nullopt;
    std::vector<T> result;
    // A stream that cannot tell its length may still end early, so the count only hints at the room.
    result.reserve(std::min<size_t>(static_cast<size_t>(*n), 4096));
    for (int i = 0; i < *n; ++i) result.push_back(readOne());
    return result;
}

// Rows may differ in length, and a row may itself be absent, because `writeRow` writes a whole
// record with its own flag and count.
template <class T, class WriteRow>
void WriteRows(OutputStream& os, const Nullable<Nullable<T>>& rows, WriteRow writeRow) {
    WriteArray(os, rows, writeRow);
}

template <class T, class ReadRow>
Nullable<Nullable<T>> ReadRows(InputStream& is, ReadRow readRow) {
    // Every row takes at least its flag byte.
    return ReadArray<Nullable<T>>(is, 1, readRow);
}

}  // namespace

void Lib::WriteIntArray(OutputStream& os, const Nullable<int32_t>& ary) {
    WriteArray(os, ary, [&](int32_t v) { StreamUtil::WriteInt(os, v); });
}

// The plain value behind each ExInt goes out, so the bytes match those of WriteIntArray and either
// int reader can take them.
void Lib::WriteExIntArray(OutputStream& os, const Nullable<ExInt>& ary) {
    WriteArray(os, ary, [&](const ExInt& v) { StreamUtil::WriteInt(os, v.Get()); });
}

void Lib::WriteIntDoubleArray(OutputStream& os, const Nullable<Nullable<int32_t>>& array) {
    WriteRows(os, array, [&](const Nullable<int32_t>& row) { WriteIntArray(os, row); });
}

void Lib::WriteLongArray(OutputStream& os, const Nullable<int64_t>& ary) {
    WriteArray(os, ary, [&](int64_t v) { StreamUtil::WriteLong(os, v); });
}

void Lib::WriteExLongArray(OutputStream& os, const Nullable<ExLong>& ary) {
    WriteArray(os, ary, [&](const ExLong& v) { StreamUtil::WriteLong(os, v.Get()); });
}

void Lib::WriteLongDoubleArray(OutputStream& os, const Nullable<Nullable<int64_t>>& ary) {
    WriteRows(os, ary, [&](const Nullable<int64_t>& row) { WriteLongArray(os, row); });
}

void Lib::WriteByteArray(OutputStream& os, const Nullable<uint8_t>& ary) {
    WriteArray(os, ary, [&](uint8_t v) { StreamUtil::WriteByte(os, v); });
}

void Lib::WriteByteDoubleArray(OutputStream& os, const Nullable<Nullable<uint8_t>>& ary) {
    WriteRows(os, ary, [&](const Nullable<uint8_t>& row) { WriteByteArray(os, row); });
}

void Lib::WriteShortArray(OutputStream& os, const Nullable<int16_t>& ary) {
    WriteArray(os, ary, [&](int16_t v) { StreamUtil::WriteShort(os, v); });
}

Nullable<int32_t> Lib::ReadIntArray(InputStream& is) {
    return ReadArray<int32_t>(is, 4, [&] { return StreamUtil::ReadInt(is); });
}

Nullable<ExInt> Lib::ReadExIntArray(InputStream& is) {
    return ReadArray<ExInt>(is, 4, [&] { return ExInt(StreamUtil::ReadInt(is)); });
}

// Two checks apply: the row count against one byte a row, then each row's own count against four
// bytes an int inside ReadIntArray.
Nullable<Nullable<int32_t>> Lib::ReadIntDoubleArray(InputStream& is) {
    return ReadRows<int32_t>(is, [&] { return ReadIntArray(is); });
}

Nullable<int64_t> Lib::ReadLongArray(InputStream& is) {
    return ReadArray<int64_t>(is, 8, [&] { return StreamUtil::ReadLong(is); });
}

Nullable<ExLong> Lib::ReadExLongArray(InputStream& is) {
    return ReadArray<ExLong>(is, 8, [&] { return ExLong(StreamUtil::ReadLong(is)); });
}

Nullable<Nullable<int64_t>> Lib::ReadLongDoubleArray(InputStream& is) {
    return ReadRows<int64_t>(is, [&] { return ReadLongArray(is); });
}

// Elements come back signed although WriteByteArray takes unsigned ones: a written 200 is read as
// -56.
Nullable<int8_t> Lib::ReadByteArray(InputStream& is) {
    return ReadArray<int8_t>(is, 1, [&] { return StreamUtil::ReadByte(is); });
}

Nullable<Nullable<int8_t>> Lib::ReadByteDoubleArray(InputStream& is) {
    return ReadRows<int8_t>(is, [&] { return ReadByteArray(is); });
}

Nullable<int16_t> Lib::ReadShortArray(InputStream& is) {
    return ReadArray<int16_t>(is, 2, [&] { return StreamUtil::ReadShort(is); });
}

// An absent record gives none, not `def`. With `def` { 1, 2, 3 }, a stored { 9, 8 } gives { 9, 8,
// 3 } and a stored { 9, 8, 7, 6 } gives { 9, 8, 7 }.
Nullable<int32_t> Lib::ReadIntArrayLength(InputStream& is, const std::vector<int32_t>& def) {
    const std::optional<int> n = ReadCount(is, 4);
    if (!n) return std::nullopt;
    std::vector<int32_t> result = def;
    for (int i = 0; i < *n; ++i) {
        // The read stands before the bounds test on purpose: a surplus value has to be consumed
        // even though it is dropped.
        const int32_t value = StreamUtil::ReadInt(is);
        if (i < static_cast<int>(result.size())) result[i] = value;
    }
    return result;
}

}  // namespace legacy::util
