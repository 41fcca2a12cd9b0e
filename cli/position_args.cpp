#include "cli/position_args.h"

#include "engine/notation.h"

namespace gorvane::cli {

bool build_position(const std::vector<std::string>& move_args, Position& position, std::string& error) {
  std::string text;
  for (const auto& arg : move_args) text += arg + ' ';
  MoveList list = parse_moves(text);
  if (!list.ok()) {
    error = list.error;
    return false;
  }
  position.board.reset();
  position.moves = std::move(list.moves);
  for (std::size_t i = 0; i < position.moves.size(); ++i)
    position.board.place(i % 2 == 0 ? Black : White, position.moves[i]);
  return true;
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
