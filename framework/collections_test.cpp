/*
 * Checks that cloned containers share no elements with their sources. Each test clones first and
 * changes the originals afterwards, so a shared element would show the new size in the copy.
 */
#include "framework/collections.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_map>

namespace VarnFramework {
namespace {

struct Shape : IDeepCloneable<Shape> {
    explicit Shape(int size) : size(size) {}
    int size;
    std::unique_ptr<Shape> DeepClone() const override { return std::make_unique<Shape>(*this); }
};

TEST(CollectionsExtensionsTest, ListCopiesAreIndependentAndKeepOrderAndEmptySlots) {
    std::vector<std::unique_ptr<Shape>> list;
    list.push_back(std::make_unique<Shape>(1));
    // The empty slot takes the branch that never calls DeepClone, and it must still occupy index 1
    // of the copy.
    list.push_back(nullptr);
    list.push_back(std::make_unique<Shape>(3));
    auto copy = CollectionsExtensions::DeepClone(list);
    list[0]->size = 10;
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy[0]->size, 1);
    EXPECT_EQ(copy[1], nullptr);
    EXPECT_EQ(copy[2]->size, 3);
    EXPECT_NE(copy[2].get(), list[2].get());
}

TEST(CollectionsExtensionsTest, MapCopiesKeepTheKeysWithIndependentValues) {
    std::map<int, std::unique_ptr<Shape>> ordered;
    ordered.emplace(2, std::make_unique<Shape>(4));
    // Both map types go through the same overload, whose constraint on `second->DeepClone()` keeps
    // lists out of it.
    std::unordered_map<int, std::unique_ptr<Shape>> hashed;
    hashed.emplace(5, std::make_unique<Shape>(6));
    auto orderedCopy = CollectionsExtensions::DeepClone(ordered);
    auto hashedCopy = CollectionsExtensions::DeepClone(hashed);
    ordered[2]->size = 0;
    hashed[5]->size = 0;
    EXPECT_EQ(orderedCopy.at(2)->size, 4);
    EXPECT_EQ(hashedCopy.at(5)->size, 6);
}

}  // namespace
}  // namespace VarnFramework
