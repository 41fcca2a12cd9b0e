/*
 * Reads and writes .pos position files. read_pos checks the count byte, then adds each move as a
 * plain child of the previous node. It stops at the first byte outside the board or at a repeated
 * square, and leaves the current node at the line's end. write_pos turns a move set into the count
 * byte and the square indexes. It refuses any sequence that read_pos could not take back whole.
 */
#include "library/pos_format.h"

#include <algorithm>
#include <bitset>

namespace gorvane {
namespace {

constexpr int kBoardSquares = kBoardSize * kBoardSize;

// Converts from the 0-based row-major index: index 16 on a 15-wide board is row 2, column 2.
Square square_of_index(int k) { return make_square(k / kBoardSize + 1, k % kBoardSize + 1); }
int index_of_square(Square sq) { return (row_of(sq) - 1) * kBoardSize + column_of(sq) - 1; }

}  // namespace

bool read_pos(std::span<const std::uint8_t> bytes, PositionState& position, ReadReport& report, std::string& error) {
  if (bytes.empty()) {
    error = "the position file is empty";
    return false;
  }
  const int count = bytes[0];
  if (count > kBoardSquares) {
    error = "the position file claims " + std::to_string(count) + " moves; a board holds at most 225";
    return false;
  }
  // A short file keeps only the moves it holds. Count 10 in a 7-byte file reads 6 moves and notes
  // the loss.
  const int present = std::min<int>(count, int(bytes.size()) - 1);
  if (present < count)
    report.note("the position file holds " + std::to_string(present) + " of its " + std::to_string(count) + " moves");

  tree* node = &position.root();
  position.moves.clear();
  std::bitset<256> played;
  for (int i = 1; i <= present; ++i) {
    // The index is checked against the board before square_of_index is applied to it, so the
    // played lookup only sees board squares.
    if (bytes[std::size_t(i)] >= kBoardSquares || played[square_of_index(bytes[std::size_t(i)])]) {
      report.note("move " + std::to_string(i) + " is not a free board square; the game stops before it");
      break;
    }
    const Square sq = square_of_index(bytes[std::size_t(i)]);
    played.set(sq);
    node = node->add_child_plain(sq);
    node->set(kPathFlag, false);
    position.moves.push(sq);
  }
  position.current = node;
  // Subtree counts are recomputed once, after the whole line has been added.
  position.root().recount();
  return true;
}

// Only what read_pos takes back whole: squares on the board, none twice
// (so at most 225 moves).
bool write_pos(const MOVESET& moves, std::string& out, std::string& error) {
  out.clear();
  // The count byte is clamped to 225, but a longer sequence never reaches the end of the loop. Any
  // 226 on-board moves must repeat a square, and the repeat is refused.
  out += char(std::min(moves.count, kBoardSquares));
  std::bitset<256> played;
  for (int i = 0; i < moves.count; ++i) {
    const auto sq = MOVESET::square_of(moves[i]);
    if (!on_board(int(sq)) || played[sq]) {
      error = "move " + std::to_string(i + 1) + (played[sq] ? " repeats a square" : " is not on the board") +
              "; a position file cannot hold it";
      // On refusal, out keeps the bytes written up to the bad move.
      return false;
    }
    played.set(sq);
    out += char(index_of_square(Square(sq)));
  }
  return true;
}

}  // namespace gorvane
