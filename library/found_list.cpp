/*
 * Keeps the found entries and a 1-based cursor that forward() wraps and back() holds at the first
 * entry.
 */
#include "library/found_list.h"

#include <algorithm>
#include <utility>

namespace gorvane {

void FoundList::assign(std::vector<state> hits) {
  entries_ = std::move(hits);
  for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].number = std::uint32_t(i + 1);
  cursor_ = 0;
}

const state* FoundList::forward() {
  if (empty()) return nullptr;
  // With three entries the cursor goes 0, 1, 2, 3, then 1.
  cursor_ = cursor_ % entries_.size() + 1;
  return &entries_[cursor_ - 1];
}

const state* FoundList::back() {
  if (empty()) return nullptr;
  cursor_ = std::max<std::size_t>(cursor_, 2) - 1;
  return &entries_[cursor_ - 1];
}

}  // namespace gorvane
