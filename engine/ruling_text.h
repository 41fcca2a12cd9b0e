#pragma once

// An explained ruling in plain words: one sentence per line and an indented
// text a player can read. The words come in one language per RulingWords;
// the defaults are English, and a caller with another language fills in its
// own ("%1", "%2" stand for the squares and rulings put in).

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/ruling_explanation.h"

namespace gorvane {

struct RulingWords {
  // By Ruling: the verdict on a square ("%1" in double three: how many).
  std::array<std::string, 7> verdicts = {
      "not forbidden", "occupied", "not forbidden: five", "forbidden: overline",
      "forbidden: four-four in one line", "forbidden: double four", "forbidden: double three (%1 real threes)"};
  // By Ruling: a short name, said of a three's straight-four square.
  std::array<std::string, 7> rulings = {"allowed", "occupied", "five", "overline",
                                        "four-four in one line", "double four", "double three"};
  // By LineShape.
  std::array<std::string, 6> shapes = {"three", "four", "straight four", "four-four in one line", "five", "overline"};
  std::array<std::string, 4> directions = {"horizontal", "anti-diagonal", "vertical", "diagonal"};

  std::string real_three = "a real three: %1";
  std::string false_three = "not a real three: %1";
  std::string no_straight_four = "no square makes it a straight four";
  std::string point_allowed = "%1 makes a straight four";
  std::string point_forbidden = "%1 is forbidden (%2)";
  std::string point_five = "%1 would make a five";
  std::string four = "a five at %1";  // the squares joined by or_
  std::string four_four = "two fives at %1 in one line";
  std::string five = "not forbidden: five";
  std::string overline = "six or more in a row";
  std::string and_ = " and ";
  std::string or_ = " or ";
  std::string list_comma = ", ";

  // Direction, shape, stones, reason; square, verdict.
  std::string line_entry = "%1 %2 (%3): %4";
  std::string square_entry = "%1: %2";
  bool capital_squares = false;  // "H8" rather than "h8"
};

// "%1", "%2" … of the pattern replaced by the arguments in turn.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

std::string verdict_text(const RulingExplanation& e, const RulingWords& words);
// One sentence saying why the line counts or not.
std::string line_reason(const LineExplanation& line, const RulingWords& words);
// The square's verdict, then its lines indented below it and each three's
// straight-four squares below the line, explained as deep as the
// explanation goes.
std::string explanation_text(const RulingExplanation& e, const RulingWords& words);

}  // namespace gorvane
