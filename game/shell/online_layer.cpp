/*
 * Holds the one current layer, plugged in or made offline on first use; replacing it invalidates
 * earlier GetInstance references.
 */
#include "game/shell/online_layer.h"

#include <utility>

namespace game {
namespace {

std::unique_ptr<OnlineLayer> current;

}  // namespace

OnlineLayer& OnlineLayer::GetInstance() {
    if (!current) current = std::make_unique<OnlineLayer>();
    return *current;
}

void OnlineLayer::PlugIn(std::unique_ptr<OnlineLayer> layer) {
    current = std::move(layer);
}

}  // namespace game
