#pragma once

// Games typed or pasted as text: the RENJU2002 code (per move a column and a
// row digit in hexadecimal, row 1 at the top) and plain move numbers (each
// move the decimal value row * 16 + column).

#include <string>
#include <string_view>
#include <vector>

#include "engine/moveset.h"
#include "library/position.h"
#include "library/read_report.h"

namespace gorvane {

constexpr std::size_t kMaxRenju2002CodeLength = 999;
constexpr std::size_t kMaxMoveNumbersLength = 3999;

// The moves of a code, stopping quietly at the first pair or number that is
// not a free board square; stop, when given, receives where that is (the
// text's size when all of it was read).
std::vector<Square> decode_renju2002(std::string_view code, std::size_t* stop = nullptr);
std::vector<Square> decode_move_numbers(std::string_view text, std::size_t* stop = nullptr);

std::string encode_renju2002(const MOVESET& moves);

// Replaces the current position by the game: from the root, each move is
// played with the remembered add. False (error set) when the game cannot be
// held.
bool play_game(PositionState& position, const std::vector<Square>& game, std::string& error);

// The code inputs: play_game with the decoded moves of the text without its
// surrounding white space. A text over the input's limit or without a move
// is refused; text after the last move read is noted in report.
bool input_renju2002(PositionState& position, std::string_view code, ReadReport& report, std::string& error);
bool input_move_numbers(PositionState& position, std::string_view text, ReadReport& report, std::string& error);

}  // namespace gorvane
