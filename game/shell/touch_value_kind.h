// How a touch value is split into its kind and its index.
#pragma once

namespace game {

/// Keeps the GameView::VALUE_ kind of a touch value, and drops its index.
constexpr int VALUE_KIND_MASK = ~0xFFFF;

}  // namespace game
