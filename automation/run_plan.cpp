/*
 * Predicts how a run would begin from the library alone. plan_run names the walker, works out the
 * passes and the pass to resume, classifies the start node and each child in the order
 * search_order gives, and picks the first child the run would visit. Trim and SlimAll make no
 * passes and read no states, so the start node and every child read as to search.
 */
#include "automation/run_plan.h"

#include "automation/command_plan.h"
#include "automation/markers.h"

namespace gorvane {
namespace {

std::string walker_name(AutoCommand command) {
  if (command == AutoCommand::Trim) return "trim";
  if (command == AutoCommand::SlimAll) return "slim";
  const CommandPlan plan = plan_of(command);
  // Any kind other than Plain or Scan is named solve-scan.
  const char* kind = plan.kind == WalkerKind::Plain ? "plain" : plan.kind == WalkerKind::Scan ? "scan" : "solve-scan";
  return std::string(plan.first == Side::Attacker ? "attacker" : "defender") + " (" + kind + ")";
}

PlannedState state_of(const tree& node, const BoardMarks& marks, const Settings& settings, bool is_start) {
  // The checks run in this order, so a node that is both excluded and finished reads as excluded.
  if (shows(node, marks.not_search)) return PlannedState::Excluded;
  // The start node's FinishSearch characters count passes.
  if (!is_start && shows(node, marks.finish_search)) return PlannedState::Finished;
  // With SearchKnownMoves on, a result mark doesn't keep the node from being searched.
  if (!settings.SearchKnownMoves && shows_result(marks, node)) return PlannedState::Settled;
  return PlannedState::ToSearch;
}

// Whether the first walker goes on to the start node's children: a
// defender always, an attacker with the mode flag.
bool visits_children(AutoCommand command) {
  // Trim and slim walk the whole subtree below the start node.
  if (command == AutoCommand::Trim || command == AutoCommand::SlimAll) return true;
  const CommandPlan plan = plan_of(command);
  return plan.first == Side::Defender || plan.descend;
}

}  // namespace

std::string_view planned_state_name(PlannedState state) {
  switch (state) {
    case PlannedState::Finished: return "finished";
    case PlannedState::Settled: return "settled";
    case PlannedState::Excluded: return "excluded";
    case PlannedState::ToSearch: break;
  }
  return "to search";
}

RunPlan plan_run(AutoCommand command, const PositionState& position, const Settings& settings) {
  const BoardMarks marks = BoardMarks::from(settings);
  const tree& start = *position.current;
  RunPlan plan;
  plan.attacker = attacker_for(command, position.moves.count);
  plan.walker = walker_name(command);
  const bool walks = command != AutoCommand::Trim && command != AutoCommand::SlimAll;
  if (walks) {
    plan.passes = passes_of(command, settings);
    // A stopped run resumes at the pass its start node records rather than at pass 0.
    plan.pass = pass_to_resume(start, marks.finish_search, plan.passes);
    plan.start = state_of(start, marks, settings, true);
    plan.asked = shows(start, marks.current_search);
  }
  ChildOrder order;
  const std::size_t n = search_order(start, marks.first_search, order);
  std::vector<const tree*> children(order.begin(), order.begin() + std::ptrdiff_t(n));
  // With 0, the children are listed in the library's own order.
  if (n == 0)
    for (const tree* c : start.children()) children.push_back(c);
  for (const tree* c : children) {
    const PlannedState state = walks ? state_of(*c, marks, settings, false) : PlannedState::ToSearch;
    plan.children.push_back({c->move, state});
    // Only the first child that is itself to search is chosen, and only when the start node is
    // searched and the command goes on below it.
    if (!plan.first_child && state == PlannedState::ToSearch && plan.start == PlannedState::ToSearch &&
        visits_children(command))
      plan.first_child = c->move;
  }
  return plan;
}

}  // namespace gorvane
