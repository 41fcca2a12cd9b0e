#pragma once

// What a run reads off the board without a search: whether the last move is
// a forbidden Black move, and the answer a position forces, a five to make
// or an opponent's five to block. A forced answer is read again wherever a
// node is visited again, so a resumed visit finds it without the solver.

#include "engine/board.h"
#include "engine/moveset.h"

namespace gorvane {

// An answer to a position's question: the solver's result flag (a win by
// the move, a five to block, or nothing proved) and its move.
struct Answer {
  int flag = 0;
  Square move = kNoSquare;
};

// The empty squares where c would make five, in board order, at most two.
int five_squares(const Board& board, Color c, Square (&out)[2]);

class BoardFacts {
 public:
  // Sets up the position of the moves; a repeated or off-board move is
  // skipped, as the solver skips it.
  void load(const MOVESET& moves);

  bool last_move_forbidden() const { return last_forbidden_; }
  // A five of the side to move wins; else an opponent's five must be
  // blocked; else nothing is forced (flag 0).
  Answer forced_answer() const;

  Board& board() { return board_; }

 private:
  Board board_;
  Color to_move_ = Black;
  bool last_forbidden_ = false;
};

}  // namespace gorvane
