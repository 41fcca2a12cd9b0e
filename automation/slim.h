#pragma once

// Slim ("合并同型"): the copies of a position that other move orders or
// symmetries reach are merged into one node. Slim All walks a subtree and
// merges at every node, as a resumable run.

#include "automation/run_context.h"

namespace gorvane {

// Merges into node every other node whose position equals line's under a
// symmetry, in the order the same-position walk finds them: each copy's
// continuations, put through that symmetry, are added below node with
// remembered adds, a node without a board text takes its counterpart's
// (unless that begins "sp"; a run's FinishSearch and CurrentSearch markers
// stay behind) and one without a comment its counterpart's; then the copy's
// subtree and comment go, and it stays as an empty leaf with its board
// text. Returns how many copies were merged.
int slim_at(tree& node, const MOVESET& line, const BoardMarks& marks = {});

// Slim All below node, whose line the run's move sequence holds, down to
// SlimMaxDepth moves, merging from SlimMinDepth moves on.
void slim_all(RunContext& run, tree& node);

}  // namespace gorvane
