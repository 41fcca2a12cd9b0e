#include "automation/slim.h"

#include <array>
#include <string_view>

#include "automation/markers.h"
#include "library/slim.h"
#include "library/transposition.h"

namespace gorvane {
namespace {

// The same-position walk of the library's transposition search, merging
// each copy as it is found: a copy has the node's depth, so neither the
// nodes added below the node nor the subtrees freed are ever walked.
class CopyWalk {
 public:
  CopyWalk(tree& node, const Stones& stones, const BoardMarks& marks)
      : node_(node), stones_(stones), run_markers_{marks.finish_search, marks.current_search} {}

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
    merge_transposed(copy, node_, t_, std::string_view(run_markers_.data(), run_markers_.size()));
    copy.free_subtree();
    copy.clear_comment();
    ++merged_;
  }

  tree& node_;
  const Stones& stones_;
  std::array<char, 2> run_markers_;  // a run's FinishSearch and CurrentSearch markers stay behind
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
