#pragma once

// SGF game files (.sgf): every game of a 15 x 15 board ("SZ[15]") is added
// below the root, its variations as branches. Only moves written as a node's
// first property (";B[hh]", ";W[ig]") count; other properties are skipped.
// Columns are letters 'a'.. from the left, rows 'a'.. from the bottom.

#include <string_view>

#include "library/read_report.h"
#include "library/tree.h"

namespace gorvane {

// Clears every path flag, then adds the games (plain adds) and recounts.
void read_sgf(std::string_view text, tree& root, ReadReport& report);

}  // namespace gorvane
