/*
 * Implements the threat-point filters, new-threat builders, whole-board scans, move scoring and
 * opening choice declared in the header. The filters share one reverse walk that drops occupied
 * squares and tests each item's class against a predicate; they differ only in how they insert
 * into the target list. load_stone ties together placing a stone, running add_new_threats for its
 * colour and compacting the opponent's list, so both lists follow the board while a position is
 * loaded. move_score values feed sort_by_scores. The header's colour templates are explicitly
 * instantiated for both colours at the end, since their bodies exist only here.
 */
#include "engine/threats.h"

#include <algorithm>
#include <utility>

namespace gorvane {

namespace {

// The one walk of the list filters: last item to first, empty squares only,
// each item whose class in its direction `keeps` accepts is handed to `take`.
template <Color C, class Keeps, class Take>
void filter(const Board& board, const MOVESET& from, Keeps keeps, Take take) {
  // Counting down from count makes the walk start at the last item, which is why every filter's
  // output reverses its source.
  for (int i = from.count; i-- > 0;) {
    const std::uint32_t item = from[i];
    if (board.is_empty(item_square(item)) && keeps(item_class<C>(board, item), item_square(item))) take(item);
  }
}

// Both predicates ignore the square argument; only add_near_squares builds one that uses it.
auto at_least(int min_class) {
  return [min_class](int cls, Square) { return cls >= min_class; };
}
auto exactly(int wanted) {
  return [wanted](int cls, Square) { return cls == wanted; };
}

}  // namespace

template <Color C>
void append_fours(const Board& board, const MOVESET& from, MOVESET& to, int min_class) {
  // push has no duplicate test, so a square listed twice in `from` (for example under two
  // directions) is appended twice.
  filter<C>(board, from, at_least(min_class), [&to](std::uint32_t item) { to.push(item); });
}

template <Color C>
void compact(const Board& board, MOVESET& list, int min_class) {
  // kept never passes i, so each write lands on a slot already read and the survivors keep their
  // original order.
  int kept = 0;
  for (int i = 0; i < list.count; ++i) {
    const std::uint32_t item = list[i];
    if (board.is_empty(item_square(item)) && item_class<C>(board, item) >= min_class) list[kept++] = item;
  }
  // Shrinking count drops the tail. Items that are no longer empty or fall below min_class
  // disappear even if they were in range before.
  list.count = kept;
}

template <Color C>
void add_threats(const Board& board, const MOVESET& from, MOVESET& to, int min_class) {
  filter<C>(board, from, at_least(min_class), [&to](std::uint32_t item) { to.add_if_absent(item); });
}

void add_threats(Color c, const Board& board, const MOVESET& from, MOVESET& to, int min_class) {
  // Dispatches a runtime colour to the matching template instance.
  if (c == Black) add_threats<Black>(board, from, to, min_class);
  else add_threats<White>(board, from, to, min_class);
}

template <Color C>
void add_exact_class(const Board& board, const MOVESET& from, MOVESET& to, int cls) {
  filter<C>(board, from, exactly(cls), [&to](std::uint32_t item) { to.add_if_absent(item); });
}

template <Color C>
void add_near_squares(const Board& board, const MOVESET& from, MOVESET& to, int min_class, Square centre,
                      int radius) {
  // With centre kNoSquare near_centre is always true, so only the class test is left.
  const auto keeps = [=](int cls, Square sq) { return cls >= min_class && near_centre(sq, centre, radius); };
  // Only the square goes in, not the direction, so two directions of one square give a single
  // entry.
  filter<C>(board, from, keeps, [&to](std::uint32_t item) { to.add_square_if_absent(item); });
}

template <Color C>
void count_class(const Board& board, const MOVESET& from, MOVESET& counted, int cls) {
  filter<C>(board, from, exactly(cls), [&counted](std::uint32_t item) { add_counted(counted, item_square(item)); });
}

void add_counted(MOVESET& counted, Square sq) {
  // Searches from the back. A match gains 0x10000, one more repeat in bits 16 and up; a new square
  // goes in with a repeat count of 0. Adding square 136 three times leaves one item, 0x20088.
  for (int i = counted.count; i-- > 0;) {
    if (counted_square(counted[i]) == sq) {
      counted[i] += 0x10000;
      return;
    }
  }
  counted.push(sq);
}

// Only cells of the new stone's own lines can have changed, and of those
// only the ones its key cells name can have been raised by it. A cell is new
// when taking the stone's digit out of its code drops it below min_class.
template <Color C>
Square add_new_threats(const Board& board, Square placed, MOVESET& list, int min_class) {
  const auto& table = board.tables().of<C>();
  Square five = kNoSquare;
  for (int d = 0; d < 4; ++d) {
    const int placed_class = class_at<C>(board, placed, d);
    // Directions where the new stone's own class is more than two below min_class are skipped
    // without reading their key cells.
    if (placed_class < min_class - 2) continue;
    const KeyCells& keys = board.key_cells(placed, d, C);
    // Only the first direction found with a four sets the return value, using the cell named by
    // key byte 0 as its five point.
    if (placed_class == kFour && five == kNoSquare) five = Square(placed + kKeyStep[keys.offset[0]][d]);
    // At most six key cells per direction; a zero offset ends the list early.
    for (int b = 0; b < 6 && keys.offset[b] != 0; ++b) {
      const int o = keys.offset[b];
      const Square q = Square(placed + kKeyStep[o][d]);
      const unsigned code = board.code(q, d, C);
      // Subtracting the placed stone's digit at its distance from q gives the code the line would
      // have without it. The class test on both codes keeps only cells the stone lifted across
      // min_class.
      const unsigned without = code - code_delta(C, C, -offset_distance(o));
      // Items are pushed without a duplicate test, tagged with direction d.
      if (table.line_class[code] >= min_class && table.line_class[without] < min_class) list.push(threat_item(q, d));
    }
  }
  return five;
}

// The threat scan of a loaded stone hands its points over last first, like
// every list copy of the engine; the opponent keeps only its points that
// still reach a two.
Square load_stone(Board& board, ThreatLists& threats, Color c, Square sq) {
  board.place(c, sq);
  MOVESET fresh;
  // fresh is filled first so its items can be handed over in the engine's list order by
  // append_all.
  const Square five = c == Black ? add_new_threats<Black>(board, sq, fresh) : add_new_threats<White>(board, sq, fresh);
  threats.list[c].append_all(fresh);
  // The new stone can occupy or cut the opponent's points, so that list is pruned to those still
  // reaching a two.
  if (c == Black) compact<White>(board, threats.list[White], kTwo);
  else compact<Black>(board, threats.list[Black], kTwo);
  return five;
}

template <Color C>
void root_candidates(const Board& board, MOVESET& out) {
  constexpr Color O = opponent(C);
  // 17 is row 1, column 1. Edge cells fail the EmptyCell test, so only board squares are listed.
  for (int sq = 17; sq < 256; ++sq) {
    if (board.cell(sq) != EmptyCell) continue;
    for (int d = 0; d < 4; ++d) {
      if (class_at<C>(board, Square(sq), d) >= kTwo || class_at<O>(board, Square(sq), d) >= kThree) {
        out.push(std::uint32_t(sq));
        // The break lists a square once even when several directions qualify.
        break;
      }
    }
  }
}

void empty_squares(const Board& board, MOVESET& out) {
  for (int sq = 17; sq < 256; ++sq)
    if (board.cell(sq) == EmptyCell) out.push(std::uint32_t(sq));
}

namespace {

// Rows and columns of a window, clipped to the board.
struct Span {
  int low, high;
};
// For example, low -1 and high 17 clip to 1 and 15.
Span clipped(int low, int high) { return {std::max(low, 1), std::min(high, kBoardSize)}; }

// Column by column from column 1, each column from the top.
template <class Take>
void for_each_by_columns(Span rows, Span columns, Take take) {
  for (int c = columns.low; c <= columns.high; ++c)
    for (int r = rows.low; r <= rows.high; ++r) take(make_square(r, c));
}

}  // namespace

void neighbourhood_squares(const Board& board, int radius, MOVESET& out) {
  // Indexed by square. A stone's own square is marked too but fails the later emptiness test.
  std::array<bool, 256> near{};
  for (int sq = 17; sq < 256; ++sq) {
    const Cell cell = board.cell(sq);
    if (cell != BlackStone && cell != WhiteStone) continue;
    const Span rows = clipped(row_of(sq) - radius, row_of(sq) + radius);
    const Span columns = clipped(column_of(sq) - radius, column_of(sq) + radius);
    // For radius 1 and a stone at row 8, column 8, rows 7..9 and columns 7..9 are marked.
    for_each_by_columns(rows, columns, [&near](Square q) { near[q] = true; });
  }
  for_each_by_columns({1, kBoardSize}, {1, kBoardSize}, [&](Square q) {
    if (near[q] && board.is_empty(q)) out.push(q);
  });
}

void bounding_box_squares(const Board& board, int radius, MOVESET& out) {
  // Inverted start values. With no stone rows.high stays 0, which the early return detects.
  Span rows{kBoardSize + 1, 0}, columns{kBoardSize + 1, 0};
  for (int sq = 17; sq < 256; ++sq) {
    const Cell cell = board.cell(sq);
    if (cell != BlackStone && cell != WhiteStone) continue;
    rows = {std::min(rows.low, row_of(sq)), std::max(rows.high, row_of(sq))};
    columns = {std::min(columns.low, column_of(sq)), std::max(columns.high, column_of(sq))};
  }
  if (rows.high == 0) return;
  // Stones at (5,5) and (9,12) with radius 2 give rows 3..11 and columns 3..14.
  for_each_by_columns(clipped(rows.low - radius, rows.high + radius),
                      clipped(columns.low - radius, columns.high + radius), [&](Square q) {
                        if (board.is_empty(q)) out.push(q);
                      });
}

template <Color C>
int square_weight(const Board& board, Square sq) {
  int weight = 0;
  // The class indexes kClassWeight, so it must lie in 0..11.
  for (int d = 0; d < 4; ++d) weight += kClassWeight[class_at<C>(board, sq, d)];
  return weight;
}

template <Color C>
int move_score(const Board& board, Square sq) {
  int twos = 0;
  for (int d = 0; d < 4; ++d) twos += class_at<C>(board, sq, d) >= kTwo;
  // The centre term ranges from 36 on the centre to 8 at a corner (distance 7). An empty centre
  // with no line class scores 2*0 - 40 + 0 + 36 = -4.
  return 2 * (square_weight<C>(board, sq) + 20 * twos) - 40 + square_weight<opponent(C)>(board, sq) +
         4 * (9 - distance(sq, kCentre));
}

template <Color C>
void sort_by_move_score(const Board& board, MOVESET& list) {
  SquareScores scores{};
  // Scores are kept per square, so items sharing a square share a score.
  for (const std::uint32_t item : list) scores[item_square(item)] = move_score<C>(board, item_square(item));
  sort_by_scores(list, scores);
}

namespace {

// The exchange sort: each position in turn takes the best of what follows.
// Lists are short and mostly near their order already.
void exchange_sort(MOVESET& list, int from, const SquareScores& scores) {
  // Swaps only when a later item scores strictly higher; the swapping makes the order of equal
  // scores unspecified.
  for (int i = from; i < list.count; ++i)
    for (int j = i + 1; j < list.count; ++j)
      if (scores[item_square(list[i])] < scores[item_square(list[j])]) std::swap(list[i], list[j]);
}

}  // namespace

void sort_by_scores(MOVESET& list, const SquareScores& scores) { exchange_sort(list, 0, scores); }

void sort_by_scores(MOVESET& list, const SquareScores& scores, Square first) {
  for (int i = 0; i < list.count; ++i) {
    if (item_square(list[i]) == first) {
      // The rotation moves item i to the front and shifts items 0..i-1 back by one. Sorting then
      // starts at 1, so `first` stays in front.
      std::rotate(list.items.begin(), list.items.begin() + i, list.items.begin() + i + 1);
      exchange_sort(list, 1, scores);
      return;
    }
  }
  // Without `first` in the list, the whole list is sorted.
  exchange_sort(list, 0, scores);
}

namespace {

// The upper neighbour of the centre in a direction (its lower one for 4..7).
Square centre_neighbour(int r, int steps) {
  // r runs 0..7; r % 4 picks the direction and r < 4 the side. r = 2, steps 1 gives 136 - 16 =
  // 120, row 7, column 8.
  const int step = steps * kStep[r % 4];
  return Square(r < 4 ? kCentre - step : kCentre + step);
}

// Black's second move: next to the centre, two steps from it, or a knight's
// move above it, never on White's stone.
Square second_black_move(Square white, LcgRandom& random) {
  static constexpr std::array<Square, 4> kKnight = {make_square(7, 10), make_square(7, 6), make_square(6, 9),
                                                    make_square(6, 7)};
  for (;;) {
    Square move = kNoSquare;
    // Each of the three kinds is drawn with equal chance, then one of four squares within it.
    switch (random.below(3)) {
      case 0: move = centre_neighbour(random.below(4), 1); break;
      case 1: move = centre_neighbour(random.below(4), 2); break;
      default: move = kKnight[std::size_t(random.below(4))]; break;
    }
    // White's stone can match at most one candidate per draw, so the loop only repeats until
    // another square is drawn.
    if (move != white) return move;
  }
}

}  // namespace

Square opening_move(const MOVESET& game, LcgRandom& random) {
  switch (game.count) {
    case 0: return kCentre;
    // After a first stone away from the centre the centre is taken; otherwise one of its eight
    // neighbours is chosen.
    case 1: return item_square(game[0]) != kCentre ? kCentre : centre_neighbour(random.below(8), 1);
    // game[1] is White's stone, the only square the second Black move must avoid.
    case 2: return second_black_move(item_square(game[1]), random);
    default: return kNoSquare;
  }
}

// The template bodies exist only in this file, so each is instantiated here for both colours for
// other files to link against.
template void append_fours<Black>(const Board&, const MOVESET&, MOVESET&, int);
template void append_fours<White>(const Board&, const MOVESET&, MOVESET&, int);
template void compact<Black>(const Board&, MOVESET&, int);
template void compact<White>(const Board&, MOVESET&, int);
template void add_threats<Black>(const Board&, const MOVESET&, MOVESET&, int);
template void add_threats<White>(const Board&, const MOVESET&, MOVESET&, int);
template void add_exact_class<Black>(const Board&, const MOVESET&, MOVESET&, int);
template void add_exact_class<White>(const Board&, const MOVESET&, MOVESET&, int);
template void add_near_squares<Black>(const Board&, const MOVESET&, MOVESET&, int, Square, int);
template void add_near_squares<White>(const Board&, const MOVESET&, MOVESET&, int, Square, int);
template void count_class<Black>(const Board&, const MOVESET&, MOVESET&, int);
template void count_class<White>(const Board&, const MOVESET&, MOVESET&, int);
template Square add_new_threats<Black>(const Board&, Square, MOVESET&, int);
template Square add_new_threats<White>(const Board&, Square, MOVESET&, int);
template void root_candidates<Black>(const Board&, MOVESET&);
template void root_candidates<White>(const Board&, MOVESET&);
template int square_weight<Black>(const Board&, Square);
template int square_weight<White>(const Board&, Square);
template int move_score<Black>(const Board&, Square);
template int move_score<White>(const Board&, Square);
template void sort_by_move_score<Black>(const Board&, MOVESET&);
template void sort_by_move_score<White>(const Board&, MOVESET&);

}  // namespace gorvane
