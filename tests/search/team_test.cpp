// The searches beside the level-limited one: threads that share out a
// win-only question or search wider beside a best-move one, and the wider
// pass that uses the time the levels leave. Their claims are checked in
// soundness_test.cpp.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "search/gvvc3.h"
#include "tests/search/game.h"

namespace gorvane {
namespace {

using test::game;
using Clock = std::chrono::steady_clock;

// Black wins by threes at level 5.
constexpr const char* kVct = "i10 f9 f8 h9 h8 g7 h7 i7 j7 e6 f6 h6 g6 f5 e5 i5 g5 h4";
constexpr const char* kQuiet = "h8 i9 g9 g8 i7 j6";

Settings with_threads(int threads) {
  Settings s;
  s.Threads = threads;
  return s;
}

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// On the shared wins by threes, two threads prove what one proves, in
// either mode.
TEST(Team, TwoThreadsProveWhatOneProves) {
  const auto positions = test::shared_positions();
  if (positions.empty()) GTEST_SKIP() << "no shared positions";
  for (const int mode : {kModeSolve, kModeBestMove}) {
    GVVC3 one(with_threads(1)), two(with_threads(2));
    for (GVVC3* s : {&one, &two}) {
      s->computation_mode = mode;
      s->time_limit_ms = 10'000;
    }
    for (const auto& p : positions) {
      if (p.vcf) continue;
      MOVESET out;
      one.GetBestMove(game(p.moves), out);
      two.GetBestMove(game(p.moves), out);
      EXPECT_EQ(two.team_size(), 2);
      EXPECT_EQ(one.result_flag(), two.result_flag()) << "mode " << mode << ": " << p.moves;
    }
  }
}

// A node budget answers the same on every machine: one search runs, however
// many threads the settings allow.
TEST(Team, ANodeBudgetRunsOneSearch) {
  GVVC3 one(with_threads(1)), two(with_threads(2));
  for (GVVC3* s : {&one, &two}) s->node_limit = 2'000;
  MOVESET out;
  for (const char* moves : {kVct, kQuiet}) {
    const int a = one.GetBestMove(game(moves), out);
    const int b = two.GetBestMove(game(moves), out);
    EXPECT_EQ(two.team_size(), 1);
    EXPECT_EQ(a, b) << moves;
    EXPECT_EQ(one.nodes(), two.nodes()) << moves;
    EXPECT_EQ(one.result_flag(), two.result_flag()) << moves;
  }
}

// A stop reaches every thread, and the time budget holds for all of them.
TEST(Team, StopAndTimeHoldForEveryThread) {
  for (const int mode : {kModeSolve, kModeBestMove}) {
    GVVC3 solver(with_threads(2));
    solver.computation_mode = mode;
    solver.time_limit_ms = 60'000;
    MOVESET out;
    Clock::time_point stopped_at;
    std::thread stopper([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      stopped_at = Clock::now();
      solver.request_stop();
    });
    solver.GetBestMove(game(kQuiet), out);
    stopper.join();
    EXPECT_LT(seconds_since(stopped_at), 1.0) << "mode " << mode;

    solver.time_limit_ms = 500;
    const Clock::time_point start = Clock::now();
    solver.GetBestMove(game(kQuiet), out);
    EXPECT_LT(seconds_since(start), 2.5) << "mode " << mode;
    EXPECT_EQ(solver.result_flag(), kNothingProved);
  }
}

// With too few levels the level-limited search gives up; the wider pass
// goes on with the time left and proves the win, alone or in a team.
TEST(Team, TheWiderPassProvesWhatTheLevelsMiss) {
  for (const int threads : {1, 2}) {
    for (const int wider : {0, 1}) {
      Settings settings = with_threads(threads);
      settings.MaxLevel = 3;
      settings.VC3WiderPass = wider;
      GVVC3 solver(settings);
      solver.time_limit_ms = 10'000;
      MOVESET out;
      solver.GetBestMove(game(kVct), out);
      EXPECT_EQ(solver.result_flag(), wider ? kWinFound : kNothingProved) << threads << " threads";
    }
  }
}

// Asked for one level only, the solver runs that level and no pass beyond.
TEST(Team, WinOnlyModeGoesNoFurther) {
  Settings settings = with_threads(1);
  settings.MaxLevel = 3;
  GVVC3 solver(settings);
  solver.computation_mode = kModeWinOnly;
  MOVESET out;
  solver.GetBestMove(game(kVct), out);
  EXPECT_EQ(solver.result_flag(), kNothingProved);
  EXPECT_EQ(solver.level(), 3);
}

}  // namespace
}  // namespace gorvane
