// The byte form and the loading rules that Property and SecureProperty share.
#pragma once

#include <optional>
#include <utility>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"

namespace framework {

class InputStream;
class OutputStream;

/// Five arrays, one per value type. Loading keeps the length of every array that has elements:
/// values the bytes lack keep their defaults and surplus ones are dropped, so saves stay readable
/// across versions. An empty array takes the stored length. Copies are deep.
template <class Record, class Int, class Long, class Text>
class TypedRecord {
public:
    static constexpr int TYPE_PROPERTY = 0;
    static constexpr int TYPE_INT = 1;
    static constexpr int TYPE_LONG = 2;
    static constexpr int TYPE_STRING = 3;
    static constexpr int TYPE_BINARY = 4;

    using Block = std::optional<Bytes>;

    static constexpr int GetTypeNum() { return 5; }
    /// 0 for an unknown type.
    int Size(int type) const;

    void SetData(Vector<Record> data) { pros = std::move(data); }
    void SetData(Vector<Int> data) { ints = std::move(data); }
    void SetData(Vector<Long> data) { lngs = std::move(data); }
    void SetData(Vector<Text> data) { strs = std::move(data); }
    void SetData(const Vector<Bytes>& data);
    /// Frees the blocks but keeps their number.
    void DisposeBin();

    /// Damaged data throws, and leaves the values read so far in the record.
    void Load(ByteView data);
    void Load(InputStream& stream);
    Bytes ToByteArray() const;
    void ToByteArray(OutputStream& os) const;

    // The values of one type, without the group's header.
    void Read(InputStream& stream, int type, int size);
    void Write(OutputStream& os, int type) const;

    Vector<Record> pros;
    Vector<Int> ints;
    Vector<Long> lngs;
    Vector<Text> strs;
    Vector<Block> bins;

private:
    void LoadGroups(InputStream& stream, int depth);
    void ReadGroup(InputStream& stream, int type, int size, int depth);
};

}  // namespace framework
