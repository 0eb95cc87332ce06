/*
 * Checks the rules that the containers enforce at run time: bounds are tested on access, and a
 * range-based walk throws once the list has been changed under it. The walk notices only when it
 * goes on, so changing the list and leaving at once is allowed.
 */
#include "framework/base/vector.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/base/array.h"
#include "framework/base/exceptions.h"

namespace framework {
namespace {

TEST(Vector, InsertsBeforeTheIndexAndRemovesOnlyTheFirstMatch) {
    Vector<int> list{1, 2};
    list.InsertElementAt(3, 0);
    // The index may equal the size, which appends. The list is now 3, 1, 2, 1, and removing 1
    // takes the one at index 1.
    list.InsertElementAt(1, list.Size());
    EXPECT_TRUE(list.RemoveElement(1));
    EXPECT_FALSE(list.RemoveElement(9));
    EXPECT_EQ(list, (Vector<int>{3, 2, 1}));
}

TEST(Vector, FindsASharedElementByItsPlainPointer) {
    const auto second = std::make_shared<int>(0);
    const Vector<std::shared_ptr<int>> list{std::make_shared<int>(0), second};
    // Both elements hold 0, so comparing values instead of addresses would answer 0.
    EXPECT_EQ(list.IndexOf(second.get()), 1);
    EXPECT_EQ(list.IndexOf(second), 1);
}

TEST(Vector, AWalkStopsWhenTheListChangesUnderIt) {
    // Replacing an element through SetElementAt counts as a change although the size stays the
    // same. Writing through a reference, as further below, does not.
    const struct {
        const char* change;
        void (*apply)(Vector<int>&);
    } cases[] = {
        {"add", [](Vector<int>& list) { list.Add(9); }},
        {"insert", [](Vector<int>& list) { list.InsertElementAt(9, 0); }},
        {"remove", [](Vector<int>& list) { list.RemoveElementAt(0); }},
        {"remove by value", [](Vector<int>& list) { list.RemoveElement(3); }},
        {"remove matching", [](Vector<int>& list) { list.RemoveIf([](int x) { return x == 3; }); }},
        {"clear", [](Vector<int>& list) { list.Clear(); }},
        {"set", [](Vector<int>& list) { list.SetElementAt(9, 2); }},
        {"resize", [](Vector<int>& list) { list.SetSize(5); }},
        {"assign",
         [](Vector<int>& list) {
             list = {7, 8};
         }},
    };
    for (const auto& c : cases) {
        // A fresh list for each case, since the change is made while the walk stands on the first
        // element.
        Vector<int> list{1, 2, 3};
        const auto walk = [&] {
            for (const int x : list) {
                if (x == 1) c.apply(list);
            }
        };
        EXPECT_THROW(walk(), InvalidOperationException) << c.change;
    }

    // Changing the list and leaving the walk, changing an element in place, and walking by index are fine.
    Vector<int> list{1, 2, 3};
    for (int& x : list) {
        x *= 2;
        // Here the list is 2, 4, 3. Removing the 2 leaves 4, 3, and the break comes before the
        // walk can look at the list again.
        if (x == 4) {
            list.RemoveElementAt(0);
            break;
        }
    }
    for (int i = 0; i < list.Size(); ++i) {
        // The index steps back because the next element moves into the gap and would otherwise be
        // skipped.
        if (list[i] == 4) list.RemoveElementAt(i--);
    }
    EXPECT_EQ(list, (Vector<int>{3}));
    EXPECT_THROW(*list.end(), std::out_of_range);
}

TEST(CheckedAccess, BadIndexesAndMissingObjectsThrow) {
    Vector<int> empty;
    constexpr Array<SmallList<int, 3>, 2> RAGGED{{1}, {2, 3, 4}};
    constexpr Array COSTS{10, 20};
    const Span<int> view = COSTS;

    EXPECT_THROW(empty.FirstElement(), std::out_of_range);
    EXPECT_THROW(empty.InsertElementAt(5, 1), std::out_of_range);
    // The row has room for three but holds one, and it is the number held that sets the bound.
    EXPECT_THROW(RAGGED[0][1], std::out_of_range);
    EXPECT_THROW(view[-1], std::out_of_range);
    EXPECT_THROW(Require(std::shared_ptr<int>()), std::logic_error);
}

}  // namespace
}  // namespace framework
