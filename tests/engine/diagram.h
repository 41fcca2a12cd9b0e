/*
 * Builds test boards from Renju square names: put places the whitespace-separated names for one
 * colour in order, and diagram places all the Black stones and then all the White stones on a
 * fresh Board.
 */
#pragma once

// Test positions written as stone lists in Renju notation.

#include <sstream>
#include <string>

#include "engine/board.h"
#include "engine/notation.h"

namespace gorvane::test {

inline Square sq(const std::string& name) { return *parse_square(name); }

inline void put(Board& board, Color c, const std::string& squares) {
  std::istringstream in(squares);
  for (std::string name; in >> name;) board.place(c, sq(name));
}

inline Board diagram(const std::string& black, const std::string& white) {
  Board board;
  put(board, Black, black);
  put(board, White, white);
  return board;
}

}  // namespace gorvane::test
