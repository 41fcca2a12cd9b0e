#pragma once

// The one decision behind every forbidden-move ruling. It takes a Notes
// object that hears the steps which are not visible from the result: each
// straight-four square of a three with its own ruling, and whether each
// three is real. The plain ruling passes `Silent`, whose hooks compile away;
// the explanation passes a collector. Both run this same code, so an
// explanation cannot disagree with the ruling it explains.
//
// Notes provides:
//   static constexpr bool kExplains;  // also judge single threes and look
//                                     // at both sides of every three
//   int rule(Board&, Square q, const ClassSummary&);  // q's ruling: decide()
//   void four_point(int dir, Square q, int shape, bool five, int code);
//     q's class in dir: a straight four, or a four-four in one line or an
//     overline, which are forbidden or a five and so never count
//   void three(int dir, bool real);

#include "engine/board.h"
#include "engine/forbidden.h"

namespace gorvane::rules {

template <class Notes>
int decide(Board& board, Square sq, const ClassSummary& black, Notes& notes);

// Notes that keep nothing: the ruling alone.
struct Silent {
  static constexpr bool kExplains = false;
  int rule(Board& board, Square q, const ClassSummary& s) { return decide(board, q, s, *this); }
  void four_point(int, Square, int, bool, int) {}
  void three(int, bool) {}
};

// The first empty cell within three steps of the square along one side of
// the line, or 0.
inline Square first_empty(const Board& board, Square sq, int step) {
  for (int k = 1; k <= 3; ++k) {
    const int q = sq + k * step;
    if (board.cell(q) == EmptyCell) return Square(q);
  }
  return kNoSquare;
}

// Black on sq, whose class in `dir` is a three: is the three real, that is,
// does a square turn it into a straight four that Black may play and that is
// not already a win? The straight-four squares of a three are the first
// empty cells on either side of the new stone.
template <class Notes>
bool three_is_real(Board& board, Square sq, int dir, Notes& notes) {
  bool real = false;
  for (int step : {kStep[dir], -kStep[dir]}) {
    const Square q = first_empty(board, sq, step);
    if (q == kNoSquare) continue;
    const int shape = board.line_class(q, dir, Black);
    if (shape == kFour) continue;
    const ClassSummary s = board.summary(q, Black);
    const bool five = s.has(kFive);
    const int code = five ? kAllowed : notes.rule(board, q, s);
    notes.four_point(dir, q, shape, five, code);
    if (!five && code == kAllowed) {
      real = true;
      if constexpr (!Notes::kExplains) break;
    }
  }
  notes.three(dir, real);
  return real;
}

// Number of real threes a Black stone on sq makes when it is 2 or more,
// else 0.
template <class Notes>
int count_real_threes(Board& board, Square sq, Notes& notes) {
  board.place(Black, sq);
  int real = 0;
  for (int d = 0; d < 4; ++d)
    if (board.line_class(sq, d, Black) == kThree) real += three_is_real(board, sq, d, notes);
  board.remove(Black, sq);
  return real >= 2 ? real : 0;
}

template <class Notes>
int decide(Board& board, Square sq, const ClassSummary& black, Notes& notes) {
  if (!board.is_empty(sq) || black.has(kFive)) return kAllowed;
  if (black.line_class(0) == kOverline) return kForbiddenOverline;
  if (black.line_class(0) == kFourFourInLine) return kForbiddenFourFourInLine;
  if (black.line_class(1) >= kFour) return kForbiddenDoubleFour;
  const bool two_threes = black.line_class(2) == kThree ||
                          (black.line_class(0) == kThree && black.line_class(1) == kThree);
  // One three never makes a double three (the count is then 0), but an
  // explanation still says whether it is real.
  if (two_threes || (Notes::kExplains && black.has(kThree))) return count_real_threes(board, sq, notes);
  return kAllowed;
}

}  // namespace gorvane::rules
