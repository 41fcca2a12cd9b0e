#pragma once

// Small libraries written as lines of moves ("h8 i9 j10"), and the lines a
// tree or a found list holds, for tests that compare whole trees.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/notation.h"
#include "library/describe.h"
#include "library/state_list.h"
#include "library/tree.h"

namespace gorvane {

inline Square square(std::string_view name) { return *parse_square(name); }

// Follows or adds the moves from node on; the last node of the line.
inline tree* add_line(tree& from, std::string_view moves) {
  const MoveList list = parse_moves(moves);
  EXPECT_TRUE(list.ok()) << list.error;
  tree* node = &from;
  for (Square sq : list.moves) node = node->add_child(sq);
  return node;
}

// The node the moves lead to from the root; nullptr when the line is absent.
inline tree* node_at(tree& root, std::string_view moves) {
  tree* node = &root;
  for (Square sq : parse_moves(moves).moves)
    if (node) node = node->find_child(sq);
  return node;
}

// "h8 i9 j10"; moves off the board as #value; "" for the root.
inline std::string line_of(const tree& node) {
  std::string line;
  for (const tree* n = &node; n->parent; n = n->parent) line = move_text(n->move) + (line.empty() ? "" : " ") + line;
  return line;
}

inline void collect_leaf_lines(const tree& node, std::vector<std::string>& out) {
  if (!node.first_child) out.push_back(line_of(node));
  for (const tree* c : node.children()) collect_leaf_lines(*c, out);
}

// The tree as the lines from the root to its leaves, in child order.
inline std::vector<std::string> leaf_lines(const tree& root) {
  std::vector<std::string> out;
  collect_leaf_lines(root, out);
  return out;
}

inline std::vector<std::string> lines_of(const std::vector<state>& entries) {
  std::vector<std::string> out;
  for (const state& e : entries) out.push_back(line_of(*e.node));
  return out;
}

}  // namespace gorvane
