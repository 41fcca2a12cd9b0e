#pragma once

// Trim ("修理校验谱"): checks the lines of the current node's subtree with
// the solver. At every node not yet finished, the solver is asked (once: the
// CurrentSearch character); a proved win is written in with its proof and
// settles the node, otherwise the walk goes on into the node's children and
// leaves a node after its first child that wins.

#include "automation/run_context.h"

namespace gorvane {

// Trims below node, whose line the run's move sequence holds.
void trim(RunContext& run, tree& node);

}  // namespace gorvane
