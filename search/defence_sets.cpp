// What the defender may answer: against a VCF line (the defence set, and the
// wider region used in proofs), and against a quiet threat (the general
// defence set chosen by VC2DefendMethod).

#include "engine/forbidden.h"
#include "search/gvvc3.h"
#include "search/lines.h"

namespace gorvane {
namespace {

// How low the walk along a reply's lines goes: the defence set looks for
// counter-fours, the region for counter-threes too.
struct WalkThresholds {
  int reply_class;
  int cell_class;
};
constexpr WalkThresholds kSetWalk{kClosedThree, kFour};
constexpr WalkThresholds kRegionWalk{kClosedTwo, kClosedThree};

// Empty cells up to four away from the reply d along its lines of at least
// the reply threshold, over the defender's stones, where the defender would
// reach the cell threshold: counter-threats the forced replies made possible.
template <Color D>
void walk_reply_lines(const Board& board, Square d, WalkThresholds t, MOVESET& out) {
  const ClassSummary s = board.summary(d, D);
  for (int k = 0; k < 4 && s.line_class(k) >= t.reply_class; ++k) {
    const int dir = s.direction(k), step = kStep[std::size_t(dir)];
    for (int sign : {1, -1}) {
      for (int r = 1; r <= 4; ++r) {
        const int cell = d + sign * r * step;
        if (!on_board(cell) || board.cell(cell) == Cell(opponent(D))) break;
        if (board.cell(cell) == EmptyCell && class_at<D>(board, Square(cell), dir) >= t.cell_class)
          out.add_if_absent(std::uint32_t(cell));
      }
    }
  }
}

void add_empty(const Board& board, Square sq, MOVESET& out) {
  if (sq && board.is_empty(sq)) out.add_if_absent(sq);
}

// White defending: a Black line of a three or more whose end cells White
// could use for a four — the key cell of that four takes the tempo back.
void line_end_check(const Board& board, Square a, MOVESET& out) {
  const ClassSummary s = board.summary(a, Black);
  if (s.line_class(0) < kThree) return;
  for (int b : {6, 7}) {
    const Square end = key_cell(board, a, s.direction(0), Black, b);
    if (!end || !board.is_empty(end)) continue;
    const ClassSummary w = board.summary(end, White);
    if (w.line_class(0) >= kFour) add_empty(board, key_cell(board, end, w.direction(0), White, 0), out);
  }
}

// Black defending a White four whose block was forbidden: the moves that
// lift the ban, and the block itself.
void unforbid_block(Board& board, Square d, MOVESET& out) {
  if (!d || !board.is_empty(d)) return;
  collect_unforbid_moves(board, d, kNoSquare, 0, out);
  out.add_if_absent(d);
}

// How far from a banned block a Black stone is tried for lifting the ban.
constexpr int kLiftReach = 5;

// Besides the moves the ban's own shapes point to, every Black stone near
// the block that lifts it: a ban can rest on a three whose four squares
// another stone makes forbidden in turn, and a defence left out of the set
// is a win the search would claim falsely.
void add_lifting_moves(Board& board, Square d, MOVESET& out) {
  if (!d || !board.is_empty(d)) return;
  for (int row = row_of(d) - kLiftReach; row <= row_of(d) + kLiftReach; ++row)
    for (int column = column_of(d) - kLiftReach; column <= column_of(d) + kLiftReach; ++column) {
      if (row < 1 || row > kBoardSize || column < 1 || column > kBoardSize) continue;
      const Square x = make_square(row, column);
      if (!board.is_empty(x) || x == d || out.contains(x)) continue;
      board.place(Black, x);
      const bool lifted = forbidden(board, d) == kAllowed;
      board.remove(Black, x);
      if (lifted) out.push(x);
    }
}

}  // namespace

template <Color A>
void GVVC3::vcf_defence_set(const Line& line, MOVESET& out) {
  constexpr Color D = opponent(A);
  const int n = line.length;
  for (int i = 0; i + 1 < n; ++i) {
    const Square a = line.attack[std::size_t(i)], d = line.defence[std::size_t(i)];
    if (D == White) line_end_check(board_, a, out);
    board_.place(A, a);
    board_.place(D, d);
    walk_reply_lines<D>(board_, d, kSetWalk, out);
  }
  if (n > 0) {
    const Square a = line.attack[std::size_t(n - 1)];
    const ClassSummary s = board_.summary(a, A);
    const int dir = s.direction(0);
    if (s.line_class(0) == kStraightFour) {
      const Square first = key_cell(board_, a, dir, A, 0), second = key_cell(board_, a, dir, A, 1);
      const auto straight_at = [&](Square q) { return q && class_at<A>(board_, q, dir) == kStraightFour; };
      // A straight four whose one five point is forbidden for Black leaves
      // Black both blocks to consider.
      const auto banned = [&](Square q) { return D == White && q && forbidden(board_, q) != kAllowed; };
      if (straight_at(first)) {
        add_empty(board_, first, out);
        if (banned(first)) add_empty(board_, second, out);
      } else if (straight_at(second)) {
        add_empty(board_, second, out);
        if (banned(second)) add_empty(board_, first, out);
      } else {
        add_empty(board_, first, out);
        add_empty(board_, second, out);
      }
    }
    if (D == White) line_end_check(board_, a, out);
    if (D == Black && s.line_class(0) == kFour) {
      add_empty(board_, key_cell(board_, a, dir, A, 0), out);
      if (s.line_class(1) == kFour) {
        add_empty(board_, key_cell(board_, a, s.direction(1), A, 0), out);
      } else {
        unforbid_block(board_, line.defence[std::size_t(n - 1)], out);
        add_lifting_moves(board_, line.defence[std::size_t(n - 1)], out);
      }
    }
  }
  for (int i = n - 1; i-- > 0;) {
    board_.remove(D, line.defence[std::size_t(i)]);
    board_.remove(A, line.attack[std::size_t(i)]);
  }
}

template <Color A>
void GVVC3::vcf_defence_region(const Line& line, MOVESET& out) {
  constexpr Color D = opponent(A);
  const auto line_ends = [&](Square a) {
    const ClassSummary s = board_.summary(a, Black);
    if (s.line_class(0) < kFour) return;
    for (int b : {6, 7}) add_empty(board_, key_cell(board_, a, s.direction(0), Black, b), out);
  };
  const int n = line.length;
  for (int i = 0; i + 1 < n; ++i) {
    const Square a = line.attack[std::size_t(i)], d = line.defence[std::size_t(i)];
    if (D == White) line_ends(a);
    board_.place(A, a);
    board_.place(D, d);
    walk_reply_lines<D>(board_, d, kRegionWalk, out);
  }
  if (n > 0) {
    const Square a = line.attack[std::size_t(n - 1)];
    if (D == White) {
      line_ends(a);
    } else {
      const ClassSummary s = board_.summary(a, A);
      const int dir = s.direction(0);
      if (s.line_class(0) == kStraightFour) {
        for (int b = 0; b < 4; ++b) {
          const Square q = key_cell(board_, a, dir, A, b);
          if (!q) break;
          add_empty(board_, q, out);
        }
      } else if (s.line_class(0) == kFour) {
        add_empty(board_, key_cell(board_, a, dir, A, 1), out);
        if (s.line_class(1) == kFour) add_empty(board_, key_cell(board_, a, s.direction(1), A, 1), out);
        else unforbid_block(board_, line.defence[std::size_t(n - 1)], out);
      }
    }
  }
  for (int i = n - 1; i-- > 0;) {
    board_.remove(D, line.defence[std::size_t(i)]);
    board_.remove(A, line.attack[std::size_t(i)]);
  }
}

template <Color D>
void GVVC3::general_defence_set(const MOVESET& own, const MOVESET& other, MOVESET& out) {
  switch (settings_.VC2DefendMethod) {
    case 0: bounding_box_squares(board_, settings_.DefendVC2Radius, out); break;
    case 2: gorvane::defence_candidates<D>(board_, own, other, out); break;
    case 3: empty_squares(board_, out); break;
    default: neighbourhood_squares(board_, settings_.DefendVC2Radius, out); break;
  }
}

template void GVVC3::vcf_defence_set<Black>(const Line&, MOVESET&);
template void GVVC3::vcf_defence_set<White>(const Line&, MOVESET&);
template void GVVC3::vcf_defence_region<Black>(const Line&, MOVESET&);
template void GVVC3::vcf_defence_region<White>(const Line&, MOVESET&);
template void GVVC3::general_defence_set<Black>(const MOVESET&, const MOVESET&, MOVESET&);
template void GVVC3::general_defence_set<White>(const MOVESET&, const MOVESET&, MOVESET&);

}  // namespace gorvane
