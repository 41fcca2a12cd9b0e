#pragma once

// Game logs of two online game clients, read line by line as commands that
// move through the tree and add moves: ORC Game Center (.orc) and ZJR
// (.zjr). Squares are letter pairs: column 'A'.. from the left, row 'A' for
// the bottom row up to 'O' for the top row.
//
// Where the client showed a message box for a broken ZJR line, the reader
// notes "<title>: <line>" in the report and goes on with the line as far as
// it goes.

#include <string_view>

#include "library/read_report.h"
#include "library/tree.h"

namespace gorvane {

constexpr std::size_t kMaxLogLineLength = 10240;

void read_orc(std::string_view text, tree& root, ReadReport& report);
void read_zjr(std::string_view text, tree& root, ReadReport& report);

}  // namespace gorvane
