/*
 * Copies a proved win into the library as marked moves. copy_proof recurses through the solver's
 * proof tree, and add_vcf_line follows a VCF as alternating attacks and forced blocks. Both add
 * moves through add_marked, which refuses off-board or occupied squares, gives a Black move on a
 * forbidden square the foul mark and ends that branch there, and otherwise marks by result while
 * counting in one MarkTally. Each move is placed on the board while the moves below it are added
 * and removed afterwards, so every forbidden test sees the line's position.
 */
#include "automation/proof_copy.h"

#include "automation/board_facts.h"
#include "automation/markers.h"
#include "engine/forbidden.h"

namespace gorvane {
namespace {

// Depth counts moves from the root, so an odd depth is a Black move and an even one a White move.
Color mover_of(const tree& node) { return node.depth % 2 ? Black : White; }

// Adds m below parent and marks it; nullptr when it cannot be played there.
tree* add_marked(tree& parent, Square m, std::uint8_t result, Board& board, const BoardMarks& marks,
                 MarkTally& tally) {
  if (!on_board(m) || !board.is_empty(m)) return nullptr;
  // An even parent depth makes the child a Black move, the only side whose squares are tested for
  // being forbidden.
  const bool foul = parent.depth % 2 == 0 && forbidden(board, m) != kAllowed;
  tree* node = parent.add_child(m);
  if (!node) return nullptr;
  if (foul) {
    set_mark(*node, marks.black_foul, marks);
  } else if (result == kResultWon) {
    set_mark(*node, marks.win_for_mover(*node), marks);
    ++tally.wins;
  } else if (result == kResultLost) {
    set_mark(*node, marks.lose_for_mover(*node), marks);
    ++tally.losses;
  }
  // A foul child stays in the library with its mark, but nullptr makes both callers add nothing
  // below it.
  return foul ? nullptr : node;
}

void copy_below(const tree& from, tree& to, Board& board, const BoardMarks& marks, MarkTally& tally) {
  for (const tree* r : from.children()) {
    tree* copy = add_marked(to, r->move, r->result(), board, marks, tally);
    if (!copy) continue;
    // The move is placed before recursing so the children's forbidden tests see it, and removed
    // after, leaving board as it was on entry.
    board.place(mover_of(*copy), r->move);
    copy_below(*r, *copy, board, marks, tally);
    board.remove(mover_of(*copy), r->move);
  }
}

}  // namespace

MarkTally copy_proof(const tree& top, tree& x, Board& board, const BoardMarks& marks) {
  MarkTally tally;
  copy_below(top, x, board, marks, tally);
  return tally;
}

MarkTally add_vcf_line(const MOVESET& attacks, tree& x, Board& board, const BoardMarks& marks) {
  MarkTally tally;
  // An odd depth means Black made x's move, so White moves next and attacks.
  const Color attacker = x.depth % 2 ? White : Black;
  MOVESET placed;
  tree* node = &x;
  for (int i = 0; node && i < attacks.count; ++i) {
    node = add_marked(*node, Square(MOVESET::square_of(attacks[i])), kResultWon, board, marks, tally);
    if (!node) break;
    board.place(attacker, node->move);
    placed.push(node->move);
    Square fives[2];
    // The line ends after the last attack, or when the attack leaves other than exactly one five
    // square, since only a single forced block is added.
    if (i + 1 == attacks.count || five_squares(board, attacker, fives) != 1) break;
    node = add_marked(*node, fives[0], kResultLost, board, marks, tally);
    if (!node) break;
    board.place(opponent(attacker), node->move);
    placed.push(node->move);
  }
  // placed alternates attack and block from index 0, so even indexes hold the attacking colour's
  // stones; they come off in reverse order.
  for (int i = placed.count; i-- > 0;) board.remove(i % 2 == 0 ? attacker : opponent(attacker), Square(placed[i]));
  return tally;
}

}  // namespace gorvane
