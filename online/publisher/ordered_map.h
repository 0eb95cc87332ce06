#pragma once

// A small map that enumerates its entries in the order they were added, as the layer's order and shop
// lists must. A replaced value keeps its place.

#include <algorithm>
#include <utility>
#include <vector>

namespace online::publisher {

template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    Value* Find(const Key& key) {
        const auto found = std::ranges::find(entries_, key, &Entry::first);
        return found == entries_.end() ? nullptr : &found->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    /// False, and nothing changes, when the key is taken.
    bool Add(const Key& key, Value value) {
        if (Contains(key)) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    bool Remove(const Key& key) {
        return std::erase_if(entries_, [&](const Entry& e) { return e.first == key; }) > 0;
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace online::publisher
