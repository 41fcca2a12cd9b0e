#pragma once

// Text views of a tree for people and for diffs.

#include <cstddef>
#include <string>

#include "library/code_page.h"
#include "library/tree.h"

namespace gorvane {

struct TreeStats {
  std::size_t nodes = 0;  // below the root
  std::size_t leaves = 0;
  int deepest = 0;  // the depth of the deepest node
  std::size_t comments = 0;
  std::size_t board_texts = 0;
  std::size_t marks = 0;
  std::size_t starts = 0;
};

TreeStats tree_stats(const tree& root);

// One line per node, indented two blanks per level below the root:
//   h8 [mark,start] text="a" comment="Title\x08Body"
// A move off the board shows as #value. Bytes outside printable ASCII, the
// quote and the backslash are written as \xNN, so the dump is plain ASCII
// and stable.
std::string dump_tree(const tree& root);
// The same with comments and board texts read in the code page, as UTF-8;
// control characters, the quote and the backslash are still escaped.
std::string dump_tree(const tree& root, const CodePage& code_page);

// A move as text: its Renju name, or #value off the board.
std::string move_text(Square sq);

}  // namespace gorvane
