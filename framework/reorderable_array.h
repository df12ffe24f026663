// A list whose items are edited as one piece of scene or asset data (the level pack list derives
// from it): a thin, ordered container with the list operations its users need.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace VarnFramework::UI {

template <class T>
class ReorderableArray {
  public:
    std::vector<T> array;

    T& operator[](std::size_t index) { return array.at(index); }
    const T& operator[](std::size_t index) const { return array.at(index); }
    std::size_t Length() const { return array.size(); }
    std::size_t Count() const { return array.size(); }
    bool IsReadOnly() const { return false; }

    std::vector<T> Clone() const { return array; }
    void CopyFrom(const std::vector<T>& items) { array = items; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // The first position of `item`, or -1.
    long IndexOf(const T& item) const {
        const auto found = std::find(array.begin(), array.end(), item);
        return found == array.end() ? -1 : static_cast<long>(found - array.begin());
    }
    void Insert(std::size_t index, T item) {
        array.insert(array.begin() + static_cast<long>(std::min(index, array.size())),
                     std::move(item));
    }
    void RemoveAt(std::size_t index) {
        if (index < array.size())
            array.erase(array.begin() + static_cast<long>(index));
    }
    void Add(T item) { array.push_back(std::move(item)); }
    void Clear() { array.clear(); }
    void CopyTo(std::vector<T>& target, std::size_t at) const {
        target.resize(std::max(target.size(), at + array.size()));
        std::copy(array.begin(), array.end(), target.begin() + static_cast<long>(at));
    }
    // Removes the first occurrence; whether there was one.
    bool Remove(const T& item) {
        const long index = IndexOf(item);
        if (index < 0)
            return false;
        RemoveAt(static_cast<std::size_t>(index));
        return true;
    }
    std::vector<T> ToArray() const { return array; }

    auto begin() { return array.begin(); }
    auto end() { return array.end(); }
    auto begin() const { return array.begin(); }
    auto end() const { return array.end(); }
};

}  // namespace VarnFramework::UI
