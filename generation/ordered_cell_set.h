// OrderedCellSet: a set of a board's cells, numbered 0 .. cellCount - 1 in the generator's scan
// order (x outer, y inner), that answers "the k-th member in that order" in O(log cells). The
// generator keeps its empty and its isolated cells in two of these and updates them at every
// step, instead of rescanning the board for every colour; picking the k-th member gives the same
// cell as indexing a freshly scanned list, which keeps stored seeds valid.
//
// A Fenwick tree over membership flags. Reset reuses the storage, so one set kept for many
// attempts allocates only when the board grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class OrderedCellSet {
  public:
    // Makes a set of cellCount cells, all members when full, else none.
    void Reset(int cellCount, bool full);
    bool Contains(int cell) const { return member_[static_cast<std::size_t>(cell)] != 0; }
    // Inserting a member or erasing a non-member changes nothing.
    void Insert(int cell);
    void Erase(int cell);
    int Size() const { return size_; }
    // The member with k members before it; requires 0 <= k < Size().
    int Nth(int k) const;

  private:
    void AddAt(int cell, int delta);

    std::vector<uint8_t> member_;
    std::vector<int> tree_;  // tree_[i] counts members in (i - lowbit(i), i], 1-based
    int cellCount_ = 0;
    int size_ = 0;
    int topStep_ = 0;  // the highest power of two not above cellCount_
};
