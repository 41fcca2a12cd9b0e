#include "engine/vct_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/threats.h"
#include "tests/engine/diagram.h"
#include "tests/engine/item_lists.h"

namespace gorvane {
namespace {

using test::contents;
using test::diagram;
using test::items;
using test::list_of;
using test::sq;

bool same_board(const Board& a, const Board& b) {
  for (int i = -68; i <= 340; ++i)
    if (a.point(i).pair != b.point(i).pair) return false;
  for (int i = 0; i < kCellCount; ++i)
    if (a.cell(i) != b.cell(i)) return false;
  return true;
}

// h8 makes Black's fours e8-h8 (five point i8) and h8-h11 (five point h7):
// a double four whose outer cells are j8 and h6 (d8 and h12 are White).
TEST(ForbiddenCollectors, DoubleFourGivesTheCellsOutsideItsFours) {
  Board board = diagram("e8 f8 g8 h9 h10 h11", "d8 h12");
  const Board before = board;
  MOVESET out;
  collect_unforbid_moves(board, sq("h8"), kNoSquare, 0, out);
  EXPECT_EQ(contents(out), items("j8 h6"));
  out.clear();
  collect_unforbid_moves(board, sq("h8"), sq("h8"), 2, out);
  EXPECT_TRUE(out.empty()) << "both cells lie two away, outside a window of radius 2";
  EXPECT_TRUE(same_board(board, before));
}

TEST(ForbiddenCollectors, OnlyADoubleThreeOfTwoRealThreesGivesCells) {
  Board triple = diagram("f8 g8 h9 h10 i9 j10", "");
  MOVESET out;
  collect_unforbid_moves(triple, sq("h8"), kNoSquare, 0, out);
  EXPECT_TRUE(out.empty()) << "three real threes";

  Board board = diagram("f8 g8 h9 h10", "");
  const Board before = board;
  collect_unforbid_moves(board, sq("h8"), kNoSquare, 0, out);
  for (const char* cell : {"e8", "i8", "h7", "h11"})
    EXPECT_TRUE(out.contains(sq(cell))) << cell << " turns a three into a straight four";
  for (const std::uint32_t s : out) EXPECT_TRUE(board.is_empty(Square(s)));
  EXPECT_TRUE(same_board(board, before));

  MOVESET near;
  collect_unforbid_moves(board, sq("h8"), sq("h8"), 3, near);
  EXPECT_FALSE(near.empty());
  for (const std::uint32_t s : near) EXPECT_LE(distance(Square(s), sq("h8")), 2) << square_name(Square(s));
}

// h8 is a double three for Black; White's g7 makes h8 a White two along the
// diagonal, whose other White twos lie at f6, e5 (past g7) and i9, j10.
TEST(ForbiddenCollectors, WhiteAttacksAlongItsLinesThroughAForbiddenPoint) {
  Board board = diagram("f8 g8 h9 h10", "g7");
  MOVESET out;
  collect_forbidden_attacks(board, sq("h8"), kNoSquare, 0, out);
  EXPECT_EQ(contents(out), items("f6 e5 i9 j10"));

  out.clear();
  forbidden_attack_moves(board, list_of("a1/0 h8/3 h8/1"), kNoSquare, 0, out);
  EXPECT_EQ(contents(out), items("f6 e5 i9 j10")) << "the list variant over each empty square";

  Board allowed = diagram("f8 g8 h9", "g7");
  out.clear();
  collect_forbidden_attacks(allowed, sq("h8"), kNoSquare, 0, out);
  EXPECT_TRUE(out.empty()) << "h8 is not forbidden";
}

// Black's open three f8 g8 h8 closed by White e8 gives four points i8, j8
// and d8 nothing; c12 d12 give the three point e12.
TEST(FourAndThreeLists, GoodMovesAreFoursThenThrees) {
  const Board board = diagram("f8 g8 h8 c12 d12", "e8");
  MOVESET out;
  good_moves<Black>(board, list_of("e12/0 h9/2 j8/0 i8/0 d8/0"), out);
  EXPECT_EQ(contents(out), items("i8 j8 e12"));
}

struct LineCase {
  const char* name;
  const char* black;
  const char* white;
  const char* threats;
  bool fours;  // hidden-four generator, else hidden-three
  const char* centre;
  int radius;
  const char* expected;
};

TEST(FourAndThreeLists, HiddenLinesBuildASecondThreatThroughAPoint) {
  const LineCase cases[] = {
      // i8 is a four point; i10 makes its column a two, and i7, i9, i11
      // are the twos of that column.
      {"second line through a four", "f8 g8 h8 i10", "e8", "i8/0", true, "", 0, "i7 i9 i11"},
      // e12 is a three point; its column e12 . e10 e9 closed by e8 is a
      // closed three: e11 and e13 make it one, and each of them brings the
      // cells that turn it into a four.
      {"second line through a three", "c12 d12 e10 e9", "e8", "e12/0", false, "", 0, "e11 e12 e13"},
      {"inside the window only", "c12 d12 e10 e9", "e8", "e12/0", false, "e9", 3, "e11"},
      {"a three point gives no hidden four", "c12 d12 e10 e9", "e8", "e12/0", true, "", 0, ""},
  };
  for (const auto& c : cases) {
    const Board board = diagram(c.black, c.white);
    const Square centre = *c.centre ? sq(c.centre) : kNoSquare;
    MOVESET out;
    if (c.fours) hidden_four_moves<Black>(board, list_of(c.threats), centre, c.radius, out);
    else hidden_three_moves<Black>(board, list_of(c.threats), centre, c.radius, out);
    EXPECT_EQ(contents(out), items(c.expected)) << c.name;
  }
}

// i8 and j8 are four points, e12 and m12 three points. Seen from k14 with
// Attack2AttackDist 6, the fours six away are still taken, e12 six away is
// not, m12 two away is.
TEST(VctAttackCandidates, RestrictionWindowIsWiderForFours) {
  Board board = diagram("f8 g8 h8 c12 d12 m10 m11", "e8");
  Settings settings;
  settings.Attack2AttackDist = 6;
  const MOVESET threats = list_of("i8/0 j8/0 e12/0 m12/2");
  MOVESET out;
  vct_attack_candidates<Black>(board, threats, {settings.MaxVctFullSearchDepth, sq("k14"), sq("k14")}, settings, out);
  for (const char* taken : {"i8", "j8", "m12"}) EXPECT_TRUE(out.contains(sq(taken))) << taken;
  EXPECT_FALSE(out.contains(sq("e12")));

  out.clear();
  vct_attack_candidates<Black>(board, threats, {0, kNoSquare, kNoSquare}, settings, out);
  EXPECT_TRUE(out.contains(sq("e12"))) << "no restriction";
}

TEST(VctAttackCandidates, LineGeneratorsOnlyNearTheRoot) {
  Board board = diagram("c12 d12 e10 e9", "e8");
  const Settings settings;
  const MOVESET threats = list_of("e12/0");
  MOVESET shallow, deep;
  vct_attack_candidates<Black>(board, threats, {0, kNoSquare, kNoSquare}, settings, shallow);
  vct_attack_candidates<Black>(board, threats, {settings.MaxVctFullSearchDepth, kNoSquare, kNoSquare}, settings,
                               deep);
  EXPECT_EQ(contents(deep), items("e12"));
  EXPECT_EQ(contents(shallow), items("e12 e11 e13"));
}

// Black's own items: e8 a three point (kept), l3 a two touching k3 (kept),
// m3 a lone two (dropped), e8 again in a weak direction, g8 taken. White's:
// e14 a straight-four point, h11 a two in two lines (kept), n12 a lone two.
TEST(DefenceCandidates, OwnSquaresFirstThenTheOpponentsEachOnce) {
  const Board board = diagram("f8 g8 k3", "b14 c14 d14 h13 j11 n14");
  MOVESET out;
  defence_candidates<Black>(board, list_of("e8/0 l3/0 m3/0 e8/2 g8/0"), list_of("e14/0 n12/2 h11/2 l3/0"), out);
  EXPECT_EQ(contents(out), items("l3 e8 h11 e14"));
}

struct RelevanceCase {
  const char* name;
  const char* black;
  const char* white;
  Color attacker;
  const char* square;
  AttackThreat threat;
  std::uint32_t mask;  // the line-mask word of the square
  bool wide, narrow;
};

TEST(Relevance, WideAndNarrowFamilies) {
  const RelevanceCase cases[] = {
      {"an opposing three alone", "a1", "f8 g8", Black, "h8", {0, 0}, 0, true, false},
      {"an opposing three against a four", "a1", "f8 g8", Black, "h8", {kFour, 0}, 0, true, false},
      {"a four beside a three", "h9 h10 h11", "h12", Black, "h8", {kThree, 0}, 0, true, true},
      {"Black's second four is forbidden", "h9 h10 h11", "h12", Black, "h8", {kFour, 0}, 0, false, false},
      {"White's second four", "h12", "h9 h10 h11", White, "h8", {kFour, 0}, 0, true, true},
      {"candidates on two lines", "a1", "o15", Black, "h8", {0, 0}, 0x11 | 0x44, true, true},
      {"one candidate on each of two lines", "a1", "o15", Black, "h8", {0, 0}, 0x1 | 0x4, true, false},
      {"what a block leaves of the three", "f8 g8", "a1", Black, "h8", {kThree, 0}, 0, true, true},
      {"a two on the four's line with candidates", "f8", "a1", Black, "g8", {kFour, 0}, 0x11, true, true},
      {"a two on the four's line alone", "f8", "a1", Black, "g8", {kFour, 0}, 0, true, false},
      // k5 closes White's i7 j6 to a closed three whose completion h8 is a
      // Black double three: Black cannot close it there.
      {"White's three completing on a forbidden point", "f8 g8 h9 h10 l4", "i7 j6", White, "k5", {0, 0}, 0, true,
       true},
      {"Black has no such rule", "f8 g8 h9 h10 l4", "i7 j6", Black, "k5", {0, 0}, 0, false, false},
  };
  for (const auto& c : cases) {
    Board board = diagram(c.black, c.white);
    const Board before = board;
    LineMasks masks{};
    masks[sq(c.square)] = c.mask;
    const auto related = [&](Relevance family) {
      return c.attacker == Black ? is_related<Black>(board, family, sq(c.square), c.threat, masks)
                                 : is_related<White>(board, family, sq(c.square), c.threat, masks);
    };
    EXPECT_EQ(related(Relevance::Wide), c.wide) << c.name;
    EXPECT_EQ(related(Relevance::Narrow), c.narrow) << c.name;
    EXPECT_TRUE(same_board(board, before)) << c.name;
  }
}

}  // namespace
}  // namespace gorvane
