#pragma once

// The two transposition tests of a visit, with the walk of the library's
// transposition search but without its lists: a run makes them at every
// node, and they must allocate nothing.

#include "engine/moveset.h"
#include "library/marks.h"
#include "library/tree.h"

namespace gorvane {

// When another node holds the node's position, under any symmetry, with a
// result mark, the node takes its text. True when it did.
bool take_transposed_result(tree& node, const MOVESET& moves, const BoardMarks& marks);

// When a node whose position is this one and one stone of the side to move
// carries its win mark, the node takes its lose mark. The node's own
// children are left out: their marks reach it through its epilogue, so a
// visit resumed after one of them won goes on as the first visit did.
bool take_transposed_loss(tree& node, const MOVESET& moves, const BoardMarks& marks);

}  // namespace gorvane
