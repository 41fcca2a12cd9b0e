#pragma once

// The open levels of a depth-first node stream (.lib files and the
// hexadecimal tree code): each node says whether it has children and whether
// a sibling follows its subtree. Levels below a node that could not be added
// (a line deeper than the tree allows) are read and dropped; for those only
// one bit per level is kept, so nesting in a damaged stream costs almost
// nothing.

#include <vector>

#include "library/tree.h"

namespace gorvane {

class LevelStack {
 public:
  explicit LevelStack(tree& top) : levels_{{&top, false}} {}

  // Where the next node goes; nullptr inside a dropped subtree.
  tree* parent() const { return dropped_.empty() ? levels_.back().parent : nullptr; }

  // Takes the node just read (nullptr if dropped) and its stream bits. False
  // once the top level has ended.
  bool after_node(tree* node, bool has_children, bool sibling_follows) {
    if (has_children) {
      if (node) levels_.push_back({node, sibling_follows});
      else dropped_.push_back(sibling_follows);
      return true;
    }
    if (sibling_follows) return true;
    // This level ends; climb until a level whose opening node has a sibling.
    for (;;) {
      bool sibling;
      if (!dropped_.empty()) {
        sibling = dropped_.back();
        dropped_.pop_back();
      } else if (levels_.size() > 1) {
        sibling = levels_.back().sibling_follows_parent;
        levels_.pop_back();
      } else {
        return false;
      }
      if (sibling) return true;
    }
  }

 private:
  struct Level {
    tree* parent;
    bool sibling_follows_parent;
  };
  std::vector<Level> levels_;
  std::vector<bool> dropped_;
};

}  // namespace gorvane
