#pragma once

// Constant tables that classify the line codes of the engine board: the
// threat class of a line, its key cells, what one opposing stone can reduce
// it to, and how much a stone there is worth. Built once, on first use.

#include <array>
#include <cstdint>

#include "engine/square.h"

namespace gorvane {

// Threat classes, weakest to strongest.
enum ThreatClass : std::uint8_t {
  kDead = 0,
  kClosedOne = 1,
  kOne = 2,
  kClosedTwo = 3,
  kTwo = 4,
  kClosedThree = 5,
  kThree = 6,
  kFour = 7,
  kStraightFour = 8,
  kFive = 9,
  kFourFourInLine = 10,  // Black only
  kOverline = 11,        // Black only
};

// Black codes carry the two distance-5 flags on top of eight base-3 digits.
inline constexpr std::array<int, 2> kCodeCount = {4 * 6561, 6561};

// Key cells of a line: offset numbers 1..11, offset o meaning distance 6 - o
// from the square (1 is +5, 6 the square itself, 11 is -5); 0 ends a list.
// Bytes 0..5 name the reachable empty cells, those that raise the class
// first; bytes 6..7 the cells just outside the five or fives the line makes
// or threatens.
struct KeyCells {
  std::array<std::uint8_t, 8> offset;
};
constexpr int offset_distance(int offset) { return 6 - offset; }

// Index step from a square to its key cell of offset o in direction d.
inline constexpr auto kKeyStep = [] {
  std::array<std::array<int, 4>, 12> step{};
  for (int o = 1; o <= 11; ++o)
    for (int d = 0; d < 4; ++d) step[o][d] = offset_distance(o) * kStep[d];
  return step;
}();

template <int N>
struct LineTables {
  std::array<std::uint8_t, N> line_class;
  std::array<KeyCells, N> key_cells;
  std::array<std::uint8_t, N> residual;  // lowest class one opposing stone leaves
  std::array<std::int32_t, N> value;     // worth of a stone on the square in this line
};

struct PatternTables {
  LineTables<kCodeCount[Black]> black;
  LineTables<kCodeCount[White]> white;

  template <Color C>
  const auto& of() const {
    if constexpr (C == Black) return black;
    else return white;
  }
  int line_class(Color c, unsigned code) const {
    return c == Black ? black.line_class[code] : white.line_class[code];
  }
  const KeyCells& key_cells(Color c, unsigned code) const {
    return c == Black ? black.key_cells[code] : white.key_cells[code];
  }
  int residual(Color c, unsigned code) const {
    return c == Black ? black.residual[code] : white.residual[code];
  }
  int value(Color c, unsigned code) const {
    return c == Black ? black.value[code] : white.value[code];
  }
};

// The shared tables; the first caller builds them (thread-safe).
const PatternTables& pattern_tables();

// Change to a cell's code pair (Black code in the low half, White code in the
// high half) made by a stone of colour c standing k = 1..5 cells before the
// cell (kStoneBehind) or after it (kStoneAhead) along the line.
constexpr std::uint32_t code_pair(std::uint32_t black, std::uint32_t white) { return black | white << 16; }

inline constexpr std::array<std::array<std::uint32_t, 6>, 2> kStoneBehind = {{
    {0, code_pair(1, 1), code_pair(3, 3), code_pair(9, 9), code_pair(27, 27), code_pair(6561, 0)},
    {0, code_pair(2, 2), code_pair(6, 6), code_pair(18, 18), code_pair(54, 54), 0},
}};
inline constexpr std::array<std::array<std::uint32_t, 6>, 2> kStoneAhead = {{
    {0, code_pair(81, 81), code_pair(243, 243), code_pair(729, 729), code_pair(2187, 2187),
     code_pair(13122, 0)},
    {0, code_pair(162, 162), code_pair(486, 486), code_pair(1458, 1458), code_pair(4374, 4374), 0},
}};

// How much a stone of colour `stone` at signed distance k (-5..5, not 0)
// from a cell changes that cell's code of colour `view`: what a generator
// subtracts to ask what the line would be without that stone.
constexpr unsigned code_delta(Color view, Color stone, int k) {
  const std::uint32_t pair = k < 0 ? kStoneBehind[stone][-k] : kStoneAhead[stone][k];
  return view == Black ? pair & 0xFFFF : pair >> 16;
}

}  // namespace gorvane
