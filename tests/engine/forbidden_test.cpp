/*
 * Checks forbidden(board, square) on small Renju positions. Each case gives the Black and White
 * stones, the square tried for Black and the expected result: either a named kForbidden/kAllowed
 * code or a plain count of threes (2 for a double three, 3 for a triple). A second test checks
 * that the call leaves the board's cells and line records as they were.
 */
#include "engine/forbidden.h"

#include <gtest/gtest.h>

#include "tests/engine/diagram.h"

namespace gorvane {
namespace {

using test::diagram;
using test::sq;

struct ForbiddenCase {
  const char* name;
  const char* black;
  const char* white;
  const char* square;
  int code;
};

TEST(Forbidden, DecidesEachShape) {
  // In "overline beside a five", h8 also completes h4-h8, and that five outranks the overline. In
  // "four and two threes", the row four does not stop the two threes from counting 2. White stones
  // at e8 and i8, or the board edge at a1, keep a three from being one.
  const ForbiddenCase cases[] = {
      {"overline", "d8 e8 f8 g8 i8", "", "h8", kForbiddenOverline},
      {"overline beside a five", "d8 e8 f8 g8 i8 h4 h5 h6 h7", "", "h8", kAllowed},
      {"exact five", "d8 e8 f8 g8", "", "h8", kAllowed},
      {"four-four in one line", "c8 d8 e8 i8 j8 k8", "", "g8", kForbiddenFourFourInLine},
      {"X.XXX.X from the centre", "e8 g8 i8 k8", "", "h8", kForbiddenFourFourInLine},
      {"X.XXX.X from an end of the three", "e8 g8 h8 k8", "", "i8", kForbiddenFourFourInLine},
      {"double four", "e8 f8 g8 h9 h10 h11", "d8 h12", "h8", kForbiddenDoubleFour},
      {"four and straight four", "e8 f8 g8 h9 h10 h11", "d8", "h8", kForbiddenDoubleFour},
      {"four and three", "e8 f8 g8 h9 h10", "d8", "h8", kAllowed},
      {"double three", "f8 g8 h9 h10", "", "h8", 2},
      {"split three and three", "e8 f8 h9 h10", "", "h8", 2},
      {"four and two threes", "e8 f8 g8 h9 h10 i9 j10", "d8", "h8", 2},
      {"triple three", "f8 g8 h9 h10 i9 j10", "", "h8", 3},
      {"blocked three is no three", "f8 g8 h9 h10", "e8 i8", "h8", kAllowed},
      {"three closed by the edge", "a2 a3 b1 c1", "", "a1", kAllowed},
      // The split three's only straight-four square, g8, is itself a double
      // three, so only the column three is real.
      {"three whose four square is forbidden", "e8 f8 h9 h10 g9 g10 f7", "", "h8", kAllowed},
      // Both straight-four squares of the row three would make fives in
      // their columns: the three is no real three.
      {"three whose four squares make fives", "f8 g8 h9 h10 e4 e5 e6 e7 i4 i5 i6 i7", "", "h8", kAllowed},
      {"occupied square", "h8 f8 g8", "", "h8", kAllowed},
  };
  // Each case starts from a fresh board so stones from earlier cases cannot leak in.
  for (const auto& c : cases) {
    Board board = diagram(c.black, c.white);
    EXPECT_EQ(forbidden(board, sq(c.square)), c.code) << c.name;
  }
}

TEST(Forbidden, LeavesTheBoardAsItFoundIt) {
  // Here g8 must be judged as a straight-four square, so a nested check runs; forbidden takes the
  // board by non-const reference, and every record from -68 to 340 and every cell must match the
  // copy afterwards.
  Board board = diagram("e8 f8 h9 h10 g9 g10 f7", "");
  const Board before = board;
  ASSERT_EQ(forbidden(board, sq("h8")), kAllowed);
  for (int i = -68; i <= 340; ++i) ASSERT_EQ(board.point(i).pair, before.point(i).pair) << i;
  for (int i = 0; i < kCellCount; ++i) ASSERT_EQ(board.cell(i), before.cell(i)) << i;
}

}  // namespace
}  // namespace gorvane
