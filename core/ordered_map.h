// OrderedMap: a small map that iterates in insertion order, for the per-tip tables of the board
// (tips, stored solutions, move histories) whose order the rules and the hint solver observe.
// Lookup is a linear scan: a level has a handful of tips. Entries are never removed.
#pragma once

#include <utility>
#include <vector>

template <class Key, class Value>
class OrderedMap {
  public:
    using Entry = std::pair<Key, Value>;

    Value* Find(const Key& key) {
        for (Entry& entry : entries_)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // The value under key, appended default-made when missing.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key))
            return *value;
        return entries_.emplace_back(key, Value{}).second;
    }

    // Appends (key, value) unless key is present; returns whether it did.
    bool Insert(Key key, Value value) {
        if (Contains(key))
            return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
};
