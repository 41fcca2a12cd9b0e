/*
 * Sets a node's result character from its children's results. reply_result reads each child's
 * first text byte by that child's depth. update_marks_from_children stops at the first winning
 * reply; otherwise it counts refuted and open replies. With pruning asked for, move_to_front puts
 * the winner at the head of the child list before delete_not_winning removes the children without
 * their win mark.
 */
#include "library/mark_update.h"


namespace gorvane {
namespace {

constexpr int kMarksFrom = 5;         // the opening's positions are never settled
constexpr int kPruneLosersFrom = 6;

enum class Reply { Wins, Refuted, Open };

// Black moves at odd depth, so only Black's replies count the foul character as refuted. For
// example, a depth-7 child with text 'x' is Refuted.
Reply reply_result(const tree& child, const BoardMarks& marks) {
  const char c = child.text[0];
  if (c == '\0') return Reply::Open;
  if (c == marks.win_for_mover(child)) return Reply::Wins;
  const bool black_move = child.depth % 2 == 1;
  if (c == marks.lose_for_mover(child) || (black_move && c == marks.black_foul)) return Reply::Refuted;
  return Reply::Open;
}

// Finds the child's predecessor and unlinks the child from the sibling chain, then links it at the
// head. A child that is already first returns at once.
void move_to_front(tree& node, tree& child) {
  if (node.first_child == &child) return;
  for (tree* c = node.first_child; c; c = c->next_sibling)
    if (c->next_sibling == &child) {
      c->next_sibling = child.next_sibling;
      break;
    }
  child.next_sibling = node.first_child;
  node.first_child = &child;
}

}  // namespace

bool update_marks_from_children(tree& node, const BoardMarks& marks, bool prune_losers) {
  const auto text_before = node.text;
  const auto children_before = node.child_count;
  tree* winner = nullptr;
  int refuted = 0, open = 0;
  for (tree* c : node.children()) {
    const Reply r = reply_result(*c, marks);
    if (r == Reply::Wins) {
      winner = c;
      break;
    }
    // Counting stops at a winning reply, so refuted and open matter only when no child wins.
    ++(r == Reply::Refuted ? refuted : open);
  }
  if (winner) {
    if (prune_losers && node.depth >= kPruneLosersFrom) {
      move_to_front(node, *winner);
      delete_not_winning(node, marks);
    }
    marks.set_lose_mark(node);
  } else if (node.depth >= kMarksFrom && open == 0 && refuted > 0) {
    // Reached only from depth 5 on, with no winning reply, no open reply and at least one refuted
    // one. A childless node gets no mark and keeps its text.
    marks.set_win_mark(node);
  } else if (node.depth >= kMarksFrom && open > 0) {
    node.set_text(std::string_view(&marks.draw, 1));
  }
  // Compares all four text bytes and the child count, so a rewrite with a different character
  // counts as a change even when nothing was pruned.
  return node.text != text_before || node.child_count != children_before;
}

}  // namespace gorvane
