// A master table: it owns its rows, which are indexed by id and never move.
#pragma once

#include <memory>
#include <utility>

#include "framework/base/require.h"
#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

template <typename Row>
class Table {
public:
    int Size() const { return rows_.Size(); }

    /// Throws when there is no such row.
    Row& operator[](int id) const { return Require(rows_[id]); }

    /// Null for -1, for an id beyond the table and for a gap.
    Row* Find(int id) const { return id >= 0 && id < Size() ? rows_[id].get() : nullptr; }

    Row* FirstWithFlag(int bit) const {
        for (Row& row : *this) {
            if (row.Check(bit)) return &row;
        }
        return nullptr;
    }

    Row* LastWithFlag(int bit) const {
        Row* last = nullptr;
        for (Row& row : *this) {
            if (row.Check(bit)) last = &row;
        }
        return last;
    }

    bool HasNewMark() const {
        for (const Row& row : *this) {
            if (row.new_) return true;
        }
        return false;
    }

    void RemoveNewMarks() const {
        for (Row& row : *this) row.new_ = false;
    }

    /// A null row leaves a gap; only the event table has gaps.
    void Add(std::unique_ptr<Row> row) { rows_.Add(std::move(row)); }
    void Clear() { rows_.Clear(); }

    /// Walks the rows in table order and steps over gaps.
    class Iterator {
    public:
        Iterator(const Table& table, int id) : table_(&table), id_(id) { SkipGaps(); }
        Row& operator*() const { return (*table_)[id_]; }
        Iterator& operator++() {
            ++id_;
            SkipGaps();
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        void SkipGaps() {
            while (id_ < table_->Size() && !table_->Find(id_)) ++id_;
        }

        const Table* table_;
        int id_;
    };

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Size()}; }

private:
    Vector<std::unique_ptr<Row>> rows_;
};

}  // namespace game
