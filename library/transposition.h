#pragma once

// Finding a position anywhere in the tree, under any of the eight symmetries
// and in any move order. A walk descends only into children whose move,
// put through the symmetry, is one of the position's stones of the colour to
// play, so its cost follows the matching lines, not the size of the tree.

#include <bitset>
#include <cstdint>
#include <vector>

#include "engine/moveset.h"
#include "library/marks.h"
#include "library/state_list.h"
#include "library/tree.h"

namespace gorvane {

struct Stones {
  std::bitset<256> black, white;
  int black_count = 0, white_count = 0;

  // Odd places of the sequence are Black's, even places White's.
  static Stones of(const MOVESET& moves);
  static Stones of_line(const tree& node, int view);  // the node's line, put through view
  bool black_to_move_after() const { return black_count == white_count; }
  void add(bool is_black, Square sq) {
    (is_black ? black : white).set(sq);
    ++(is_black ? black_count : white_count);
  }
};

struct Found {
  tree* node;
  int symmetry;
  Square extra = kNoSquare;  // extended walk: the extra stone, put through the symmetry
};

constexpr std::size_t kTranspositionListLimit = 511;

// Nodes whose position, put through t, equals the stones; recorded in walk
// order, for t = 0..7, up to limit entries.
std::vector<Found> same_position(tree& root, const Stones& stones,
                                 std::size_t limit = kTranspositionListLimit);
// Nodes whose position is the stones plus one stone of the side to move.
std::vector<Found> one_stone_more(tree& root, const Stones& stones,
                                  std::size_t limit = kTranspositionListLimit);

// The moves from the current position into positions the tree already holds
// elsewhere, with the node each leads to and the symmetry it was found under.
struct TranspositionTable {
  std::vector<Square> candidates;
  std::vector<Square> from_equal;
  std::vector<Square> from_extended;
  std::vector<tree*> nodes;
  std::vector<int> symmetries;
  std::vector<Square> own_children;
  std::uint64_t found_size = 0;  // sum of the subtree sizes where candidates were found

  void clear() { *this = {}; }
  int index_of(Square m) const;
};

void find_candidates(tree& current, const MOVESET& moves, TranspositionTable& table);

// "Same positions" of a node: the node itself, then every node whose
// position equals the node's line put through view, under any symmetry, in
// walk order (so the node is listed again). Each entry carries view. Empty
// at the root.
std::vector<state> find_equal_positions(tree& node, int view);

// Tests and copies of results through transpositions, for the automation.
bool has_transposed_win(tree& root, const MOVESET& moves, const BoardMarks& marks);
bool has_transposed_first_search(tree& root, const MOVESET& moves, const BoardMarks& marks);
bool result_from_transposition(tree& node, const MOVESET& moves, const BoardMarks& marks);
bool loss_by_transposed_win(tree& node, const MOVESET& moves, const BoardMarks& marks);

}  // namespace gorvane
