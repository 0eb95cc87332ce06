/*
 * Checks the array helpers: two sorts, overlapping copies, nested arrays and a vector that can
 * keep its storage. The sorts are tried with ties, part ranges, callbacks of the caller and
 * comparisons without an order, and the results are compared with whole lists.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "framework/base/array.h"
#include "framework/base/array_util.h"
#include "framework/base/fast_vector.h"
#include "framework/base/j_random.h"
#include "framework/base/j_system.h"
#include "framework/base/j_tool.h"

namespace framework {
namespace {

// The difference is taken in int before it is widened, so the values compared must lie close
// enough together not to overflow.
int64_t Ascending(int x, int y) {
    return x - y;
}

TEST(QuickSort, SortsListsWithManyTies) {
    JRandom random(1);
    for (int size = 0; size < 40; ++size) {
        Vector<int> list;
        // Only eight different values, so each list longer than eight is sure to hold ties. Sizes
        // 0 and 1 cover the lists with nothing to sort.
        for (int i = 0; i < size; ++i) list.Add(random.NextInt(8));
        Vector<int> expected = list;
        std::ranges::sort(expected);
        ArrayUtil::QuickSort(list);
        EXPECT_EQ(list, expected);
    }
}

TEST(QuickSort, LeavesExchangesToTheCaller) {
    Vector<int> keys{5, 4, 3, 2, 1};
    std::string labels = "edcba";
    // The callback gets positions, not values, and must move the keys itself; the labels follow
    // because it swaps them at the same positions.
    ArrayUtil::QuickSort(keys, Ascending, [&](int x, int y) {
        std::swap(keys[x], keys[y]);
        std::swap(labels[x], labels[y]);
    });
    EXPECT_EQ(labels, "abcde");
}

TEST(QuickSort, KeepsToItsRange) {
    Vector<int> list{9, 8, 3, 2, 1};
    ArrayUtil::QuickSort(list, 0, 0, Ascending);
    // The numbers are a start and a count. Starting at 2, the sort leaves 9 and 8 alone; three
    // items from 3 would end at 6 in a list of five, which throws.
    ArrayUtil::QuickSort(list, 2, ArrayUtil::TO_THE_END, Ascending);
    EXPECT_EQ(list, (Vector<int>{9, 8, 1, 2, 3}));
    EXPECT_THROW(ArrayUtil::QuickSort(list, 3, 3, Ascending), ArgumentException);
}

TEST(QuickSort, SortsAgainInsideAComparisonAndAfterAFailedSort) {
    Vector<int> inner;
    Vector<int> outer{4, 1, 3, 2, 5, 0};
    ArrayUtil::QuickSort(outer, [&](int x, int y) -> int64_t {
        // Refilled at each comparison, so that the inner sort has real work to do while the outer
        // one is under way.
        inner = {3, 1, 2, 0};
        ArrayUtil::QuickSort(inner, Ascending);
        return x - y;
    });
    EXPECT_EQ(outer, (Vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(inner, (Vector<int>{0, 1, 2, 3}));

    Vector<int> unordered{2, 1, 3};
    // Says that each item comes before each other one. The sort must notice and throw, and the
    // next sort must not suffer from it.
    EXPECT_THROW(ArrayUtil::QuickSort(unordered, [](int, int) -> int64_t { return -1; }), ArgumentException);
    Vector<int> after{3, 1, 2};
    ArrayUtil::QuickSort(after, Ascending);
    EXPECT_EQ(after, (Vector<int>{1, 2, 3}));
}

TEST(ExchangeSort, IsStableAndNeedsAnOrder) {
    Vector<std::string> list{"b1", "a2", "b0"};
    // Compares first letters only, so "b1" and "b0" tie and must keep their order.
    ArrayUtil::Sort(list, [](const std::string& x, const std::string& y) { return x[0] - y[0]; });
    EXPECT_EQ(list, (Vector<std::string>{"a2", "b1", "b0"}));

    Vector<const int*> pointers{nullptr, nullptr};
    EXPECT_THROW(ArrayUtil::Sort(pointers), ArgumentException);
}

TEST(Arraycopy, CopiesOverlappingRangesAsIfThroughABuffer) {
    Array numbers{1, 2, 3, 4};
    // Copying in place from the front would spread the first 1 over the whole array.
    JSystem::Arraycopy(numbers, 0, numbers, 1, 3);
    EXPECT_EQ(numbers, (Array{1, 1, 2, 3}));
    EXPECT_THROW(JSystem::Arraycopy(numbers, 2, numbers, 0, 3), ArgumentException);
}

TEST(MakeArray, BuildsTheLevelsItHasCountsFor) {
    using Grid = Vector<Vector<int>>;
    EXPECT_EQ(JTool::MakeArray<Grid>({2, 3}), (Grid{{0, 0, 0}, {0, 0, 0}}));
    // A level without a count stays empty: two rows, but nothing in them.
    EXPECT_EQ(JTool::MakeArray<Grid>({2}), (Grid{{}, {}}));
    EXPECT_TRUE(JTool::MakeArray<Grid>({}).IsEmpty());
}

TEST(FastVector, ReusesItsStorageUntilToldToDropIt) {
    FastVector<int> list{1, 2, 3};
    const int* storage = list.data();
    list.RemoveAllElementsKeep();
    list.Add(4);
    EXPECT_EQ(list.data(), storage);
    list.RemoveAllElements();
    EXPECT_EQ(list.data(), nullptr);
}

}  // namespace
}  // namespace framework
