/*
 * Checks square names and move-list parsing. Letters a..o name columns and numbers 1..15 name rows
 * from the bottom, so a1 is make_square(15, 1). parse_moves either returns every move or returns
 * an error with no moves.
 */
#include "engine/notation.h"

#include <gtest/gtest.h>

namespace gorvane {
namespace {

TEST(Notation, SquareNames) {
  EXPECT_EQ(parse_square("h8"), kCentre);
  EXPECT_EQ(parse_square("A1"), make_square(15, 1));
  EXPECT_EQ(parse_square("o15"), make_square(1, 15));
  EXPECT_EQ(square_name(kCentre), "h8");
  EXPECT_EQ(square_name(make_square(1, 1)), "a15");
  // These are rejected: an empty name, a missing, zero or out-of-range number, column p, a leading
  // zero, reversed order and trailing text.
  for (const char* bad : {"", "h", "h0", "h16", "p8", "h08", "8h", "h8x", "h100"})
    EXPECT_FALSE(parse_square(bad)) << bad;
  for (int p = 0; p < 256; ++p)
    if (on_board(p)) {
      EXPECT_EQ(parse_square(square_name(Square(p))), p);
    }
}

TEST(Notation, MoveLists) {
  struct Case {
    const char* text;
    std::vector<std::string> moves;
    const char* error;  // a fragment of the message, or "" when it parses
  };
  // Names may be separated by spaces, by commas or by nothing, and may be written in capitals; an
  // error quotes the bad text from the point where parsing stopped, and a repeated square is
  // reported by name.
  const Case cases[] = {
      {"", {}, ""},
      {"h8 i9 j10", {"h8", "i9", "j10"}, ""},
      {"h8,i9, J10", {"h8", "i9", "j10"}, ""},
      {"h8i9j10a15", {"h8", "i9", "j10", "a15"}, ""},
      {"h8 h16", {}, "'h16'"},
      {"h8 z3", {}, "'z3'"},
      {"h8 i9 h8", {}, "twice: h8"},
      {"h8 9", {}, "'9'"},
      {"h8;i9", {}, "';i9'"},
  };
  for (const auto& c : cases) {
    const MoveList list = parse_moves(c.text);
    if (*c.error) {
      EXPECT_NE(list.error.find(c.error), std::string::npos) << c.text << ": " << list.error;
      EXPECT_TRUE(list.moves.empty());
      continue;
    }
    EXPECT_TRUE(list.ok()) << c.text << ": " << list.error;
    std::vector<std::string> names;
    for (Square s : list.moves) names.push_back(square_name(s));
    EXPECT_EQ(names, c.moves) << c.text;
  }
}

}  // namespace
}  // namespace gorvane
