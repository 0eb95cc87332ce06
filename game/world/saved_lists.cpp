/*
 * Writes and reads the points, integer entries, lists of entries and command queues of the save
 * records. The lists are built on WriteEntry and ReadEntry, so each entry carries its own length
 * and a reader can check it before it takes the cells.
 */
#include "game/world/saved_lists.h"

#include <cstdint>

#include "game/state/club/save_fields.h"

namespace game {

void WritePoint(OutputStream& os, Point point) {
    StreamUtil::WriteInt(os, point.x);
    StreamUtil::WriteInt(os, point.y);
}

Point ReadPoint(InputStream& is) {
    const int x = StreamUtil::ReadInt(is);
    return {x, StreamUtil::ReadInt(is)};
}

void WriteEntry(OutputStream& os, Span<int> entry) {
    StreamUtil::WriteShort(os, entry.Size());
    WriteInts(os, entry);
}

// Callers that index the result pass the number of cells they rely on as `minLength`; longer
// entries are accepted.
Vector<int> ReadEntry(InputStream& is, int minLength) {
    auto entry = Vector<int>::Filled(CheckSaved(ReadCount(is), minLength, INT16_MAX, "entry length"));
    ReadInts(is, entry);
    return entry;
}

void WriteEntries(OutputStream& os, const Vector<Vector<int>>& entries) {
    StreamUtil::WriteShort(os, entries.Size());
    for (const Vector<int>& entry : entries) WriteEntry(os, entry);
}

Vector<Vector<int>> ReadEntries(InputStream& is) {
    Vector<Vector<int>> entries;
    for (int left = ReadCount(is); left > 0; --left) entries.Add(ReadEntry(is));
    return entries;
}

void WriteCommands(OutputStream& os, const CommandQueue& queue) {
    StreamUtil::WriteShort(os, queue.Size());
    for (const auto& command : queue) WriteEntry(os, *command);
}

CommandQueue ReadCommands(InputStream& is, Span<int> lengths) {
    CommandQueue queue;
    for (int left = ReadCount(is); left > 0; --left) {
        // At least one cell is needed, since the first one is the opcode.
        QueuedCommand command = ReadEntry(is, 1);
        // Checked before it is used as an index into `lengths`.
        const int opcode = CheckSaved(command[0], 0, lengths.Size() - 1, "command");
        CheckSaved(command.Size(), lengths[opcode], INT16_MAX, "command length");
        queue.Add(std::make_shared<QueuedCommand>(std::move(command)));
    }
    return queue;
}

}  // namespace game
