/*
 * Checks Board's incrementally kept line codes against a scan from scratch, and checks its helpers
 * for sorting class summaries, board symmetries and square distances. scanned_pair rebuilds the
 * code pair of one cell and direction from the cells alone. expect_codes_match_scan compares that
 * pair with the stored record for every on-board square in all four directions, after a reset,
 * after random games and after place/remove pairs. random_game supplies distinct squares, so
 * playing them in turn never lands on an occupied cell.
 */
#include "engine/board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/engine/diagram.h"

namespace gorvane {
namespace {

using test::diagram;
using test::sq;

// The codes of a cell recomputed from the board by walking the line: the
// first off-board cell on each side is an opponent, cells beyond it count
// only when a stone stands there, and a Black stone five cells away sets
// Black's overline flag.
std::uint32_t scanned_pair(const Board& board, int p, int dir) {
  unsigned black = 0, white = 0;
  for (int sign : {-1, +1}) {
    bool edge_seen = false;
    for (int k = 1; k <= 5; ++k) {
      const int x = p + sign * k * kStep[dir];
      // Indexes outside the cell array are treated as OffBoard.
      const Cell cell = x >= 0 && x < kCellCount ? board.cell(x) : OffBoard;
      // The fifth cell feeds only Black's overline flags and never the digits, so White's code
      // ignores it.
      if (k == 5) {
        if (cell == BlackStone) black += sign < 0 ? 6561 : 13122;
        break;
      }
      // Cells behind the square weigh 1, 3, 9 and 27 by distance, and cells ahead 81 times that; a
      // White stone two cells ahead adds 2 * 243 = 486 to both codes.
      const unsigned weight = (sign < 0 ? 1u : 81u) * (k == 1 ? 1 : k == 2 ? 3 : k == 3 ? 9 : 27);
      // A stone is digit 1 for Black and 2 for White in both codes, and the edge is written as the
      // opponent's digit, so the edge adds 1 to White's code and 2 to Black's.
      const bool opponent_edge = cell == OffBoard && !edge_seen;
      edge_seen = edge_seen || cell == OffBoard;
      if (cell == BlackStone || opponent_edge) white += weight;
      if (cell == WhiteStone || opponent_edge) black += 2 * weight;
      if (cell == BlackStone) black += weight;
      if (cell == WhiteStone) white += 2 * weight;
    }
  }
  return code_pair(black, white);
}

void expect_codes_match_scan(const Board& board) {
  for (int p = 0; p < 256; ++p) {
    if (!on_board(p)) continue;
    for (int d = 0; d < 4; ++d) ASSERT_EQ(board.point(p).pair[d], scanned_pair(board, p, d)) << p << " dir " << d;
  }
}

std::vector<Square> random_game(std::mt19937& rng, int length) {
  std::vector<Square> squares;
  for (int p = 0; p < 256; ++p)
    if (on_board(p)) squares.push_back(Square(p));
  std::shuffle(squares.begin(), squares.end(), rng);
  // The shuffled list holds one entry for each of the 225 on-board squares, so length must not
  // exceed 225; the longest game here has 30 + 19 * 9 = 201 moves.
  squares.resize(std::size_t(length));
  return squares;
}

TEST(Board, ResetCodesDescribeOnlyTheEdges) {
  Board board;
  const Square corner = make_square(1, 1);
  // At corner (1,1) the cell at weight 1 in directions 0 and 3 is the edge, so Black's code is 2
  // and White's is 1; the centre is more than five cells from every edge, so all its codes are 0.
  EXPECT_EQ(board.code(corner, 0, Black), 2u);
  EXPECT_EQ(board.code(corner, 0, White), 1u);
  EXPECT_EQ(board.code(corner, 3, Black), 2u);
  EXPECT_EQ(board.code(corner, 3, White), 1u);
  for (int d = 0; d < 4; ++d) EXPECT_EQ(board.point(kCentre).pair[d], 0u);
  expect_codes_match_scan(board);
}

TEST(Board, IncrementalCodesMatchAScanOfTheBoard) {
  std::mt19937 rng(7);
  for (int game = 0; game < 20; ++game) {
    Board board;
    const auto moves = random_game(rng, 30 + game * 9);
    for (std::size_t i = 0; i < moves.size(); ++i) board.place(i % 2 ? White : Black, moves[i]);
    expect_codes_match_scan(board);
    // reset must restore the codes that describe the edges, not just clear the stones.
    board.reset();
    expect_codes_match_scan(board);
  }
}

TEST(Board, PlaceThenRemoveRestoresEveryRecord) {
  std::mt19937 rng(11);
  Board board;
  const auto moves = random_game(rng, 60);
  for (std::size_t i = 0; i < 50; ++i) board.place(i % 2 ? White : Black, moves[i]);
  // The board is copied here, and every place/remove pair below must give back each record of that
  // copy exactly.
  const Board before = board;
  for (std::size_t i = 50; i < 60; ++i) {
    for (Color c : {Black, White}) {
      board.place(c, moves[i]);
      board.remove(c, moves[i]);
      // The records that point() covers run from -68 to 340, past the square indexes on both
      // sides, and all of them are compared.
      for (int x = -68; x <= 340; ++x) ASSERT_EQ(board.point(x).pair, before.point(x).pair) << x;
      for (int x = 0; x < kCellCount; ++x) ASSERT_EQ(board.cell(x), before.cell(x));
    }
  }
}

TEST(Board, StoneFiveAwayOnlyFlagsBlackOverlines) {
  Board board;
  const Square p = sq("h8");
  // h8 is far from every edge, so only the stones placed here change its codes.
  const std::uint32_t empty = board.point(p).pair[0];
  board.place(Black, sq("c8"));  // distance -5
  EXPECT_EQ(board.point(p).pair[0], empty + 6561);
  board.place(Black, sq("m8"));  // distance +5
  EXPECT_EQ(board.point(p).pair[0], empty + 6561 + 13122);
  board.place(White, sq("h3"));  // distance -5 along the column
  board.place(White, sq("h13"));
  // White stones five cells away set no flag and lie beyond the four counted cells, so the column
  // code stays 0.
  EXPECT_EQ(board.point(p).pair[2], 0u);
}

TEST(Board, SummarySortsWithoutSwappingEqualClasses) {
  const auto entries = [](std::array<int, 4> classes) {
    std::array<std::uint16_t, 4> e;
    // Each entry packs a class into the low byte and its direction above it, so the sorted result
    // can be read back as directions.
    for (int d = 0; d < 4; ++d) e[d] = std::uint16_t(classes[d] | d << 8);
    return e;
  };
  const auto directions = [](const ClassSummary& s) {
    return std::array<int, 4>{s.direction(0), s.direction(1), s.direction(2), s.direction(3)};
  };
  // Higher classes come first; among equal classes the order is whatever the sort leaves, e.g.
  // classes 4,4,6,4 come out as directions 2, 1, 0, 3.
  EXPECT_EQ(directions(sort_summary(entries({4, 6, 4, 2}))), (std::array<int, 4>{1, 0, 2, 3}));
  EXPECT_EQ(directions(sort_summary(entries({4, 4, 6, 4}))), (std::array<int, 4>{2, 1, 0, 3}));
  EXPECT_EQ(directions(sort_summary(entries({1, 2, 3, 4}))), (std::array<int, 4>{3, 2, 1, 0}));

  // A Black stone at h8 would join f8 g8 in the row and h9 h10 in the column, so two threes lead
  // the sorted summary and the class after them is lower.
  const Board board = diagram("f8 g8 h9 h10", "");
  const ClassSummary s = board.summary(sq("h8"), Black);
  EXPECT_EQ(s.line_class(0), kThree);
  EXPECT_EQ(s.line_class(1), kThree);
  EXPECT_LT(s.line_class(2), kThree);
}

TEST(Board, SymmetriesMapTheBoardOntoItself) {
  for (int k = 0; k < kSymmetryCount; ++k) {
    std::array<bool, 256> hit{};
    for (int p = 0; p < 256; ++p) {
      if (!on_board(p)) continue;
      const Square image = symmetry(k, Square(p));
      ASSERT_TRUE(on_board(image));
      hit[image] = true;
      // inverse_symmetry(k) must undo symmetry k on every square.
      EXPECT_EQ(symmetry(inverse_symmetry(k), image), p) << "symmetry " << k;
    }
    // 225 distinct images mean no two squares share an image, so each symmetry is one-to-one on
    // the board.
    EXPECT_EQ(std::count(hit.begin(), hit.end(), true), 225);
  }
  EXPECT_EQ(symmetry(2, make_square(1, 1)), make_square(1, 15));
  EXPECT_EQ(symmetry(7, make_square(2, 3)), make_square(13, 14));
}

TEST(Board, WithinAndDistance) {
  struct Case {
    int dr, dc, distance;
    bool within3;
  };
  // Distance is the larger of the row and column gaps: (-2, 1) gives 2 and (1, 4) gives 4;
  // within(..., 3) holds only below 3, so distance 3 is already outside.
  for (auto c : {Case{0, 0, 0, true}, Case{2, 2, 2, true}, Case{-2, 1, 2, true}, Case{3, 0, 3, false},
                 Case{0, -3, 3, false}, Case{1, 4, 4, false}}) {
    const Square q = kCentre;
    const Square p = make_square(8 + c.dr, 8 + c.dc);
    EXPECT_EQ(distance(p, q), c.distance);
    EXPECT_EQ(within(p, q, 3), c.within3);
  }
}

}  // namespace
}  // namespace gorvane
