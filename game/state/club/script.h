// The parsed form of a script cell of the master tables.
#pragma once

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

/// One command {opcode, operands...} or one condition {negate, kind, operands...}.
using ScriptLine = Vector<int>;

/// A delayed event finds its script again by address, so pass a table's scripts by reference.
using Script = Vector<ScriptLine>;

}  // namespace game
