#pragma once

// The questions a run asks the solver, each on a move sequence. Every
// request starts from cleared hash tables when ClearHashTable is on, so that
// with a node limit its answer depends on the position alone; every request
// is counted in the progress figures. A request that a stop cut short (or
// that the solver could not run) answers false, and its answer must not be
// used: a node is recorded as asked only once its answer is complete.

#include <functional>
#include <string>

#include "automation/auto_run.h"
#include "automation/board_facts.h"
#include "automation/stop_requests.h"
#include "engine/threats.h"

namespace gorvane {

class SolverRequests {
 public:
  SolverRequests(GVVC3& solver, const Settings& settings, StopRequests& stops, AutoProgress& progress,
                 const AutoOptions& options);
  ~SolverRequests();  // gives the solver its own controls back
  SolverRequests(const SolverRequests&) = delete;
  SolverRequests& operator=(const SolverRequests&) = delete;

  bool best_move(const MOVESET& moves, Answer& answer);
  // Of the last best move that proved a win: the proof tree's node of the
  // position searched, when the proof has moves below it, and the attacks of
  // the VCF the solver proved it by, when it was one.
  const tree* proof() const;
  const MOVESET& vcf_attacks() const { return vcf_; }

  bool defence_moves(const MOVESET& moves, MOVESET& out);     // GetVcfDefendMoves
  bool moves_against_vcf(const MOVESET& moves, MOVESET& out); // CollectVcfDefendMoves
  bool vct_attack_moves(const MOVESET& moves, MOVESET& out);  // CollectVctAttackMoves
  // The moves of the side to move that may defend against the opponent's
  // threat by threes: the defence search's candidates (ScoreDefendMoves)
  // with every defence of the solver's proof that the opponent, were it to
  // move, wins. Empty unless both are there: without a proved threat the
  // candidates are only the likely squares.
  bool moves_against_vct(const MOVESET& moves, MOVESET& out);

  // Why the solver could not answer, once it could not; the run then stops.
  const std::string& error() const { return error_; }

 private:
  template <class Ask>
  bool ask(Ask&& ask, bool clear_tables);
  bool tables_failed();

  GVVC3& solver_;
  const Settings& settings_;
  StopRequests& stops_;
  AutoProgress& progress_;
  const std::function<void()>& on_step_;
  MOVESET vcf_;
  MOVESET passed_, proof_defences_;
  SquareScores scores_{};
  std::string error_;
  // The solver's controls as the run found them.
  int saved_mode_;
  std::int64_t saved_time_limit_;
  std::uint64_t saved_node_limit_;
  MOVESET saved_excluded_;
};

}  // namespace gorvane
