// The ordered, growable list that holds nearly every collection. A bad index throws, and so does the
// next step of a walk over a list that was changed since the walk began.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/require.h"

namespace framework {

/// A value: copying it copies the elements. Code that changes a list while walking it walks by index.
template <class T>
class Vector {
    template <bool IsConst>
    class Walker;

public:
    using value_type = T;
    using iterator = Walker<false>;
    using const_iterator = Walker<true>;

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

    void AddElement(T element) {
        list_.push_back(std::move(element));
        changes_.Count();
    }
    void Add(T element) { AddElement(std::move(element)); }
    void SetElementAt(T element, int index) {
        (*this)[index] = std::move(element);
        changes_.Count();
    }

    /// Inserts before `index`; Size() appends.
    void InsertElementAt(T element, int index) {
        list_.insert(list_.begin() + CheckIndex(index, Size() + 1), std::move(element));
        changes_.Count();
    }

    void RemoveElementAt(int index) {
        list_.erase(list_.begin() + CheckIndex(index, Size()));
        changes_.Count();
    }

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
        if (std::erase_if(list_, predicate) > 0) changes_.Count();
    }

    void RemoveAllElements() {
        list_.clear();
        changes_.Count();
    }
    void Clear() { RemoveAllElements(); }

    /// Grows with default values, or drops the tail.
    void SetSize(int count) {
        if (count < 0) ThrowBadIndex(count, 0);
        list_.resize(count);
        changes_.Count();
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

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, Size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Size()}; }
    auto data() { return list_.data(); }
    auto data() const { return list_.data(); }

private:
    /// Counts the changes of the list's length or elements. A copy starts a count of its own, and an
    /// assignment is a change of the list assigned to.
    class ChangeCount {
    public:
        ChangeCount() = default;
        ChangeCount(const ChangeCount&) noexcept {}
        ChangeCount& operator=(const ChangeCount&) noexcept {
            Count();
            return *this;
        }
        void Count() { ++value_; }
        uint32_t Value() const { return value_; }

    private:
        uint32_t value_ = 0;
    };

    /// A position in the list that throws when it is moved on after the list has changed.
    template <bool IsConst>
    class Walker {
        using Owner = std::conditional_t<IsConst, const Vector, Vector>;

    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = decltype(std::declval<Owner&>().list_[0]);
        using pointer = std::add_pointer_t<reference>;

        Walker() = default;
        Walker(Owner* owner, difference_type index)
            : owner_(owner), index_(index), changes_(owner->changes_.Value()) {}
        operator Walker<true>() const requires(!IsConst) { return Walker<true>(owner_, index_, changes_); }

        /// Only a step checks for changes, since every walk takes one before it reads again.
        reference operator*() const {
            return owner_->list_[CheckIndex(static_cast<int>(index_), owner_->Size())];
        }
        auto operator->() const { return std::addressof(**this); }
        reference operator[](difference_type offset) const { return *(*this + offset); }

        Walker& operator++() { return *this += 1; }
        Walker operator++(int) {
            Walker before = *this;
            *this += 1;
            return before;
        }
        Walker& operator--() { return *this -= 1; }
        Walker operator--(int) {
            Walker before = *this;
            *this -= 1;
            return before;
        }
        Walker& operator+=(difference_type offset) {
            Check();
            index_ += offset;
            return *this;
        }
        Walker& operator-=(difference_type offset) { return *this += -offset; }
        friend Walker operator+(Walker at, difference_type offset) { return at += offset; }
        friend Walker operator+(difference_type offset, Walker at) { return at += offset; }
        friend Walker operator-(Walker at, difference_type offset) { return at -= offset; }
        friend difference_type operator-(const Walker& a, const Walker& b) { return a.index_ - b.index_; }
        friend bool operator==(const Walker& a, const Walker& b) { return a.index_ == b.index_; }
        friend auto operator<=>(const Walker& a, const Walker& b) { return a.index_ <=> b.index_; }

    private:
        friend class Walker<!IsConst>;
        Walker(Owner* owner, difference_type index, uint32_t changes)
            : owner_(owner), index_(index), changes_(changes) {}

        void Check() const {
            if (owner_->changes_.Value() != changes_) ThrowChangedWhileWalked();
        }

        Owner* owner_ = nullptr;
        difference_type index_ = 0;
        uint32_t changes_ = 0;
    };

    std::vector<T> list_;
    ChangeCount changes_;
};

// A list of lists must move its lists when it grows, since they may hold what cannot be copied.
static_assert(std::is_nothrow_move_constructible_v<Vector<std::unique_ptr<int>>>);

}  // namespace framework
