/*
 * Turns a command's position arguments into a Position: either a move list replayed with the
 * colours alternating, or separate Black and White diagrams placed stone by stone, with an
 * optional side that overrides the computed side to move. build_position resets the board and
 * stone list before filling them, and each failure returns false with a message in error. five_on
 * scans the board for a stone whose own summary holds a five. build_position uses it to refuse a
 * diagram that already holds a five, and check_not_over uses it to refuse a finished game.
 */
#include "cli/position_args.h"

#include <optional>

#include "engine/notation.h"

namespace gorvane::cli {
namespace {

// Each word is followed by one space, the last one included, so all the positional words reach
// parse_moves as one text.
std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += w + ' ';
  return text;
}

// The colour of a five on the board, if any. A stone's own codes describe
// the line it stands in, so a five shows as class five at one of its stones.
std::optional<Color> five_on(const Board& board) {
  // All 256 indices are tried, skipping those on_board rejects and those with no stone; the first
  // stone found in a five decides the colour returned.
  for (int p = 0; p < 256; ++p) {
    const Cell cell = board.cell(p);
    if (!on_board(p) || (cell != BlackStone && cell != WhiteStone)) continue;
    if (board.summary(Square(p), Color(cell)).has(kFive)) return Color(cell);
  }
  return std::nullopt;
}

}  // namespace

void PositionArgs::add_options(CLI::App& command, bool with_side) {
  command.add_option("--black", black, "Black stones of a diagram: SQ,SQ,... (instead of MOVES)");
  command.add_option("--white", white, "White stones of a diagram: SQ,SQ,...");
  if (with_side) command.add_option("--side", side, "Side to move or to attack: black or white");
}

bool parse_side(const std::string& text, Color& side, std::string& error) {
  if (text == "black" || text == "b") side = Black;
  else if (text == "white" || text == "w") side = White;
  else {
    error = "side must be black or white, not '" + text + "'";
    return false;
  }
  return true;
}

bool build_position(const PositionArgs& args, Position& position, std::string& error) {
  // A single diagram stone of either colour makes this a diagram, and mixing that with MOVES is
  // refused before the board is touched.
  const bool diagram = !args.black.empty() || !args.white.empty();
  if (diagram && !args.moves.empty()) {
    error = "give either MOVES or --black/--white, not both";
    return false;
  }
  // The board and stones are cleared first, so the result never carries stones left over from an
  // earlier call.
  position.board.reset();
  position.stones.clear();
  if (!diagram) {
    MoveList list = parse_moves(joined(args.moves));
    if (!list.ok()) {
      error = list.error;
      return false;
    }
    // Even indices go to Black and odd ones to White: for h8 i9 j10, h8 and j10 are Black's and i9
    // is White's.
    for (std::size_t i = 0; i < list.moves.size(); ++i) position.board.place(i % 2 ? White : Black, list.moves[i]);
    position.stones = std::move(list.moves);
    // An odd count leaves White to move, so after three moves White plays.
    position.to_move = position.stones.size() % 2 ? White : Black;
  } else {
    MoveList black = parse_moves(args.black), white = parse_moves(args.white);
    if (!black.ok() || !white.ok()) {
      error = black.ok() ? white.error : black.error;
      return false;
    }
    for (Square sq : black.moves) position.board.place(Black, sq);
    for (Square sq : white.moves) {
      // Only White's squares are checked against the board, so a square given in both lists is
      // caught when its White stone would land on the Black one.
      if (!position.board.is_empty(sq)) {
        error = "square given twice: " + square_name(sq);
        return false;
      }
      position.board.place(White, sq);
    }
    position.stones = black.moves;
    position.stones.insert(position.stones.end(), white.moves.begin(), white.moves.end());
    // Black moves while it has no more stones than White: with 2 and 2 Black moves, and with 3 and
    // 2 White moves.
    position.to_move = black.moves.size() <= white.moves.size() ? Black : White;
    if (five_on(position.board)) {
      error = "the diagram already holds a five";
      return false;
    }
  }
  // --side overrides the side worked out above; parse_side writes the colour only when the text is
  // one it accepts.
  if (!args.side.empty() && !parse_side(args.side, position.to_move, error)) return false;
  return true;
}

bool check_not_over(const Position& position, std::string& error) {
  const auto five = five_on(position.board);
  if (five) error = std::string("the game is over: ") + (*five == Black ? "black" : "white") + " has five";
  return !five;
}

bool parse_square_arg(const std::string& text, Square& sq, std::string& error) {
  const auto parsed = parse_square(text);
  if (!parsed) {
    error = "not a square on the board: '" + text + "'";
    return false;
  }
  sq = *parsed;
  return true;
}

}  // namespace gorvane::cli
