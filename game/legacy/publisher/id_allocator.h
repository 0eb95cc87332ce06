// Positive identifiers unique among those in use, counted upwards; released ones come back only once the
// count has wrapped.
#pragma once

#include <cstdint>
#include <vector>

namespace legacy::publisher {

class IDAllocator {
public:
    static constexpr int32_t ID_START = 1;

    /// The first identifier is 2. Throws OverflowException when every identifier is in use.
    int32_t NewID();
    /// 0 and identifiers not in use are ignored.
    void ReleaseID(int32_t id);

private:
    friend struct IDAllocatorProbe;
    bool InUse(int32_t id) const;

    int32_t _currentID = ID_START;
    int32_t _idLoops = 0;
    /// In the order handed out.
    std::vector<int32_t> _usedIDs;
};

}  // namespace legacy::publisher
