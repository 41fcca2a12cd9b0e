#pragma once

// Why a Black stone on a square is forbidden or not: the lines through the
// square that the ruling rests on, and for each three the squares that would
// turn it into a straight four, each with its own ruling. Filled by the same
// decision that rules (engine/forbidden_rules.h).

#include <string_view>
#include <vector>

#include "engine/board.h"

namespace gorvane {

enum class Ruling { None, Occupied, Five, Overline, FourFourInLine, DoubleFour, DoubleThree };

enum class LineShape { Three, Four, StraightFour, FourFourInLine, Five, Overline };

struct RulingExplanation;

// A square that turns a three into a straight four, ruled with the three's
// stone in place.
struct FourPoint {
  Square square = kNoSquare;
  int code = 0;       // its forbidden code
  bool five = false;  // it would make a five
  // Its own explanation when asked deep enough: none or one.
  std::vector<RulingExplanation> why;

  bool counts() const { return !five && code == 0; }
};

struct LineExplanation {
  int direction = 0;  // 0 to 3, as kStep
  LineShape shape = LineShape::Three;
  bool real = true;             // a three: whether it counts
  std::vector<Square> stones;   // Black's stones of the shape, the square not included
  std::vector<Square> fives;    // a four's five squares
  std::vector<FourPoint> points;  // a three's straight-four squares
};

struct RulingExplanation {
  Square square = kNoSquare;
  int code = 0;  // as forbidden()
  Ruling ruling = Ruling::None;
  std::vector<LineExplanation> lines;

  bool forbidden() const { return code > 0; }
};

// The ruling of the square with the lines it needs: the five, the overline,
// the fours of a double four, or every four and three otherwise (threes
// judged even when alone). Straight-four squares carry their own explanation
// `depth` levels down. The board is left as it was found.
RulingExplanation explain_forbidden(Board& board, Square sq, int depth = 0);

Ruling ruling_of(int code, bool five);
// Names for machine-readable output.
std::string_view ruling_name(Ruling ruling);
std::string_view shape_name(LineShape shape);  // three, four, five, overline
std::string_view direction_name(int direction);

}  // namespace gorvane
