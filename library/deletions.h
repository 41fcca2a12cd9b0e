#pragma once

// The delete commands, each on the position's current node: its own
// annotations or its children ("current"), or the same throughout its
// subtree ("all"). A deletion that frees nodes recounts the subtree sizes
// and forgets the jump history, the transposition table and the last search
// node, which may have pointed into what went.

#include <cstddef>

#include "engine/settings.h"
#include "library/position.h"

namespace gorvane {

enum class Deletion {
  BoardText,         // the node's board text
  AllBoardTexts,     // the board texts of the subtree
  Comment,           // the node's comment
  AllComments,       // the comments of the subtree
  IllegalMoves,      // children off the board or on a square the line has taken
  AllIllegalMoves,   // the same at every node, each against its own line
  UnmarkedMoves,     // children without a board text
  AllUnmarkedMoves,  // the same at every node
  FarMoves,          // from move 5 on: children farther than DefendVC2Radius from every stone
  AllFarMoves,       // the same at every node from move 5 on, each against its own position
  DeepBranches,      // everything below move 120
  SmallBranches,     // branches of fewer than MinNumLibMoves nodes, recursively
  LostBranches,      // children with their lose mark
};

bool deletes_nodes(Deletion what);

// How many texts, comments or nodes (with their subtrees) went.
std::size_t delete_at(PositionState& position, Deletion what, const Settings& settings);

// Drops what may point to freed nodes: the jump history, the transposition
// table and the last search node.
void forget_freed_nodes(PositionState& position);

}  // namespace gorvane
