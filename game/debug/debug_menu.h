// The way into the developer's menu, for the screens that open it.
#pragma once

#include <memory>

#include "game/forward.h"

namespace game {

/// A new DebugForm, for the caller to push.
std::shared_ptr<FormBase> MakeDebugForm();

}  // namespace game
