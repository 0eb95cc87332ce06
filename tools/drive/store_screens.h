// The store's screens that `open` reaches.
#pragma once

#include <string>
#include <string_view>

namespace drive {

/// Their names, each after a space.
std::string StoreScreenNames();
/// False for a name that is not one of them.
bool OpenStoreScreen(std::string_view name);

}  // namespace drive
