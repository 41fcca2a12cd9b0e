#pragma once

// Independent groups of fours. Closed threes far apart give twenty fours
// that never combine, and a search that proves there is no VCF among them
// walks every subset of them. Split into groups that cannot take part in
// one VCF together, each is searched on its own, and the subsets of one
// group are all there is to walk.
//
// The split is drawn from what could ever happen on the board, so that it
// is exact, not a guess:
// - the attacker can only ever play fours: where some five-cell window free
//   of the defender's stones holds three of its stones or of such cells
//   besides the move (found by growing the set until it stops);
// - the two empty cells of a window holding three of the attacker's stones
//   and nothing else are never both the attacker's while the game goes on:
//   the first one it takes is a four whose one block is the other (for
//   Black, only when no stone it may ever have stands next to the window,
//   where it would make the five an overline). Another window holding both
//   such cells is never a four of the attacker, and is read only as a
//   window with one of them;
// - the defender can only ever play where such a window is full but for
//   that cell (the five points of those fours);
// - whether a move is a four, where its five point is, whether a block makes
//   a four or a five, and whether a square is forbidden for Black are all
//   read from windows holding three or more stones or cells of one colour
//   that the other colour cannot enter, and from the two cells past either
//   end of them short of a stone of the other colour.
// Cells that may be played and are read together by such a window belong to
// one group; a cell nobody can play never changes what is read from it. A
// VCF keeps its moves of the group of its last move, in order, and loses
// none of its force: every cell those moves read holds what it held before.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "engine/moveset.h"

namespace gorvane {

class FourGroups {
 public:
  // Groups the fours (items square | direction << 8) of the attacker in the
  // position; returns how many groups they fall into.
  int split(const Board& board, Color attacker, const MOVESET& fours);
  // The group of a four's square, 0 .. split() - 1; -1 for other squares.
  int group_of(Square sq) { return label_[root(sq)]; }

 private:
  using Cells = std::array<bool, 256>;
  struct Pair {
    Square first, second;
  };

  void find_pairs(const Board& board, Color attacker);
  void grow_attacker_cells(const Board& board, Color attacker);
  void mark_defender_cells(const Board& board, Color attacker);
  void join_read_cells(const Board& board, Color attacker);
  void join_window(const Board& board, std::size_t w, Cell other);
  int root(int cell);

  Cells attacker_{};  // the attacker's stones and the cells it may play
  Cells defender_{};  // the defender's stones and the cells it may play
  std::vector<Pair> pairs_;
  // Per window: the cells of its pairs, which never count as the attacker's
  // in it (bit k for cell k), or 0.
  std::vector<std::uint8_t> paired_;
  std::array<std::uint8_t, 256> parent_{};
  std::array<std::int16_t, 256> label_{};
};

}  // namespace gorvane
