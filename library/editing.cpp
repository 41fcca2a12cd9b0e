/*
 * Carries out editing commands on a PositionState. The board-text commands walk the subtree with
 * for_each_node. swap_moves and insert_move change the tree and the position's move list together
 * and set changed. tidy_before_take_back combines mark updating with the delete commands,
 * recounting sizes and forgetting freed nodes after any node goes.
 */
#include "library/editing.h"

#include <cctype>
#include <utility>

#include "library/deletions.h"
#include "library/mark_update.h"
#include "library/tree_walk.h"

namespace gorvane {
namespace {

constexpr int kTidyMarksFrom = 5;

// depth must run from 1 up to node's depth, as swap_moves ensures.
tree* line_node_at(tree& node, int depth) {
  tree* n = &node;
  while (n->depth > depth) n = n->parent;
  return n;
}

// Whether renaming node to m would give its parent two children with m.
bool sibling_has_move(const tree& node, Square m) {
  // node must have a parent, so it cannot be the root.
  for (const tree* c : node.parent->children())
    if (c != &node && c->move == m) return true;
  return false;
}

}  // namespace

std::size_t add_board_texts(tree& node, char black, char white) {
  std::size_t added = 0;
  for_each_node(node, [&](tree& n) {
    // Odd depths are Black's: with black 'a' and white 0, nodes at depths 1, 3 and 5 get 'a' and
    // even depths stay. A text already starting with the character is not counted.
    const char c = n.depth % 2 == 1 ? black : white;
    if (n.depth == 0 || c == '\0' || n.text[0] == c) return;
    n.text[0] = c;
    ++added;
  });
  return added;
}

std::size_t replace_board_texts(tree& node, char from, char to) {
  std::size_t replaced = 0;
  // A zero from would match every unused text byte.
  if (from == '\0') return replaced;
  for_each_node(node, [&](tree& n) {
    if (n.depth == 0) return;
    for (char& c : n.text)
      if (c == from) {
        c = to;
        ++replaced;
      }
  });
  return replaced;
}

SwapResult swap_moves(PositionState& position, int a, int b) {
  if (a > b) std::swap(a, b);
  const int count = position.moves.count;
  // count != depth means the move list and the current node disagree.
  if (a == b || a < 1 || b > count || count != position.current->depth) return SwapResult::OutOfRange;
  // Only moves of one colour may trade places: 2 and 5 differ by 3 and are refused, while 1 and 3
  // are allowed.
  if ((b - a) % 2 != 0) return SwapResult::DifferentColours;
  tree* at_a = line_node_at(*position.current, a);
  tree* at_b = line_node_at(*position.current, b);
  const Square move_a = at_a->move, move_b = at_b->move;
  // Both renames are checked before either is done, so a refusal changes nothing.
  if (sibling_has_move(*at_a, move_b) || sibling_has_move(*at_b, move_a)) return SwapResult::DuplicateChild;
  at_a->move = move_b;
  at_b->move = move_a;
  // Move numbers are 1-based, the move list 0-based.
  position.moves[a - 1] = move_b;
  position.moves[b - 1] = move_a;
  position.changed = true;
  return SwapResult::Swapped;
}

InsertResult insert_move(PositionState& position, Square m) {
  if (!on_board(m)) return InsertResult::OffBoard;
  if (position.moves.contains(m) || position.current->find_child(m)) return InsertResult::Occupied;
  if (position.moves.count == MOVESET::kCapacity) return InsertResult::TooDeep;
  tree* inserted = position.current->insert_above_children(m);
  // insert_above_children may still refuse when the subtree below would grow too deep; nothing has
  // changed yet.
  if (!inserted) return InsertResult::TooDeep;
  position.moves.push(m);
  position.current = inserted;
  position.changed = true;
  return InsertResult::Inserted;
}

std::optional<Square> square_at(char column_letter, int row_from_bottom) {
  // Either case works, and A gives column 1; any other character falls outside the range and gives
  // nullopt.
  const int column = std::toupper(static_cast<unsigned char>(column_letter)) - 'A' + 1;
  if (column < 1 || column > kBoardSize || row_from_bottom < 1 || row_from_bottom > kBoardSize) return std::nullopt;
  // Flips the row count: row 1 from the bottom becomes kBoardSize.
  return make_square(kBoardSize + 1 - row_from_bottom, column);
}

TakeBackTidy tidy_before_take_back(PositionState& position, const Settings& settings) {
  TakeBackTidy tidy;
  tree& node = *position.current;
  if (settings.AutoUpdateBoardText && position.moves.count >= kTidyMarksFrom) {
    // Nodes pruned by the mark update are found from the node count before and after.
    const std::size_t before = count_nodes(node);
    tidy.marks_changed =
        update_marks_from_children(node, BoardMarks::from(settings), settings.DeleteNotWinMoves != 0);
    tidy.moves_deleted = before - count_nodes(node);
    if (tidy.moves_deleted > 0) {
      position.root().recount();
      forget_freed_nodes(position);
    }
  }
  // The illegal-move deletion goes through delete_at, which does its own recount and forgetting.
  if (settings.AutoRemoveIllegalMoves) tidy.moves_deleted += delete_at(position, Deletion::IllegalMoves, settings);
  if (tidy.marks_changed || tidy.moves_deleted > 0) position.changed = true;
  return tidy;
}

}  // namespace gorvane
