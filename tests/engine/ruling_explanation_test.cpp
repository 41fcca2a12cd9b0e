/*
 * Checks explain_forbidden, which returns the verdict on a square together with the lines it rests
 * on: each line's direction, shape and stones, whether a three is real, and for each straight-four
 * square the ruling there, explained again up to a requested depth. outline flattens an
 * explanation into one comparable string. expect_agrees checks an explanation against forbidden on
 * every square of every shared puzzle, and explanation_text is checked for its indented wording.
 */
#include "engine/ruling_explanation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/forbidden.h"
#include "engine/notation.h"
#include "engine/ruling_text.h"
#include "tests/engine/diagram.h"
#include "tests/engine/puzzles.h"

namespace gorvane {
namespace {

using test::diagram;
using test::sq;

// "horizontal three(e8 f8) not real: g8=double-three" and so on, one line
// after another joined by "; ".
std::string outline(const RulingExplanation& e) {
  std::string text;
  for (const LineExplanation& line : e.lines) {
    if (!text.empty()) text += "; ";
    text += std::string(direction_name(line.direction)) + ' ' + std::string(shape_name(line.shape)) + '(';
    for (std::size_t i = 0; i < line.stones.size(); ++i) {
      if (i > 0) text += ' ';
      text += square_name(line.stones[i]);
    }
    text += ')';
    // Only threes carry a real or not-real marker; fours, fives and overlines list their stones
    // alone.
    if (line.shape == LineShape::Three) text += line.real ? " real:" : " not real:";
    for (const FourPoint& p : line.points)
      text += ' ' + square_name(p.square) + '=' + std::string(ruling_name(ruling_of(p.code, p.five)));
  }
  return text;
}

struct ExplainedCase {
  const char* name;
  const char* black;
  const char* white;
  const char* square;
  int code;
  Ruling ruling;
  const char* lines;
};

TEST(RulingExplanation, ShowsTheLinesEachRulingRestsOn) {
  // The code is the forbidden() result: the number of real threes for a double three, 11 for an
  // overline, 10 for a four-four in one line, 7 for a double four, and 0 when the square is
  // allowed.
  const ExplainedCase cases[] = {
      {"double three", "f8 g8 h9 h10", "", "h8", 2, Ruling::DoubleThree,
       "horizontal three(f8 g8) real: e8=none i8=none; vertical three(h9 h10) real: h7=none h11=none"},
      {"overline", "d8 e8 f8 g8 i8", "", "h8", 11, Ruling::Overline, "horizontal overline(d8 e8 f8 g8 i8)"},
      {"a five beats the overline", "d8 e8 f8 g8 i8 h4 h5 h6 h7", "", "h8", 0, Ruling::Five,
       "vertical five(h4 h5 h6 h7)"},
      {"four-four in one line", "e8 g8 i8 k8", "", "h8", 10, Ruling::FourFourInLine, "horizontal four(e8 g8 i8 k8)"},
      {"double four", "e8 f8 g8 h9 h10 h11", "d8 h12", "h8", 7, Ruling::DoubleFour,
       "horizontal four(e8 f8 g8); vertical four(h9 h10 h11)"},
      {"four and three", "e8 f8 g8 h9 h10", "d8", "h8", 0, Ruling::None,
       "horizontal four(e8 f8 g8); vertical three(h9 h10) real: h7=none h11=none"},
      {"a lone three is judged too", "f8 g8", "", "h8", 0, Ruling::None,
       "horizontal three(f8 g8) real: e8=none i8=none"},
      // g8 is a double three (with a straight four) once h8 is played, so
      // the split row three cannot become a straight four.
      {"three whose four square is forbidden", "e8 f8 h9 h10 g9 g10 f7", "", "h8", 0, Ruling::None,
       "horizontal three(e8 f8) not real: g8=double-three; vertical three(h9 h10) real: h7=none h11=none"},
      {"three whose four squares make fives", "f8 g8 h9 h10 e4 e5 e6 e7 i4 i5 i6 i7", "", "h8", 0, Ruling::None,
       "horizontal three(f8 g8) not real: e8=five i8=five; vertical three(h9 h10) real: h7=none h11=none"},
      {"occupied", "h8 f8 g8", "", "h8", 0, Ruling::Occupied, ""},
  };
  for (const auto& c : cases) {
    Board board = diagram(c.black, c.white);
    const RulingExplanation e = explain_forbidden(board, sq(c.square));
    EXPECT_EQ(e.code, c.code) << c.name;
    EXPECT_EQ(e.ruling, c.ruling) << c.name;
    EXPECT_EQ(outline(e), c.lines) << c.name;
  }
}

TEST(RulingExplanation, ExplainsStraightFourSquaresAsDeepAsAsked) {
  Board board = diagram("e8 f8 h9 h10 g9 g10 f7", "");
  const RulingExplanation shallow = explain_forbidden(board, sq("h8"));
  // Without a depth, the points carry no nested explanation.
  EXPECT_TRUE(shallow.lines[0].points[0].why.empty());

  // Depth 1 explains each point once: g8 gets one explanation, and that explanation's own points
  // are not explained further.
  const RulingExplanation deep = explain_forbidden(board, sq("h8"), 1);
  const FourPoint& g8 = deep.lines[0].points[0];
  ASSERT_EQ(g8.why.size(), 1u);
  // With h8 played, g8 makes a straight four in the row and two real threes.
  EXPECT_EQ(outline(g8.why[0]),
            "horizontal four(e8 f8 h8); anti-diagonal three(f7 h9) real: e6=none i10=none; "
            "vertical three(g9 g10) real: g7=none g11=none");
  for (const FourPoint& p : g8.why[0].lines[1].points) EXPECT_TRUE(p.why.empty());
}

// Every square of every puzzle and of the cases above: the explanation's
// verdict is the ruling, each three is real exactly when one of its
// straight-four squares counts, a double three counts its real threes, a
// square explained further was ruled the same, and the board is untouched.
void expect_agrees(Board& board, Square sq, const std::string& where) {
  // Comparing the 64-bit key before and after shows that explain_forbidden left the stones as they
  // were.
  const std::uint64_t key = board.key64();
  const RulingExplanation e = explain_forbidden(board, sq, 1);
  ASSERT_EQ(board.key64(), key) << where;
  ASSERT_EQ(e.code, forbidden(board, sq)) << where;
  ASSERT_EQ(e.ruling == Ruling::Occupied, !board.is_empty(sq)) << where;
  int real = 0;
  for (const LineExplanation& line : e.lines) {
    if (line.shape != LineShape::Three) continue;
    const bool counts =
        std::any_of(line.points.begin(), line.points.end(), [](const FourPoint& p) { return p.counts(); });
    ASSERT_EQ(line.real, counts) << where;
    real += line.real;
    for (const FourPoint& p : line.points) {
      // A nested explanation must reach the same code as its point.
      for (const RulingExplanation& why : p.why) ASSERT_EQ(why.code, p.code) << where;
    }
  }
  if (e.ruling == Ruling::DoubleThree) {
    // A double three's code equals its number of real threes, and an allowed square has fewer than
    // two.
    ASSERT_EQ(real, e.code) << where;
  }
  if (e.ruling == Ruling::None) {
    ASSERT_LT(real, 2) << where;
  }
}

TEST(RulingExplanation, AgreesWithTheRulingOnEverySquare) {
  const auto all = test::puzzles();
  if (all.empty()) GTEST_SKIP() << "no puzzle positions in " << GORVANE_SHARED_DIR;
  int fake_threes = 0;
  for (const test::Puzzle& p : all) {
    Board board;
    // Stones alternate starting with Black, following the puzzle's move order.
    for (std::size_t i = 0; i < p.moves.size(); ++i) board.place(i % 2 ? White : Black, p.moves[i]);
    for (int s = 0; s < 256; ++s) {
      if (!on_board(s)) continue;
      expect_agrees(board, Square(s), p.source + " " + square_name(Square(s)));
      // Counts the lines not real at the default depth; the check below needs at least one.
      for (const LineExplanation& line : explain_forbidden(board, Square(s)).lines) fake_threes += !line.real;
    }
  }
  // The puzzles hold threes that are not real: the recursion is exercised.
  EXPECT_GT(fake_threes, 0);
}

TEST(RulingExplanation, SaysWhyInPlainWords) {
  Board board = diagram("e8 f8 h9 h10 g9 g10 f7", "");
  // Uses the default RulingWords; each nesting level indents two more spaces, and a point's own
  // explanation sits under the point's line.
  const std::string text = explanation_text(explain_forbidden(board, sq("h8"), 1), RulingWords{});
  EXPECT_EQ(text,
            "h8: not forbidden\n"
            "  horizontal three (e8 f8): not a real three: g8 is forbidden (double three)\n"
            "    g8: forbidden: double three (2 real threes)\n"
            "      horizontal straight four (e8 f8 h8): a five at d8 or i8\n"
            "      anti-diagonal three (f7 h9): a real three: e6 makes a straight four and i10 makes a straight four\n"
            "      vertical three (g9 g10): a real three: g7 makes a straight four and g11 makes a straight four\n"
            "  vertical three (h9 h10): a real three: h7 makes a straight four and h11 makes a straight four\n"
            "    h7: not forbidden\n"
            "      vertical straight four (h8 h9 h10): a five at h6 or h11\n"
            "    h11: not forbidden\n"
            "      anti-diagonal three (e8 g10): not a real three: f9 is forbidden (double three)\n"
            "      vertical straight four (h8 h9 h10): a five at h7 or h12\n");
}

}  // namespace
}  // namespace gorvane
