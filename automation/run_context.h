#pragma once

// What the walkers of one run share: settings and board-text characters,
// the solver's requests, the position's move sequence (always the visited
// node's line), the stop requests, progress, the periodic save and redraw,
// and the first node where a stop was noticed.

#include <chrono>

#include "automation/auto_run.h"
#include "automation/board_facts.h"
#include "automation/solver_requests.h"

namespace gorvane {

class RunContext {
 public:
  RunContext(const Settings& settings, GVVC3& solver, PositionState& position, const AutoOptions& options,
             AutoProgress& progress, StopRequests& stops);

  const Settings& settings;
  const BoardMarks marks;
  StopRequests& stops;
  SolverRequests solver;
  BoardFacts facts;  // the position of the visit being made, once it has looked
  MOVESET& moves;
  tree& start;
  MOVESET scratch;  // a request's list, used up before the next request

  // A visit begins: the progress figures and the line, then the redraw and,
  // where the tree is whole for it, the save, when their time has come. A
  // bound the run has reached raises stop all, which ends the visit before
  // it asks anything.
  void enter(bool may_save);
  // The bound that stopped the run, if one did.
  AutoBound bound_reached() const { return bound_; }
  // The next node's move onto the line; false when the line is full.
  bool push(Square m);
  void pop() { moves.pop(); }

  // The defences a defender added at the start node, for whom the run's
  // options ask to see them.
  void start_defences_added();

  // The first node at which a stop was noticed.
  void note_stop();
  tree* last_search_node() const;

  // A result the run settled at a position it visited: counted as a
  // position won or lost for the attacker.
  void set_result(tree& node, char c);
  void count_results(const tree& node, const std::array<char, 4>& text_before);
  // The side the run attacks for.
  Color attacker = Black;

  // Frees node's subtree, counting its nodes.
  void free_subtree(tree& node);
  // Nodes the run deleted; whether it freed any (a slim frees copies it has merged).
  std::uint64_t deleted_nodes = 0;
  bool freed_nodes = false;

 private:
  using Clock = std::chrono::steady_clock;
  double elapsed_seconds() const;
  std::uint64_t library_nodes() const;
  void count_start_children();
  AutoBound bound_at(double seconds, std::uint64_t nodes) const;

  PositionState& position_;
  const AutoOptions& options_;
  AutoProgress& progress_;
  const int start_depth_;
  // The library's moves when the run began, and its root's subtree size
  // then, which grows by one with every move added.
  const std::uint64_t nodes_at_start_;
  const std::uint32_t size_at_start_;
  AutoBound bound_ = AutoBound::None;
  const Clock::time_point began_ = Clock::now();
  double next_save_ = 0, next_refresh_ = 0;
  bool stop_noted_ = false;
  MOVESET stop_line_;
};

}  // namespace gorvane
