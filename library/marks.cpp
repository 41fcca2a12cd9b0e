/*
 * Implements how BoardMarks reads and writes board texts, and the child-list operations built on
 * that. One operation moves first-search children ahead of the rest. Others prune children by a
 * result mark, an empty text or a stored subtree size. Every pruning function goes through
 * delete_children_unless, which deletes one child and then rescans the list from the head.
 */
#include "library/marks.h"

#include <utility>
#include <vector>

namespace gorvane {
namespace {

// A zero character never counts as shown, so a no_result of '\0' is never found in a text.
bool visible_char(const tree& node, char c) {
  return c != '\0' && node.board_text().find(c) != std::string_view::npos;
}

// Deletes, one at a time, the first child that fails keep().
template <class Keep>
void delete_children_unless(tree& node, Keep keep) {
  // The scan restarts from the head after each delete_child, so no iteration continues across a
  // change to the list. Deleting n children can cost n scans.
  for (;;) {
    tree* doomed = nullptr;
    for (tree* c : node.children())
      if (!keep(*c)) {
        doomed = c;
        break;
      }
    if (!doomed) return;
    node.delete_child(doomed->move);
  }
}

}  // namespace

BoardMarks BoardMarks::from(const Settings& s) {
  return {s.BoardTextBlackWin,  s.BoardTextBlackLose,     s.BoardTextBlackFoul,    s.BoardTextWhiteWin,
          s.BoardTextWhiteLose, s.BoardTextNoResult,      s.BoardTextDraw,         s.BoardTextNotSearch,
          s.BoardTextFirstSearch, s.BoardTextFinishSearch, s.BoardTextCurrentSearch};
}

// Writes the result as a one-character text, which drops any markers after it. Bytes 2 and 3 keep
// their old values but lie past the terminating zero.
void BoardMarks::set_result(tree& node, char c) {
  node.text[0] = c;
  node.text[1] = '\0';
}

bool BoardMarks::has_draw_mark(const tree& node) const { return visible_char(node, draw); }

std::optional<std::array<char, 4>> BoardMarks::result_mark(const tree& node) const {
  // Returns the whole four-byte text, markers included, when either of the mover's result
  // characters is visible.
  if (visible_char(node, win_for_mover(node)) || visible_char(node, lose_for_mover(node))) return node.text;
  return std::nullopt;
}

void first_search_to_front(tree& node, const BoardMarks& marks) {
  std::vector<tree*> order;
  for (tree* c : node.children()) order.push_back(c);
  std::size_t front = 0;
  // Marked children are swapped forward in their order, but the others may not keep theirs. For
  // example, A, B!, C, D! becomes B!, D!, C, A.
  for (std::size_t i = 0; i < order.size(); ++i)
    if (marks.has_first_search_mark(*order[i])) std::swap(order[front++], order[i]);
  // Relinks the chain through a pointer to each next link and ends it with a null, so the old last
  // child's link is not kept.
  tree** link = &node.first_child;
  for (tree* c : order) {
    *link = c;
    link = &c->next_sibling;
  }
  *link = nullptr;
}

void delete_not_winning(tree& node, const BoardMarks& marks) {
  delete_children_unless(node, [&](const tree& c) { return marks.has_win_mark(c); });
}

void delete_losing(tree& node, const BoardMarks& marks) {
  delete_children_unless(node, [&](const tree& c) { return !marks.has_lose_mark(c); });
}

void delete_unmarked(tree& node, bool whole_subtree) {
  delete_children_unless(node, [](const tree& c) { return !c.board_text().empty(); });
  // This recursion, like the one in delete_small_branches, runs after this level's deletions, so
  // only surviving children are visited.
  if (whole_subtree)
    for (tree* c : node.children()) delete_unmarked(*c, true);
}

void delete_small_branches(tree& node, std::uint32_t min_size) {
  // A branch is kept when its stored subtree_size is at least min_size. With min_size 3, a child
  // of size 2 goes, and the survivors are pruned the same way below.
  delete_children_unless(node, [&](const tree& c) { return c.subtree_size >= min_size; });
  for (tree* c : node.children()) delete_small_branches(*c, min_size);
}

// Only the direct children lose the marker; deeper nodes keep it.
void remove_marker_from_children(tree& node, char c) {
  for (tree* child : node.children()) child->remove_marker(c);
}

}  // namespace gorvane
