#include "engine/forbidden.h"

namespace gorvane {
namespace {

// The first empty cell within three steps of the square along one side of
// the line, or 0.
Square first_empty(const Board& board, Square sq, int step) {
  for (int k = 1; k <= 3; ++k) {
    const int q = sq + k * step;
    if (board.cell(q) == EmptyCell) return Square(q);
  }
  return kNoSquare;
}

// With the three's stone in place: does Black on q turn the three in `dir`
// into a straight four that Black may play and that is not already a win?
bool makes_real_straight_four(Board& board, Square q, int dir) {
  const ClassSummary s = board.summary(q, Black);
  return board.line_class(q, dir, Black) != kFour && !s.has(kFive) && forbidden(board, q, s) == kAllowed;
}

}  // namespace

int forbidden(Board& board, Square sq) {
  if (!board.is_empty(sq)) return kAllowed;
  return forbidden(board, sq, board.summary(sq, Black));
}

int forbidden(Board& board, Square sq, const ClassSummary& black) {
  if (!board.is_empty(sq) || black.has(kFive)) return kAllowed;
  if (black.line_class(0) == kOverline) return kForbiddenOverline;
  if (black.line_class(0) == kFourFourInLine) return kForbiddenFourFourInLine;
  if (black.line_class(1) >= kFour) return kForbiddenDoubleFour;
  const bool two_threes = black.line_class(2) == kThree ||
                          (black.line_class(0) == kThree && black.line_class(1) == kThree);
  return two_threes ? count_real_threes(board, sq) : kAllowed;
}

int count_real_threes(Board& board, Square sq) {
  board.place(Black, sq);
  int real = 0;
  for (int d = 0; d < 4; ++d) {
    if (board.line_class(sq, d, Black) != kThree) continue;
    // The straight-four squares of a three are the first empty cells on
    // either side of the new stone.
    for (int step : {kStep[d], -kStep[d]}) {
      const Square q = first_empty(board, sq, step);
      if (q != kNoSquare && makes_real_straight_four(board, q, d)) {
        ++real;
        break;
      }
    }
  }
  board.remove(Black, sq);
  return real >= 2 ? real : 0;
}

}  // namespace gorvane
