#pragma once

// Editing commands on the position's current node: board texts for a whole
// subtree, exchanging two moves of the line, inserting a move, and the
// tidying a take-back does.

#include <cstddef>
#include <optional>

#include "engine/settings.h"
#include "library/position.h"

namespace gorvane {

// Every node of the subtree, the node included, gets black as its first
// board-text character when its move is Black's (odd depth) and white when
// it is White's; a zero character leaves that side's texts as they are.
// The root has no move and is left alone. How many texts changed.
std::size_t add_board_texts(tree& node, char black, char white);

// In every node of the subtree below the root, each of the four board-text
// bytes equal to from (hidden ones too) becomes to (a zero byte clears it).
// How many bytes changed; none for a zero from.
std::size_t replace_board_texts(tree& node, char from, char to);

enum class SwapResult {
  Swapped,
  OutOfRange,        // equal numbers, below 1 or past the line
  DifferentColours,  // the numbers are of different parity
  DuplicateChild,    // a renamed node would share its move with a sibling
};

// Exchanges moves a and b (1 = the first move) of the line and renames the
// line's nodes to match, so the current node keeps its position. The nodes
// below the renamed ones keep their moves.
SwapResult swap_moves(PositionState& position, int a, int b);

enum class InsertResult {
  Inserted,
  OffBoard,  // not a square of the board
  Occupied,  // the square is taken on the line, or already a continuation
  TooDeep,   // the line below would grow past the deepest line a library holds
};

// Inserts the move between the current node and its children, which move
// one level deeper, and goes to it.
InsertResult insert_move(PositionState& position, Square m);

// The square of a column letter ("A" to "O", either case) and a row counted
// from the bottom (1 to 15), as the insert dialog takes them.
std::optional<Square> square_at(char column_letter, int row_from_bottom);

// What a right click does to the current node before it takes a move back,
// when the library is writable: from move 5 on and with AutoUpdateBoardText,
// the node's result from its children (pruning with DeleteNotWinMoves);
// with AutoRemoveIllegalMoves, its illegal continuations go.
struct TakeBackTidy {
  bool marks_changed = false;
  std::size_t moves_deleted = 0;
};
TakeBackTidy tidy_before_take_back(PositionState& position, const Settings& settings);

}  // namespace gorvane
