/*
 * Entry points for Black's forbidden-move ruling and real-three count; each runs the shared rules
 * with Silent notes, so only the result comes back.
 */
#include "engine/forbidden.h"

#include "engine/forbidden_rules.h"

namespace gorvane {

int forbidden(Board& board, Square sq) {
  if (!board.is_empty(sq)) return kAllowed;
  // Builds Black's summary here; callers that already hold one call the second overload directly.
  return forbidden(board, sq, board.summary(sq, Black));
}

int forbidden(Board& board, Square sq, const ClassSummary& black) {
  rules::Silent silent;
  return rules::decide(board, sq, black, silent);
}

int count_real_threes(Board& board, Square sq) {
  rules::Silent silent;
  return rules::count_real_threes(board, sq, silent);
}

}  // namespace gorvane
