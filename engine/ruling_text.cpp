/*
 * Renders a RulingExplanation as indented text. explanation_text calls append, which writes the
 * square's verdict, then one entry per line with its stones and line_reason, then recurses into
 * each straight-four square's own explanations. Every phrase comes from a RulingWords pattern
 * expanded by fill, and the verdicts, rulings, shapes and directions tables are indexed by the
 * enum value or direction number.
 */
#include "engine/ruling_text.h"

#include <cctype>
#include <vector>

#include "engine/notation.h"

namespace gorvane {
namespace {

std::string name(Square sq, const RulingWords& words) {
  std::string text = square_name(sq);
  if (words.capital_squares && !text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// "a", "a and b", "a, b and c".
std::string join(const std::vector<std::string>& items, const std::string& last, const RulingWords& words) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The separator before item i is `last` only for the final item, so three items give "a, b and
    // c", one item gets none and no items give "".
    if (i > 0) text += i + 1 == items.size() ? last : words.list_comma;
    text += items[i];
  }
  return text;
}

std::string names(const std::vector<Square>& squares, const std::string& last, const RulingWords& words) {
  std::vector<std::string> items;
  for (Square sq : squares) items.push_back(name(sq, words));
  return join(items, last, words);
}

std::string point_clause(const FourPoint& point, const RulingWords& words) {
  const std::string square = name(point.square, words);
  // A five is reported first, whatever its code; otherwise code 0 means allowed, and ruling_of
  // with five false picks the ruling word.
  if (point.five) return fill(words.point_five, {square});
  if (point.code == 0) return fill(words.point_allowed, {square});
  return fill(words.point_forbidden, {square, words.rulings[std::size_t(ruling_of(point.code, false))]});
}

std::string three_reason(const LineExplanation& line, const RulingWords& words) {
  std::vector<std::string> clauses;
  for (const FourPoint& point : line.points) clauses.push_back(point_clause(point, words));
  const std::string why = clauses.empty() ? words.no_straight_four : join(clauses, words.and_, words);
  return fill(line.real ? words.real_three : words.false_three, {why});
}

void append(std::string& text, const RulingExplanation& e, const RulingWords& words, int level) {
  // Lines sit two spaces under their square and nested explanations use level + 2, so they sit two
  // spaces under the line entry that owns them.
  const std::string indent(std::size_t(2 * level), ' ');
  text += indent + fill(words.square_entry, {name(e.square, words), verdict_text(e, words)}) + '\n';
  for (const LineExplanation& line : e.lines) {
    std::string stones;
    for (Square sq : line.stones) {
      if (!stones.empty()) stones += ' ';
      stones += name(sq, words);
    }
    text += indent + "  " +
            fill(words.line_entry, {words.directions[std::size_t(line.direction)],
                                    words.shapes[std::size_t(line.shape)], stones, line_reason(line, words)}) +
            '\n';
    for (const FourPoint& point : line.points)
      for (const RulingExplanation& why : point.why) append(text, why, words, level + 2);
  }
}

}  // namespace

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // n is the next character minus '1', so "%1" gives 0 and "%2" gives 1; a trailing '%' or a
    // digit with no argument leaves n out of range, and the '%' is copied as it stands. Example:
    // "%1: %2" with {"h8", "five"} gives "h8: five".
    const std::size_t n = i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '1') : arguments.size();
    if (pattern[i] == '%' && n < arguments.size()) {
      text += arguments.begin()[n];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string verdict_text(const RulingExplanation& e, const RulingWords& words) {
  // The code goes in as %1; of the default verdicts only the double-three one uses it.
  return fill(words.verdicts[std::size_t(e.ruling)], {std::to_string(e.code)});
}

std::string line_reason(const LineExplanation& line, const RulingWords& words) {
  switch (line.shape) {
    case LineShape::Three: return three_reason(line, words);
    case LineShape::Four:
    case LineShape::StraightFour:
      // A four that recorded no five squares is described by its shape name alone.
      return line.fives.empty() ? words.shapes[std::size_t(line.shape)]
                                : fill(words.four, {names(line.fives, words.or_, words)});
    case LineShape::FourFourInLine: return fill(words.four_four, {names(line.fives, words.and_, words)});
    case LineShape::Five: return words.five;
    default: return words.overline;
  }
}

std::string explanation_text(const RulingExplanation& e, const RulingWords& words) {
  std::string text;
  append(text, e, words, 0);
  return text;
}

}  // namespace gorvane
