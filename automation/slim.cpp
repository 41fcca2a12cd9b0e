#include "automation/slim.h"

#include "automation/markers.h"
#include "library/transposition.h"

namespace gorvane {
namespace {

// A board text beginning "sp" belongs to its own node.
bool is_sp_text(const tree& node) { return node.text[0] == 's' && node.text[1] == 'p'; }

// A copy's board text without the markers a run leaves (they tell of the
// copy's place in a run, not of its position).
void take_text(const tree& copy, tree& into, const BoardMarks& marks) {
  if (!into.board_text().empty() || is_sp_text(copy)) return;
  into.text = copy.text;
  strip_marker(into, marks.finish_search);
  strip_marker(into, marks.current_search);
}

void merge_copy(const tree& copy, tree& into, int t, const BoardMarks& marks) {
  for (const tree* c : copy.children())
    if (tree* added = into.add_child(symmetry(t, c->move))) merge_copy(*c, *added, t, marks);
  take_text(copy, into, marks);
  if (!into.has_comment() && copy.has_comment()) into.set_comment(copy.comment());
}

// The same-position walk of the library's transposition search, merging
// each copy as it is found: a copy has the node's depth, so neither the
// nodes added below the node nor the subtrees freed are ever walked.
class CopyWalk {
 public:
  CopyWalk(tree& node, const Stones& stones, const BoardMarks& marks) : node_(node), stones_(stones), marks_(marks) {}

  int run() {
    for (t_ = 0; t_ < kSymmetryCount; ++t_) visit(*node_.root(), stones_.black_count, stones_.white_count);
    return merged_;
  }

 private:
  void visit(tree& at, int black_left, int white_left) {
    if (black_left == 0 && white_left == 0) {
      if (&at != &node_) merge(at);
      return;
    }
    const bool black = at.depth % 2 == 0;
    for (tree* child : at.children()) {
      const Square s = symmetry(t_, child->move);
      if (black && black_left > 0 && stones_.black[s]) visit(*child, black_left - 1, white_left);
      if (!black && white_left > 0 && stones_.white[s]) visit(*child, black_left, white_left - 1);
    }
  }

  void merge(tree& copy) {
    merge_copy(copy, node_, t_, marks_);
    copy.free_subtree();
    copy.clear_comment();
    ++merged_;
  }

  tree& node_;
  const Stones& stones_;
  const BoardMarks& marks_;
  int t_ = 0;
  int merged_ = 0;
};

}  // namespace

int slim_at(tree& node, const MOVESET& line, const BoardMarks& marks) {
  if (line.empty()) return 0;
  const Stones stones = Stones::of(line);
  return CopyWalk(node, stones, marks).run();
}

void slim_all(RunContext& run, tree& node) {
  if (shows(node, run.marks.finish_search) || run.stops.current.load() || run.stops.all.load() ||
      run.moves.count > run.settings.SlimMaxDepth)
    return;
  run.enter(false);
  if (run.moves.count >= run.settings.SlimMinDepth && slim_at(node, run.moves, run.marks) > 0) run.freed_nodes = true;
  for (tree* c : node.children()) {
    if (!run.push(c->move)) continue;
    slim_all(run, *c);
    run.pop();
    if (run.stops.all.load()) break;
  }
  if (run.stops.all.load()) {
    run.note_stop();
  } else {
    add_marker_visibly(node, run.marks.finish_search);
    strip_marker_from_children(node, run.marks.finish_search);
  }
  run.stops.current.store(false);
}

}  // namespace gorvane
