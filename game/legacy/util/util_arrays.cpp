/*
 * Edits, searches and totals integer arrays, and draws random numbers from one shared generator.
 * Random and both RandomChoice overloads draw through Rand, so a seed given to Randomize governs
 * the draws after it, and an extra draw anywhere shifts the sequence. ArrayRemove and ArrayExpand
 * return new arrays, while ArrayShift changes the caller's own. Searches answer -1 for an absent
 * array and sums answer 0.
 */
#include <cstdlib>

#include "framework/base/exceptions.h"
#include "game/legacy/util/util.h"

namespace legacy::util {

framework::JRandom& Util::Rand() {
    // The generator is built on first use, so Randomize works even before any draw.
    if (!random_) random_.emplace();
    return *random_;
}

std::vector<int> Util::ArrayRemove(const std::vector<int>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw std::out_of_range("ArrayRemove: bad index");
    std::vector<int> result(list);
    result.erase(result.begin() + index);
    return result;
}

std::vector<int> Util::ArrayExpand(const std::vector<int>& list, int newLength, int value) {
    std::vector<int> result(static_cast<size_t>(newLength), 0);
    // Growing {1,2} to 4 with value 9 keeps 2 elements and fills the rest, giving {1,2,9,9};
    // cutting {1,2,3} to 2 keeps 2 and the fill loop never runs.
    const int kept = std::min(static_cast<int>(list.size()), newLength);
    std::copy(list.begin(), list.begin() + kept, result.begin());
    for (int i = static_cast<int>(list.size()); i < newLength; ++i) result[i] = value;
    return result;
}

std::vector<int>& Util::ArrayShift(std::vector<int>& list, bool shiftRight, int value) {
    if (list.empty()) throw std::out_of_range("ArrayShift: the array is empty");
    if (shiftRight) {
        // The ranges overlap, so a right shift must move from the back; going forward would smear
        // the first element over the rest.
        std::move_backward(list.begin(), list.end() - 1, list.end());
        list.front() = value;
    } else {
        std::move(list.begin() + 1, list.end(), list.begin());
        list.back() = value;
    }
    return list;
}

int Util::SearchLast(const std::optional<std::vector<int>>& array, int key) {
    if (!array) return -1;
    for (int i = static_cast<int>(array->size()) - 1; i >= 0; --i) {
        if ((*array)[i] == key) return i;
    }
    return -1;
}

int Util::SearchInteger(const std::optional<std::vector<int>>& array, int key) {
    if (!array) return -1;
    for (int i = 0; i < static_cast<int>(array->size()); ++i) {
        if ((*array)[i] == key) return i;
    }
    return -1;
}

std::vector<int> Util::IntegerVectorToIntAry(const framework::Vector<framework::JInteger>& ary) {
    std::vector<int> result;
    result.reserve(static_cast<size_t>(ary.Size()));
    for (const framework::JInteger& value : ary) result.push_back(value.IntValue());
    return result;
}

int64_t Util::Sum(const std::optional<std::vector<int64_t>>& list) {
    // Adding in unsigned makes an overflowing total wrap, where signed addition would be
    // undefined.
    uint64_t sum = 0;
    if (list) {
        for (const int64_t v : *list) sum += static_cast<uint64_t>(v);
    }
    return static_cast<int64_t>(sum);
}

int32_t Util::Sum(const std::optional<std::vector<int32_t>>& list) {
    uint32_t sum = 0;
    if (list) {
        for (const int32_t v : *list) sum += static_cast<uint32_t>(v);
    }
    return static_cast<int32_t>(sum);
}

int32_t Util::Avg(const std::optional<std::vector<int32_t>>& list) {
    if (!list) return 0;
    if (list->empty()) throw framework::ArithmeticException("Avg: an empty array has no average");
    const int32_t sum = Sum(list);
    const int32_t n = static_cast<int32_t>(list->size());
    return sum == INT32_MIN && n == -1 ? sum : sum / n;
}

int Util::Random(int n) {
    if (n == 0) throw framework::ArithmeticException("Random: the range is 0");
    // Widening to 64 bits first lets the absolute value of INT_MIN be taken. The sign of n is
    // dropped, so both 6 and -6 give 0 to 5.
    return static_cast<int>(std::abs(static_cast<int64_t>(Rand().NextInt())) %
                            std::abs(static_cast<int64_t>(n)));
}

void Util::Randomize(int64_t seed) {
    Rand().SetSeed(seed);
}

int Util::RandomChoice(const std::optional<std::vector<int>>& ratio) {
    if (!ratio || ratio->empty()) return -1;
    int total = 0;
    for (const int weight : *ratio)
        total = static_cast<int>(static_cast<uint32_t>(total) + static_cast<uint32_t>(weight));
    return RandomChoice(ratio, total);
}

int Util::RandomChoice(const std::optional<std::vector<int>>& ratio, int ratioTotal) {
    if (!ratio || ratioTotal == 0 || ratio->empty()) return -1;
    const int r = Random(ratioTotal);
    int64_t sum = 0;
    for (int i = 0; i < static_cast<int>(ratio->size()); ++i) {
        // The draw falls to the first weight whose running sum exceeds it: for {2,3,5} and a total
        // of 10, draws 0-1 give index 0, 2-4 give 1 and 5-9 give 2.
        sum += (*ratio)[i];
        if (r < sum) return i;
    }
    // Reached when ratioTotal is larger than the weights' sum and the draw lands in the excess, so
    // a caller can leave a chance of no choice.
    return -1;
}

}  // namespace legacy::util
