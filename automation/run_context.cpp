/*
 * Keeps the state a run's walkers share and reports on it. The constructor records the library's
 * node count and root subtree size at the start, so progress can be figured without recounting.
 * enter runs at each visit: it publishes progress, raises stop all once a bound is met, and fires
 * the redraw and save when due. A stop is remembered by the line of the first node that noticed
 * one, and results and deletions are counted as the run makes them.
 */
#include "automation/run_context.h"

#include "automation/markers.h"

namespace gorvane {

RunContext::RunContext(const Settings& settings_in, GVVC3& solver_in, PositionState& position,
                       const AutoOptions& options, AutoProgress& progress, StopRequests& stops_in)
    : settings(settings_in),
      marks(BoardMarks::from(settings_in)),
      stops(stops_in),
      solver(solver_in, settings_in, stops_in, progress, options),
      moves(position.moves),
      start(*position.current),
      position_(position),
      options_(options),
      progress_(progress),
      start_depth_(position.moves.count),
      nodes_at_start_(count_nodes(position.root())),
      size_at_start_(position.root().subtree_size) {
  // Elapsed time starts at zero, so the first save and redraw come one interval after the run
  // begins.
  next_save_ = options.save_every_seconds;
  next_refresh_ = settings.ScreenRefreshSeconds;
}

double RunContext::elapsed_seconds() const {
  return std::chrono::duration<double>(Clock::now() - began_).count();
}

// Deleting never shrinks the subtree sizes; the run counts what it deletes.
std::uint64_t RunContext::library_nodes() const {
  // Example: 1000 nodes at start, the root's size grown from 1000 to 1050, and 20 nodes deleted
  // gives 1030.
  return nodes_at_start_ + (position_.root().subtree_size - size_at_start_) - deleted_nodes;
}

void RunContext::count_start_children() {
  std::uint32_t total = 0, done = 0;
  for (const tree* c : start.children()) {
    ++total;
    // A child counts as done when it is finished, excluded or carries a result mark.
    if (shows(*c, marks.finish_search) || shows(*c, marks.not_search) || shows_result(marks, *c)) ++done;
  }
  progress_.children_total.store(total);
  progress_.children_done.store(done);
}

AutoBound RunContext::bound_at(double seconds, std::uint64_t nodes) const {
  const AutoBounds& b = options_.bounds;
  // A limit of 0 means no bound; nodes are checked before depth and time, so only the first bound
  // met is reported.
  if (b.max_nodes > 0 && nodes >= b.max_nodes) return AutoBound::Nodes;
  // Depth compares the whole line from the root, not the moves made since the start node.
  if (b.max_depth > 0 && moves.count > b.max_depth) return AutoBound::Depth;
  if (b.max_seconds > 0 && seconds >= b.max_seconds) return AutoBound::Time;
  return AutoBound::None;
}

void RunContext::enter(bool may_save) {
  const double now = elapsed_seconds();
  const std::uint64_t nodes = library_nodes();
  progress_.positions.fetch_add(1);
  progress_.elapsed_ms.store(std::int64_t(now * 1000));
  progress_.library_nodes.store(nodes);
  progress_.set_current_line(moves, start_depth_);
  count_start_children();
  // The bound is taken only once; later calls don't reassess it, and stop all stays raised.
  if (bound_ == AutoBound::None && (bound_ = bound_at(now, nodes)) != AutoBound::None) stops.all.store(true);
  if (settings.ScreenRefreshSeconds > 0 && now >= next_refresh_ && options_.refresh) {
    options_.refresh();
    next_refresh_ = now + settings.ScreenRefreshSeconds;
  }
  if (may_save && options_.save_every_seconds > 0 && now >= next_save_ && options_.save) {
    options_.save();
    // The next save is timed from when this save ended, so a slow save doesn't make the next one
    // due at once.
    next_save_ = elapsed_seconds() + options_.save_every_seconds;
  }
  if (options_.on_step) options_.on_step();
}

void RunContext::start_defences_added() {
  if (options_.on_start_defences) options_.on_start_defences(start);
}

bool RunContext::push(Square m) {
  // A full line refuses the move rather than overflow the sequence.
  if (moves.count == MOVESET::kCapacity) return false;
  moves.push(m);
  return true;
}

void RunContext::note_stop() {
  // Only the first stop's line is kept; the nodes the walkers unwind through afterwards leave it
  // unchanged.
  if (stop_noted_) return;
  stop_noted_ = true;
  stop_line_ = moves;
}

// Found again by its line: the node may have gone since the stop was noticed.
tree* RunContext::last_search_node() const {
  if (!stop_noted_) return nullptr;
  tree* node = &position_.root();
  // The walk ends at the first move that has no child, giving nullptr.
  for (int i = 0; node && i < stop_line_.count; ++i) node = node->find_child(Square(stop_line_[i]));
  return node;
}

void RunContext::set_result(tree& node, char c) {
  const std::array<char, 4> before = node.text;
  set_mark(node, c, marks);
  count_results(node, before);
}

void RunContext::count_results(const tree& node, const std::array<char, 4>& text_before) {
  const char c = node.text[0];
  // Only a change of the first text character counts, so setting the same result twice counts
  // once.
  if (c == text_before[0]) return;
  const bool black_moved = node.depth % 2 == 1;
  const bool mover_wins = c == marks.win_for_mover(node);
  // The foul mark counts here as a loss for Black, the side that moved.
  if (!mover_wins && c != marks.lose_for_mover(node) && !(black_moved && c == marks.black_foul)) return;
  const bool attacker_moved = (black_moved ? Black : White) == attacker;
  (mover_wins == attacker_moved ? progress_.wins : progress_.losses).fetch_add(1);
}

void RunContext::free_subtree(tree& node) {
  // A leaf has nothing to free and leaves freed_nodes as it was.
  if (!node.first_child) return;
  // Counted before freeing, while the subtree can still be walked.
  deleted_nodes += count_nodes(node);
  node.free_subtree();
  freed_nodes = true;
}

}  // namespace gorvane
