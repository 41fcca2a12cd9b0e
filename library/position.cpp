/*
 * Implements navigation, view and play for PositionState. Most steps keep two things in step:
 * current, the node shown, and moves, its line from the root. rebuild_moves restores moves from
 * current by walking up through the parents. go_to_node records both the node left and the node
 * reached in history. set_view keeps the view's inverse beside it, so that play_square can map a
 * clicked board square back into the tree.
 */
#include "library/position.h"

#include "library/transforms.h"

namespace gorvane {
namespace {

// Every descendant is checked before shift_moves changes any of them, so a refused shift leaves
// the tree untouched.
bool shifted_on_board(const tree& node, int step) {
  for (const tree* c : node.children())
    if (!on_board(c->move + step) || !shifted_on_board(*c, step)) return false;
  return true;
}

void shift_moves(tree& node, int step) {
  for (tree* c : node.children()) {
    c->move = Square(c->move + step);
    shift_moves(*c, step);
  }
}

}  // namespace

PositionState::PositionState() : current(nullptr), root_(std::make_unique<tree>()) { current = root_.get(); }

// The history and last_search_node are cleared together with the freed subtree, so neither keeps a
// pointer to a freed node.
void PositionState::clear_tree() {
  current = root_.get();
  moves.clear();
  history.clear();
  table.clear();
  last_search_node = nullptr;
  root_->free_subtree();
  root_->clear_comment();
  root_->recount();
}

void PositionState::first_move() {
  current = root_.get();
  moves.clear();
}

bool PositionState::previous_move() {
  if (moves.count < 1 || !current->parent) return false;
  current = current->parent;
  moves.pop();
  return true;
}

bool PositionState::next_move() {
  tree* next = current->remembered_child();
  if (!next || moves.count == MOVESET::kCapacity) return false;
  moves.push(next->move);
  current = next;
  return true;
}

void PositionState::next_branch() {
  if (!next_move()) return;
  // Follows single-child chains from the remembered child on, setting the path flag on each node
  // passed. It stops at a branching node, a leaf or a full move set.
  while (current->child_count == 1 && moves.count < MOVESET::kCapacity) {
    current = current->first_child;
    moves.push(current->move);
    current->set(kPathFlag, true);
  }
}

void PositionState::previous_branch() {
  // Steps back at least once, then on through nodes with at most one child. It stops at a
  // branching node or at the root.
  if (!previous_move()) return;
  while (current->child_count <= 1 && current->parent) previous_move();
}

void PositionState::last_move() {
  while (next_move()) {
  }
}

void PositionState::go_to_last_search_node() {
  if (last_search_node) go_to_node(*last_search_node, view);
}

void PositionState::jump(int delta) {
  if (const state* entry = history.step(delta)) go_to_entry(*entry);
}

void PositionState::clear_path_around_current() {
  current->set_path_on_subtree(false);
  current->set_path_on_line(false);
}

void PositionState::rebuild_moves() {
  moves.clear();
  // Sets the count first, then fills by depth from the node upward; the root, having no parent,
  // writes nothing. At depth 3 it writes moves[2], then [1], then [0].
  moves.count = current->depth;
  for (const tree* n = current; n->parent; n = n->parent) moves[n->depth - 1] = n->move;
}

void PositionState::go_to_node(tree& node, int symmetry) {
  clear_path_around_current();
  // Both the node left and the node reached are pushed, each numbered two above the entry before
  // it, so history.step can return to either.
  history.push(current, view, 2);
  current = &node;
  current->set_path_on_line(true);
  set_view(compose(symmetry, view));
  rebuild_moves();
  history.push(current, view, 2);
}

void PositionState::go_to_entry(const state& entry) {
  clear_path_around_current();
  current = entry.node;
  current->set_path_on_line(true);
  // At the root, moves is just emptied and the entry's view is not applied.
  if (!current->parent) {
    moves.clear();
    return;
  }
  rebuild_moves();
  set_view(entry.view);
}

void PositionState::set_view(int v) {
  view = v;
  inverse_view = inverse_symmetry(v);
}

void PositionState::apply_view(int symmetry) { set_view(compose(view, symmetry)); }

void PositionState::rotate(int symmetry) {
  apply_view(symmetry);
  // The direction turns by symmetry / 2 quarter turns: symmetry 2, 4 and 6 turn it by 1, 2 and 3.
  direction = (direction + symmetry / 2) % 4;
}

void PositionState::face(int new_direction) {
  // The turn count is brought into 0..3 before doubling. From direction 3 to 0 it is ((0-3)%4+4)%4
  // = 1, which applies symmetry 2.
  apply_view(2 * (((new_direction - direction) % 4 + 4) % 4));
  direction = new_direction;
}

bool PositionState::shift(int rows, int columns) {
  // A row counts as 16 in the step, so rows 1 and columns 2 give a step of 18.
  const int step = rows * 16 + columns;
  if (!shifted_on_board(*root_, step)) return false;
  for (int i = 0; i < moves.count; ++i)
    if (!on_board(int(moves[i]) + step)) return false;
  shift_moves(*root_, step);
  // moves is shifted by the same step, so it still equals the current node's line.
  for (int i = 0; i < moves.count; ++i) moves[i] = std::uint32_t(int(moves[i]) + step);
  return true;
}

bool PositionState::play_square(Square board_square) {
  // The clicked square goes through the inverse view into tree coordinates. A square the line
  // already holds, or a full move set, is refused before the tree is touched.
  const Square m = symmetry(inverse_view, board_square);
  if (m == kNoSquare || moves.contains(m) || moves.count == MOVESET::kCapacity) return false;
  find_candidates(*current, moves, table);
  if (current->find_child(m)) {
    moves.push(m);
    current = current->add_child(m);
    return true;
  }
  // When no child has the move, a transposition from the table just filled is entered with its own
  // symmetry, and no new node is added.
  if (const int i = table.index_of(m); i >= 0) {
    moves.push(m);
    go_to_node(*table.nodes[std::size_t(i)], table.symmetries[std::size_t(i)]);
    return true;
  }
  tree* added = current->add_child(m);
  if (!added) return false;
  moves.push(m);
  current = added;
  // changed is set only when a node was really added; when add_child returns null, nothing moves.
  changed = true;
  return true;
}

}  // namespace gorvane
