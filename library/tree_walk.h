#pragma once

// Visiting every node of a subtree, parents before children, children in
// order.

#include "library/tree.h"

namespace gorvane {

template <class Fn>
void for_each_node(tree& node, const Fn& fn) {
  fn(node);
  for (tree* c : node.children()) for_each_node(*c, fn);
}

}  // namespace gorvane
