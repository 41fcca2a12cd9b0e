/*
 * Adds the empty squares among other's items as bare squares, skipping any already present.
 */
#include "engine/moveset.h"

#include "engine/board.h"

namespace gorvane {

void MOVESET::unite_empty_squares(const MOVESET& other, const Board& board) {
  for (int i = other.count; i-- > 0;) {
    const std::uint32_t sq = square_of(other[i]);
    if (board.cell(int(sq)) == EmptyCell) add_if_absent(sq);
  }
}

}  // namespace gorvane
