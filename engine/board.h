#pragma once

// The engine board: cell states and, for every cell and direction, the line
// codes seen from Black and from White, kept up to date stone by stone.

#include <array>
#include <cstdint>
#include <utility>

#include "engine/keys.h"
#include "engine/patterns.h"
#include "engine/square.h"

namespace gorvane {

// Line codes of one cell: per direction a 32-bit pair, the Black code in the
// low half and the White code in the high half, so that one addition
// updates both. A cell's own stone never enters its codes, so an empty
// cell's codes say what a stone there would make.
struct Point {
  std::array<std::uint32_t, 4> pair;

  unsigned code(int dir, Color c) const { return c == Black ? pair[dir] & 0xFFFF : pair[dir] >> 16; }
};

// Class summary of a square for one colour: (class | direction << 8) in each
// direction, strongest first.
struct ClassSummary {
  std::array<std::uint16_t, 4> entry;

  int line_class(int i) const { return entry[i] & 0xFF; }
  int direction(int i) const { return entry[i] >> 8; }
  bool has(int cls) const {
    return line_class(0) == cls || line_class(1) == cls || line_class(2) == cls || line_class(3) == cls;
  }
};

// Sorts (class | direction << 8) entries strongest first with five
// comparisons: 0-1, 2-3, the winners, the losers, the middle two. Equal
// classes never swap.
inline ClassSummary sort_summary(std::array<std::uint16_t, 4> e) {
  const auto order = [&e](int a, int b) {
    if ((e[std::size_t(b)] & 0xFF) > (e[std::size_t(a)] & 0xFF)) std::swap(e[std::size_t(a)], e[std::size_t(b)]);
  };
  order(0, 1);
  order(2, 3);
  order(0, 2);
  order(1, 3);
  order(1, 2);
  return ClassSummary{e};
}

class Board {
 public:
  Board();

  // Empties the board, rebuilds the edge codes and zeroes the position key.
  void reset();

  void place(Color c, Square sq) {
    update<+1>(c, sq);
    cells_[sq] = Cell(c);
    toggle_key(c, sq);
  }
  void remove(Color c, Square sq) {
    update<-1>(c, sq);
    cells_[sq] = EmptyCell;
    toggle_key(c, sq);
  }

  // Position key: the XOR of the keys of the stones on the board.
  std::uint64_t key64() const { return key64_; }
  std::uint32_t key32() const { return key32_; }

  Cell cell(int index) const { return cells_[index]; }
  bool is_empty(Square sq) const { return cells_[sq] == EmptyCell; }
  const Point& point(int index) const { return store_[index + kSpare]; }
  unsigned code(Square sq, int dir, Color c) const { return point(sq).code(dir, c); }

  int line_class(Square sq, int dir, Color c) const { return tables_->line_class(c, code(sq, dir, c)); }
  const KeyCells& key_cells(Square sq, int dir, Color c) const { return tables_->key_cells(c, code(sq, dir, c)); }
  ClassSummary summary(Square sq, Color c) const {
    std::array<std::uint16_t, 4> e;
    for (int d = 0; d < 4; ++d) e[std::size_t(d)] = std::uint16_t(line_class(sq, d, c) | d << 8);
    return sort_summary(e);
  }

  // Worth of a stone of colour c on the square: its four lines' values.
  int square_value(Square sq, Color c) const;
  // Sum of the square values over the empty squares, divided by 8.
  int evaluation(Color c) const;

  const PatternTables& tables() const { return *tables_; }

 private:
  // Records before index 0 and after index 272 take the writes of stones
  // near the edge, so the update needs no bounds test: 5 steps of 17.
  static constexpr int kSpare = 68;

  // The 40 additions of playing (+1) or taking back (-1) a stone.
  template <int Sign>
  void update(Color c, Square sq) {
    Point* const p = &store_[sq + kSpare];
    for (int d = 0; d < 4; ++d) {
      const int s = kStep[d];
      for (int k = 1; k <= 5; ++k) {
        p[k * s].pair[d] += std::uint32_t(Sign) * kStoneBehind[c][k];
        p[-k * s].pair[d] += std::uint32_t(Sign) * kStoneAhead[c][k];
      }
    }
  }

  void toggle_key(Color c, Square sq) {
    key64_ ^= keys_->k64[c][sq];
    key32_ ^= keys_->k32[c][sq];
  }

  void add_edges();
  void add_edge_digit(int index, int dir, std::uint32_t black_stone_pair);

  std::array<Cell, kCellCount> cells_;
  std::array<Point, kCellCount + 2 * kSpare> store_;
  const PatternTables* tables_;
  const Keys* keys_;
  std::uint64_t key64_ = 0;
  std::uint32_t key32_ = 0;
};

}  // namespace gorvane
