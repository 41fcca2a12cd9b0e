#pragma once

// What a run of a command would do first at the position's current node,
// read off the library alone: no solver is asked and nothing changes. The
// solver's answers at the start node may add moves the plan cannot know.

#include <optional>
#include <string>
#include <vector>

#include "automation/auto_run.h"

namespace gorvane {

enum class PlannedState {
  ToSearch,  // the run visits it
  Finished,  // FinishSearch: a stopped run finished it
  Settled,   // a result mark, skipped while SearchKnownMoves is 0
  Excluded,  // NotSearch
};

// "to search", "finished", "settled", "excluded".
std::string_view planned_state_name(PlannedState state);

struct PlannedChild {
  Square move = kNoSquare;
  PlannedState state = PlannedState::ToSearch;
};

struct RunPlan {
  Color attacker = Black;
  std::string walker;  // "attacker (plain)", "defender (scan)", ..., or "trim", "slim"
  int passes = 1;
  int pass = 0;  // the pass the run begins with, from 0: a stopped run's
  // The start node: searched, or excluded or settled so that the run ends
  // at once; asked tells that a stopped run had the solver's answer there.
  PlannedState start = PlannedState::ToSearch;
  bool asked = false;
  std::vector<PlannedChild> children;  // in the order the run searches them
  // The child the run visits first, when it visits one of those it has now.
  std::optional<Square> first_child;
};

RunPlan plan_run(AutoCommand command, const PositionState& position, const Settings& settings);

}  // namespace gorvane
