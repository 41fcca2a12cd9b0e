/*
 * Converts squares to Renju names and back, and parses a game text into squares. Internal rows
 * count from the top, so names use 16 minus the row. parse_moves stops at the first bad or
 * repeated move and keeps none.
 */
#include "engine/notation.h"

#include <array>
#include <cctype>

namespace gorvane {
namespace {

bool is_separator(char c) { return c == ',' || std::isspace(static_cast<unsigned char>(c)); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string square_name(Square sq) {
  if (!on_board(sq)) return "-";
  // Example: column 8, row 8 gives 'a'+7 = 'h' and 16-8 = 8, so "h8".
  return char('a' + column_of(sq) - 1) + std::to_string(16 - row_of(sq));
}

std::optional<Square> parse_square(std::string_view text) {
  if (text.size() < 2 || text.size() > 3) return std::nullopt;
  const char letter = char(std::tolower(static_cast<unsigned char>(text[0])));
  if (letter < 'a' || letter > 'o') return std::nullopt;
  int row = 0;
  for (char c : text.substr(1)) {
    if (!is_digit(c)) return std::nullopt;
    row = row * 10 + (c - '0');
  }
  // A leading zero such as "h08" is refused; name row 15 becomes internal row 1.
  if (text[1] == '0' || row < 1 || row > kBoardSize) return std::nullopt;
  return make_square(16 - row, letter - 'a' + 1);
}

MoveList parse_moves(std::string_view text) {
  MoveList result;
  std::array<bool, 256> seen{};
  std::size_t i = 0;
  while (i < text.size()) {
    if (is_separator(text[i])) {
      ++i;
      continue;
    }
    // A move is one letter and the digits after it.
    std::size_t end = i + 1;
    while (end < text.size() && is_digit(text[end]) && end - i < 4) ++end;
    const std::string_view token = text.substr(i, end - i);
    const auto sq = parse_square(token);
    if (!sq) {
      std::size_t bad_end = end;
      while (bad_end < text.size() && !is_separator(text[bad_end]) && bad_end - i < 12) ++bad_end;
      result.error = "not a move on the board: '" + std::string(text.substr(i, bad_end - i)) + "'";
      result.moves.clear();
      return result;
    }
    if (seen[*sq]) {
      result.error = "square played twice: " + square_name(*sq);
      result.moves.clear();
      return result;
    }
    seen[*sq] = true;
    result.moves.push_back(*sq);
    i = end;
  }
  return result;
}

}  // namespace gorvane
