#pragma once
// What the save records of figures and balls share. A list is a 16-bit count of entries, each a 16-bit length
// and that many integers. Readers throw IOException on a count or a length that cannot be right.

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "game/world/command_queue.h"

namespace game {

/// The id that stands for "no object".
constexpr int NO_SAVED_ID = -1;

void WritePoint(OutputStream& os, Point point);
Point ReadPoint(InputStream& is);

void WriteEntry(OutputStream& os, Span<int> entry);
Vector<int> ReadEntry(InputStream& is, int minLength = 0);

void WriteEntries(OutputStream& os, const Vector<Vector<int>>& entries);
Vector<Vector<int>> ReadEntries(InputStream& is);

void WriteCommands(OutputStream& os, const CommandQueue& queue);
/// `lengths` gives, by opcode, the cells that a command needs. Any other opcode is refused.
CommandQueue ReadCommands(InputStream& is, Span<int> lengths);

}  // namespace game
