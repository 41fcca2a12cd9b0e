#pragma once

// The library as an opening book: the reply it offers for the current line,
// and the two opening decisions it makes for White, whether to swap after
// Black's third move and which of two offered fifth moves stays. All squares
// are library squares.

#include <functional>

#include "engine/random.h"
#include "engine/settings.h"
#include "library/marks.h"
#include "library/position.h"

namespace gorvane::clients {

class OpeningBook {
 public:
  OpeningBook(const Settings& settings, LcgRandom& random) : settings_(settings), random_(random) {}

  // Which moves the book may offer; every move when empty.
  using Allowed = std::function<bool(Square)>;

  // The book's move for the current line, only an allowed one: a move the
  // caller refuses is passed over as a lost one is; 0 for none. Winning
  // moves come first, then search-first moves, then well-explored ones
  // (drawn with the square of their subtree size as weight), then drawn
  // ones.
  Square move(PositionState& position, const Allowed& allowed = {});

  // White's answer to Black's third move: swap when the book holds the
  // position as a win for Black.
  bool swap(PositionState& position);

  // Of two offered fifth moves m and m2, the one White keeps.
  Square keep_fifth(PositionState& position, Square m, Square m2);

 private:
  bool book_on() const { return settings_.UsingOpeningBook != 0; }
  int random_bit() { return random_.next() % 2; }
  bool held_as_win(PositionState& position, Square m);
  bool held_as_first_search(PositionState& position, Square m);

  const Settings& settings_;
  LcgRandom& random_;
};

}  // namespace gorvane::clients
