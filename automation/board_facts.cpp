/*
 * Rebuilds the board from a move sequence. load gives each move its colour by its index, so a
 * skipped off-board or repeated move still uses up a colour. It records whether Black's final move
 * is forbidden, and forced_answer reads the side to move that load set.
 */
#include "automation/board_facts.h"

#include "engine/forbidden.h"
#include "search/gvvc3.h"

namespace gorvane {

void BoardFacts::load(const MOVESET& moves) {
  board_.reset();
  last_forbidden_ = false;
  for (int i = 0; i < moves.count; ++i) {
    const Square sq = Square(MOVESET::square_of(moves[i]));
    if (!on_board(sq) || !board_.is_empty(sq)) continue;
    const Color c = i % 2 == 0 ? Black : White;
    // Forbidden is tested before the stone is placed.
    if (i + 1 == moves.count && c == Black) last_forbidden_ = forbidden(board_, sq) != kAllowed;
    board_.place(c, sq);
  }
  to_move_ = moves.count % 2 == 0 ? Black : White;
}

int five_squares(const Board& board, Color c, Square (&out)[2]) {
  int n = 0;
  // Scans board indices from 17 upward and stops after the second five.
  for (int i = 17; i < 256 && n < 2; ++i)
    if (on_board(i) && board.is_empty(Square(i)) && board.summary(Square(i), c).has(kFive)) out[n++] = Square(i);
  return n;
}

Answer BoardFacts::forced_answer() const {
  Square fives[2];
  if (five_squares(board_, to_move_, fives) > 0) return {kWinFound, fives[0]};
  if (five_squares(board_, opponent(to_move_), fives) > 0) return {kMustBlock, fives[0]};
  return {};
}

}  // namespace gorvane
