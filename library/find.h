#pragma once

// The find commands: which positions of the current node's subtree (the
// node included) a find hits, parents before children, children in order.
// Finds by board text hit the parent of the node that carries the text,
// since a board text is drawn on its parent's position; each such parent
// is hit once.

#include <cstddef>
#include <string>
#include <vector>

#include "library/marks.h"
#include "library/state_list.h"
#include "library/tree.h"

namespace gorvane {

enum class FindKind {
  Marks,            // the mark flag
  Starts,           // the start flag
  MoveNumber,       // by move number, see FindQuery
  CommentOrText,    // by comment or board text, see FindQuery
  SamePositions,    // the node itself, then every node holding its position
  NoBoardText,      // parents of nodes without a board text
  OtherBoardText,   // parents of nodes whose text starts with no result character
  BlackOverTwo,     // Black to move with three moves or more (two, except at move 4)
  WhiteOverTwo,     // White to move with two moves or more
};

// Move numbers with a meaning of their own.
constexpr int kFindOffBoard = 0;  // the moves off the board
constexpr int kFindLeaves = 256;  // the positions without continuations

struct FindQuery {
  FindKind kind = FindKind::Marks;
  int move_number = kFindLeaves;  // MoveNumber: 0, 256, or the depth of the nodes hit
  std::string text;               // CommentOrText: bytes in the library's code page
  bool in_comment = false;        // CommentOrText: search comments, not board texts
  int view = 0;                   // SamePositions: the view every entry carries
};

// The hits, numbered from 1; view 0 except for SamePositions.
std::vector<state> find_positions(tree& from, const FindQuery& query, const BoardMarks& marks);

// The status text after a find: "find 3 marks", "find 0 moves", ...
std::string found_message(FindKind kind, std::size_t count);

}  // namespace gorvane
