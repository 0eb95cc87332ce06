// The leftover screens that no menu of the game opens, by the names that `open` takes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/app/form_base.h"

namespace drive {

/// A new form of the screen, or null for a name that is not one of them.
std::shared_ptr<framework::FormBase> MakeLegacyScreen(std::string_view name);
/// The names, each after a blank.
std::string LegacyScreenNames();

}  // namespace drive
