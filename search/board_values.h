#pragma once

// The board values of both colours: the sum of each colour's square values
// over the empty squares (Board::evaluation without its division), kept up
// to date as a search plays and takes back stones. A stone changes the
// codes of the cells on its four lines only, five each way, so only those
// are read again, not all 225 squares at every static value.

#include <array>

#include "engine/board.h"

namespace gorvane {

class BoardValues {
 public:
  void reset(const Board& board) {
    sum_ = {};
    for (int sq = 17; sq < 256; ++sq)
      if (board.cell(sq) == EmptyCell)
        for (Color c : {Black, White}) sum_[c] += board.square_value(Square(sq), c);
  }
  // Plays (takes back) the stone on the board and in the sums.
  void place(Board& board, Color c, Square sq) {
    const auto before = lines_through(board, sq);
    board.place(c, sq);
    add(lines_through(board, sq), before);
  }
  void remove(Board& board, Color c, Square sq) {
    const auto before = lines_through(board, sq);
    board.remove(c, sq);
    add(lines_through(board, sq), before);
  }
  int sum(Color c) const { return sum_[c]; }

 private:
  // The values a stone on sq can change: the square itself while it is
  // empty, and each empty cell's code in the direction of its line to sq.
  static std::array<int, 2> lines_through(const Board& board, Square sq) {
    std::array<int, 2> v{};
    if (board.is_empty(sq))
      for (Color c : {Black, White}) v[c] += board.square_value(sq, c);
    for (int d = 0; d < 4; ++d)
      for (int k = -5; k <= 5; ++k) {
        const int x = sq + k * kStep[std::size_t(d)];
        if (k == 0 || x < 0 || x >= kCellCount || board.cell(x) != EmptyCell) continue;
        for (Color c : {Black, White}) v[c] += board.tables().value(c, board.code(Square(x), d, c));
      }
    return v;
  }

  void add(const std::array<int, 2>& after, const std::array<int, 2>& before) {
    for (Color c : {Black, White}) sum_[c] += after[c] - before[c];
  }

  std::array<int, 2> sum_{};
};

}  // namespace gorvane
