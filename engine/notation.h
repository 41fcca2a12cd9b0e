#pragma once

// Renju notation of squares: column letter a..o from the left, row number
// 1..15 from the bottom, so "h8" is the centre.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/square.h"

namespace gorvane {

std::string square_name(Square sq);

// The square named by the whole text (upper or lower case), if any.
std::optional<Square> parse_square(std::string_view text);

struct MoveList {
  std::vector<Square> moves;
  std::string error;  // empty when the text parsed

  bool ok() const { return error.empty(); }
};

// A game written as squares separated by blanks or commas, or run together
// ("h8i9j10"). A malformed or off-board move or a repeated square is an
// error naming it; nothing is skipped.
MoveList parse_moves(std::string_view text);

}  // namespace gorvane
