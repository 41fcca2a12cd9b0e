#pragma once

// How an AutoAddMove command runs: its first walker at the start node, the
// mode flag, and whether it makes AutoLibNumLoops passes; the side it
// attacks for; and the pass a run started at a node goes on with.

#include "automation/auto_run.h"
#include "automation/node_steps.h"
#include "automation/walkers.h"

namespace gorvane {

struct CommandPlan {
  WalkerKind kind;
  Side first;
  bool descend;
  bool passes;
};

// Trim and SlimAll have no walker: their plan is never asked for.
CommandPlan plan_of(AutoCommand command);
int passes_of(AutoCommand command, const Settings& settings);

// The side to move at the start, or for a command whose first walker is a
// defender the side that made the start node's move.
Color attacker_for(AutoCommand command, int start_depth);

// Between and during the passes of a run, the start node carries one
// FinishSearch character per pass before the current one, so that a run
// started again after a stop goes on with the pass it was in.
int pass_to_resume(const tree& start, char finish_search, int passes);

}  // namespace gorvane
