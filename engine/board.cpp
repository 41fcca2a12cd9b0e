#include "engine/board.h"

namespace gorvane {

Board::Board() : cells_{}, store_{}, tables_(&pattern_tables()), keys_(&keys()) {
  cells_.fill(OffBoard);
  reset();
}

void Board::reset() {
  for (int i = 0; i < 256; ++i) {
    store_[i + kSpare] = Point{};
    cells_[i] = EmptyCell;
  }
  for (int i = 0; i < kCellCount; ++i)
    if (!on_board(i)) cells_[i] = OffBoard;
  add_edges();
  key64_ = 0;
  key32_ = 0;
}

// Every edge cell is an opponent to both colours for the on-board cells it
// reaches before the next edge cell. Row 0 also serves as the row below row
// 15 and column 0 as the column right of column 15 (indices wrap at 256).
void Board::add_edges() {
  const auto add_edge = [this](int source) {
    for (int d = 0; d < 4; ++d) {
      for (int k = 1; k <= 4; ++k) {
        const int x = (source + k * kStep[d]) & 255;
        if (cells_[x] == OffBoard) break;
        add_edge_digit(x, d, kStoneBehind[Black][k]);
      }
      for (int k = 1; k <= 4; ++k) {
        const int x = (source - k * kStep[d]) & 255;
        if (cells_[x] == OffBoard) break;
        add_edge_digit(x, d, kStoneAhead[Black][k]);
      }
    }
  };
  for (int column = 0; column < 16; ++column) add_edge(column);
  for (int row = 1; row < 16; ++row) add_edge(row * 16);
}

// The edge is an opponent in both views: a White digit (2) in the Black code
// and a Black digit (1) in the White code, with no distance-5 flag.
void Board::add_edge_digit(int index, int dir, std::uint32_t black_stone_pair) {
  const std::uint32_t weight = black_stone_pair & 0xFFFF;
  store_[index + kSpare].pair[dir] += code_pair(2 * weight, weight);
}

int Board::square_value(Square sq, Color c) const {
  int v = 0;
  for (int d = 0; d < 4; ++d) v += tables_->value(c, code(sq, d, c));
  return v;
}

int Board::evaluation(Color c) const {
  int total = 0;
  for (int sq = 17; sq < 256; ++sq)
    if (cells_[sq] == EmptyCell) total += square_value(Square(sq), c);
  return total / 8;
}

}  // namespace gorvane
