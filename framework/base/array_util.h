// In-place sorts whose order of ties is the same on every platform.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/base/exceptions.h"
#include "framework/base/scope_exit.h"

namespace framework {

/// `List` is any random-access container. A `length` of TO_THE_END sorts from `index` on.
class ArrayUtil {
public:
    static constexpr int TO_THE_END = -1;

    /// Negative when x sorts before y, 0 when they are equal, positive when x sorts after y.
    template <class T>
    using CompareMethod = std::function<int64_t(const T& x, const T& y)>;
    /// Called in place of exchanging two elements; it must exchange them in the list itself.
    using ChangeMethod = std::function<void(int x, int y)>;

    template <class List>
    using ElementOf = std::iter_value_t<decltype(std::begin(std::declval<List&>()))>;

    /// Not stable.
    template <class List>
    static void QuickSort(List& ary, CompareMethod<ElementOf<List>> compare = {},
                          const ChangeMethod& change = {}) {
        QuickSort(ary, 0, TO_THE_END, std::move(compare), change);
    }

    template <class List>
    static void QuickSort(List& ary, int index, int length, CompareMethod<ElementOf<List>> compare = {},
                          const ChangeMethod& change = {}) {
        const int end = RangeEnd(ary, index, length);
        if (end <= index) return;
        if (!compare) compare = GetCompareMethod(ary);

        // The ranges still to sort; kept between sorts, so that it allocates only when it outgrows every
        // earlier one. A comparison that sorts again stacks its ranges above this sort's.
        thread_local std::vector<std::pair<int, int>> pending;
        const size_t bottom = pending.size();
        const ScopeExit unwind([&] { pending.resize(bottom); });
        pending.emplace_back(index, end - 1);
        while (pending.size() > bottom) {
            const auto [first, last] = pending.back();
            pending.pop_back();

            int other = first + 1;
            while (other <= last && compare(ary[first], ary[other]) == 0) ++other;
            if (other > last) continue;

            // The larger of two distinct values leaves something on both sides.
            const ElementOf<List> pivot = compare(ary[first], ary[other]) < 0 ? ary[other] : ary[first];
            const int upper = Partition(ary, first, last, pivot, compare, change);
            if (upper == first || upper > last)
                throw ArgumentException("QuickSort: the comparison is no order");
            pending.emplace_back(upper, last);
            pending.emplace_back(first, upper - 1);
        }
    }

    /// Stable, and quadratic: for short lists.
    template <class List>
    static void Sort(List& ary, CompareMethod<ElementOf<List>> compare = {},
                     const ChangeMethod& change = {}) {
        Sort(ary, 0, TO_THE_END, std::move(compare), change);
    }

    template <class List>
    static void Sort(List& ary, int index, int length, CompareMethod<ElementOf<List>> compare = {},
                     const ChangeMethod& change = {}) {
        const int end = RangeEnd(ary, index, length);
        if (end <= index) return;
        if (!compare) compare = GetCompareMethod(ary);

        for (; index < end - 1; ++index) {
            for (int b = end - 1; b > index; --b) {
                if (compare(ary[b - 1], ary[b]) > 0) Exchange(ary, b - 1, b, change);
            }
        }
    }

    /// The elements' natural order; throws when they have none.
    template <class List>
    static CompareMethod<ElementOf<List>> GetCompareMethod(const List&) {
        using T = ElementOf<List>;
        if constexpr (std::totally_ordered<T> && !requires(const T& pointer) {
                          pointer == nullptr;
                          *pointer;
                      }) {
            return [](const T& x, const T& y) -> int64_t { return x < y ? -1 : y < x ? 1 : 0; };
        } else {
            throw ArgumentException("比較メソッドを指定してください。");
        }
    }

private:
    template <class List>
    static int RangeEnd(const List& ary, int index, int length) {
        const int count = static_cast<int>(std::end(ary) - std::begin(ary));
        if (length == TO_THE_END) length = count - index;
        if (length > 0 && (index < 0 || length > count - index))
            throw ArgumentException("the range to sort lies outside the list");
        return index + length;
    }

    /// Moves what sorts before the pivot to the front and returns where the rest begins.
    template <class List, class T>
    static int Partition(List& ary, int first, int last, const T& pivot, const CompareMethod<T>& compare,
                         const ChangeMethod& change) {
        int l = first;
        int r = last;
        while (true) {
            while (l <= last && compare(ary[l], pivot) < 0) ++l;
            while (r >= first && compare(ary[r], pivot) >= 0) --r;
            if (r < l) return l;
            Exchange(ary, l++, r--, change);
            if (l > r) return l;
        }
    }

    template <class List>
    static void Exchange(List& ary, int x, int y, const ChangeMethod& change) {
        if (change) {
            change(x, y);
        } else {
            std::swap(ary[x], ary[y]);
        }
    }
};

}  // namespace framework
