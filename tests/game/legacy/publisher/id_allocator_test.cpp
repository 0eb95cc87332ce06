/*
 * Checks that ids count up from 2 and that a released id comes back only once the counter has
 * wrapped.
 */
#include "game/legacy/publisher/id_allocator.h"

#include <gtest/gtest.h>

#include <limits>

namespace legacy::publisher {

// Sets the counter directly, since reaching the wrap by allocating would take about two billion
// calls.
struct IDAllocatorProbe {
    static void JumpTo(IDAllocator& ids, int32_t current) { ids._currentID = current; }
};

namespace {

TEST(IDAllocator, CountsUpFromTwoAndReusesOnlyAfterTheWrap) {
    IDAllocator ids;
    EXPECT_EQ(ids.NewID(), 2);
    EXPECT_EQ(ids.NewID(), 3);
    EXPECT_EQ(ids.NewID(), 4);
    ids.ReleaseID(3);
    // Releasing ids that were not handed out changes nothing.
    ids.ReleaseID(0);
    ids.ReleaseID(99);
    EXPECT_EQ(ids.NewID(), 5);

    IDAllocatorProbe::JumpTo(ids, std::numeric_limits<int32_t>::max() - 2);
    // The largest int32 value is skipped: after max - 1 the search restarts at 1.
    EXPECT_EQ(ids.NewID(), std::numeric_limits<int32_t>::max() - 1);
    // 1 is free, 2 and 4 and 5 are in use, 3 was released.
    EXPECT_EQ(ids.NewID(), 1);
    EXPECT_EQ(ids.NewID(), 3);
    EXPECT_EQ(ids.NewID(), 6);
}

}  // namespace
}  // namespace legacy::publisher
