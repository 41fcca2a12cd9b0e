#pragma once

// The position a command works on, given as the game so far.

#include <string>
#include <vector>

#include "engine/board.h"

namespace gorvane::cli {

struct Position {
  Board board;
  std::vector<Square> moves;

  Color side_to_move() const { return moves.size() % 2 == 0 ? Black : White; }
};

// Replays the moves (one or more arguments, Black first) onto a fresh board.
// False with a message naming the bad move when the text is not a game.
bool build_position(const std::vector<std::string>& move_args, Position& position, std::string& error);

// The square named by the argument, or false with a message.
bool parse_square_arg(const std::string& text, Square& sq, std::string& error);

}  // namespace gorvane::cli
