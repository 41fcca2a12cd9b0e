#pragma once

// Position files (.pos): a count byte, then one byte per move in playing
// order, (row - 1) * 15 + (column - 1).

#include <cstdint>
#include <span>
#include <string>

#include "engine/moveset.h"
#include "library/position.h"
#include "library/read_report.h"

namespace gorvane {

// Adds the file's game as one line below the root (no node on it keeps the
// path flag) and makes its last node the current position. A count above
// 225 is refused (false, error set); a line stops at a byte that is not a
// board square or at a square already played, noted in report.
bool read_pos(std::span<const std::uint8_t> bytes, PositionState& position, ReadReport& report, std::string& error);

// The move sequence as a .pos file; false for a sequence that is not a game
// on the board (a square off it, or one played twice).
bool write_pos(const MOVESET& moves, std::string& out, std::string& error);

}  // namespace gorvane
