#include "library/slim.h"

#include <algorithm>
#include <vector>

#include "library/deletions.h"
#include "library/transposition.h"

namespace gorvane {
namespace {

// A board text beginning "sp" stays with its own node.
bool is_sp_marker(const tree& node) { return node.text[0] == 's' && node.text[1] == 'p'; }

// The copy's four board-text bytes, or with characters dropped its visible
// text without them.
void take_text(const tree& copy, tree& into, std::string_view dropped) {
  if (dropped.empty()) {
    into.text = copy.text;
    return;
  }
  into.text = {};
  std::size_t n = 0;
  for (const char c : copy.board_text())
    if (dropped.find(c) == std::string_view::npos) into.text[n++] = c;
}

void take_annotations(const tree& copy, tree& into, std::string_view dropped) {
  if (into.board_text().empty() && !copy.board_text().empty() && !is_sp_marker(copy)) take_text(copy, into, dropped);
  if (!into.has_comment() && copy.has_comment()) into.set_comment(copy.comment());
}

}  // namespace

void merge_transposed(const tree& copy, tree& into, int symmetry, std::string_view dropped) {
  for (const tree* c : copy.children())
    if (tree* added = into.add_child(gorvane::symmetry(symmetry, c->move)))
      merge_transposed(*c, *added, symmetry, dropped);
  take_annotations(copy, into, dropped);
}

std::size_t slim_node(tree& node) {
  if (!node.parent) return 0;
  // A position symmetric in itself is found again under a second symmetry;
  // by then its copies are empty and have nothing more to give.
  std::vector<const tree*> merged;
  for (const Found& f : same_position(*node.root(), Stones::of_line(node, 0))) {
    if (f.node == &node || std::find(merged.begin(), merged.end(), f.node) != merged.end()) continue;
    merge_transposed(*f.node, node, f.symmetry);
    f.node->free_subtree();
    f.node->clear_comment();
    merged.push_back(f.node);
  }
  return merged.size();
}

std::size_t slim_current(PositionState& position) {
  const std::size_t merged = slim_node(*position.current);
  if (merged > 0) {
    position.root().recount();
    forget_freed_nodes(position);
  }
  return merged;
}

}  // namespace gorvane
