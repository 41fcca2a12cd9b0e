#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

namespace gorvane {

// A board square: row * 16 + column, row and column 1..15 (row 1 on top).
// 0 is "no square" (or a pass); 136 is the centre.
using Square = std::uint8_t;

enum Color : int { Black = 0, White = 1 };
constexpr Color opponent(Color c) { return Color(1 - c); }

// Cell states of the engine board.
enum Cell : std::uint8_t { BlackStone = 0, WhiteStone = 1, EmptyCell = 2, OffBoard = 3 };

constexpr int kBoardSize = 15;
constexpr int kCellCount = 273;  // 17 rows of 16: row 0 and row 16 are edge
constexpr Square kNoSquare = 0;
constexpr Square kCentre = 136;

// Index steps of the four line directions: along a row, the anti-diagonal,
// along a column, the diagonal.
constexpr std::array<int, 4> kStep = {1, 15, 16, 17};

constexpr int row_of(int index) { return index >> 4; }
constexpr int column_of(int index) { return index & 15; }
constexpr Square make_square(int row, int column) { return Square(row * 16 + column); }
constexpr bool on_board(int index) {
  return index > 0 && index < 256 && row_of(index) >= 1 && column_of(index) >= 1;
}

// King-move distance.
constexpr int distance(Square p, Square q) {
  int dr = std::abs(row_of(p) - row_of(q)), dc = std::abs(column_of(p) - column_of(q));
  return dr > dc ? dr : dc;
}

// True when p lies in the square window of side 2r - 1 centred on q.
constexpr bool within(Square p, Square q, int r) {
  return std::abs(row_of(p) - row_of(q)) < r && std::abs(column_of(p) - column_of(q)) < r;
}

// The eight board symmetries. 2 and 6 are each other's inverse; every other
// one is its own inverse.
constexpr int kSymmetryCount = 8;

constexpr Square symmetric_square(int symmetry, Square sq) {
  const int r = row_of(sq), c = column_of(sq);
  switch (symmetry) {
    case 1: return make_square(r, 16 - c);
    case 2: return make_square(c, 16 - r);
    case 3: return make_square(c, r);
    case 4: return make_square(16 - r, 16 - c);
    case 5: return make_square(16 - r, c);
    case 6: return make_square(16 - c, r);
    case 7: return make_square(16 - c, 16 - r);
    default: return sq;
  }
}

inline constexpr auto kSymmetry = [] {
  std::array<std::array<Square, 256>, kSymmetryCount> table{};
  for (int k = 0; k < kSymmetryCount; ++k)
    for (int i = 0; i < 256; ++i) table[k][i] = on_board(i) ? symmetric_square(k, Square(i)) : Square(0);
  return table;
}();

constexpr Square symmetry(int k, Square sq) { return kSymmetry[k][sq]; }
constexpr int inverse_symmetry(int k) { return k == 2 ? 6 : k == 6 ? 2 : k; }

}  // namespace gorvane
