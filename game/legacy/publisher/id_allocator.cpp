#include "game/legacy/publisher/id_allocator.h"

#include <algorithm>
#include <limits>

#include "framework/base/exceptions.h"

namespace legacy::publisher {

bool IDAllocator::InUse(int32_t id) const {
    return std::find(_usedIDs.begin(), _usedIDs.end(), id) != _usedIDs.end();
}

int32_t IDAllocator::NewID() {
    constexpr int32_t LAST = std::numeric_limits<int32_t>::max();
    if (_usedIDs.size() >= static_cast<size_t>(LAST - 1))
        throw framework::OverflowException("every identifier is in use");
    do {
        ++_currentID;
        if (_currentID == LAST) {
            _currentID = ID_START;
            ++_idLoops;
        }
    } while (_idLoops > 0 && InUse(_currentID));
    _usedIDs.push_back(_currentID);
    return _currentID;
}

void IDAllocator::ReleaseID(int32_t id) {
    if (id == 0) return;
    const auto found = std::find(_usedIDs.begin(), _usedIDs.end(), id);
    if (found != _usedIDs.end()) _usedIDs.erase(found);
}

}  // namespace legacy::publisher
