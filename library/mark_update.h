#pragma once

// A node's result from its children's results. The children are the
// replies to the node's move: one reply that wins refutes the move, and a
// move whose every reply is refuted wins. A child's result is its first
// board-text character, read by its depth as BoardMarks reads it.

#include "library/marks.h"
#include "library/tree.h"

namespace gorvane {

// Sets the node's lose mark when a child has its win mark; with
// prune_losers, from move 6 on, that child also goes to the front and
// the children without their win mark are deleted. Otherwise, from move 5
// on, sets its win mark when every child (at least one) has its lose mark
// (or, for Black's moves, the BlackFoul character), and the draw character
// when some child has neither. True when the node or its children changed.
bool update_marks_from_children(tree& node, const BoardMarks& marks, bool prune_losers);

}  // namespace gorvane
