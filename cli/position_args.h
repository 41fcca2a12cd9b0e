#pragma once

// The position a command works on: the game so far (MOVES), or a diagram of
// Black and White stones with the side to move.

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "engine/board.h"

namespace gorvane::cli {

struct PositionArgs {
  std::vector<std::string> moves;
  std::string black, white, side;

  // Adds --black, --white and --side; the moves are the command's own
  // positional argument.
  void add_options(CLI::App& command, bool with_side);
};

struct Position {
  Board board;
  std::vector<Square> stones;  // in the order they were placed
  Color to_move = Black;
};

// Builds the position; false with a message naming the bad square or the
// conflict when the input is not a position.
bool build_position(const PositionArgs& args, Position& position, std::string& error);

// False with "the game is over: black has five" (or white) when the
// position holds a five: there is nothing left to search.
bool check_not_over(const Position& position, std::string& error);

// The square named by the argument, or false with a message.
bool parse_square_arg(const std::string& text, Square& sq, std::string& error);

// "black" or "white" into a colour.
bool parse_side(const std::string& text, Color& side, std::string& error);

}  // namespace gorvane::cli
