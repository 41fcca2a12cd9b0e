#pragma once

// Black's forbidden moves: overline, two fours, two real threes, unless the
// move makes a five. White has none.

#include "engine/board.h"

namespace gorvane {

enum ForbiddenCode : int {
  kAllowed = 0,
  kForbiddenOverline = 11,
  kForbiddenFourFourInLine = 10,
  kForbiddenDoubleFour = 7,
  // 2, 3 or 4: a double three, the number of real threes.
};

// 0 when a Black stone on the square is allowed (or the square is taken),
// else the reason. The board is left as it was found.
int forbidden(Board& board, Square sq);
int forbidden(Board& board, Square sq, const ClassSummary& black);

// Number of real threes a Black stone on the square makes when it is 2 or
// more, else 0. A three is real when a square that turns it into a straight
// four is neither forbidden nor a five.
int count_real_threes(Board& board, Square sq);

}  // namespace gorvane
