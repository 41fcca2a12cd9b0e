#pragma once

// Reading and writing record files for the lib and code commands.

#include <string>
#include <vector>

#include "library/code_page.h"
#include "library/library_file.h"
#include "library/position.h"

namespace gorvane::cli {

// Merges each file into the position by its extension; the text of every
// file after the first is written in the first one's code page (each file's
// text read in code_page, or as UTF-8 where that is plainly right). Damage a
// reader went past is printed as a warning on standard error; false with a
// message when a file cannot be read at all.
bool read_records(const std::vector<std::string>& paths, PositionState& position, const CodePage& code_page,
                  std::string& error, const ReadOptions& options = {});

// Follows the line from the position's current node, each move a child
// already in the library; false with a message naming library otherwise.
bool follow_line(PositionState& position, const std::vector<Square>& line, const std::string& library,
                 std::string& error);

// Writes by the name's extension: the library as .lib, or the move sequence
// as .pos (the main line when no position was chosen). Nothing is written on
// failure.
bool write_records(PositionState& position, const std::string& path, std::string& error);

}  // namespace gorvane::cli
