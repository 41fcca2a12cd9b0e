#pragma once

// The found list of the find commands: the positions a find hit, numbered
// from 1, and the entry the user has stepped to. A find shows its first
// entry but leaves the cursor before it, so that stepping forward visits
// 1, 2, 3, ... and then wraps to 1; stepping back stops at the first entry.
// Entries point into the tree: whatever deletes nodes clears the list.

#include <cstddef>
#include <vector>

#include "library/state_list.h"

namespace gorvane {

class FoundList {
 public:
  // Takes the hits in order, renumbered 1, 2, ...; the cursor goes before
  // the first.
  void assign(std::vector<state> hits);
  void clear() { assign({}); }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  const std::vector<state>& entries() const { return entries_; }
  const state* first() const { return empty() ? nullptr : &entries_.front(); }

  // The entry stepped to, or nullptr when the list is empty.
  const state* forward();
  const state* back();

 private:
  std::vector<state> entries_;
  std::size_t cursor_ = 0;  // 0: before the first entry; else the entry's number
};

}  // namespace gorvane
