#pragma once

// A large library for the benchmarks: a full tree with a given number of
// children per node at each depth, each node's children the squares nearest
// the centre that its line has not taken, so that the lines look like games.
// Every 97th node has a comment and every 13th a board text.

#include <algorithm>
#include <span>
#include <vector>

#include "library/tree.h"

namespace gorvane::bench {

namespace detail {

inline void grow(tree& node, std::span<const int> fanout, std::vector<Square>& line,
                 const std::vector<Square>& squares, std::size_t& counter) {
  if (std::size_t(node.depth) >= fanout.size()) return;
  int added = 0;
  for (Square s : squares) {
    if (added == fanout[std::size_t(node.depth)]) break;
    if (std::find(line.begin(), line.end(), s) != line.end()) continue;
    tree* child = node.add_child_plain(s);
    ++added;
    if (++counter % 97 == 0) child->set_comment("a line worth a comment");
    if (counter % 13 == 0) child->set_text("a");
    line.push_back(s);
    grow(*child, fanout, line, squares, counter);
    line.pop_back();
  }
}

}  // namespace detail

// Grows the tree under root; returns the number of nodes added.
inline std::size_t grow_library(tree& root, std::span<const int> fanout) {
  std::vector<Square> squares;
  for (int p = 0; p < 256; ++p)
    if (on_board(p)) squares.push_back(Square(p));
  std::stable_sort(squares.begin(), squares.end(),
                   [](Square a, Square b) { return distance(a, kCentre) < distance(b, kCentre); });
  std::vector<Square> line;
  std::size_t counter = 0;
  detail::grow(root, fanout, line, squares, counter);
  return counter;
}

}  // namespace gorvane::bench
