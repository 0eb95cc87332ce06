#include "framework/base/vector.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/base/array.h"

namespace framework {
namespace {

TEST(Vector, InsertsBeforeTheIndexAndRemovesOnlyTheFirstMatch) {
    Vector<int> list{1, 2};
    list.InsertElementAt(3, 0);
    list.InsertElementAt(1, list.Size());
    EXPECT_TRUE(list.RemoveElement(1));
    EXPECT_FALSE(list.RemoveElement(9));
    EXPECT_EQ(list, (Vector<int>{3, 2, 1}));
}

TEST(Vector, FindsASharedElementByItsPlainPointer) {
    const auto second = std::make_shared<int>(0);
    const Vector<std::shared_ptr<int>> list{std::make_shared<int>(0), second};
    EXPECT_EQ(list.IndexOf(second.get()), 1);
    EXPECT_EQ(list.IndexOf(second), 1);
}

TEST(CheckedAccess, BadIndexesAndMissingObjectsThrow) {
    Vector<int> empty;
    constexpr Array<SmallList<int, 3>, 2> RAGGED{{1}, {2, 3, 4}};
    constexpr Array COSTS{10, 20};
    const Span<int> view = COSTS;

    EXPECT_THROW(empty.FirstElement(), std::out_of_range);
    EXPECT_THROW(empty.InsertElementAt(5, 1), std::out_of_range);
    EXPECT_THROW(RAGGED[0][1], std::out_of_range);
    EXPECT_THROW(view[-1], std::out_of_range);
    EXPECT_THROW(Require(std::shared_ptr<int>()), std::logic_error);
}

}  // namespace
}  // namespace framework
