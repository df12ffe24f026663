/*
 * The flags answer membership, the running count gives the size, and the tree holds partial counts
 * that Nth descends. Insert and Erase test the flag first, so a repeated change can't count a cell
 * twice. Reset must come first, as it sizes the arrays.
 */
#include "generation/ordered_cell_set.h"

void OrderedCellSet::Reset(int cellCount, bool full) {
    cellCount_ = cellCount;
    size_ = full ? cellCount : 0;
    member_.assign(static_cast<std::size_t>(cellCount), full ? 1 : 0);
    tree_.assign(static_cast<std::size_t>(cellCount) + 1, 0);
    if (full) {
        // With every cell a member, a node's count is its span: node 6 covers cells 4 and 5, so it
        // holds 2.
        for (int i = 1; i <= cellCount; ++i)
            tree_[static_cast<std::size_t>(i)] = i & -i;
    }
    topStep_ = 1;
    while (topStep_ * 2 <= cellCount)
        topStep_ *= 2;
}

void OrderedCellSet::Insert(int cell) {
    if (Contains(cell))
        return;
    member_[static_cast<std::size_t>(cell)] = 1;
    ++size_;
    AddAt(cell, 1);
}

void OrderedCellSet::Erase(int cell) {
    if (!Contains(cell))
        return;
    member_[static_cast<std::size_t>(cell)] = 0;
    --size_;
    AddAt(cell, -1);
}

int OrderedCellSet::Nth(int k) const {
    // Descends the tree: the largest prefix holding at most k members ends just before the answer.
    int position = 0;
    // Members 2 and 5 of 8 cells, k = 1: step 8 is refused (2 > 1), 4 taken (k becomes 0), 2
    // refused, 1 taken, giving cell 5.
    for (int step = topStep_; step > 0; step /= 2) {
        const int next = position + step;
        if (next <= cellCount_ && tree_[static_cast<std::size_t>(next)] <= k) {
            position = next;
            k -= tree_[static_cast<std::size_t>(next)];
        }
    }
    return position;
}

void OrderedCellSet::AddAt(int cell, int delta) {
    for (int i = cell + 1; i <= cellCount_; i += i & -i)
        tree_[static_cast<std::size_t>(i)] += delta;
}
