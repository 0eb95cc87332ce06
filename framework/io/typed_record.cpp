/*
 * Turns a record's five typed arrays into bytes and back. The form is a number of groups, then for
 * each group its type, its number of values and the values themselves. Both Load overloads end in
 * LoadGroups, which hands each group to ReadGroup; that picks how one value is read, and
 * ReadValues decides whether it is kept. A nested record is a block of bytes in the same form, so
 * loading recurses with a depth count and writing recurses through ToByteArray.
 */
#include "framework/io/typed_record.h"

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/base/string_util.h"
#include "framework/io/property.h"
#include "framework/io/secure_property.h"
#include "framework/io/stream_util.h"

namespace framework {

namespace {

/// Far beyond any real save, and far below what would exhaust the stack.
constexpr int MAX_NESTING = 32;

// Texts and nested records have no way to be absent in their arrays, so an absent block is an
// error here. Binary values may be absent and are read without this check.
Bytes ReadPresentBlock(InputStream& stream) {
    auto block = StreamUtil::Read(stream, true);
    if (!block) throw IOException("a record lacks a text or a nested record");
    return std::move(*block);
}

/// `read` gets the entry's present value. An empty array grows value by value, so a false count
/// runs into the end of the data before it can claim any memory.
template <class T, class ReadValue>
void ReadValues(Vector<T>& values, int count, ReadValue read) {
    // Settled before the loop: the first Add makes the array non-empty, and asking again would
    // then drop every later value.
    const bool grows = values.IsEmpty();
    if (grows && count < 0) throw IOException("a record has a negative number of values");
    const T absent{};
    for (int i = 0; i < count; ++i) {
        // A value is read even when there is no place for it, because the stream must move on to
        // the next group. With 3 elements and a count of 5, five values are read and two dropped;
        // with a count of 2, values[2] keeps its default.
        T value = read(i < values.Size() ? values[i] : absent);
        if (grows) {
            values.Add(std::move(value));
        } else if (i < values.Size()) {
            values[i] = std::move(value);
        }
    }
}

}  // namespace

template <class Record, class Int, class Long, class Text>
int TypedRecord<Record, Int, Long, Text>::Size(int type) const {
    switch (type) {
        case TYPE_PROPERTY: return pros.Size();
        case TYPE_INT: return ints.Size();
        case TYPE_LONG: return lngs.Size();
        case TYPE_STRING: return strs.Size();
        case TYPE_BINARY: return bins.Size();
        // Write loops up to this size, so an unknown type writes nothing.
        default: return 0;
    }
}

template <class Record, class Int, class Long, class Text>
void TypedRecord<Record, Int, Long, Text>::SetData(const Vector<Bytes>& data) {
    bins = Vector<Block>::From(data);
}

template <class Record, class Int, class Long, class Text>
void TypedRecord<Record, Int, Long, Text>::DisposeBin() {
    // Each element becomes a present, empty block rather than an absent one. As the length stays,
    // a later Load fills these same places and drops any surplus.
    for (Block& block : bins) block = Bytes();
}

template <class Record, class Int, class Long, class Text>
void TypedRecord<Record, Int, Long, Text>::Load(ByteView data) {
    ByteArrayInputStream stream(data);
    Load(stream);
}

template <class Record, class Int, class Long, class Text>
void TypedRecord<Record, Int, Long, Text>::Load(InputStream& stream) {
    LoadGroups(stream, 0);
}

template <class Record, class Int, class Long, class Text>
void TypedRecord<Record, Int, Long, Text>::Read(InputStream& stream, int type, int size) {
    // For a caller that already knows the type and the count. Nesting is counted from 0 again.
    ReadGroup(stream, type, size, 0);
}

template <class Record, class Int, class Long, class Text>
void TypedRecord<Record, Int, Long, Text>::LoadGroups(InputStream& stream, int depth) {
    // The outermost record has depth 0, so depth 32 still loads and 33 throws.
    if (depth > MAX_NESTING) throw IOException("records are nested too deeply");
    const int groupCount = StreamUtil::ReadInt(stream);
    // Groups may come in any order. An array whose group is missing stays as it was, and a count
    // of 0 changes nothing.
    for (int i = 0; i < groupCount; ++i) {
        const int type = StreamUtil::ReadInt(stream);
        const int size = StreamUtil::ReadInt(stream);
        ReadGroup(stream, type, size, depth);
    }
}

template <class Record, class Int, class Long, class Text>
void TypedRecord<Record, Int, Long, Text>::ReadGroup(InputStream& stream, int type, int size, int depth) {
    switch (type) {
        case TYPE_PROPERTY:
            // `nested` is a copy of the element already there, so values its bytes lack keep that
            // element's defaults. If loading it throws, the element in the array is still the old
            // one.
            return ReadValues(pros, size, [&](Record nested) {
                // The block gets a stream of its own, so bytes the nested record leaves unread
                // cannot shift the outer stream.
                ByteArrayInputStream block(ReadPresentBlock(stream));
                nested.LoadGroups(block, depth + 1);
                return nested;
            });
        case TYPE_INT: return ReadValues(ints, size, [&](const Int&) { return StreamUtil::ReadInt(stream); });
        case TYPE_LONG:
            return ReadValues(lngs, size, [&](const Long&) { return StreamUtil::ReadLong(stream); });
        case TYPE_STRING:
            return ReadValues(strs, size,
                              [&](const Text&) { return StringUtil::GetString(ReadPresentBlock(stream)); });
        case TYPE_BINARY:
            return ReadValues(bins, size, [&](const Block&) { return StreamUtil::Read(stream, true); });
        default: return;
    }
}

template <class Record, class Int, class Long, class Text>
Bytes TypedRecord<Record, Int, Long, Text>::ToByteArray() const {
    ByteArrayOutputStream os;
    ToByteArray(os);
    return os.ToByteArray();
}

template <class Record, class Int, class Long, class Text>
void TypedRecord<Record, Int, Long, Text>::ToByteArray(OutputStream& os) const {
    // Every group is written, even an empty one: an empty record is 11 ints, the 5 and five pairs
    // of type and 0.
    StreamUtil::WriteInt(os, GetTypeNum());
    for (int type = 0; type < GetTypeNum(); ++type) {
        StreamUtil::WriteInt(os, type);
        StreamUtil::WriteInt(os, Size(type));
        Write(os, type);
    }
}

template <class Record, class Int, class Long, class Text>
void TypedRecord<Record, Int, Long, Text>::Write(OutputStream& os, int type) const {
    // The cases must mirror those of ReadGroup, value for value, or the groups that follow are
    // misread.
    for (int i = 0; i < Size(type); ++i) {
        switch (type) {
            case TYPE_PROPERTY: StreamUtil::Write(os, pros[i].ToByteArray(), true); break;
            case TYPE_INT: StreamUtil::WriteInt(os, ints[i]); break;
            case TYPE_LONG: StreamUtil::WriteLong(os, lngs[i]); break;
            case TYPE_STRING: StreamUtil::WriteString(os, strs[i]); break;
            case TYPE_BINARY: StreamUtil::WriteOptionalBlock(os, bins[i]); break;
        }
    }
}

// The member bodies are in this source file, so only the records instantiated here will link. A
// new kind of record needs its own line.
template class TypedRecord<Property, int, int64_t, std::string>;
template class TypedRecord<SecureProperty, SecureInt, SecureLong, SecureString>;

}  // namespace framework
