#include "engine/vcf.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "engine/forbidden.h"
#include "engine/notation.h"
#include "tests/engine/diagram.h"
#include "tests/engine/puzzles.h"

namespace gorvane {
namespace {

using test::diagram;
using test::Puzzle;
using test::puzzles;
using test::sq;

// ---- A VCF checker from the rules alone -----------------------------------
// Fives are found by counting stones on the cells; only Black's forbidden
// test comes from the rules engine (checked on its own against a reference).

bool makes_five(const Board& board, Square p, Color c) {
  for (int d = 0; d < 4; ++d) {
    int run = 1;
    for (int sign : {-1, 1})
      for (int q = p + sign * kStep[d]; board.cell(q) == Cell(c); q += sign * kStep[d]) ++run;
    if (c == Black ? run == 5 : run >= 5) return true;
  }
  return false;
}

std::vector<Square> five_squares(const Board& board, Color c) {
  std::vector<Square> out;
  for (int p = 17; p < 256; ++p)
    if (board.cell(p) == EmptyCell && makes_five(board, Square(p), c)) out.push_back(Square(p));
  return out;
}

// Every attack a four (legal for Black) or the five, every defence the one
// square that stops the five and no five itself, and the last attack a five
// or a four the defender cannot stop.
::testing::AssertionResult is_vcf(Board board, Color a, const std::vector<VcfPair>& line) {
  const Color d = opponent(a);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto [attack, defence] = line[i];
    const bool last = i + 1 == line.size();
    const std::string at = "attack " + std::to_string(i + 1) + " " + square_name(attack);
    if (board.cell(attack) != EmptyCell) return ::testing::AssertionFailure() << at << " is taken";
    const auto threats = five_squares(board, d);
    if (makes_five(board, attack, a))
      return last ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << at << " is a five mid-line";
    if (a == Black && forbidden(board, attack) != kAllowed) return ::testing::AssertionFailure() << at << " is forbidden";
    if (!threats.empty() && (threats.size() > 1 || threats[0] != attack))
      return ::testing::AssertionFailure() << at << " leaves the defender a five";
    board.place(a, attack);
    const auto fives = five_squares(board, a);
    if (fives.empty()) return ::testing::AssertionFailure() << at << " is no four";
    const bool unstoppable = fives.size() >= 2 || (a == White && forbidden(board, fives[0]) != kAllowed);
    if (last)
      return unstoppable ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << at << " can be blocked";
    if (unstoppable) return ::testing::AssertionFailure() << at << " already wins mid-line";
    if (defence != fives[0]) return ::testing::AssertionFailure() << at << ": the block is not " << square_name(defence);
    if (makes_five(board, defence, d)) return ::testing::AssertionFailure() << at << ": the block makes a five";
    board.place(d, defence);
  }
  return ::testing::AssertionFailure() << "the line is empty";
}

std::vector<VcfPair> line_of(const VcfSearch& search) {
  std::vector<VcfPair> line;
  for (int i = 0; i < search.solution_length(); ++i) line.push_back(search.solution(i));
  return line;
}

Settings defaults() { return Settings{}; }

// Every prune off and no groups: the plain search, which walks every four
// in every order.
Settings unpruned() {
  Settings settings;
  settings.VCFSeriesPruneMethod = 0;
  settings.VCFAttackRadius = 15;
  return settings;
}

// An attack radius of 1 leaves the pruned search only the lines whose later
// fours are all forced: the search by groups must find the rest.
Settings confirmation_only() {
  Settings settings;
  settings.VCFAttackRadius = 1;
  return settings;
}

int stone_count(const Board& board) {
  int n = 0;
  for (int p = 17; p < 256; ++p) n += board.cell(p) == BlackStone || board.cell(p) == WhiteStone;
  return n;
}

// ---- Puzzle positions ------------------------------------------------------

// Under the defaults, and with an attack radius of 1, which leaves the
// pruned search only the lines whose later fours are all forced: the
// search without prunes, group by group, must then find every VCF itself.
TEST(VcfSearch, SolvesThePuzzlesUnderEverySymmetry) {
  const auto all = puzzles();
  if (all.empty()) GTEST_SKIP() << "no puzzle positions in " << GORVANE_SHARED_DIR;
  for (const Settings& settings : {defaults(), confirmation_only()}) {
    VcfSearch search(settings);
    for (const Puzzle& p : all) {
      for (int k = 0; k < kSymmetryCount; ++k) {
        Board board;
        for (std::size_t i = 0; i < p.moves.size(); ++i) board.place(i % 2 ? White : Black, symmetry(k, p.moves[i]));
        const Color a = p.moves.size() % 2 ? White : Black;
        search.control().start();
        const int result = search.solve(a, board, 100, int(p.moves.size()));
        ASSERT_EQ(result, p.vcf ? kVcfFound : kNoVcf)
            << p.source << " symmetry " << k << " radius " << settings.VCFAttackRadius;
        if (p.vcf) {
          EXPECT_TRUE(is_vcf(board, a, line_of(search))) << p.source << " symmetry " << k;
        }
      }
    }
  }
}

// ---- The shapes the search must get right ---------------------------------

struct VcfCase {
  const char* name;
  const char* black;
  const char* white;
  Color attacker;
  bool wins;
  std::vector<std::pair<const char*, const char*>> line;  // expected, when it is the only one
};

TEST(VcfSearch, DecidesTheTellingShapes) {
  const VcfCase cases[] = {
      {"a straight four to make", "h8 i8 j8", "a1 b1 a3", Black, true, {}},
      {"Black's only four square is a double four", "e8 f8 g8 h9 h10 h11 a1", "d8 h12 o1 o2 o3 o15 a15",
       Black, false, {}},
      {"the same double four wins for White", "d8 h12 o1 o2 o3 o15 a15", "e8 f8 g8 h9 h10 h11", White, true,
       {{"h8", nullptr}}},
      {"a four whose block is forbidden for Black", "f8 g8 h9 h10 c3 i9", "e5 f6 g7 a15 o1", White, true,
       {{"d4", "h8"}}},
      {"a block that makes a four forces a move that is no four", "e8 f8 g8 i4", "d8 i5 i6 i7", Black, false, {}},
      {"a five to play wins though the opponent has two", "i11 k10 i9 k9 g8 h8 j8 e7 h7 j7 j5 i7 j6",
       "h10 j10 g9 h9 j9 f8 i8 k8 g7 g5 i6 h6 e9", Black, true, {{"j4", nullptr}}},
      {"a block that makes a four forces a winning four", "e8 f8 g8 i4 j10 k11", "d8 i5 i6 i7 a1 o15", Black, true,
       {{"h8", "i8"}, {"i9", nullptr}}},
  };
  for (const auto& c : cases) {
    Board board = diagram(c.black, c.white);
    VcfSearch search(defaults());
    ASSERT_EQ(search.solve(c.attacker, board, 100, stone_count(board)) == kVcfFound, c.wins) << c.name;
    if (!c.wins) continue;
    EXPECT_TRUE(is_vcf(diagram(c.black, c.white), c.attacker, line_of(search))) << c.name;
    if (c.line.empty()) continue;
    ASSERT_EQ(search.solution_length(), int(c.line.size())) << c.name;
    for (std::size_t i = 0; i < c.line.size(); ++i) {
      EXPECT_EQ(search.solution(int(i)).attack, sq(c.line[i].first)) << c.name;
      EXPECT_EQ(search.solution(int(i)).defence, c.line[i].second ? sq(c.line[i].second) : kNoSquare) << c.name;
    }
  }
}

// The root four list of a position: every four point of the attacker.
MOVESET four_points(const Board& board, Color a) {
  MOVESET fours;
  for (int p = 17; p < 256; ++p)
    for (int d = 0; d < 4; ++d)
      if (board.cell(p) == EmptyCell && board.line_class(Square(p), d, a) >= kFour)
        fours.push(std::uint32_t(d) << 8 | std::uint32_t(p));
  return fours;
}

TEST(VcfSearch, StraightFourAtTheRootIsOnePair) {
  Board board = diagram("h8 i8 j8", "a1 b1 a3");
  VcfSearch search(defaults());
  ASSERT_EQ(search.search_on_board(Black, board, 100, true, 6, four_points(board, Black)), kVcfFound);
  ASSERT_EQ(search.solution_length(), 1);
  EXPECT_TRUE(search.solution(0).attack == sq("g8") || search.solution(0).attack == sq("k8"));
  EXPECT_EQ(search.solution(0).defence, kNoSquare);
}

TEST(VcfSearch, StoredWinsAreSearchedAgainWhenTheLineIsWanted) {
  Board board = diagram("e8 f8 g8 i4 j10 k11", "d8 i5 i6 i7 a1 o15");
  const Board before = board;
  const MOVESET fours = four_points(board, Black);
  VcfSearch search(defaults());
  ASSERT_EQ(search.search_on_board(Black, board, 100, false, 12, fours), kVcfFound);
  const auto hits = search.hits();
  ASSERT_EQ(search.search_on_board(Black, board, 100, false, 12, fours), kVcfFound);
  EXPECT_GT(search.hits(), hits) << "the second search without a line answers from the table";
  const auto hits_before_line = search.hits();
  ASSERT_EQ(search.search_on_board(Black, board, 100, true, 12, fours), kVcfFound);
  EXPECT_EQ(search.hits(), hits_before_line) << "a stored win is searched again";
  EXPECT_TRUE(is_vcf(board, Black, line_of(search)));
  for (int i = -68; i <= 340; ++i) ASSERT_EQ(board.point(i).pair, before.point(i).pair);
  EXPECT_EQ(board.key64(), before.key64());
}

TEST(VcfSearch, TableSizeFollowsTheSettingAndAbsurdSizesFail) {
  Settings settings;
  settings.VC4HashTableSize = 0;
  VcfSearch search(settings);
  EXPECT_EQ(search.table_size(), 1024u);
  EXPECT_EQ(search.prepare_table(3), 0);
  EXPECT_EQ(search.table_size(), 8192u);
  EXPECT_EQ(search.prepare_table(60), kTableAllocationFailed);
  EXPECT_EQ(search.table_status(), kTableAllocationFailed);
  Board board = diagram("h8 i8 j8", "a1 b1 a3");
  EXPECT_EQ(search.solve(Black, board, 100, 6), kTableAllocationFailed);
  EXPECT_EQ(search.prepare_table(0), 0);
  EXPECT_EQ(search.solve(Black, board, 100, 6), kVcfFound);
}

// Ten closed threes far apart: twenty fours that never combine.
Board many_dead_fours() {
  return diagram("b14 c14 d14 i14 j14 k14 b11 c11 d11 i11 j11 k11 b8 c8 d8 i8 j8 k8 b5 c5 d5 i5 j5 k5 b2 c2 d2 i2 j2 k2",
                 "a14 h14 a11 h11 a8 h8 a5 h5 a2 h2");
}

// Twelve closed threes whose lines meet along the edge: twenty-four fours
// whose windows share cells, though no three can ever help another. The
// plain search walks millions of nodes to say so.
Board tangled_fours() {
  return diagram("b15 c15 d15 i15 j15 k15 b12 c12 d12 i12 j12 k12 b9 c9 d9 i9 j9 k9 b6 c6 d6 i6 j6 k6 b3 c3 d3 i3 j3 k3 "
                 "o2 o3 o4 o14 o13 o12",
                 "a15 h15 a12 h12 a9 h9 a6 h6 a3 h3 o1 o15");
}

// The same stones in the other colours.
Board swapped(const Board& board) {
  Board out;
  for (int p = 17; p < 256; ++p)
    if (board.cell(p) == BlackStone || board.cell(p) == WhiteStone)
      out.place(board.cell(p) == BlackStone ? White : Black, Square(p));
  return out;
}

// The twenty fours fall into ten groups, each searched on its own: "none"
// takes a few hundred nodes, not one for each of the 3^10 ways to play
// them. Along the edge, the cells that would join the tangled threes can
// never be played: two fours of one three are never both the attacker's,
// and a cell past a stone of the other colour reads nothing. A group that
// wins is still found (an attack radius of 1 leaves the win to the search
// by groups), and the split is the same for either attacker.
TEST(VcfSearch, IndependentFoursAreSearchedGroupByGroup) {
  struct Case {
    const char* name;
    Board board;
    Color attacker;
    int result;
  };
  const Board dead = many_dead_fours();
  Board one_wins = dead;
  test::put(one_wins, Black, "f12 g13");  // f14, then h12 and its four on the diagonal
  const Case cases[] = {
      {"ten dead groups, Black", dead, Black, kNoVcf},
      {"ten dead groups, White", swapped(dead), White, kNoVcf},
      {"one group wins", one_wins, Black, kVcfFound},
      {"tangled along the edge, Black", tangled_fours(), Black, kNoVcf},
      {"tangled along the edge, White", swapped(tangled_fours()), White, kNoVcf},
  };
  for (const Case& c : cases) {
    Board board = c.board;
    VcfSearch search(confirmation_only());
    search.control().start();
    ASSERT_EQ(search.solve(c.attacker, board, 100, stone_count(board)), c.result) << c.name;
    EXPECT_LT(search.nodes(), 5000u) << c.name;
    if (c.result == kVcfFound) {
      EXPECT_TRUE(is_vcf(c.board, c.attacker, line_of(search))) << c.name;
    }
  }
}

// ---- The search by groups against the plain search -----------------------

bool five_on_board(const Board& board) {
  for (int p = 17; p < 256; ++p) {
    const Cell c = board.cell(p);
    if (c != BlackStone && c != WhiteStone) continue;
    for (int d = 0; d < 4; ++d) {
      if (board.cell(p - kStep[d]) == c) continue;
      int run = 1;
      while (board.cell(p + run * kStep[d]) == c) ++run;
      if (run >= 5) return true;
    }
  }
  return false;
}

std::string stones_of(const Board& board) {
  std::string out[2];
  for (int p = 17; p < 256; ++p)
    if (board.cell(p) == BlackStone || board.cell(p) == WhiteStone) out[board.cell(p)] += square_name(Square(p)) + " ";
  return "black " + out[0] + "/ white " + out[1];
}

// Closed threes and single stones of both colours packed into a small box:
// fours that block, extend and cross one another, and threes whose lines
// meet.
Board random_tangle(std::mt19937& rng, Color a) {
  Board board;
  const int size = 7 + int(rng() % 5);
  const int left = 1 + int(rng() % unsigned(16 - size)), top = 1 + int(rng() % unsigned(16 - size));
  const auto any_cell = [&] { return (top + int(rng() % unsigned(size))) * 16 + left + int(rng() % unsigned(size)); };
  const int threes = 2 + int(rng() % 4);
  for (int placed = 0, tries = 0; placed < threes && tries < 200; ++tries) {
    const int step = kStep[rng() % 4] * (rng() % 2 ? 1 : -1), start = any_cell();
    bool free = true;
    for (int k = 0; k < 6 && free; ++k) free = board.cell(start + k * step) == EmptyCell;
    if (!free) continue;
    board.place(opponent(a), Square(start));
    for (int k = 1; k < 4; ++k) board.place(a, Square(start + k * step));
    ++placed;
  }
  for (int k = 0, singles = 4 + int(rng() % 8); k < singles; ++k)
    if (const int sq = any_cell(); board.cell(sq) == EmptyCell) board.place(k % 2 ? opponent(a) : a, Square(sq));
  return board;
}

// The search by groups (with the pruned search all but off) answers as the
// plain search does, on positions where fours touch in every way.
TEST(VcfSearch, SearchByGroupsAgreesWithThePlainSearch) {
  std::mt19937 rng(20261213);
  VcfSearch grouped(confirmation_only()), plain(unpruned());
  int answers[2] = {0, 0};
  for (int i = 0; i < 1500; ++i) {
    const Color a = i % 2 ? White : Black;
    Board board = random_tangle(rng, a);
    if (five_on_board(board) || !five_squares(board, Black).empty() || !five_squares(board, White).empty()) continue;
    const int stones = stone_count(board);
    plain.control().start(1000);
    const int expected = plain.search_on_board(a, board, 100, false, stones, four_points(board, a));
    if (plain.cut_short()) continue;
    grouped.control().start();
    ASSERT_EQ(grouped.solve(a, board, 100, stones), expected) << stones_of(board) << (a == Black ? "black" : "white");
    ++answers[expected == kVcfFound];
  }
  EXPECT_GT(answers[0], 200) << "positions without a VCF";
  EXPECT_GT(answers[1], 200) << "positions with one";
}

// The bench's positions: games with VCFs of 3 to 12 attacks and without,
// and twelve closed threes that cannot help one another, each proved to
// have no VCF in a few thousand nodes.
TEST(VcfSearch, KeepsTheBenchAnswers) {
  struct Case {
    Board board;
    Color attacker;
    bool wins;
  };
  std::vector<Case> cases;
  std::ifstream games(GORVANE_BENCH_DATA "/vcf_positions.txt"), dead(GORVANE_BENCH_DATA "/dead_fours.txt");
  for (std::string line; std::getline(games, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto moves = parse_moves(line.substr(line.find('\t') + 1)).moves;
    Board board;
    for (std::size_t i = 0; i < moves.size(); ++i) board.place(i % 2 ? White : Black, moves[i]);
    cases.push_back({board, moves.size() % 2 ? White : Black, line[0] != '0'});
  }
  const std::size_t game_count = cases.size();
  for (std::string line; std::getline(dead, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto first = line.find('\t'), second = line.find('\t', first + 1);
    cases.push_back({diagram(line.substr(first + 1, second - first - 1), line.substr(second + 1)),
                     line.substr(0, first) == "white" ? White : Black, false});
  }
  ASSERT_GE(game_count, 30u);
  ASSERT_GE(cases.size() - game_count, 8u);
  VcfSearch search(confirmation_only());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Board board = cases[i].board;
    const std::uint64_t before = search.nodes();
    search.control().start();
    EXPECT_EQ(search.solve(cases[i].attacker, board, 100, stone_count(board)), cases[i].wins ? kVcfFound : kNoVcf)
        << "position " << i + 1;
    if (i >= game_count) {
      EXPECT_LT(search.nodes() - before, 20'000u) << "dead fours " << i + 1 - game_count;
    }
  }
}

// A search that a limit ends early answers "unknown", never "none": a stop
// request, the time budget and the confirmation's node cap alike. What it
// leaves in the table misleads no later search.
TEST(VcfSearch, ASearchCutShortIsUnknown) {
  Board board = tangled_fours();
  VcfSearch search(unpruned());
  search.control().start();
  search.control().request_stop();
  EXPECT_EQ(search.search_on_board(Black, board, 100, true, 42, four_points(board, Black)), kNoVcf);
  EXPECT_TRUE(search.cut_short());
  EXPECT_EQ(search.nodes(), 1u);
  EXPECT_EQ(search.solve(Black, board, 100, 42), kVcfUnknown);

  search.control().start(5);
  EXPECT_EQ(search.solve(Black, board, 100, 42), kVcfUnknown);
  EXPECT_LT(search.control().elapsed_ms(), 100);

  // One of the ten groups wins, but only the search without prunes sees it.
  Board one_wins = many_dead_fours();
  test::put(one_wins, Black, "f12 g13");
  Settings capped = confirmation_only();
  capped.VCFConfirmNodes = 1;
  VcfSearch small(capped);
  small.control().start();
  EXPECT_EQ(small.solve(Black, one_wins, 100, 42), kVcfUnknown);
  small.confirm_nodes = 100'000;
  EXPECT_EQ(small.solve(Black, one_wins, 100, 42), kVcfFound);
}

TEST(VcfSearch, StopRequestEndsTheSearch) {
  Board board = tangled_fours();
  VcfSearch search(unpruned());
  using Clock = std::chrono::steady_clock;
  search.control().start();
  Clock::time_point finished;
  int result = 0;
  std::thread worker([&] {
    result = search.solve(Black, board, 100, 42);
    finished = Clock::now();
  });
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
  while (search.nodes() < 20000 && Clock::now() < deadline) std::this_thread::yield();
  const Clock::time_point requested = Clock::now();
  search.control().request_stop();
  worker.join();
  ASSERT_GE(search.nodes(), 20000u) << "the search was running when the stop came";
  EXPECT_EQ(result, kVcfUnknown);
  // A few milliseconds of search; the rest of the bound is room for a busy machine.
  EXPECT_LT(finished - requested, std::chrono::milliseconds(100));
}

// ---- The table -------------------------------------------------------------

// What an entry answers: a win any question; a "none" a question with no
// more plies left than it had, and a pruned "none" only a pruned search.
TEST(VcfTable, EntriesAnswerWhatTheyHold) {
  VcfTable table;
  ASSERT_EQ(table.prepare(0), 0);
  const auto ask = [](std::uint64_t key, int plies, bool exact) {
    return VcfTable::Question{key, std::uint32_t(key), 7, plies, exact};
  };
  table.store(ask(0x1001, 10, false), VcfTable::kNone);
  table.store(ask(0x2001, 10, true), VcfTable::kNone);
  table.store(ask(0x3001, 10, false), VcfTable::kWin);
  struct Case {
    std::uint64_t key;
    int plies;
    bool exact;
    std::uint8_t answer;
  };
  const Case cases[] = {
      {0x1001, 10, false, VcfTable::kNone}, {0x1001, 9, false, VcfTable::kNone}, {0x1001, 11, false, 0},
      {0x1001, 10, true, 0},                {0x2001, 10, true, VcfTable::kNone}, {0x2001, 5, false, VcfTable::kNone},
      {0x3001, 90, true, VcfTable::kWin},   {0x4001, 10, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(table.probe(ask(c.key, c.plies, c.exact)), c.answer) << std::hex << c.key << " " << c.plies;
  VcfTable::Question other_stones = ask(0x1001, 10, false);
  other_stones.stones = 9;
  EXPECT_EQ(table.probe(other_stones), 0);
}

// Positions that share a bucket: the entries of the running search with the
// most plies left stay, whatever came after them; an older search's
// entries give way first.
TEST(VcfTable, BucketsKeepTheDeeperEntries) {
  VcfTable table;
  ASSERT_EQ(table.prepare(0), 0);
  const auto at = [](int i, int plies) {
    return VcfTable::Question{0x100000000ull * std::uint64_t(i + 1), std::uint32_t(i) << 12, 3, plies, true};
  };
  for (int i = 0; i < 4; ++i) table.store(at(i, 50 + i), VcfTable::kNone);
  for (int i = 4; i < 12; ++i) table.store(at(i, 10), VcfTable::kNone);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(table.probe(at(i, 1)), VcfTable::kNone) << i;
  EXPECT_EQ(table.probe(at(0, 1)), 0) << "the shallowest gave way";
  table.next_search();
  table.store(at(20, 1), VcfTable::kNone);
  EXPECT_EQ(table.probe(at(20, 1)), VcfTable::kNone);
}

}  // namespace
}  // namespace gorvane
