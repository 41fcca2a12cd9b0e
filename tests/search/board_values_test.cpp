// The board values a search keeps as it plays and takes back stones are
// the sums a fresh count gives, at every step and after every take-back.

#include "search/board_values.h"

#include <gtest/gtest.h>

#include "tests/search/game.h"

namespace gorvane {
namespace {

std::array<int, 2> counted(const Board& board) {
  std::array<int, 2> sum{};
  for (int sq = 17; sq < 256; ++sq)
    if (board.cell(sq) == EmptyCell)
      for (Color c : {Black, White}) sum[c] += board.square_value(Square(sq), c);
  return sum;
}

TEST(BoardValues, FollowEveryStoneBothWays) {
  // Stones near the edges and corners too: their lines leave the board.
  const MOVESET g = test::game(
      "h8 i9 g9 g8 i7 j6 a1 o15 b2 n14 a15 o1 h1 h15 a8 o8 f6 g7 e5 d4 c3 j10 k11 l12 m13 b1 n15 o14 c1 e2");
  Board board;
  BoardValues values;
  values.reset(board);
  for (int i = 0; i < g.count; ++i) {
    values.place(board, i % 2 == 0 ? Black : White, Square(g[i]));
    const auto expected = counted(board);
    ASSERT_EQ(values.sum(Black), expected[Black]) << i;
    ASSERT_EQ(values.sum(White), expected[White]) << i;
  }
  for (int i = g.count; i-- > 0;) {
    values.remove(board, i % 2 == 0 ? Black : White, Square(g[i]));
    const auto expected = counted(board);
    ASSERT_EQ(values.sum(Black), expected[Black]) << i;
    ASSERT_EQ(values.sum(White), expected[White]) << i;
  }
}

}  // namespace
}  // namespace gorvane
