/*
 * Turns typed text into squares in two forms, hexadecimal column-row pairs and decimal move
 * numbers, writes the hex form back from a move set, and plays a square list into the position.
 * Both decoders feed GameBuilder, which refuses off-board or repeated squares, and they stop at
 * the first refused item. input_game wraps either decoder: it checks the length, trims the text,
 * decodes it, notes any unread tail and then calls play_game.
 */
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

// played_ holds one bit per square value, so a square repeated within the code ends the decode
// just as an off-board one does.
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

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

using Decoder = std::vector<Square> (*)(std::string_view, std::size_t*);

bool input_game(PositionState& position, std::string_view text, std::size_t limit, Decoder decode,
                ReadReport& report, std::string& error) {
  // The limit applies to the text as given, so surrounding white space counts toward it.
  if (!within_limit(text, limit, error)) return false;
  text = trimmed(text);
  std::size_t stop = 0;
  const std::vector<Square> game = decode(text, &stop);
  if (game.empty()) {
    error = "the code holds no move";
    return false;
  }
  // stop indexes the trimmed text, so the note is 1-based: for "7877zz" decoding stops at 4 and
  // character 5 is named.
  if (stop < text.size())
    report.note("the code was read up to character " + std::to_string(stop + 1) +
                "; what follows is not a move on a free square");
  return play_game(position, game, error);
}

}  // namespace

std::vector<Square> decode_renju2002(std::string_view code, std::size_t* stop) {
  GameBuilder builder;
  std::size_t i = 0;
  for (; i + 1 < code.size(); i += 2) {
    const int column = hex_digit(code[i]), row = hex_digit(code[i + 1]);
    // A zero digit, a character outside 0-9 and a-f, or a refused square ends the loop with i at
    // that pair.
    if (column <= 0 || row <= 0 || !builder.add(make_square(row, column))) break;
  }
  if (stop) *stop = i;  // a lone last character is not read either
  return builder.game;
}

std::vector<Square> decode_move_numbers(std::string_view text, std::size_t* stop) {
  GameBuilder builder;
  std::size_t i = 0, start = 0;
  bool stopped = false;
  while (i < text.size() && !stopped) {
    if (!is_digit(text[i])) {
      ++i;
      continue;
    }
    start = i;
    int value = 0;
    // A fourth digit marks the number too long, and stop then points at its first digit: "120,
    // 1234" plays 120 and stops at 5.
    for (; i < text.size() && is_digit(text[i]) && i - start < 4; ++i) value = value * 10 + (text[i] - '0');
    stopped = i - start > 3 || !builder.add(value);
  }
  // When every number was taken, stop is the full size even if non-digits were skipped at the end.
  if (stop) *stop = stopped ? start : text.size();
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
    // The remembered add reuses and selects an existing child. A nullptr at the depth or child
    // limit ends the game here with error set, and the moves already added stay in the tree.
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

bool input_renju2002(PositionState& position, std::string_view code, ReadReport& report, std::string& error) {
  return input_game(position, code, kMaxRenju2002CodeLength, decode_renju2002, report, error);
}

bool input_move_numbers(PositionState& position, std::string_view text, ReadReport& report, std::string& error) {
  return input_game(position, text, kMaxMoveNumbersLength, decode_move_numbers, report, error);
}

}  // namespace gorvane
