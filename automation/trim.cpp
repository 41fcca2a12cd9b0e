#include "automation/trim.h"

#include "automation/markers.h"
#include "automation/node_steps.h"
#include "search/gvvc3.h"

namespace gorvane {
namespace {

// The children, after the FirstSearch ones went to the front, up to the
// first that wins; true when a stop all cut the walk short.
bool trim_children(RunContext& run, tree& node) {
  move_first_search_to_front(run, node);
  for (tree* c : node.children()) {
    if (run.stops.all.load()) return true;
    if (!run.push(c->move)) continue;
    trim(run, *c);
    run.pop();
    if (run.stops.all.load()) return true;
    if (shows_win(run.marks, *c)) break;
  }
  return false;
}

}  // namespace

void trim(RunContext& run, tree& node) {
  if (shows(node, run.marks.finish_search) || shows(node, run.marks.not_search)) return;
  run.facts.load(run.moves);
  run.enter(true);
  Answer a;
  bool from_solver;
  bool cut = !answer(run, node, a, from_solver);
  if (!cut && a.flag == kWinFound) {
    settle_win(run, node, a.move, from_solver, node.depth >= kDecidingDepth && run.settings.DeleteNotWinMoves);
  } else if (!cut) {
    mark_asked(run, node);
    cut = run.stops.current.load() || run.stops.all.load() || trim_children(run, node);
  }
  if (cut) {
    run.note_stop();
  } else {
    strip_marker(node, run.marks.current_search);
    add_marker_visibly(node, run.marks.finish_search);
    strip_marker_from_children(node, run.marks.finish_search);
  }
  run.stops.current.store(false);
}

}  // namespace gorvane
