#pragma once

// Slim: bringing the copies of a position that other move orders or other
// symmetries reach together in one node. Each copy's continuations are
// merged into the node, put through the symmetry the copy was found under;
// the copy stays in the tree as an empty leaf that keeps its board text, so
// that its line still leads somewhere and still shows its result.

#include <cstddef>
#include <string_view>

#include "library/position.h"

namespace gorvane {

// Adds copy's continuations, put through symmetry, below into (remembered
// adds), recursively; every node of into without a board text takes its
// counterpart's (unless that is a "sp" marker), and one without a comment
// its counterpart's. A text taken leaves out the characters of `dropped`
// (the markers that tell of a copy's place in a run, not of its position).
// copy itself is not changed.
void merge_transposed(const tree& copy, tree& into, int symmetry, std::string_view dropped = {});

// Merges every other node holding node's position, under any symmetry, into
// node and leaves it an empty leaf. How many copies were merged (each once,
// whatever symmetries it was found under); nodes were freed when any was,
// so what may point to them is the caller's to drop.
std::size_t slim_node(tree& node);

// Slim at the current node ("当前分枝"), with what may have pointed into the
// freed copies dropped.
std::size_t slim_current(PositionState& position);

}  // namespace gorvane
