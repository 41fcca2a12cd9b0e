// The best-move worker body of BM, NextBest and Solve.

#include <gtest/gtest.h>

#include "tests/automation/fixtures.h"

namespace gorvane {
namespace {

using test::find_line;
using test::go_to;

// A position Black wins by fours. add_best_move should add the winning j10 below the searched node
// and step the position onto it, one move deeper. It marks j10 "a" and the searched node "c", and
// writes the proof line j10 i9 k9 below the new move.
TEST(BestMove, AProvedWinIsAddedWithItsProofAndMarks) {
  Settings settings = test::quick_settings();
  GVVC3 solver(settings);
  PositionState position;
  go_to(position, test::kBlackVcf);
  tree* searched = position.current;
  const BestMoveResult r = add_best_move(solver, position, settings);
  EXPECT_EQ(r.flag, kWinFound);
  EXPECT_TRUE(r.added);
  EXPECT_EQ(square_name(Square(r.move)), "j10");
  EXPECT_EQ(position.current, find_line(*searched, "j10"));
  EXPECT_EQ(position.moves.count, searched->depth + 1);
  EXPECT_EQ(position.current->board_text(), "a");
  EXPECT_EQ(searched->board_text(), "c");
  ASSERT_NE(find_line(*searched, "j10 i9 k9"), nullptr) << "the VCF is written below the move";
  EXPECT_TRUE(position.current->has(kPathFlag));
}

TEST(BestMove, AMoveWithoutAWinIsAddedBare) {
  Settings settings = test::quick_settings();
  GVVC3 solver(settings);
  // A 500-node budget cannot prove anything in the opening. In each of the three modes the chosen
  // move must still be added as a plain child, with no text on it or on its parent.
  solver.node_limit = 500;
  for (int mode : {kModeSolve, kModeBestMove, kModeEvalEven}) {
    SCOPED_TRACE(mode);
    solver.computation_mode = mode;
    PositionState position;
    go_to(position, test::kOpening);
    tree* searched = position.current;
    const BestMoveResult r = add_best_move(solver, position, settings);
    EXPECT_NE(r.flag, kWinFound);
    ASSERT_TRUE(r.added);
    EXPECT_EQ(position.current->parent, searched);
    EXPECT_EQ(position.current->move, r.move);
    EXPECT_EQ(position.current->board_text(), "");
    EXPECT_EQ(searched->board_text(), "");
  }
}

}  // namespace
}  // namespace gorvane
