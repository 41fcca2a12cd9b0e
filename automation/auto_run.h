#pragma once

// Growing and checking the library with the solver: the ten AutoAddMove
// commands, Trim and Slim All, and the best-move worker body. A run walks the
// tree from the position's current node as a game between an attacker and a
// defender, asks the solver, adds what it proves and marks every settled node
// with a result character; the FinishSearch and CurrentSearch markers it
// leaves make an interrupted run resumable.
//
// A run stopped anywhere (stop all, or the process ended after one of its
// saves) and started again with the same command and settings ends with the
// library an uninterrupted run gives, when its requests are bounded by
// nodes: CurrentSearch is written only once a node's answer is complete and
// applied, an attacker searching the moves it added carries it twice, and
// between passes the start node carries one FinishSearch character per pass
// done. A win mark is written only when it is proved: by the solver, or by
// replies that include every defence against the mover's threat (its VCF,
// else its proved threat by threes), all refuted.
//
// The run's state, its stop requests and its progress live in one AutoRun
// object: the run itself goes on one thread, while any other thread may read
// the progress and raise the stop requests.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/stop_requests.h"
#include "engine/settings.h"
#include "library/position.h"

namespace gorvane {

class GVVC3;

enum class AutoCommand {
  AttackMove,
  SolveAttack,
  DefendMove,
  SolveDefend,
  ScanAttack,
  ScanDefend,
  ScanSolveAttack,
  ScanSolveDefend,
  FinaleCheckAttack,
  FinaleCheckDefend,
  Trim,
  SlimAll,
};

// "AttackMove", ..., "FinaleCheckDefend", "Trim", "SlimAll".
std::string_view auto_command_label(AutoCommand command);
std::optional<AutoCommand> auto_command_named(std::string_view label);

// Stop all unwinds the whole run; stop parent ends the defender visit above
// the current attacker; stop current ends the current attacker visit.
enum class AutoStop { All, Parent, Current };

// Figures another thread may read while the run goes.
struct AutoProgress {
  std::atomic<std::uint64_t> positions{0};     // nodes visited
  std::atomic<std::uint64_t> solver_calls{0};  // requests answered by the solver
  std::atomic<std::uint64_t> solver_nodes{0};  // the solver's nodes over all requests
  // Positions the run visited and proved won or lost for its attacker (the
  // positions of a proof copied into the library are not counted).
  std::atomic<std::uint64_t> wins{0};
  std::atomic<std::uint64_t> losses{0};
  std::atomic<std::int64_t> elapsed_ms{0};
  // Moves in the whole library, and the start node's children: how many
  // there are and how many of them are done (finished, settled or excluded).
  std::atomic<std::uint64_t> library_nodes{0};
  std::atomic<std::uint32_t> children_total{0};
  std::atomic<std::uint32_t> children_done{0};

  // The line of the node being visited, from the run's start position.
  std::vector<Square> current_line() const;
  // Takes the moves after the first `from` (the start node's depth).
  void set_current_line(const MOVESET& moves, int from = 0);

 private:
  mutable std::mutex line_mutex_;
  std::vector<Square> line_;
};

// Limits a user sets on a run. A run that reaches one stops as a stop all
// would, before it visits the next position, and a later run goes on from
// its markers. Zero: no limit.
struct AutoBounds {
  std::uint64_t max_nodes = 0;  // moves in the whole library
  int max_depth = 0;            // moves from the empty board to a visited position
  double max_seconds = 0;       // the run's time
};

enum class AutoBound { None, Nodes, Depth, Time };

// "max-nodes", "max-depth", "until"; "" for None.
std::string_view auto_bound_name(AutoBound bound);

struct AutoOptions {
  AutoBounds bounds;
  // Every solver request stops after this many nodes (VCT and VCF nodes)
  // instead of its time limit, so that a run is reproducible; 0 keeps the
  // time limits.
  std::uint64_t node_limit = 0;
  // Called between nodes every save_every_seconds of the run (0: never), to
  // save the library; the tree is consistent whenever it is called.
  double save_every_seconds = 0;
  std::function<void()> save;
  // Called between nodes every ScreenRefreshSeconds, for a redraw.
  std::function<void()> refresh;
  // Called on the run's thread at each step a stop may end: as a walker
  // begins a node's visit, and after each solver request returns, before
  // its answer is used (a stop requested then cuts that request short).
  std::function<void()> on_step;
  // Called on the run's thread when a defender visiting the start node has
  // added its defences there, before it searches any of them.
  std::function<void(tree& start)> on_start_defences;
};

struct AutoSummary {
  bool complete = false;  // false when a stop all, a bound or an error ended the run
  AutoBound bound = AutoBound::None;  // the bound that ended the run, if one did
  std::string error;      // what ended the run early other than a stop
  // The side the run attacks for: the side to move at the start node, for
  // the defending commands the side that made its move.
  Color attacker = Black;
  std::uint64_t won = 0, lost = 0;  // positions proved won or lost for the attacker
  // Nodes the run deleted, the user's included: the subtree below a position
  // where a win was found to replace it (always for a defender, with
  // DeleteNotWinMoves from move 6 on), and moves that do not win.
  std::uint64_t deleted_nodes = 0;
};

// "12 positions proved won for Black, 3 lost", and "; 40 nodes deleted"
// when the run deleted any.
std::string result_sentence(const AutoSummary& summary);

class AutoRun {
 public:
  AutoRun(const Settings& settings, GVVC3& solver);

  // Runs the command at the position's current node. The position's current
  // node and move sequence are as they were when it returns. A stop raised
  // before the run starts ends it at once; all stop requests are cleared
  // when it returns.
  AutoSummary run(AutoCommand command, PositionState& position, const AutoOptions& options = {});

  // From any thread, at any time.
  void request_stop(AutoStop stop);
  const AutoProgress& progress() const { return progress_; }

  // The first node at which a stop was noticed in the last run, if any.
  tree* last_search_node() const { return last_search_node_; }

 private:
  const Settings& settings_;
  GVVC3& solver_;
  AutoProgress progress_;
  StopRequests stops_;
  tree* last_search_node_ = nullptr;
};

// The best-move worker body of BM, NextBest and Solve: asks the solver on the
// position's move sequence, adds its move below the current node with the
// remembered add and makes it current, sets its win mark when a win is
// proved and, with AddWinBranchs, writes the proof (the solver's proof tree,
// or the VCF it found) below the node searched, which then takes its lose
// mark. The solver's time limit and computation mode are the caller's.
struct BestMoveResult {
  int move = 0;  // as the solver answered it; 0 or less: none
  int flag = 0;  // the solver's result flag
  bool added = false;
};
BestMoveResult add_best_move(GVVC3& solver, PositionState& position, const Settings& settings);

}  // namespace gorvane
