#pragma once

// What the workbench shows and edits: the library with its position, the
// file it came from and the code page its text reads in, the two modified
// flags, the writable switch, the found list of the find commands, the
// solver's last result and the Undo and Redo history.

#include <cstddef>
#include <string>
#include <vector>

#include "app/text_encoding.h"
#include "engine/square.h"
#include "library/found_list.h"
#include "library/library_file.h"
#include "library/position.h"
#include "library/read_report.h"
#include "library/state_list.h"
#include "library/undo_history.h"

namespace gorvane::app {

struct Document {
  PositionState position;
  LibraryFile file;
  TextEncoding encoding;
  bool restructured = false;  // transpositions merged, branches trimmed, texts replaced
  bool writable = true;
  FoundList found;
  UndoHistory history;
  // The solver's result: a line to show numbered and points to cross out.
  std::vector<Square> result_line;
  std::vector<Square> marked_points;

  bool edited() const { return position.changed; }
  bool modified() const { return position.changed || restructured; }
  // Leaving asks to save only what the user would lose.
  bool asks_to_save() const { return position.root().child_count > 0 && modified(); }
  void clear_result() {
    result_line.clear();
    marked_points.clear();
  }

  // Opens a file, reads its text in code_page or, where that is plainly
  // right, UTF-8, and walks the remembered line from the root. What the
  // reader could not take in is noted in report.
  bool open(const std::string& path, const CodePage& code_page, ReadReport& report, std::string& error,
            const ReadOptions& options = {});
  // Appends a pass and goes to (or creates) the pass child.
  bool pass();
  // Takes back the last move; false at the root.
  bool take_back() { return position.previous_move(); }
  // The library square under a board square, through the inverse view.
  Square library_square(Square board_square) const { return symmetry(position.inverse_view, board_square); }
  Square board_square(Square library_square) const { return symmetry(position.view, library_square); }

  // "Gorvane -- name", the file name without its directory.
  std::string title() const;
};

}  // namespace gorvane::app
