// Every win the solver claims must be real. A claimed win is replayed
// against every reply the rules allow; after each reply the attacker must
// win again, by a five, by a VCF of the engine's exact search (no prunes),
// or by a claimed move that survives the same test, down to six replies
// deep (enough for the threes of the puzzles; only below that is a claim
// taken on trust). A defender's counter-four is blocked and every reply
// tried again.

#include <gtest/gtest.h>

#include <memory>

#include "engine/forbidden.h"
#include "engine/vcf.h"
#include "search/gvvc3.h"
#include "tests/search/game.h"

namespace gorvane {
namespace {

using test::game;
using test::with;

constexpr std::int64_t kSolveMs = 10'000;
constexpr int kRepliesChecked = 6;

class Verifier {
 public:
  explicit Verifier(int depth) : vcf_(settings_) {
    for (int i = 0; i <= depth; ++i) solvers_.push_back(std::make_unique<GVVC3>(settings_));
  }

  // Whether the side to move in g wins, checked `depth` replies deep.
  bool wins(const MOVESET& g, int depth, std::string& why) {
    if (exact_vcf(g)) return true;
    GVVC3& solver = *solvers_[std::size_t(depth)];
    solver.time_limit_ms = kSolveMs;
    MOVESET out;
    const int m = solver.GetBestMove(g, out);
    // A counter-four is blocked first; the block costs no depth.
    const bool block = solver.result_flag() == kMustBlock;
    if (!block && solver.result_flag() != kWinFound) {
      why = "no win after " + describe(g);
      return false;
    }
    if (depth == 0 && !block) return true;
    const Color attacker = g.count % 2 == 0 ? Black : White;
    if (!block && board_of(g).summary(Square(m), attacker).has(kFive)) return true;
    const MOVESET after = with(g, {Square(m)});
    Board board = board_of(after);
    const Color defender = after.count % 2 == 0 ? Black : White;
    for (int r = 17; r < 256; ++r) {
      if (board.cell(r) != EmptyCell) continue;
      if (defender == Black && forbidden(board, Square(r)) != kAllowed) continue;
      if (board.summary(Square(r), defender).has(kFive)) {
        why = "the defender makes five after " + describe(after);
        return false;
      }
      if (!wins(with(after, {Square(r)}), block ? depth : depth - 1, why)) return false;
    }
    return true;
  }

  static Board board_of(const MOVESET& g) {
    Board board;
    for (int i = 0; i < g.count; ++i)
      if (g[i] && board.is_empty(Square(g[i]))) board.place(i % 2 == 0 ? Black : White, Square(g[i]));
    return board;
  }

  static std::string describe(const MOVESET& g) {
    std::string s;
    for (std::uint32_t m : g) s += (m ? square_name(Square(m)) : "-") + " ";
    return s;
  }

 private:
  bool exact_vcf(const MOVESET& g) {
    Board board = board_of(g);
    vcf_.control().start(kSolveMs);
    return vcf_.solve(g.count % 2 == 0 ? Black : White, board, 100, g.count) == kVcfFound;
  }

  Settings settings_;
  VcfSearch vcf_;
  std::vector<std::unique_ptr<GVVC3>> solvers_;
};

// Claimed wins in the shared puzzles (wins by threes the puzzles' own
// engine proved) hold against every reply, under the default settings and
// under each switch of the search; with the defaults the solver finds most
// of them.
TEST(Soundness, SharedVctWinsAreReal) {
  const auto positions = test::shared_positions();
  if (positions.empty()) GTEST_SKIP() << "no shared positions";
  struct Variant {
    const char* name;
    void (*change)(Settings&);
    int mode = kModeSolve;
  };
  const Variant variants[] = {
      {"defaults", [](Settings&) {}},
      {"AllowErrorSearch", [](Settings& s) { s.AllowErrorSearch = 1; }},
      {"CheckUpperLevelVC4", [](Settings& s) { s.CheckUpperLevelVC4 = 1; }},
      {"SearchLessAttackMoves", [](Settings& s) { s.SearchLessAttackMoves = 1; }},
      {"SearchLessDefendMoves", [](Settings& s) { s.SearchLessDefendMoves = 1; }},
      {"Neighbor Method Attack", [](Settings& s) { s.VC2AttackMethod = 1; }},
      {"Full Rectangle Defend", [](Settings& s) { s.VC2DefendMethod = 0; }},
      {"Selective Method Defend", [](Settings& s) { s.VC2DefendMethod = 2; }},
      {"MaxVC2SearchDepth 3", [](Settings& s) { s.MaxVC2SearchDepth = 3; }},
      {"VCT series prune", [](Settings& s) { s.VC3SeriesPruneMethod = 1; }},
      {"Attack2AttackDist 6", [](Settings& s) { s.Attack2AttackDist = 6; }},
      {"BM mode", [](Settings&) {}, kModeBestMove},
      {"one thread, levels alone", [](Settings& s) { s.Threads = 1, s.VC3WiderPass = 0; }},
      {"two threads", [](Settings& s) { s.Threads = 2; }},
      {"two threads, BM mode", [](Settings& s) { s.Threads = 2; }, kModeBestMove},
      // Three levels leave most of these wins to the wider pass.
      {"wider pass after level 3", [](Settings& s) { s.Threads = 1, s.MaxLevel = 3; }},
      {"two threads after level 3", [](Settings& s) { s.Threads = 2, s.MaxLevel = 3; }},
  };
  Verifier verifier(kRepliesChecked);
  for (const Variant& v : variants) {
    Settings settings;
    v.change(settings);
    GVVC3 solver(settings);
    solver.time_limit_ms = 3'000;
    solver.computation_mode = v.mode;
    int solved = 0, tried = 0;
    for (const auto& p : positions) {
      if (p.vcf) continue;
      ++tried;
      const MOVESET g = game(p.moves);
      MOVESET out;
      solver.GetBestMove(g, out);
      if (solver.result_flag() != kWinFound) continue;
      ++solved;
      std::string why;
      EXPECT_TRUE(verifier.wins(g, kRepliesChecked, why)) << v.name << ": " << p.moves << ": " << why;
    }
    if (v.name == std::string("defaults")) {
      EXPECT_GE(solved * 4, tried * 3) << solved << " of " << tried;
    }
  }
}

// The VCF puzzles with the loser to move: it must answer the opponent's VCF
// first, and whatever it claims holds.
TEST(Soundness, ClaimsAgainstAVcfHold) {
  const auto positions = test::shared_positions();
  if (positions.empty()) GTEST_SKIP() << "no shared positions";
  Settings settings;
  // The loser's search would fill each second with wider passes in vain.
  settings.VC3WiderPass = 0;
  GVVC3 solver(settings);
  solver.time_limit_ms = 1'000;
  Verifier verifier(kRepliesChecked);
  for (const auto& p : positions) {
    if (!p.vcf) continue;
    const MOVESET g = with(game(p.moves), {kNoSquare});
    MOVESET out;
    solver.GetBestMove(g, out);
    if (solver.result_flag() != kWinFound) continue;
    std::string why;
    EXPECT_TRUE(verifier.wins(g, kRepliesChecked, why)) << p.moves << " -: " << why;
  }
}

// The defender has just made a four: the attacker must block it, and here
// the block starts a win (a VCF through the block, or threes after it).
// The solver proves it from the block, records a win by threes under the
// block, and the win is real.
TEST(Soundness, WinsThroughAForcedBlockAreReal) {
  struct Case {
    const char* moves;
    const char* block;
  };
  const Case cases[] = {
      {"j11 j10 i10 h9 k9 i9 h8 k8 i8 f7 j8 f6 g7 h6 k7 g5 h5 i5 j5 j4 h7 l2", "k3"},
      {"i10 f9 f8 h9 h8 g7 h7 i7 j7 e6 f6 h6 g6 f5 e5 i5 g5 h4 i8 k3", "j4"},
      {"j9 g9 h8 h9 j8 i9 k8 k9 h7 i8 i7 h6 l7 e9", "f9"},
      {"f11 f12 i11 h12 g10 f10 i10 h10 g9 h9 i9 i8 g8 g7 h8 g11 i13", "i12"},
      {"f11 f12 i11 h12 g10 f10 i10 h10 g9 h9 i9 i8 g8 g7 h8 g11 i12", "i13"},
      {"g12 h11 i12 i10 j11 g9 h10 h9 f9 i9 k9 j9 h8 f8 g7 g8 h7 g6 f6 h6 k6 j6 h5 i7 d4", "e5"},
      {"j11 i10 g9 j10 j9 f9 g8 h9 h8 k8 j8 f7 g7 i7 h7 g6 j7 j6 k6 g10 i8", "f8"},
      // The block is eight columns away from the attacks that win after it.
      {"k12 j13 c11 n12 i11 j11 k11 o11 l11 d10 m11 h10 n11 c9 g10 e9 j10 f9 k10 g9 n10 j9 d9 k9 i9 l9 n9 m9 c8 "
       "e8 d8 i8 g8 j8 h8 l8 k8 d7 e7 g7 f7 k7 i7 c6 f6 d6 h6 e6 l6 j6 b5 c5 d5 e5 g5 h5 i5 e4 j5 f4 g4 h4 g3 g2 "
       "e2 l12 k14 k13 l10 m10 c7 f12 n7",
       "n8"},
  };
  Settings settings;
  GVVC3 solver(settings);
  solver.time_limit_ms = kSolveMs;
  Verifier verifier(kRepliesChecked);
  for (const Case& c : cases) {
    MOVESET out;
    const int m = solver.GetBestMove(game(c.moves), out);
    EXPECT_EQ(solver.result_flag(), kWinFound) << c.moves;
    EXPECT_EQ(m, int(game(c.block)[0])) << c.moves;
    if (solver.best_value() < kWin) {
      const tree* top = solver.record_tree(0).first_child;
      ASSERT_TRUE(top && top->first_child) << c.moves;
      EXPECT_EQ(top->first_child->move, m) << c.moves;
    }
    std::string why;
    EXPECT_TRUE(verifier.wins(game(c.moves), kRepliesChecked, why)) << c.moves << ": " << why;
  }
}

// With ClearHashTable off the tables outlive a run. After the winner's run,
// the loser to move in the position after the winning move must get the
// answer a fresh solver gives: the winner's entries (the same stones, the
// other attacker) never answer the loser's questions.
TEST(Soundness, KeptTablesNeverLendOneAttackersWins) {
  const auto positions = test::shared_positions();
  if (positions.empty()) GTEST_SKIP() << "no shared positions";
  Settings settings;
  settings.ClearHashTable = 0;
  settings.VC3WiderPass = 0;
  GVVC3 kept(settings), fresh(settings);
  kept.time_limit_ms = fresh.time_limit_ms = 3'000;
  for (const auto& p : positions) {
    if (p.vcf) continue;
    MOVESET out;
    const int m = kept.GetBestMove(game(p.moves), out);
    if (kept.result_flag() != kWinFound) continue;
    const MOVESET after = with(game(p.moves), {Square(m)});
    kept.GetBestMove(after, out);
    fresh.clear_hash_tables();
    fresh.GetBestMove(after, out);
    EXPECT_EQ(kept.result_flag(), fresh.result_flag()) << Verifier::describe(after);
  }
}

// Positions without a win for the side to move: the solver claims nothing,
// or what it claims holds.
TEST(Soundness, NoFalseWins) {
  const char* quiet[] = {
      "h8 h9 i9 g7",
      "h8 i9 g9 g8 i7 j6",
      "h8 h7 j8 i9 i8 g8 j9",
      "h8 i7 j8 i9 i8 g8 j9 k10 h10 g11",
  };
  for (const int threads : {1, 2}) {
    Settings settings;
    settings.Threads = threads;
    GVVC3 solver(settings);
    solver.time_limit_ms = 3'000;
    Verifier verifier(kRepliesChecked);
    for (const char* moves : quiet) {
      MOVESET out;
      solver.GetBestMove(game(moves), out);
      if (solver.result_flag() != kWinFound) continue;
      std::string why;
      EXPECT_TRUE(verifier.wins(game(moves), kRepliesChecked, why)) << threads << " threads: " << moves << ": " << why;
    }
  }
}

}  // namespace
}  // namespace gorvane
