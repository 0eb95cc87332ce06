// UserData: what the map's drawing may skip. Nothing that stands on the map is ever culled.
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"

namespace game {

bool UserData::Is_inWindow(int /*dx*/, int /*dy*/, int /*w*/, int /*h*/) const {
    return true;
}

bool UserData::Is_inWindow(Point /*address*/) const {
    return true;
}

bool UserData::Is_inWindow(const Player& /*player*/) const {
    return true;
}

bool UserData::Is_inWindow(const Tenant& tenant) const {
    return !tenant.mapchips_.IsEmpty();
}

}  // namespace game
