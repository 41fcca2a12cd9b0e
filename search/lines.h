#pragma once

// Small board questions the solver's generators share.

#include "engine/board.h"
#include "engine/threats.h"

namespace gorvane {

// The cell named by key-cell byte b of c's line through sq in direction
// dir, or kNoSquare.
inline Square key_cell(const Board& board, Square sq, int dir, Color c, int b) {
  const int offset = board.key_cells(sq, dir, c).offset[std::size_t(b)];
  return offset ? Square(sq + kKeyStep[std::size_t(offset)][std::size_t(dir)]) : kNoSquare;
}

inline int best_class(const Board& board, Square sq, Color c) { return board.summary(sq, c).line_class(0); }

}  // namespace gorvane
