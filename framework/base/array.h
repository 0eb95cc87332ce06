// Fixed arrays, rows of constant tables and views of them. A bad index throws.
#pragma once

#include <initializer_list>

#include "framework/base/require.h"

namespace framework {

/// N elements, zero unless given: `constexpr Array COSTS{10, 20, 40};`
template <class T, int N>
struct Array {
    using value_type = T;

    constexpr Array() = default;
    constexpr Array(std::initializer_list<T> elements) {
        int index = 0;
        for (const T& element : elements) (*this)[index++] = element;
    }

    static constexpr int Size() { return N; }
    constexpr T& operator[](int index) { return elements_[CheckIndex(index, N)]; }
    constexpr const T& operator[](int index) const { return elements_[CheckIndex(index, N)]; }

    constexpr void Fill(const T& value) {
        for (T& element : elements_) element = value;
    }

    bool operator==(const Array&) const = default;

    constexpr T* begin() { return elements_; }
    constexpr T* end() { return elements_ + N; }
    constexpr const T* begin() const { return elements_; }
    constexpr const T* end() const { return elements_ + N; }
    constexpr T* data() { return elements_; }
    constexpr const T* data() const { return elements_; }

private:
    T elements_[N]{};
};

template <class T, class... Rest>
Array(T, Rest...) -> Array<T, 1 + sizeof...(Rest)>;

/// Up to CAPACITY elements without an allocation: a row of a constant table whose rows differ in length.
template <class T, int CAPACITY>
class SmallList {
public:
    using value_type = T;

    constexpr SmallList() = default;
    constexpr SmallList(std::initializer_list<T> elements) {
        for (const T& element : elements) Add(element);
    }

    constexpr int Size() const { return size_; }
    constexpr T& operator[](int index) { return elements_[CheckIndex(index, size_)]; }
    constexpr const T& operator[](int index) const { return elements_[CheckIndex(index, size_)]; }

    constexpr void Add(const T& element) {
        elements_[CheckIndex(size_, CAPACITY)] = element;
        ++size_;
    }

    constexpr const T* begin() const { return elements_; }
    constexpr const T* end() const { return elements_ + size_; }
    constexpr const T* data() const { return elements_; }

private:
    T elements_[CAPACITY]{};
    int size_ = 0;
};

/// A read-only view of a Vector, an Array, a SmallList or a braced list, which must outlive it.
template <class T>
class Span {
public:
    using value_type = T;

    constexpr Span() = default;
    constexpr Span(const T* elements, int size) : elements_(elements), size_(size) {}
    constexpr Span(std::initializer_list<T> list) : Span(list.begin(), static_cast<int>(list.size())) {}

    template <int N>
    constexpr Span(const T (&elements)[N]) : Span(elements, N) {}

    template <class List>
    requires requires(const List& list, const T* first) {
        first = list.data();
        list.Size();
    }
    constexpr Span(const List& list) : Span(list.data(), list.Size()) {}

    constexpr int Size() const { return size_; }
    constexpr const T& operator[](int index) const { return elements_[CheckIndex(index, size_)]; }

    constexpr const T* begin() const { return elements_; }
    constexpr const T* end() const { return elements_ + size_; }
    constexpr const T* data() const { return elements_; }

private:
    const T* elements_ = nullptr;
    int size_ = 0;
};

}  // namespace framework
