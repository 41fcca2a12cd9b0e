#include "engine/vct_support.h"

#include <algorithm>
#include <bit>

#include "engine/forbidden.h"
#include "engine/threats.h"

namespace gorvane {

namespace {

// A cell named by byte b of sq's key-cell record in dir, or kNoSquare where
// the record ends. Outer cells (bytes 6 and 7) may lie one step off the
// board; they are never empty there.
Square key_cell(const Board& board, Square sq, int dir, Color c, int b) {
  const int o = board.key_cells(sq, dir, c).offset[b];
  return o == 0 ? kNoSquare : Square(sq + kKeyStep[o][dir]);
}

template <Color C>
int top_class(const Board& board, Square sq) {
  int best = 0;
  for (int d = 0; d < 4; ++d) best = std::max(best, class_at<C>(board, sq, d));
  return best;
}

// Collects squares into a list, once each, inside the window of a centre.
struct Collector {
  const Board& board;
  Square centre;
  int radius;
  MOVESET& out;

  void add(Square sq) const {
    if (sq != kNoSquare && board.is_empty(sq) && near_centre(sq, centre, radius)) out.add_if_absent(sq);
  }
  void add_key_cells(Square sq, int dir, Color c, int from, int to) const {
    for (int b = from; b <= to; ++b) add(key_cell(board, sq, dir, c, b));
  }
};

constexpr int kOuterFirst = 6, kOuterLast = 7;

}  // namespace

void collect_double_four_cells(const Board& board, Square p, Square centre, int radius, MOVESET& out) {
  const Collector collect{board, centre, radius, out};
  for (int d = 0; d < 4; ++d) {
    const int cls = class_at<Black>(board, p, d);
    if (cls == kFour || cls == kStraightFour) collect.add_key_cells(p, d, Black, kOuterFirst, kOuterLast);
  }
}

// A key cell q of one of p's threes lifts the double three when Black takes
// it, and so does a stone that makes q a four or a second three, so that
// White's block of q turns into Black's gain.
void collect_double_three_cells(const Board& board, Square p, Square centre, int radius, MOVESET& out) {
  const Collector collect{board, centre, radius, out};
  for (int d = 0; d < 4; ++d) {
    if (class_at<Black>(board, p, d) != kThree) continue;
    collect.add_key_cells(p, d, Black, kOuterFirst, kOuterLast);
    for (int b = 0; b < 4; ++b) {
      const Square q = key_cell(board, p, d, Black, b);
      if (q == kNoSquare) break;
      collect.add(q);
      if (top_class<Black>(board, q) != kThree) continue;
      for (int e = 0; e < 4; ++e) {
        const int cls = class_at<Black>(board, q, e);
        if (cls != kTwo && cls != kThree) continue;
        for (int k = 0; k < 4; ++k) {
          const Square g = key_cell(board, q, e, Black, k);
          if (g == kNoSquare) break;
          if (cls == kThree || top_class<Black>(board, g) >= kFour) collect.add(g);
        }
      }
    }
  }
}

void collect_unforbid_moves(Board& board, Square p, Square centre, int radius, MOVESET& out) {
  switch (forbidden(board, p)) {
    case kForbiddenDoubleFour: collect_double_four_cells(board, p, centre, radius, out); break;
    case 2: collect_double_three_cells(board, p, centre, radius, out); break;
    default: break;
  }
}

// The walk stops at the first Black stone because White's line never crosses
// it, and passes over White's own stones.
void collect_forbidden_attacks(Board& board, Square p, Square centre, int radius, MOVESET& out) {
  if (forbidden(board, p) == kAllowed) return;
  const Collector collect{board, centre, radius, out};
  for (int d = 0; d < 4; ++d) {
    if (class_at<White>(board, p, d) < kTwo) continue;
    for (const int side : {1, -1}) {
      for (int k = 1; k <= 3; ++k) {
        const int x = p + side * k * kStep[d];
        const Cell cell = board.cell(x);
        if (cell == BlackStone || cell == OffBoard) break;
        if (cell == EmptyCell && class_at<White>(board, Square(x), d) >= kTwo) collect.add(Square(x));
      }
    }
  }
}

namespace {

template <class Collect>
void for_each_empty_square(const Board& board, const MOVESET& threats, Collect collect) {
  for (int i = threats.count; i-- > 0;) {
    const Square p = item_square(threats[i]);
    if (board.is_empty(p)) collect(p);
  }
}

}  // namespace

void unforbid_moves(Board& board, const MOVESET& threats, Square centre, int radius, MOVESET& out) {
  for_each_empty_square(board, threats, [&](Square p) { collect_unforbid_moves(board, p, centre, radius, out); });
}

void forbidden_attack_moves(Board& board, const MOVESET& threats, Square centre, int radius, MOVESET& out) {
  for_each_empty_square(board, threats, [&](Square p) { collect_forbidden_attacks(board, p, centre, radius, out); });
}

template <Color C>
void good_moves(const Board& board, const MOVESET& threats, MOVESET& out) {
  for (const int cls : {int(kFour), int(kThree)}) {
    for (int i = threats.count; i-- > 0;) {
      const std::uint32_t item = threats[i];
      const Square sq = item_square(item);
      if (!board.is_empty(sq) || item_class<C>(board, item) != cls) continue;
      const int best = top_class<C>(board, sq);
      if (best == kFour || best == kThree) out.add_if_absent(sq);
    }
  }
}

namespace {

// How a line generator grows a threat point f: along a direction of f whose
// class is `line`, the empty cells g of the line within three steps whose
// class there lies in [cell_low, cell_high], and from each g the two first
// key cells of its directions whose class lies in [branch_low, branch_high].
struct LineRule {
  int line;
  int cell_low, cell_high;
  int branch_low, branch_high;
};

constexpr LineRule kHiddenFourRules[] = {
    {kTwo, kTwo, kTwo, kClosedThree, kClosedThree},
    {kClosedThree, kClosedThree, kOverline, kTwo, kOverline},
};
constexpr LineRule kHiddenThreeRules[] = {
    {kClosedThree, kClosedThree, kClosedThree, kClosedThree, kClosedThree},
};

// Up to three cells on each side of f, + side first; C's own stones are
// passed over and the line ends at the first opposing stone or the edge.
template <Color C, class Visit>
void walk_line(const Board& board, Square f, int dir, Visit visit) {
  for (const int side : {1, -1}) {
    for (int k = 1; k <= 3; ++k) {
      const int x = f + side * k * kStep[dir];
      const Cell cell = board.cell(x);
      if (cell == Cell(C)) continue;
      if (cell != EmptyCell) break;
      visit(Square(x));
    }
  }
}

template <Color C, std::size_t N>
void grow_lines(const Board& board, const MOVESET& threats, int point_class, const LineRule (&rules)[N],
                Square centre, int radius, MOVESET& out) {
  const Collector collect{board, centre, radius, out};
  for (int i = threats.count; i-- > 0;) {
    const std::uint32_t item = threats[i];
    const Square f = item_square(item);
    if (!board.is_empty(f) || item_class<C>(board, item) != point_class) continue;
    for (int d = 0; d < 4; ++d) {
      const int line = class_at<C>(board, f, d);
      for (const LineRule& rule : rules) {
        if (rule.line != line) continue;
        walk_line<C>(board, f, d, [&](Square g) {
          const int cls = class_at<C>(board, g, d);
          if (cls < rule.cell_low || cls > rule.cell_high) return;
          collect.add(g);
          for (int e = 0; e < 4; ++e) {
            const int branch = class_at<C>(board, g, e);
            if (branch >= rule.branch_low && branch <= rule.branch_high) collect.add_key_cells(g, e, C, 0, 1);
          }
        });
      }
    }
  }
}

}  // namespace

template <Color C>
void hidden_four_moves(const Board& board, const MOVESET& threats, Square centre, int radius, MOVESET& out) {
  grow_lines<C>(board, threats, kFour, kHiddenFourRules, centre, radius, out);
}

template <Color C>
void hidden_three_moves(const Board& board, const MOVESET& threats, Square centre, int radius, MOVESET& out) {
  grow_lines<C>(board, threats, kThree, kHiddenThreeRules, centre, radius, out);
}

// Fours reach one step farther than threes from the restriction square, and
// the builders of twos one step less, around the node's reference square.
// Deep in the tree the line generators are left out: they multiply the
// candidates where the search can least afford them.
template <Color C>
void vct_attack_candidates(Board& board, const MOVESET& threats, VctNodePlace place, const Settings& settings,
                           MOVESET& out) {
  const int reach = settings.Attack2AttackDist;
  const Square m = place.restriction;
  MOVESET fours, threes, twos;
  add_exact_class<C>(board, threats, fours, kStraightFour);
  add_exact_class<C>(board, threats, fours, kFour);
  add_exact_class<C>(board, threats, threes, kThree);
  count_class<C>(board, threats, twos, kClosedThree);
  count_class<C>(board, threats, twos, kTwo);

  for (const std::uint32_t item : fours)
    if (near_centre(item_square(item), m, reach + 1)) out.add_if_absent(item_square(item));
  for (const std::uint32_t item : threes)
    if (near_centre(item_square(item), m, reach)) out.add_if_absent(item_square(item));
  if constexpr (C == Black) unforbid_moves(board, threats, m, reach, out);
  else forbidden_attack_moves(board, threats, m, reach, out);

  const Square around = m == kNoSquare ? kNoSquare : place.reference;
  for (const std::uint32_t item : twos) {
    const Square sq = counted_square(item);
    if (board.square_value(sq, C) >= 16 && near_centre(sq, around, reach - 1)) out.add_if_absent(sq);
  }
  if (place.depth >= settings.MaxVctFullSearchDepth) return;
  hidden_four_moves<C>(board, threats, m, reach - 1, out);
  hidden_three_moves<C>(board, threats, m, reach - 1, out);
}

namespace {

template <Color C>
int lines_of_two(const Board& board, Square sq) {
  int n = 0;
  for (int d = 0; d < 4; ++d) n += class_at<C>(board, sq, d) >= kTwo;
  return n;
}

// A threat square worth defending on: a three or more along its line, or a
// two in two lines at once.
template <Color C>
bool threatens(const Board& board, std::uint32_t item) {
  return item_class<C>(board, item) >= kThree || lines_of_two<C>(board, item_square(item)) >= 2;
}

template <Color C>
bool touches_own_stone(const Board& board, std::uint32_t item) {
  const int step = kStep[item_direction(item)];
  const Square sq = item_square(item);
  return board.cell(sq + step) == Cell(C) || board.cell(sq - step) == Cell(C);
}

}  // namespace

template <Color C>
void defence_candidates(const Board& board, const MOVESET& own, const MOVESET& other, MOVESET& out) {
  std::array<bool, 256> taken{};
  const auto take = [&](std::uint32_t item, bool keep) {
    const Square sq = item_square(item);
    if (!keep || taken[sq] || !board.is_empty(sq)) return;
    taken[sq] = true;
    out.push(sq);
  };
  for (int i = own.count; i-- > 0;)
    take(own[i], threatens<C>(board, own[i]) || touches_own_stone<C>(board, own[i]));
  for (int i = other.count; i-- > 0;) take(other[i], threatens<opponent(C)>(board, other[i]));
}

namespace {

// A line of the attacker through q counts when its class reaches `any`, or
// `one_bit` with a candidate on it, or `two_bits` with two.
struct LineThresholds {
  int any, one_bit, two_bits;
};

bool reaches(LineThresholds t, int cls, std::uint32_t bits) {
  return cls >= t.any || (bits != 0 && cls >= t.one_bit) || (std::popcount(bits) >= 2 && cls >= t.two_bits);
}

struct RelevanceRule {
  LineThresholds line;  // a line of the attacker that relates q
  int opponent;         // a defender class that relates q
  bool counts_weak_lines;
};

constexpr RelevanceRule kRelevance[] = {
    {{kTwo, kOne, kClosedOne}, kThree, true},    // wide
    {{kThree, kTwo, kClosedTwo}, kFive, false},  // narrow
};
constexpr LineThresholds kStrongLine = {kThree, kTwo, kOne};

// Against a four or a three: another line of q that builds on the attack,
// a defender threat on q, or, along the threat's own line, what a defender
// stone on q would leave of it.
template <Color A>
bool related_to_line_threat(const Board& board, const RelevanceRule& rule, Square q, AttackThreat threat,
                            const LineMasks& masks) {
  constexpr Color D = opponent(A);
  for (int d = 0; d < 4; ++d) {
    const int ca = class_at<A>(board, q, d);
    const std::uint32_t bits = masks[q] & direction_mask(d);
    if (ca != threat.kind && reaches(rule.line, ca, bits)) return true;
    if (class_at<D>(board, q, d) >= rule.opponent) return true;
    // White may make two fours at once; for Black that is forbidden.
    if (A == White && threat.kind == kFour && d != threat.direction && ca >= kFour) return true;
  }
  const int td = threat.direction;
  const int left = board.tables().of<A>().residual[board.code(q, td, A)];
  const bool two_bits = std::popcount(masks[q] & direction_mask(td)) >= 2;
  if (left >= kClosedThree || (two_bits && left >= (threat.kind == kFour ? kOne : kClosedTwo))) return true;
  if constexpr (A == White) {
    // Black's counter-chances at the cell where White's line through q grows.
    if (threat.kind == kFour) {
      const Square grow = key_cell(board, q, td, White, 0);
      if (grow != kNoSquare && top_class<Black>(board, grow) >= kTwo) return true;
    }
  }
  return false;
}

template <Color A>
bool related_otherwise(Board& board, const RelevanceRule& rule, Square q, const LineMasks& masks) {
  int strong = 0, weak = 0;
  for (int d = 0; d < 4; ++d) {
    const int ca = class_at<A>(board, q, d);
    const std::uint32_t bits = masks[q] & direction_mask(d);
    if (class_at<opponent(A)>(board, q, d) >= rule.opponent) return true;
    strong += reaches(kStrongLine, ca, bits);
    weak += reaches(rule.line, ca, bits);
  }
  if (strong + (rule.counts_weak_lines ? weak : 0) >= 2) return true;
  if constexpr (A == White) {
    // A White closed three through q that Black cannot close because one
    // of its completion squares is forbidden for Black.
    for (int d = 0; d < 4; ++d) {
      if (class_at<White>(board, q, d) != kClosedThree) continue;
      for (int b = 0; b < 2; ++b) {
        const Square x = key_cell(board, q, d, White, b);
        if (x != kNoSquare && forbidden(board, x) != kAllowed) return true;
      }
    }
  }
  return false;
}

}  // namespace

template <Color A>
bool is_related(Board& board, Relevance family, Square q, AttackThreat threat, const LineMasks& masks) {
  const RelevanceRule& rule = kRelevance[family == Relevance::Wide ? 0 : 1];
  if (threat.kind == kFour || threat.kind == kThree) return related_to_line_threat<A>(board, rule, q, threat, masks);
  return related_otherwise<A>(board, rule, q, masks);
}

template void good_moves<Black>(const Board&, const MOVESET&, MOVESET&);
template void good_moves<White>(const Board&, const MOVESET&, MOVESET&);
template void hidden_four_moves<Black>(const Board&, const MOVESET&, Square, int, MOVESET&);
template void hidden_four_moves<White>(const Board&, const MOVESET&, Square, int, MOVESET&);
template void hidden_three_moves<Black>(const Board&, const MOVESET&, Square, int, MOVESET&);
template void hidden_three_moves<White>(const Board&, const MOVESET&, Square, int, MOVESET&);
template void vct_attack_candidates<Black>(Board&, const MOVESET&, VctNodePlace, const Settings&, MOVESET&);
template void vct_attack_candidates<White>(Board&, const MOVESET&, VctNodePlace, const Settings&, MOVESET&);
template void defence_candidates<Black>(const Board&, const MOVESET&, const MOVESET&, MOVESET&);
template void defence_candidates<White>(const Board&, const MOVESET&, const MOVESET&, MOVESET&);
template bool is_related<Black>(Board&, Relevance, Square, AttackThreat, const LineMasks&);
template bool is_related<White>(Board&, Relevance, Square, AttackThreat, const LineMasks&);

}  // namespace gorvane
