#include "engine/threats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/diagram.h"
#include "tests/engine/item_lists.h"

namespace gorvane {
namespace {

using test::contents;
using test::diagram;
using test::items;
using test::list_of;
using test::sq;

// Black's open three f8 g8 h8 closed on the right by White j8: e8 is a
// straight four point, d8 and i8 four points, h9 a two in its column, and
// c8 weak because every five through it would be an overline.
struct FilterCase {
  const char* name;
  std::function<void(const Board&, const MOVESET&, MOVESET&)> run;
  const char* before;
  const char* after;
};

TEST(ListFilters, KeepWhatReachesTheClassInTheirOwnWay) {
  const Board board = diagram("f8 g8 h8", "j8");
  const MOVESET source = list_of("c8/0 d8/0 e8/0 i8/0 j8/0 h9/2 e8/0");
  const FilterCase cases[] = {
      {"four-point filter reverses and keeps duplicates",
       [](const Board& b, const MOVESET& from, MOVESET& to) { append_fours<Black>(b, from, to, kFour); }, "",
       "e8/0 i8/0 e8/0 d8/0"},
      {"compaction keeps the order in place",
       [](const Board& b, const MOVESET& from, MOVESET& to) {
         to = from;
         compact<Black>(b, to, kFour);
       },
       "", "d8/0 e8/0 i8/0 e8/0"},
      {"threat filter adds only what is absent",
       [](const Board& b, const MOVESET& from, MOVESET& to) { add_threats<Black>(b, from, to, kFour); }, "i8/0",
       "i8/0 e8/0 d8/0"},
      {"colour dispatch",
       [](const Board& b, const MOVESET& from, MOVESET& to) { add_threats(Black, b, from, to, kFour); }, "",
       "e8/0 i8/0 d8/0"},
      {"exact-class filter",
       [](const Board& b, const MOVESET& from, MOVESET& to) { add_exact_class<Black>(b, from, to, kFour); }, "",
       "i8/0 d8/0"},
      {"near filter gives bare squares inside the window",
       [](const Board& b, const MOVESET& from, MOVESET& to) {
         add_near_squares<Black>(b, from, to, kTwo, sq("h8"), 3);
       },
       "", "h9 i8"},
      {"near filter without a centre",
       [](const Board& b, const MOVESET& from, MOVESET& to) {
         add_near_squares<Black>(b, from, to, kClosedThree, kNoSquare, 3);
       },
       "", "e8 i8 d8"},
      {"white sees none of Black's fours",
       [](const Board& b, const MOVESET& from, MOVESET& to) { append_fours<White>(b, from, to, kFour); }, "", ""},
  };
  for (const auto& c : cases) {
    MOVESET out = list_of(c.before);
    c.run(board, source, out);
    EXPECT_EQ(contents(out), items(c.after)) << c.name;
  }
}

TEST(ListFilters, ClassCounterCountsRepeats) {
  const Board board = diagram("f8 g8 h8", "j8");
  MOVESET counted;
  count_class<Black>(board, list_of("c8/0 e8/0 i8/0 e8/0 e8/0"), counted, kStraightFour);
  ASSERT_EQ(counted.count, 1);
  EXPECT_EQ(counted_square(counted[0]), sq("e8"));
  EXPECT_EQ(repeat_count(counted[0]), 2);
}

TEST(ListFilters, FourPointFilterOverFilledSquaresGivesNothing) {
  const Board board = diagram("f8 g8 h8 e8 i8", "d8 j8");
  MOVESET out;
  append_fours<Black>(board, list_of("d8/0 e8/0 i8/0 j8/0"), out, kFour);
  EXPECT_TRUE(out.empty());
}

// The points at which colour c reaches min_class (up to a five: Black's
// overline shapes threaten nothing), found by looking at every square and
// direction.
std::set<std::uint32_t> scan_points(const Board& board, Color c, int min_class) {
  std::set<std::uint32_t> points;
  for (int s = 17; s < 256; ++s) {
    for (int d = 0; d < 4; ++d) {
      const int cls = board.line_class(Square(s), d, c);
      if (board.cell(s) == EmptyCell && cls >= min_class && cls <= kFive) points.insert(threat_item(Square(s), d));
    }
  }
  return points;
}

std::set<std::uint32_t> threat_points(const Board& board, Color c, const MOVESET& list) {
  std::set<std::uint32_t> points;
  for (const std::uint32_t item : list)
    if (board.line_class(item_square(item), item_direction(item), c) <= kFive) points.insert(item);
  return points;
}

// Random games in the middle of the board, where threats crowd together.
std::vector<Square> random_game(std::uint32_t seed, int length) {
  LcgRandom random(seed);
  std::vector<Square> game;
  std::set<Square> taken;
  while (int(game.size()) < length) {
    const Square s = make_square(4 + random.below(8), 4 + random.below(8));
    if (taken.insert(s).second) game.push_back(s);
  }
  return game;
}

// The builders look only along the new stone's lines that reach a two (or a
// closed three); an overline point that a weak line of Black's creates is
// not listed, and needs not be, because Black may never play it.
TEST(NewThreatBuilders, ListExactlyThePointsTheStoneCreated) {
  for (const int min_class : {int(kTwo), int(kFour)}) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      Board board;
      const auto game = random_game(seed, 40);
      for (std::size_t i = 0; i < game.size(); ++i) {
        const Color c = Color(i % 2);
        const auto before = scan_points(board, c, min_class);
        board.place(c, game[i]);
        std::set<std::uint32_t> created;
        for (const std::uint32_t p : scan_points(board, c, min_class))
          if (!before.contains(p)) created.insert(p);

        MOVESET built;
        c == Black ? add_new_threats<Black>(board, game[i], built, min_class)
                   : add_new_threats<White>(board, game[i], built, min_class);
        EXPECT_EQ(threat_points(board, c, built), created)
            << "seed " << seed << " move " << i << " min class " << min_class;
        EXPECT_EQ(std::set<std::uint32_t>(built.begin(), built.end()).size(), std::size_t(built.count))
            << "no point twice";
      }
    }
  }
}

TEST(NewThreatBuilders, ReportTheFivePointOfAFour) {
  struct Case {
    const char* black;
    const char* white;
    const char* placed;
    const char* five;
  };
  const Case cases[] = {
      {"f8 g8 h8", "e8", "i8", "j8"},
      {"f8 g8 i8", "e8", "j8", "h8"},
      {"f8 g8", "", "h8", ""},         // an open three is no four
      {"f8 g8 h8", "", "i8", ""},      // a straight four needs no block
      {"h5 h6 h7", "h4", "h9", "h8"},  // split four in a column
  };
  for (const auto& c : cases) {
    Board board = diagram(c.black, c.white);
    board.place(Black, sq(c.placed));
    MOVESET list;
    const Square expected = *c.five ? sq(c.five) : kNoSquare;
    EXPECT_EQ(add_new_threats<Black>(board, sq(c.placed), list), expected) << c.placed;
    EXPECT_EQ(add_new_threats<Black>(board, sq(c.placed), list, kFour), expected) << c.placed;
  }
}

// After every stone of a loaded game each colour's list, once its dead
// points are dropped, names exactly the points where it reaches a two.
TEST(LoadStone, KeepsBothThreatListsComplete) {
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    Board board;
    ThreatLists threats;
    const auto game = random_game(seed, 40);
    for (std::size_t i = 0; i < game.size(); ++i) {
      load_stone(board, threats, Color(i % 2), game[i]);
      for (const Color side : {Black, White}) {
        MOVESET live = threats.list[side];
        side == Black ? compact<Black>(board, live, kTwo) : compact<White>(board, live, kTwo);
        EXPECT_EQ(threat_points(board, side, live), scan_points(board, side, kTwo))
            << "seed " << seed << " side " << side;
      }
    }
  }
}

TEST(LoadStone, AppendsTheNewPointsLastFirstAndPrunesTheOpponent) {
  Board board = diagram("g8 h9", "");
  ThreatLists threats;
  threats.list[Black] = list_of("f7/1 j10/1");
  threats.list[White] = list_of("a1/0");
  threats.list[Black].push(threat_item(sq("i10"), 1));

  Board probe = board;
  probe.place(White, sq("i10"));
  MOVESET fresh;
  add_new_threats<White>(probe, sq("i10"), fresh);

  EXPECT_EQ(load_stone(board, threats, White, sq("i10")), kNoSquare);
  MOVESET expected = list_of("a1/0");
  expected.append_all(fresh);
  EXPECT_EQ(contents(threats.list[White]), contents(expected));
  // j10 lies behind the new stone and i10 is taken: only f7 still reaches a two.
  EXPECT_EQ(contents(threats.list[Black]), items("f7/1"));
}

TEST(WholeBoardScans, RootCandidatesNeedATwoOrAnOpposingThree) {
  MOVESET out;
  root_candidates<Black>(Board{}, out);
  EXPECT_TRUE(out.empty()) << "an empty board has nothing for Black";

  const Board board = diagram("h8", "a1 b1");
  root_candidates<Black>(board, out);
  const std::set<std::uint32_t> black(out.begin(), out.end());
  out.clear();
  root_candidates<White>(board, out);
  const std::set<std::uint32_t> white(out.begin(), out.end());
  // A single Black stone makes twos next to it; White's two stones make a
  // two only along their row.
  EXPECT_TRUE(black.contains(sq("h9")) && black.contains(sq("j10")));
  EXPECT_FALSE(black.contains(sq("h12")));
  EXPECT_TRUE(white.contains(sq("c1")) && white.contains(sq("e1")));
  EXPECT_FALSE(white.contains(sq("h9"))) << "a Black one is no three";
  EXPECT_TRUE(std::is_sorted(out.begin(), out.end())) << "index order";
}

TEST(WholeBoardScans, WindowsGoColumnByColumnFromTheTop) {
  struct Case {
    const char* name;
    std::function<void(const Board&, MOVESET&)> scan;
    const char* black;
    const char* expected;
  };
  const Case cases[] = {
      {"neighbourhood in a corner", [](const Board& b, MOVESET& out) { neighbourhood_squares(b, 2, out); }, "a1",
       "a3 a2 b3 b2 b1 c3 c2 c1"},
      {"neighbourhood of two stones", [](const Board& b, MOVESET& out) { neighbourhood_squares(b, 1, out); },
       "a1 c1", "a2 b2 b1 c2 d2 d1"},
      {"bounding box", [](const Board& b, MOVESET& out) { bounding_box_squares(b, 1, out); }, "a1 b3",
       "a4 a3 a2 b4 b2 b1 c4 c3 c2 c1"},
      {"bounding box of nothing", [](const Board& b, MOVESET& out) { bounding_box_squares(b, 2, out); }, "", ""},
  };
  for (const auto& c : cases) {
    MOVESET out;
    c.scan(diagram(c.black, ""), out);
    EXPECT_EQ(contents(out), items(c.expected)) << c.name;
  }
  MOVESET all;
  empty_squares(diagram("h8", "a15"), all);
  EXPECT_EQ(all.count, 223);
  EXPECT_EQ(all[0], sq("b15"));
}

TEST(Scores, MoveScoreWeighsOwnLinesTwiceAndTheCentre) {
  // Empty board: every class is a one (weight 1) in the middle.
  EXPECT_EQ(move_score<Black>(Board{}, kCentre), 2 * 4 - 40 + 4 + 4 * 9);
  // Beside one Black stone, in its row: Black two (4, counted 20 more) and
  // three ones; White's row there is dead.
  const Board board = diagram("h8", "");
  const int own = kClassWeight[kTwo] + 3 * kClassWeight[kOne];
  const int theirs = kClassWeight[board.line_class(sq("i8"), 0, White)] + 3 * kClassWeight[kOne];
  EXPECT_EQ(move_score<Black>(board, sq("i8")), 2 * (own + 20) - 40 + theirs + 4 * 8);
}

TEST(Scores, ExchangeSortPutsTheHighestFirst) {
  SquareScores scores{};
  scores[sq("a1")] = 1;
  scores[sq("b1")] = 5;
  scores[sq("c1")] = 5;
  scores[sq("d1")] = 3;
  MOVESET list = list_of("a1 b1 c1 d1/2");
  sort_by_scores(list, scores);
  EXPECT_EQ(contents(list), items("b1 c1 d1/2 a1"));
  sort_by_scores(list, scores, sq("a1"));
  EXPECT_EQ(contents(list), items("a1 b1 c1 d1/2"));
  sort_by_scores(list, scores, sq("o15"));
  EXPECT_EQ(contents(list), items("b1 c1 d1/2 a1")) << "an unlisted first square changes nothing";

  const Board board = diagram("h8", "");
  MOVESET roots = list_of("a1 h10 i9");
  sort_by_move_score<Black>(board, roots);
  EXPECT_EQ(contents(roots), items("i9 h10 a1"));
}

TEST(OpeningMoves, CentreThenItsNeighbourhood) {
  LcgRandom random(7);
  EXPECT_EQ(opening_move(MOVESET{}, random), kCentre);
  EXPECT_EQ(opening_move(list_of("a1"), random), kCentre);
  EXPECT_EQ(opening_move(list_of("h8 i9 j10"), random), kNoSquare);

  std::set<Square> replies, thirds;
  for (int i = 0; i < 200; ++i) {
    replies.insert(opening_move(list_of("h8"), random));
    const Square third = opening_move(list_of("h8 h9"), random);
    EXPECT_NE(third, sq("h9"));
    thirds.insert(third);
  }
  EXPECT_EQ(replies, std::set<Square>({sq("g9"), sq("h9"), sq("i9"), sq("g8"), sq("i8"), sq("g7"), sq("h7"), sq("i7")}));
  const std::set<Square> allowed = {sq("g8"), sq("i9"), sq("g9"),  sq("f8"),  sq("j10"), sq("h10"),
                                    sq("f10"), sq("j9"), sq("f9"), sq("i10"), sq("g10")};
  EXPECT_EQ(thirds, allowed);
}

TEST(OpeningMoves, LibraryGeneratorSequence) {
  LcgRandom random(1);
  const std::vector<int> first = {random.next(), random.next(), random.next(), random.next()};
  EXPECT_EQ(first, std::vector<int>({41, 18467, 6334, 26500}));
}

}  // namespace
}  // namespace gorvane
