// Deep copies of lists and maps of polymorphic records held by pointer (a board's tiles, for the
// undo copies of the board model). An element type provides `DeepClone()`, giving an independent
// copy behind a std::unique_ptr; an empty slot stays empty.
#pragma once

#include <memory>
#include <vector>

namespace VarnFramework {

template <class T>
class IDeepCloneable {
  public:
    virtual ~IDeepCloneable() = default;
    virtual std::unique_ptr<T> DeepClone() const = 0;
};

namespace CollectionsExtensions {

template <class T>
std::vector<std::unique_ptr<T>> DeepClone(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<std::unique_ptr<T>> copy;
    copy.reserve(list.size());
    for (const auto& item : list)
        copy.push_back(item ? item->DeepClone() : nullptr);
    return copy;
}

// Any map of unique pointers (std::map, std::unordered_map): the same keys, cloned values.
template <class Map>
requires requires(const Map& map) {
    map.begin()->second->DeepClone();
}
Map DeepClone(const Map& map) {
    Map copy;
    for (const auto& [key, value] : map)
        copy.emplace(key, value ? value->DeepClone() : nullptr);
    return copy;
}

}  // namespace CollectionsExtensions
}  // namespace VarnFramework
