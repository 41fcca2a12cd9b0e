#pragma once

// Generators and tests of the VCT and defence searches: the squares around
// Black's forbidden points, the moves that build a second threat on a line
// through an existing one, the attack candidates of a VCT node, the defence
// candidates, and whether a square is related to the running attack at all.
// Item conventions are those of engine/threats.h. Generators that test a
// square for Black's forbidden moves take the board mutably and leave it as
// they found it.

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/moveset.h"
#include "engine/settings.h"
#include "engine/square.h"

namespace gorvane {

// Per square, a bit 8 * (k - 1) + j for each candidate at distance k = 1..4:
// on direction j at -k (j = 0..3) or on direction j - 4 at +k (j = 4..7).
using LineMasks = std::array<std::uint32_t, 256>;
constexpr std::uint32_t direction_mask(int dir) { return 0x11111111u << dir; }

// ---- Around Black's forbidden points --------------------------------------
// Squares are added to `out` when absent and inside within(square, centre,
// radius); a centre of 0 takes them all.

// Dispatches on why p is forbidden: a double four or a double three of
// exactly two real threes has cells that can lift it; other kinds none.
void collect_unforbid_moves(Board& board, Square p, Square centre, int radius, MOVESET& out);
// The cells just outside p's fours.
void collect_double_four_cells(const Board& board, Square p, Square centre, int radius, MOVESET& out);
// The cells just outside p's threes, their key cells, and what builds on
// those key cells when they are threes themselves.
void collect_double_three_cells(const Board& board, Square p, Square centre, int radius, MOVESET& out);
// When p is forbidden for Black: the cells beside it on its White lines of a
// two or more where White also reaches a two.
void collect_forbidden_attacks(Board& board, Square p, Square centre, int radius, MOVESET& out);
// The list variants, over every empty square of a threat list.
void unforbid_moves(Board& board, const MOVESET& threats, Square centre, int radius, MOVESET& out);
void forbidden_attack_moves(Board& board, const MOVESET& threats, Square centre, int radius, MOVESET& out);

// ---- Four and three lists ------------------------------------------------

// The four points, then the three points, of the threat list whose best line
// is exactly that four or three.
template <Color C>
void good_moves(const Board& board, const MOVESET& threats, MOVESET& out);
// Squares that make a second line through a four point (hidden four) or a
// three point (hidden three) of the list, inside within(square, centre,
// radius); the searches pass Attack2AttackDist - 1.
template <Color C>
void hidden_four_moves(const Board& board, const MOVESET& threats, Square centre, int radius, MOVESET& out);
template <Color C>
void hidden_three_moves(const Board& board, const MOVESET& threats, Square centre, int radius, MOVESET& out);

// Where the attacker C tries its attacks at a VCT node `depth` plies below
// the root. A restriction square (0 for none) keeps the fours and threes
// near it; the builders of twos are then kept near `reference`.
struct VctNodePlace {
  int depth;
  Square restriction;
  Square reference;
};
template <Color C>
void vct_attack_candidates(Board& board, const MOVESET& threats, VctNodePlace place, const Settings& settings,
                           MOVESET& out);

// The squares of C's threat items, then of the opponent's, each empty square
// once, without those that neither threaten much nor touch the line.
template <Color C>
void defence_candidates(const Board& board, const MOVESET& own, const MOVESET& other, MOVESET& out);

// ---- Relevance -----------------------------------------------------------

// The attacker's current threat: kind 7 for a four, 6 for a three, anything
// else for other threats, and the direction of its line.
struct AttackThreat {
  int kind;
  int direction;
};
// Wide accepts squares on opposing threes and weaker lines of the attacker;
// narrow only what bears on the attack directly.
enum class Relevance { Wide, Narrow };

// Whether a move on q bears on the attack of A, given the line masks of the
// current candidates.
template <Color A>
bool is_related(Board& board, Relevance family, Square q, AttackThreat threat, const LineMasks& masks);

}  // namespace gorvane
