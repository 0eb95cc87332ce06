// The ordered, growable list that holds nearly every collection. A bad index throws.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/base/require.h"

namespace framework {

/// A value: copying it copies the elements. Code that changes a list while walking it walks by index.
template <class T>
class Vector {
public:
    using value_type = T;

    Vector() = default;
    Vector(std::initializer_list<T> elements) : list_(elements) {}

    static Vector Filled(int count, const T& value = T()) {
        Vector result;
        if (count < 0) ThrowBadIndex(count, 0);
        result.list_.assign(count, value);
        return result;
    }

    template <class Range>
    static Vector From(const Range& elements) {
        Vector result;
        result.list_.assign(elements.begin(), elements.end());
        return result;
    }

    int Size() const { return static_cast<int>(list_.size()); }
    bool IsEmpty() const { return list_.empty(); }

    decltype(auto) operator[](int index) { return list_[CheckIndex(index, Size())]; }
    decltype(auto) operator[](int index) const { return list_[CheckIndex(index, Size())]; }
    decltype(auto) ElementAt(int index) { return (*this)[index]; }
    decltype(auto) ElementAt(int index) const { return (*this)[index]; }
    decltype(auto) FirstElement() { return (*this)[0]; }
    decltype(auto) FirstElement() const { return (*this)[0]; }
    decltype(auto) LastElement() { return (*this)[Size() - 1]; }
    decltype(auto) LastElement() const { return (*this)[Size() - 1]; }

    void AddElement(T element) { list_.push_back(std::move(element)); }
    void Add(T element) { list_.push_back(std::move(element)); }
    void SetElementAt(T element, int index) { (*this)[index] = std::move(element); }

    /// Inserts before `index`; Size() appends.
    void InsertElementAt(T element, int index) {
        list_.insert(list_.begin() + CheckIndex(index, Size() + 1), std::move(element));
    }

    void RemoveElementAt(int index) { list_.erase(list_.begin() + CheckIndex(index, Size())); }

    /// Removes the first equal element; false when there is none.
    template <class Key>
    bool RemoveElement(const Key& key) {
        const int index = IndexOf(key);
        if (index >= 0) RemoveElementAt(index);
        return index >= 0;
    }

    template <class Key>
    bool Remove(const Key& key) {
        return RemoveElement(key);
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(list_, predicate);
    }

    void RemoveAllElements() { list_.clear(); }
    void Clear() { list_.clear(); }

    /// Grows with default values, or drops the tail.
    void SetSize(int count) {
        if (count < 0) ThrowBadIndex(count, 0);
        list_.resize(count);
    }

    /// The index of the first equal element, or -1. A plain pointer also finds its smart pointer.
    template <class Key>
    int IndexOf(const Key& key) const {
        for (int i = 0; i < Size(); ++i) {
            if constexpr (requires { list_[i].get() == key; }) {
                if (list_[i].get() == key) return i;
            } else {
                if (list_[i] == key) return i;
            }
        }
        return -1;
    }

    template <class Key>
    bool Contains(const Key& key) const {
        return IndexOf(key) >= 0;
    }

    bool operator==(const Vector& other) const { return list_ == other.list_; }

    auto begin() { return list_.begin(); }
    auto end() { return list_.end(); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }
    auto data() { return list_.data(); }
    auto data() const { return list_.data(); }

private:
    std::vector<T> list_;
};

}  // namespace framework
