#pragma once

// Which moves of a library cannot be played: a square on row 0 or column 0,
// which no board has, or a square its line has already taken. A pass
// (square 0) is a move of its own and may follow any line, even a pass.

#include <algorithm>
#include <span>

#include "engine/square.h"

namespace gorvane {

constexpr bool is_off_board_move(Square m) { return m != kNoSquare && !on_board(m); }

// line: the squares played before m.
inline bool is_illegal_move(Square m, std::span<const Square> line) {
  return is_off_board_move(m) || (m != kNoSquare && std::find(line.begin(), line.end(), m) != line.end());
}

}  // namespace gorvane
