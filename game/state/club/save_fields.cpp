/*
 * Writes and reads the fields that saved rows share, and checks numbers from a save before they
 * are used. The stream carries no field names, so each reader must take the same fields in the
 * same order and width as its writer.
 */
#include "game/state/club/save_fields.h"

#include <fmt/format.h>

#include "framework/base/exceptions.h"

namespace game {

int CheckSaved(int value, int min, int max, const char* what) {
    // Both limits are allowed values.
    if (value < min || value > max) {
        throw IOException(fmt::format("the save's {} is {}, outside {} to {}", what, value, min, max));
    }
    return value;
}

int ReadCount(InputStream& is) {
    // A negative length is refused here, before a caller starts to fill a list.
    return CheckSaved(StreamUtil::ReadShort(is), 0, INT16_MAX, "list length");
}

void WriteRow(OutputStream& os, const BaseData& row, Span<int> paramI) {
    StreamUtil::WriteShort(os, row.state_);
    StreamUtil::WriteBoolean(os, row.new_);
    WriteInts(os, paramI);
}

// Reads only the shared fields; the row's own integers still wait in the stream for the overload
// that takes `paramI`.
void ReadRow(InputStream& is, BaseData& row) {
    row.state_ = StreamUtil::ReadShort(is);
    row.new_ = StreamUtil::ReadBoolean(is);
}

void WriteTimedRow(OutputStream& os, const BaseData& row, Span<int> paramI) {
    StreamUtil::WriteShort(os, row.state_);
    StreamUtil::WriteInt(os, row.stateCnt_);
    StreamUtil::WriteBoolean(os, row.new_);
    WriteInts(os, paramI);
}

void ReadTimedRow(InputStream& is, BaseData& row) {
    row.state_ = StreamUtil::ReadShort(is);
    row.stateCnt_ = StreamUtil::ReadInt(is);
    row.new_ = StreamUtil::ReadBoolean(is);
}

}  // namespace game
