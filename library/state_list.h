#pragma once

// `state` lists: the jump history and the found list. Entry 0 is the head,
// which holds no node. Entries point into the tree, so whatever deletes
// nodes clears the lists that may hold them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "library/tree.h"

namespace gorvane {

struct state {
  tree* node = nullptr;
  std::uint32_t number = 0;
  int view = 0;
};

class StateList {
 public:
  StateList() { clear(); }

  void clear() {
    entries_.assign(1, state{});
    current_ = 0;
  }
  // Drops the entries after the current one, then appends node and makes it
  // current, numbered `step` above the current entry.
  void push(tree* node, int view, std::uint32_t step) {
    entries_.resize(current_ + 1);
    entries_.push_back({node, entries_[current_].number + step, view});
    current_ = entries_.size() - 1;
  }
  // Moves the current entry by delta when the target exists and holds a node.
  const state* step(int delta) {
    const std::ptrdiff_t target = std::ptrdiff_t(current_) + delta;
    if (target < 1 || target >= std::ptrdiff_t(entries_.size()) || !entries_[std::size_t(target)].node)
      return nullptr;
    current_ = std::size_t(target);
    return &entries_[current_];
  }

  std::size_t size() const { return entries_.size() - 1; }  // without the head
  std::size_t current_index() const { return current_; }
  const state& operator[](std::size_t i) const { return entries_[i]; }

 private:
  std::vector<state> entries_;
  std::size_t current_ = 0;
};

}  // namespace gorvane
