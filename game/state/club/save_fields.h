// The pieces that the save blocks of tables and of the club are made of. Readers throw IOException on a count
// or an id that cannot be right.
#pragma once

#include <type_traits>

#include "framework/base/array.h"
#include "framework/io/stream_util.h"
#include "game/state/club/base_data.h"
#include "game/state/club/table.h"

namespace game {

/// Gives `value` back when it lies in min..max; `what` names it in the error.
int CheckSaved(int value, int min, int max, const char* what);

/// The 16-bit count in front of a list.
int ReadCount(InputStream& is);

/// Every integer of an array of any depth, in index order and without a count.
template <typename Ints>
void WriteInts(OutputStream& os, const Ints& values) {
    if constexpr (std::is_same_v<Ints, int>) {
        StreamUtil::WriteInt(os, values);
    } else {
        for (const auto& value : values) WriteInts(os, value);
    }
}

template <typename Ints>
void ReadInts(InputStream& is, Ints& values) {
    if constexpr (std::is_same_v<Ints, int>) {
        values = StreamUtil::ReadInt(is);
    } else {
        for (auto& value : values) ReadInts(is, value);
    }
}

/// The layout of most rows: the state in 16 bits, the new mark, and the row's own integers.
void WriteRow(OutputStream& os, const BaseData& row, Span<int> paramI = {});
void ReadRow(InputStream& is, BaseData& row);

template <typename Ints>
void ReadRow(InputStream& is, BaseData& row, Ints& paramI) {
    ReadRow(is, row);
    ReadInts(is, paramI);
}

/// The layout of the rows that keep their time in a state: as above, with `stateCnt_` after the state.
void WriteTimedRow(OutputStream& os, const BaseData& row, Span<int> paramI);
void ReadTimedRow(InputStream& is, BaseData& row);

template <typename Ints>
void ReadTimedRow(InputStream& is, BaseData& row, Ints& paramI) {
    ReadTimedRow(is, row);
    ReadInts(is, paramI);
}

/// A 16-bit count, then each element by `write(os, element)`.
template <typename List>
void WriteList(OutputStream& os, const List& list, auto write) {
    StreamUtil::WriteShort(os, list.Size());
    for (const auto& element : list) write(os, element);
}

/// A list written by WriteList, each element by `read(is)`.
auto ReadList(InputStream& is, auto read) {
    Vector<decltype(read(is))> list;
    for (int left = ReadCount(is); left > 0; --left) list.Add(read(is));
    return list;
}

template <typename Row>
Row& SavedRow(const Table<Row>& table, int id) {
    return table[CheckSaved(id, 0, table.Size() - 1, "row id")];
}

/// A count, then the id of each row.
template <typename Row>
void WriteRowList(OutputStream& os, const Vector<Row*>& rows) {
    WriteList(os, rows,
              [](OutputStream& out, const Row* row) { StreamUtil::WriteInt(out, Require(row).id_); });
}

template <typename Row>
Vector<Row*> ReadRowList(InputStream& is, const Table<Row>& table) {
    return ReadList(is, [&](InputStream& in) { return &SavedRow(table, StreamUtil::ReadInt(in)); });
}

}  // namespace game
