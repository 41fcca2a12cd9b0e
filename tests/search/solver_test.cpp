// The solver's entry points: their shortcuts, their edge cases, what they
// leave behind, and how they stop.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include "engine/forbidden.h"
#include "search/gvvc3.h"
#include "tests/engine/diagram.h"
#include "tests/search/game.h"

namespace gorvane {
namespace {

using test::game;
using test::sq;

// Black's open four h8-k8 (White far away), then White's four h8-k8 closed
// at g8 by Black.
constexpr const char* kBlackFour = "h8 a1 i8 a15 j8 o1 k8 o15";
constexpr const char* kWhiteFour = "g8 h8 a1 i8 a15 j8 o1 k8";
// A first VCT puzzle of the shared set, written here: Black wins by threes.
constexpr const char* kVct = "i10 f9 f8 h9 h8 g7 h7 i7 j7 e6 f6 h6 g6 f5 e5 i5 g5 h4";
// One that needs a single three.
constexpr const char* kShortVct = "j9 g9 h8 h9 j8 i9 k8 k9 h7 i8 i7 h6";
constexpr const char* kQuiet = "h8 i9 g9 g8 i7 j6";

// The level-limited search alone; the searches beside it and the wider
// pass after it are tested in team_test.cpp.
std::unique_ptr<GVVC3> solver_with(void (*change)(Settings&) = nullptr) {
  Settings settings;
  settings.Threads = 1;
  settings.VC3WiderPass = 0;
  if (change) change(settings);
  auto solver = std::make_unique<GVVC3>(settings);
  solver->time_limit_ms = 10'000;
  return solver;
}

TEST(Solver, OpeningMovesNeedNoSearch) {
  auto solver = solver_with();
  for (const char* moves : {"", "h8", "h8 h9"}) {
    MOVESET out;
    const MOVESET g = game(moves);
    const int m = solver->GetBestMove(g, out);
    EXPECT_TRUE(on_board(m)) << moves;
    EXPECT_FALSE(g.contains(std::uint32_t(m))) << moves;
    EXPECT_EQ(solver->nodes(), 0u) << moves;
    EXPECT_EQ(solver->result_flag(), kNothingProved) << moves;
  }
}

// A five to make is played at once. A five to block is blocked: the block
// is the only root move, searched for a win, and stays flag 2 without one;
// against two fives there is nothing to search.
TEST(Solver, FivesAndBlocksComeFirst) {
  struct Case {
    const char* moves;
    std::vector<std::string> answers;
    int flag;
    bool searched;
  };
  const Case cases[] = {
      {kBlackFour, {"g8", "l8"}, kWinFound, false},
      {kWhiteFour, {"l8"}, kMustBlock, true},
      {"a1 h8 a15 i8 o1 j8 o15 k8", {"g8", "l8"}, kMustBlock, false},
  };
  auto solver = solver_with();
  for (const Case& c : cases) {
    MOVESET out;
    const int m = solver->GetBestMove(game(c.moves), out);
    EXPECT_NE(std::find(c.answers.begin(), c.answers.end(), square_name(Square(m))), c.answers.end()) << c.moves;
    EXPECT_EQ(solver->result_flag(), c.flag) << c.moves;
    EXPECT_EQ(solver->nodes() > 0, c.searched) << c.moves;
    for (const std::uint32_t tried : solver->root_moves()) EXPECT_EQ(tried, std::uint32_t(m)) << c.moves;
  }
}

TEST(Solver, AFourOnTheBoardLeavesOnlyItsBlock) {
  auto solver = solver_with();
  MOVESET out;
  ASSERT_EQ(solver->GetVcfDefendMoves(game(kWhiteFour), out), 0);
  ASSERT_EQ(out.count, 1);
  EXPECT_EQ(out[0], sq("l8"));
  ASSERT_EQ(solver->CollectVctAttackMoves(game(kWhiteFour), out), 0);
  ASSERT_EQ(out.count, 1);
  EXPECT_EQ(out[0], sq("l8"));
}

TEST(Solver, ProvesAVctAndRecordsIt) {
  auto solver = solver_with();
  MOVESET out;
  const int m = solver->GetBestMove(game(kVct), out);
  EXPECT_EQ(solver->result_flag(), kWinFound);
  EXPECT_GE(solver->best_value(), kProvedWin);
  EXPECT_EQ(m, solver->best_move());
  EXPECT_GT(solver->nodes(), 0u);
  const tree* top = solver->record_tree(0).first_child;
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->result(), kResultWon);
  ASSERT_NE(top->first_child, nullptr);
  EXPECT_EQ(top->first_child->move, m);
}

TEST(Solver, ExcludedRootMovesAreNeverChosen) {
  auto solver = solver_with();
  MOVESET out;
  const int first = solver->GetBestMove(game(kVct), out);
  solver->excluded.push(std::uint32_t(first));
  const int second = solver->GetBestMove(game(kVct), out);
  EXPECT_NE(second, first);
  EXPECT_FALSE(solver->root_moves().contains(std::uint32_t(first)));
}

TEST(Solver, WinOnlyModeRunsTheLastLevelOnce) {
  auto solver = solver_with([](Settings& s) { s.MaxLevel = 3; });
  solver->computation_mode = kModeWinOnly;
  MOVESET out;
  solver->GetBestMove(game(kQuiet), out);
  EXPECT_EQ(solver->level(), 3);
  EXPECT_EQ(solver->result_flag(), kNothingProved);
}

// Levels beyond the frames: the search stops deepening at the last frame.
TEST(Solver, ADeepLevelStopsAtTheLastFrame) {
  auto solver = solver_with([](Settings& s) { s.MaxLevel = 250; });
  solver->computation_mode = kModeWinOnly;
  solver->time_limit_ms = 1'000;
  MOVESET out;
  EXPECT_TRUE(on_board(solver->GetBestMove(game(kQuiet), out)));
  EXPECT_EQ(solver->level(), 250);
}

TEST(Solver, SearchLeavesThePositionAsLoaded) {
  for (int mode : {kModeSolve, kModeBestMove}) {
    auto searched = solver_with([](Settings& s) { s.MaxLevel = 4; });
    auto loaded = solver_with();
    searched->computation_mode = mode;
    searched->time_limit_ms = 1'000;
    MOVESET out;
    searched->GetBestMove(game(kQuiet), out);
    loaded->GetForbiddenSquares(game(kQuiet), out);
    EXPECT_EQ(searched->board().key64(), loaded->board().key64());
    EXPECT_EQ(searched->board().key32(), loaded->board().key32());
    for (int i = 0; i < kCellCount; ++i) ASSERT_EQ(searched->board().cell(i), loaded->board().cell(i));
    for (int sq = 17; sq < 256; ++sq)
      for (int d = 0; d < 4; ++d) ASSERT_EQ(searched->board().point(sq).pair[d], loaded->board().point(sq).pair[d]);
    for (Color c : {Black, White}) {
      const MOVESET& a = searched->threats().list[c];
      const MOVESET& b = loaded->threats().list[c];
      ASSERT_EQ(a.count, b.count);
      EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin()));
    }
  }
}

TEST(Solver, StopEndsABestMoveSearchPromptly) {
  auto solver = solver_with();
  solver->computation_mode = kModeBestMove;
  solver->time_limit_ms = 60'000;
  int move = -1;
  std::thread worker([&] {
    MOVESET out;
    move = solver->GetBestMove(game(kQuiet), out);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // The display fields are read while the search writes them.
  const SearchStatus early = solver->status();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const SearchStatus later = solver->status();
  EXPECT_GT(early.nodes, 0u);
  EXPECT_GE(later.nodes, early.nodes);
  EXPECT_GE(later.level, 1);
  for (Square m : later.best_line) EXPECT_TRUE(on_board(m));
  const auto asked = std::chrono::steady_clock::now();
  solver->request_stop();
  worker.join();
  const auto waited = std::chrono::steady_clock::now() - asked;
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count(), 50);
  EXPECT_TRUE(on_board(move));
  EXPECT_EQ(solver->result_flag(), kNothingProved);
}

TEST(Solver, TwoSolversRunSideBySide) {
  auto a = solver_with(), b = solver_with();
  int ma = 0, mb = 0;
  std::thread ta([&] {
    MOVESET out;
    ma = a->GetBestMove(game(kVct), out);
  });
  std::thread tb([&] {
    MOVESET out;
    mb = b->GetBestMove(game(kVct), out);
  });
  ta.join();
  tb.join();
  EXPECT_EQ(ma, mb);
  EXPECT_EQ(a->result_flag(), kWinFound);
  EXPECT_EQ(b->result_flag(), kWinFound);
}

TEST(Solver, TablesAreReusedOrRefused) {
  auto solver = solver_with();
  ASSERT_EQ(solver->prepare_vct_table(2), 0);
  EXPECT_EQ(solver->vct_table_size(), 4096u);
  ASSERT_EQ(solver->prepare_vct_table(2), 0);
  EXPECT_EQ(solver->vct_table_size(), 4096u);
  ASSERT_EQ(solver->prepare_vct_table(3), 0);
  EXPECT_EQ(solver->vct_table_size(), 8192u);

  // A table that cannot be had is reported, never searched with.
  auto refused = solver_with([](Settings& s) { s.VC3HashTableSize = 40; });
  MOVESET out;
  EXPECT_EQ(refused->GetBestMove(game(kVct), out), kTableAllocationFailed);
  EXPECT_EQ(refused->CollectVctDefendMoves(game(kVct), out), kTableAllocationFailed);
  EXPECT_EQ(refused->ScoreDefendMoves(game(kVct), *std::make_unique<SquareScores>()), kTableAllocationFailed);
  EXPECT_EQ(refused->GetEvalBestMove(game(kVct)), kTableAllocationFailed);
}

// A cleared table owes nothing to the requests before: the same question
// searches the same nodes again, where a kept table answers from memory.
TEST(Solver, ClearedTablesForgetEarlierRequests) {
  const auto nodes_of_two_requests = [](std::unique_ptr<GVVC3> solver) {
    MOVESET out;
    solver->GetBestMove(game(kVct), out);
    const std::uint32_t first = solver->nodes();
    solver->GetBestMove(game(kVct), out);
    return std::pair{first, solver->nodes()};
  };
  const auto [cleared_first, cleared_again] = nodes_of_two_requests(solver_with());
  EXPECT_EQ(cleared_again, cleared_first);
  const auto [kept_first, kept_again] = nodes_of_two_requests(solver_with([](Settings& s) { s.ClearHashTable = 0; }));
  EXPECT_LT(kept_again, kept_first);
}

TEST(Solver, LastMoveForbidden) {
  struct Case {
    const char* moves;
    int expected;
  };
  const Case cases[] = {
      {"h8 a1 i8 a15 j9 o1 j10 o15 j8", 1},  // a double three on j8
      {"h8 a1 i8 a15 j9 o1 j10 o15 k8", 0},
      {"h8 a1 i8 a15 j9 o1 j10 o15", 0},  // even: White moved last
  };
  auto solver = solver_with();
  for (const Case& c : cases) EXPECT_EQ(solver->IsLastMoveForbidden(game(c.moves)), c.expected) << c.moves;
  MOVESET out;
  solver->GetForbiddenSquares(game("h8 a1 i8 a15 j9 o1 j10 o15"), out);
  EXPECT_TRUE(out.contains(sq("j8")));
}

TEST(Solver, SquareAndBoardScores) {
  auto solver = solver_with();
  SquareScores scores;
  solver->GetSquareScores(game(kQuiet), scores);
  const Board& board = solver->board();
  EXPECT_EQ(scores[sq("h8")], 0);
  EXPECT_EQ(scores[sq("h9")], 2 * board.square_value(sq("h9"), Black) + board.square_value(sq("h9"), White));
  int sum = 0;
  for (int s = 17; s < 256; ++s)
    if (board.cell(s) == EmptyCell) sum += board.square_value(Square(s), White);
  EXPECT_EQ(solver->GetBoardScore(game(kQuiet), White), sum / 128);
}

TEST(Solver, DefenceScoresMarkCandidatesAndExclusions) {
  auto solver = solver_with([](Settings& s) { s.MaxLevel = 4; });
  // White to move against Black's VCT threat.
  const MOVESET g = game(std::string(kVct) + " -");
  solver->excluded.push(sq("h3"));
  SquareScores scores;
  ASSERT_EQ(solver->ScoreDefendMoves(g, scores), 0);
  int candidates = 0;
  for (int s = 17; s < 256; ++s) candidates += scores[std::size_t(s)] > -100;
  EXPECT_GT(candidates, 0);
  EXPECT_EQ(scores[sq("h3")], -kWin);
}

TEST(Solver, VctDefencesComeFromTheProof) {
  auto solver = solver_with();
  MOVESET out;
  ASSERT_EQ(solver->CollectVctDefendMoves(game(kShortVct), out), 0);
  EXPECT_GT(out.count, 0);
  for (std::uint32_t m : out) EXPECT_TRUE(solver->board().is_empty(Square(m)));
}

TEST(Solver, EvaluationModesChooseAnEmptySquare) {
  for (int mode : {kModeEvalMover, kModeEvalEven, kModeEvalOpponent}) {
    auto solver = solver_with([](Settings& s) { s.VC2SecondTime = 2; });
    solver->computation_mode = mode;
    const int m = solver->GetEvalBestMove(game(kQuiet));
    ASSERT_TRUE(on_board(m)) << mode;
    EXPECT_TRUE(solver->board().is_empty(Square(m))) << mode;
    EXPECT_EQ(solver->computation_mode, mode);
  }
}

TEST(Solver, TestBestMoveAfterTheDriver) {
  struct Case {
    const char* moves;
    int flag;
  };
  const Case cases[] = {
      {kBlackFour, kWinFound},
      {kWhiteFour, kMustBlock},
      // White's two open threes: whatever Black blocks, the other wins.
      {"a1 g8 a15 h8 o1 i8 o15 k10 a3 k11 c1 k12", kEveryDefenceLoses},
  };
  for (const Case& c : cases) {
    auto solver = solver_with([](Settings& s) {
      s.VC2SecondTime = 2;
      s.OppoVC2SecondTime = 2;
      s.OppoVC2SecondTimeAfter = 2;
    });
    MOVESET out;
    const int m = solver->TestBestMove(game(c.moves), out);
    EXPECT_TRUE(on_board(m)) << c.moves;
    EXPECT_EQ(solver->result_flag(), c.flag) << c.moves;
  }
}

// Where the VCF answer decides, the solver asks the exact question: its VCF
// step and its VCF collectors agree with the VCF search asked of the board
// alone (what gorvane-cli vcf answers), White's wins through Black's
// forbidden points and the longest lines included.
TEST(Solver, VcfAnswersAgreeWithTheExactSearch) {
  const auto positions = test::shared_positions();
  if (positions.empty()) GTEST_SKIP() << "no shared positions";
  auto solver = solver_with([](Settings& s) { s.MaxLevel = 1; });
  solver->computation_mode = kModeWinOnly;
  Settings settings;
  VcfSearch vcf(settings);
  for (const auto& p : positions) {
    const MOVESET g = game(p.moves);
    Board board;
    for (int i = 0; i < g.count; ++i) board.place(i % 2 == 0 ? Black : White, Square(g[i]));
    vcf.control().start(10'000);
    const bool exact = vcf.solve(g.count % 2 == 0 ? Black : White, board, 100, g.count) == kVcfFound;
    ASSERT_EQ(exact, p.vcf) << p.moves;

    MOVESET out;
    solver->GetBestMove(g, out);
    EXPECT_EQ(out.count > 0, exact) << "the VCF step: " << p.moves;
    const MOVESET loser_to_move = test::with(g, {kNoSquare});
    ASSERT_EQ(solver->CollectVcfDefendMoves(loser_to_move, out), 0);
    EXPECT_EQ(out.count > 0, exact) << "the defences: " << p.moves;
    ASSERT_EQ(solver->CollectVcfDefendArea(loser_to_move, out), 0);
    EXPECT_EQ(out.count > 0, exact) << "the defence area: " << p.moves;
  }
}

// Against a short VCF the search finds, every square left out of the
// defences loses: with the loser's stone there, the VCF is still there.
// (Long lines have replies that turn into counter-fours only with a stone
// placed far ahead; the generator does not look for those.)
TEST(Solver, VcfDefencesLeaveNothingOut) {
  const auto positions = test::shared_positions();
  if (positions.empty()) GTEST_SKIP() << "no shared positions";
  Settings settings;
  GVVC3 solver(settings);
  VcfSearch vcf(settings);
  int checked = 0;
  for (const auto& p : positions) {
    if (!p.vcf) continue;
    const MOVESET g = test::with(game(p.moves), {kNoSquare});  // the loser to move
    MOVESET defences;
    ASSERT_EQ(solver.CollectVcfDefendMoves(g, defences), 0);
    if (defences.empty()) continue;  // a VCF too long for the pruned search
    const Color winner = g.count % 2 == 0 ? White : Black;
    Board position = solver.board();
    vcf.control().start(10'000);
    ASSERT_EQ(vcf.solve(winner, position, 100, g.count), kVcfFound) << p.moves;
    if (vcf.solution_length() > 5) continue;
    ++checked;
    for (int r = 17; r < 256; ++r) {
      Board board = solver.board();
      if (board.cell(r) != EmptyCell || defences.contains(std::uint32_t(r))) continue;
      if (winner == White && forbidden(board, Square(r)) != kAllowed) continue;
      board.place(opponent(winner), Square(r));
      vcf.control().start(10'000);
      EXPECT_EQ(vcf.solve(winner, board, 100, g.count + 1), kVcfFound) << p.moves << " reply " << square_name(Square(r));
    }
  }
  EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace gorvane
