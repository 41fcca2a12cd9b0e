#include "library/text_codes.h"

#include <bitset>

namespace gorvane {
namespace {

// Lower-case hexadecimal only; -1 for anything else.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

class GameBuilder {
 public:
  // False when sq cannot continue the game.
  bool add(int value) {
    if (!on_board(value) || played_[std::size_t(value)]) return false;
    played_.set(std::size_t(value));
    game.push_back(Square(value));
    return true;
  }
  std::vector<Square> game;

 private:
  std::bitset<256> played_;
};

bool within_limit(std::string_view text, std::size_t limit, std::string& error) {
  if (text.size() <= limit) return true;
  error = "the code is longer than " + std::to_string(limit) + " characters";
  return false;
}

}  // namespace

std::vector<Square> decode_renju2002(std::string_view code) {
  GameBuilder builder;
  for (std::size_t i = 0; i + 1 < code.size(); i += 2) {
    const int column = hex_digit(code[i]), row = hex_digit(code[i + 1]);
    if (column <= 0 || row <= 0 || !builder.add(make_square(row, column))) break;
  }
  return builder.game;
}

std::vector<Square> decode_move_numbers(std::string_view text) {
  GameBuilder builder;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!is_digit(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    int value = 0;
    for (; i < text.size() && is_digit(text[i]) && i - start < 4; ++i) value = value * 10 + (text[i] - '0');
    if (i - start > 3 || !builder.add(value)) break;
  }
  return builder.game;
}

std::string encode_renju2002(const MOVESET& moves) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string code;
  for (int i = 0; i < moves.count; ++i) {
    const auto sq = MOVESET::square_of(moves[i]);
    code += kHex[column_of(int(sq))];
    code += kHex[row_of(int(sq))];
  }
  return code;
}

bool play_game(PositionState& position, const std::vector<Square>& game, std::string& error) {
  position.first_move();
  for (Square sq : game) {
    tree* next = position.current->add_child(sq);
    if (!next) {
      error = "the game is longer than a library line can be";
      return false;
    }
    position.current = next;
    position.moves.push(sq);
  }
  position.changed = position.changed || !game.empty();
  return true;
}

bool input_renju2002(PositionState& position, std::string_view code, std::string& error) {
  return within_limit(code, kMaxRenju2002CodeLength, error) && play_game(position, decode_renju2002(code), error);
}

bool input_move_numbers(PositionState& position, std::string_view text, std::string& error) {
  return within_limit(text, kMaxMoveNumbersLength, error) && play_game(position, decode_move_numbers(text), error);
}

}  // namespace gorvane
