// Where on the school grounds a facility can go without cutting anything off.
#pragma once

#include <optional>

#include "framework/base/point.h"
#include "game/forward.h"

namespace drive {

/// The anchor tile nearest to the school building; empty when there is no room.
std::optional<framework::Point> FindSite(const game::TenantData& type);

}  // namespace drive
