/*
 * Runs an AutoAddMove command, Trim or Slim All through AutoRun::run, which zeroes the progress
 * figures, builds a RunContext over the position and hands it to trim, slim_all or run_passes.
 * run_passes repeats the command's first walker from the start node once per pass, rewriting the
 * start node's FinishSearch count before each pass so a restarted run resumes in the same pass.
 * Between passes it settles the start node and clears the parent and current stops. Once the
 * context is gone, run copies the win and loss counts into the summary, stores the stop node on
 * the position, clears every stop request and calls refresh.
 */
#include "automation/auto_run.h"

#include <algorithm>
#include <array>

#include "automation/command_plan.h"
#include "automation/markers.h"
#include "automation/node_steps.h"
#include "automation/slim.h"
#include "automation/trim.h"
#include "automation/walkers.h"
#include "search/gvvc3.h"

namespace gorvane {
namespace {

// The order must match AutoCommand's enumerators: auto_command_label indexes this array by the
// enum value and auto_command_named turns the found index back into one, so "Trim" at index 10 is
// AutoCommand::Trim.
constexpr std::array<std::string_view, 12> kLabels = {
    "AttackMove", "SolveAttack",     "DefendMove",      "SolveDefend",       "ScanAttack", "ScanDefend",
    "ScanSolveAttack", "ScanSolveDefend", "FinaleCheckAttack", "FinaleCheckDefend", "Trim",       "SlimAll",
};

// Strips every FinishSearch character, then appends one per pass already done, so pass 2 leaves
// exactly two; an append that finds no room in the text is dropped.
void mark_pass(RunContext& run, int pass) {
  strip_marker(run.start, run.marks.finish_search);
  for (int i = 0; i < pass; ++i) add_marker_visibly(run.start, run.marks.finish_search);
}

// After a pass that was not stopped: the start node's marks from its
// children, whose FinishSearch characters go for the next pass. A start node
// excluded with NotSearch keeps its text.
void settle_start(RunContext& run) {
  // If settling fails, the function returns before the children lose their FinishSearch
  // characters. A NotSearch start node skips settling, and its children are cleared all the same.
  if (!shows(run.start, run.marks.not_search) && !settle_from_children(run, run.start)) return;
  strip_marker_from_children(run.start, run.marks.finish_search);
}

void run_passes(RunContext& run, AutoCommand command) {
  const CommandPlan plan = plan_of(command);
  const int passes = passes_of(command, run.settings);
  // Starts at the pass the start node's count names; a count of passes or more restarts at 0. With
  // 3 passes and two characters, only pass 2 runs.
  for (int pass = pass_to_resume(run.start, run.marks.finish_search, passes); pass < passes; ++pass) {
    mark_pass(run, pass);
    Walkers walkers(run, plan.kind, plan.descend, pass);
    if (plan.first == Side::Attacker) walkers.attacker(run.start, 0);
    else walkers.defender(run.start, 0);
    // A stop all returns before settling, so the start node keeps its pass count and its children
    // keep their FinishSearch characters.
    if (run.stops.all.load()) return;
    settle_start(run);
    // Parent and current stops end only part of a pass; clearing them lets the next pass run in
    // full.
    run.stops.current.store(false);
    run.stops.parent.store(false);
    // A command that does not descend ends after one pass, and a descending one ends as soon as
    // the start node shows a win or loss.
    if (!plan.descend || shows_result(run.marks, run.start)) return;
  }
}

// After a run that was not stopped, nothing of it is left to resume.
void end_markers(RunContext& run) { strip_marker(run.start, run.marks.finish_search); }

}  // namespace

// No range check: the command must be one of the twelve enumerators.
std::string_view auto_command_label(AutoCommand command) { return kLabels[std::size_t(command)]; }

std::optional<AutoCommand> auto_command_named(std::string_view label) {
  // Matching is exact, so a label in another case gives nullopt.
  const auto at = std::find(kLabels.begin(), kLabels.end(), label);
  if (at == kLabels.end()) return std::nullopt;
  return AutoCommand(at - kLabels.begin());
}

std::string_view auto_bound_name(AutoBound bound) {
  switch (bound) {
    case AutoBound::Nodes: return "max-nodes";
    case AutoBound::Depth: return "max-depth";
    case AutoBound::Time: return "until";
    case AutoBound::None: break;
  }
  return {};
}

std::string result_sentence(const AutoSummary& summary) {
  // For example, won 1, lost 3 and attacker White give "1 position proved won for White, 3 lost".
  std::string text = std::to_string(summary.won) + (summary.won == 1 ? " position" : " positions") +
                     " proved won for " + (summary.attacker == Black ? "Black" : "White") + ", " +
                     std::to_string(summary.lost) + " lost";
  if (summary.deleted_nodes > 0)
    text += "; " + std::to_string(summary.deleted_nodes) + (summary.deleted_nodes == 1 ? " node" : " nodes") +
            " deleted";
  return text;
}

std::vector<Square> AutoProgress::current_line() const {
  // Reads and writes both take line_mutex_, so another thread always receives a whole copy of one
  // line.
  std::lock_guard lock(line_mutex_);
  return line_;
}

void AutoProgress::set_current_line(const MOVESET& moves, int from) {
  std::lock_guard lock(line_mutex_);
  line_.clear();
  // A negative from counts as 0, and a from at or past count leaves the line empty; from 4 with 7
  // moves keeps three squares.
  for (int i = std::max(from, 0); i < moves.count; ++i) line_.push_back(Square(MOVESET::square_of(moves[i])));
}

AutoRun::AutoRun(const Settings& settings, GVVC3& solver) : settings_(settings), solver_(solver) {}

// Picks All, else Parent, else Current. The solver's own stop also cuts short a request already in
// progress.
void AutoRun::request_stop(AutoStop stop) {
  (stop == AutoStop::All ? stops_.all : stop == AutoStop::Parent ? stops_.parent : stops_.current).store(true);
  solver_.request_stop();
}

AutoSummary AutoRun::run(AutoCommand command, PositionState& position, const AutoOptions& options) {
  // Zeroed before the run, so a reader on another thread never sees the previous run's figures.
  for (auto* figure : {&progress_.positions, &progress_.solver_calls, &progress_.solver_nodes, &progress_.wins,
                       &progress_.losses, &progress_.library_nodes})
    figure->store(0);
  progress_.children_total.store(0);
  progress_.children_done.store(0);
  progress_.elapsed_ms.store(0);
  last_search_node_ = nullptr;
  AutoSummary summary;
  {
    RunContext run(settings_, solver_, position, options, progress_, stops_);
    // The start depth is the length of the position's move sequence.
    run.attacker = summary.attacker = attacker_for(command, position.moves.count);
    if (command == AutoCommand::Trim) trim(run, run.start);
    else if (command == AutoCommand::SlimAll) slim_all(run, run.start);
    else run_passes(run, command);
    summary.error = run.solver.error();
    summary.bound = run.bound_reached();
    // A stop all or a solver error leaves the run incomplete.
    summary.complete = !stops_.all.load() && summary.error.empty();
    // Only a complete run strips the start node's FinishSearch characters; an incomplete one keeps
    // them for a later run to resume from.
    if (summary.complete) end_markers(run);
    // The answered flag is cleared over the start subtree in every case.
    clear_answered(run.start);
    last_search_node_ = run.last_search_node();
    summary.deleted_nodes = run.deleted_nodes;
    if (run.freed_nodes) {
      // What pointed into the freed subtrees goes; their sizes are counted again.
      position.history.clear();
      position.table.clear();
      position.root().recount();
    }
  }
  summary.won = progress_.wins.load();
  summary.lost = progress_.losses.load();
  position.last_search_node = last_search_node_;
  position.changed = true;
  // Cleared only after the run, so a stop raised at any point during it still took effect.
  stops_.clear();
  if (options.refresh) options.refresh();
  return summary;
}

}  // namespace gorvane
