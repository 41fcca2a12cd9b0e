#pragma once

// The hexadecimal tree code of the Rena forum applet: a line and a subtree
// as two-digit lower-case hexadecimal bytes. Each node is its move byte
// ((row - 1) * 16 + column) and an info digit pair:
//   first digit   '8' sibling follows, has children   'c' sibling, no children
//                 '4' no sibling, no children         '0' no sibling, has children
//   second digit  '8' comment   'c' comment and child texts   '4' child texts   '0' neither
// then the comment (bytes, "00", and one more "00" when its length is even),
// then the children's board texts (the first such child's move and first two
// text bytes, then "04" + move + two bytes for every such child, then "00"),
// then the children.

#include <string>
#include <string_view>

#include "engine/moveset.h"
#include "library/position.h"
#include "library/read_report.h"
#include "library/tree.h"

namespace gorvane {

constexpr std::size_t kMaxTreeCodeInputLength = 32767;

// The line to node (the move sequence but its last move, each with info
// "00"), then node and its subtree. At the root, the root's children.
std::string encode_tree_code(const tree& node, const MOVESET& moves);

// Decodes the code that starts at the first "78" below parent (plain adds,
// then a recount). Text before it is ignored; the end of the text ends the
// decoding quietly. Letters count as lower-case hexadecimal digits only, so
// upper-case codes decode to other bytes.
void decode_tree_code(std::string_view text, tree& parent, ReadReport& report);

// The "Rena code" input: from the empty board, with the jump history
// cleared, the code is decoded into the library. False, with error set, for
// a text of 32,768 characters or more.
bool input_tree_code(PositionState& position, std::string_view text, ReadReport& report, std::string& error);

}  // namespace gorvane
