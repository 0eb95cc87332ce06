#pragma once

// The per-frame command queues of figures, balls, the match engine and the school screen.

#include <memory>

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

/// Cell 0 is the owner's SCR_ opcode; the other cells are arguments and the handler's own counters.
using QueuedCommand = Vector<int>;

/// The front command is the running one. A handler may clear or refill the queue, so a runner keeps its own
/// reference to the command for the length of the call.
using CommandQueue = Vector<std::shared_ptr<QueuedCommand>>;

/// The insert index that puts new commands at the back.
constexpr int APPEND_COMMANDS = -1;

/// Queues `command` at `insertIndex` and advances the index, so that a run of commands keeps its order.
inline void Enqueue(CommandQueue& queue, int& insertIndex, QueuedCommand command) {
    auto queued = std::make_shared<QueuedCommand>(std::move(command));
    if (insertIndex == APPEND_COMMANDS) {
        queue.AddElement(queued);
    } else {
        queue.InsertElementAt(queued, insertIndex++);
    }
}

}  // namespace game
