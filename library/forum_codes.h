#pragma once

// Codes for posting a position or an analysis tree in web forums: the
// RenLib applet and its UBB tag (the moves), the Rena applet and its UBB tag
// (the hexadecimal tree code), the RENJU2002 code and the move-number list.

#include <string>

#include "engine/moveset.h"
#include "library/tree.h"

namespace gorvane {

// Each move as letter and row from the bottom, then a blank: "h8 i9 ".
std::string renlib_move_text(const MOVESET& moves);
std::string renlib_applet(const MOVESET& moves);
std::string renlib_ubb(const MOVESET& moves);

// The check boxes and the background colour of the Rena applet dialog.
struct RenaAppletOptions {
  bool update = false;
  bool show_numbers = false;
  bool new_position = true;
  bool editor = false;
  std::uint8_t red = 0xDE, green = 0xBE, blue = 0x9E;
};

std::string rena_applet(const std::string& tree_code, const RenaAppletOptions& options);
std::string rena_ubb(const std::string& tree_code);

// {{""}, {m1, m2, ...}, {mn}} with each move's value row * 16 + column as %3d.
std::string move_number_list(const MOVESET& moves);

}  // namespace gorvane
