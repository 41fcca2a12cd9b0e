#pragma once

// Threat points and the generators that keep them. A search never scans the
// board for threats at every node: it keeps lists of threat points (an empty
// square and the direction in which a stone there threatens) and derives a
// node's lists from its parent's with the filters and builders below.
//
// Shared conventions: a generator walks its source from the last item to the
// first, so its output reverses the source order unless said otherwise, and
// it skips every item whose square is no longer empty.

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/moveset.h"
#include "engine/random.h"
#include "engine/square.h"

namespace gorvane {

// A threat-point item: the square in bits 0..7, the direction in bits 8..15.
constexpr std::uint32_t threat_item(Square sq, int dir) { return std::uint32_t(sq) | std::uint32_t(dir) << 8; }
constexpr Square item_square(std::uint32_t item) { return Square(item & 0xFF); }
constexpr int item_direction(std::uint32_t item) { return int(item >> 8 & 0xFF); }

template <Color C>
int class_at(const Board& board, Square sq, int dir) {
  return board.tables().of<C>().line_class[board.code(sq, dir, C)];
}
template <Color C>
int item_class(const Board& board, std::uint32_t item) {
  return class_at<C>(board, item_square(item), item_direction(item));
}

// A window test that a centre of 0 switches off.
constexpr bool near_centre(Square sq, Square centre, int radius) {
  return centre == kNoSquare || within(sq, centre, radius);
}

// ---- List filters -------------------------------------------------------

// Four-point filter: appends the items of at least min_class, no duplicate test.
template <Color C>
void append_fours(const Board& board, const MOVESET& from, MOVESET& to, int min_class);
// Compaction: keeps the items of at least min_class in place, in their order.
template <Color C>
void compact(const Board& board, MOVESET& list, int min_class);
// Threat filter: adds the items of at least min_class that `to` lacks.
template <Color C>
void add_threats(const Board& board, const MOVESET& from, MOVESET& to, int min_class);
void add_threats(Color c, const Board& board, const MOVESET& from, MOVESET& to, int min_class);
// Exact-class filter: adds the items of exactly cls that `to` lacks.
template <Color C>
void add_exact_class(const Board& board, const MOVESET& from, MOVESET& to, int cls);
// Near filter: adds the bare squares of the items of at least min_class that
// lie within(square, centre, radius).
template <Color C>
void add_near_squares(const Board& board, const MOVESET& from, MOVESET& to, int min_class, Square centre,
                      int radius);
// Class counter: adds the squares of the items of exactly cls to a counted set.
template <Color C>
void count_class(const Board& board, const MOVESET& from, MOVESET& counted, int cls);

// Counted-square set: an item holds a square in bits 0..15 and, in bits 16
// and up, how many times it was added after the first.
void add_counted(MOVESET& counted, Square sq);
constexpr Square counted_square(std::uint32_t item) { return Square(item & 0xFFFF); }
constexpr int repeat_count(std::uint32_t item) { return int(item >> 16); }

// ---- New-threat builders ------------------------------------------------

// After a stone of colour C has been placed on `placed`, appends the threat
// points that exist only because of it: cells of its lines that now reach
// min_class and would not without it. min_class 4 is the two-or-better
// builder (the threat lists), 7 the four builder. Returns the five point of
// a four the stone made, which the opponent must take, else kNoSquare.
template <Color C>
Square add_new_threats(const Board& board, Square placed, MOVESET& list, int min_class = kTwo);

// The two colours' threat lists of a position.
struct ThreatLists {
  std::array<MOVESET, 2> list;
};

// Plays a stone of a position being loaded: places it, adds the threat
// points it made to its colour's list and drops from the opponent's list
// the points it killed. Returns the five point the opponent must take
// next, else kNoSquare.
Square load_stone(Board& board, ThreatLists& threats, Color c, Square sq);

// ---- Whole-board scans --------------------------------------------------
// Each appends to `out`.

// Empty squares, in index order, where C reaches a two or the opponent a
// three in some direction: the root candidates of C to move.
template <Color C>
void root_candidates(const Board& board, MOVESET& out);
void empty_squares(const Board& board, MOVESET& out);
// Empty squares with a stone at most `radius` rows and columns away, column
// by column from column 1, each column from the top.
void neighbourhood_squares(const Board& board, int radius, MOVESET& out);
// Empty squares of the stones' bounding box widened by `radius`, in the same
// order; nothing on an empty board.
void bounding_box_squares(const Board& board, int radius, MOVESET& out);

// ---- Scores and orders --------------------------------------------------

inline constexpr std::array<int, 12> kClassWeight = {0, 1, 1, 1, 4, 5, 20, 22, 200, 200, -20, 0};

template <Color C>
int square_weight(const Board& board, Square sq);
// How promising a root candidate is for C to move: its own lines count
// double, the opponent's lines it spoils once, and nearness to the centre a
// little.
template <Color C>
int move_score(const Board& board, Square sq);
template <Color C>
void sort_by_move_score(const Board& board, MOVESET& list);

using SquareScores = std::array<int, 256>;
// Highest score first, by the items' squares.
void sort_by_scores(MOVESET& list, const SquareScores& scores);
// The same with `first`, when listed, put in front of everything else.
void sort_by_scores(MOVESET& list, const SquareScores& scores, Square first);

// The move to play when the game (the moves so far, Black first) holds 0, 1
// or 2 stones; kNoSquare for longer games.
Square opening_move(const MOVESET& game, LcgRandom& random);

}  // namespace gorvane
