/*
 * Wraps the solver for one run. The constructor saves the solver's mode, time limit, node limit
 * and exclusion list and sets the run's own, and the destructor puts them back, so this object
 * must not outlive the solver it refers to. Every question goes through ask, which refuses to
 * start once a stop is raised or an error is recorded, clears the tables when asked to, adds the
 * solver's calls and nodes to progress, and answers a table failure by stopping the run.
 * moves_against_vct combines best_move and proof with the defence search's candidates.
 */
#include "automation/solver_requests.h"

#include "search/gvvc3.h"

namespace gorvane {

SolverRequests::SolverRequests(GVVC3& solver, const Settings& settings, StopRequests& stops, AutoProgress& progress,
                               const AutoOptions& options)
    : solver_(solver),
      settings_(settings),
      stops_(stops),
      progress_(progress),
      on_step_(options.on_step),
      saved_mode_(solver.computation_mode),
      saved_time_limit_(solver.time_limit_ms),
      saved_node_limit_(solver.node_limit),
      saved_excluded_(solver.excluded) {
  // A run asks about positions: Solve mode, the diagram time or the node
  // limit, and no move of the user's left excluded.
  solver_.configure(settings);
  solver_.computation_mode = kModeSolve;
  // Seconds become milliseconds, widened to 64 bits before multiplying.
  solver_.time_limit_ms = std::int64_t(settings.DiagramSearchSeconds) * 1000;
  solver_.node_limit = options.node_limit;
  // These controls are set after configure, so the run's values are the ones in force.
  solver_.excluded.clear();
}

SolverRequests::~SolverRequests() {
  solver_.computation_mode = saved_mode_;
  solver_.time_limit_ms = saved_time_limit_;
  solver_.node_limit = saved_node_limit_;
  solver_.excluded = saved_excluded_;
}

// Without its tables the solver can answer nothing: the run stops.
bool SolverRequests::tables_failed() {
  error_ = "the solver's hash tables could not be allocated";
  stops_.all.store(true);
  return false;
}

template <class Ask>
bool SolverRequests::ask(Ask&& ask, bool clear_tables) {
  // Once an error is recorded every later request fails at once; tables_failed has also raised
  // stop all.
  if (stops_.any() || !error_.empty()) return false;
  if (clear_tables && settings_.ClearHashTable && solver_.clear_hash_tables() != 0) return tables_failed();
  const std::uint64_t nodes_before = solver_.searched_nodes();
  const int result = ask();
  progress_.solver_calls.fetch_add(1);
  // The difference counts only the nodes this request searched.
  progress_.solver_nodes.fetch_add(solver_.searched_nodes() - nodes_before);
  if (on_step_) on_step_();
  if (result == kTableAllocationFailed) return tables_failed();
  // A stop raised during the request leaves its answer incomplete, so it reports false even though
  // the solver returned.
  return !stops_.any();
}

bool SolverRequests::best_move(const MOVESET& moves, Answer& answer) {
  // GetBestMove clears its tables itself when ClearHashTable is on.
  int move = 0;
  if (!ask([&] { return move = solver_.GetBestMove(moves, vcf_); }, false)) return false;
  // A move of 0 or less is stored as Square 0.
  answer = {solver_.result_flag(), Square(move > 0 ? move : 0)};
  return true;
}

const tree* SolverRequests::proof() const {
  const tree* top = solver_.record_tree(0).first_child;
  // A top without children holds no proof moves, so no proof is given.
  return top && top->first_child ? top : nullptr;
}

bool SolverRequests::defence_moves(const MOVESET& moves, MOVESET& out) {
  return ask([&] { return solver_.GetVcfDefendMoves(moves, out); }, true);
}

bool SolverRequests::moves_against_vcf(const MOVESET& moves, MOVESET& out) {
  return ask([&] { return solver_.CollectVcfDefendMoves(moves, out); }, true);
}

bool SolverRequests::vct_attack_moves(const MOVESET& moves, MOVESET& out) {
  return ask([&] { return solver_.CollectVctAttackMoves(moves, out); }, true);
}

}  // namespace gorvane

namespace gorvane {
namespace {

// The defence search's score of a square that is no candidate.
constexpr int kNoCandidate = -100;

}  // namespace

bool SolverRequests::moves_against_vct(const MOVESET& moves, MOVESET& out) {
  out.clear();
  // A full line has no room for the pass; the empty list still counts as a complete answer.
  if (moves.count == MOVESET::kCapacity) return true;
  // A pass: the opponent to move in the same position.
  passed_ = moves;
  // kNoSquare as the next move passes, so best_move asks whether the opponent would win if it
  // moved here.
  passed_.push(kNoSquare);
  Answer threat;
  if (!best_move(passed_, threat)) return false;
  const tree* top = proof();
  // Without a proved win for the opponent the list stays empty and the answer is complete.
  if (threat.flag != kWinFound || !top) return true;
  proof_defences_.clear();
  collect_proof_defences(*top, proof_defences_);
  if (!ask([&] { return solver_.ScoreDefendMoves(moves, scores_); }, true)) return false;
  for (std::size_t sq = 0; sq < scores_.size(); ++sq)
    if (scores_[sq] != kNoCandidate) out.add_if_absent(std::uint32_t(sq));
  if (out.empty() || proof_defences_.empty()) {
    // Both sources are needed; with either empty, the list is cleared.
    out.clear();
    return true;
  }
  // Proof defences that aren't already candidates are added, so out holds both sets.
  for (const std::uint32_t m : proof_defences_) out.add_if_absent(MOVESET::square_of(m));
  return true;
}

}  // namespace gorvane
