// The attack node of the VCT search: the attacker plays a four, a three, or
// a defence against the defender's VCF, and the defence node answers.

#include <algorithm>

#include "engine/forbidden.h"
#include "engine/keys.h"
#include "search/gvvc3.h"
#include "search/lines.h"

namespace gorvane {
namespace {

// History bonuses shift by amounts that fall with the ply; counts past 31
// wrap as 32-bit shifts do.
constexpr std::uint32_t history_bonus(int shift) { return 2u << (unsigned(shift) & 31u); }

// For each square, the cells of the board up to four steps away on its eight
// rays, with the bit 8 (r - 1) + k that a threat on the square sets in the
// mask of the cell r steps along ray k. Built once.
struct MaskCell {
  // The board index of a cell on one of the square's rays, and the bit a three-or-better threat on
  // the square sets in that cell's mask. With r from 1 to 4 and k from 0 to 7 the bit runs from 0
  // to 31, so every bit fits a 32-bit mask; r = 2 on ray 3 gives bit 8 + 3 = 11.
  std::uint8_t cell;
  std::uint8_t bit;
};
// Up to 8 rays of 4 cells fill the 32 slots; count is how many are filled, fewer near the edge.
struct MaskRays {
  std::array<MaskCell, 32> cells;
  int count;
};
const std::array<MaskRays, 256>& mask_rays() {
  static const std::array<MaskRays, 256> rays = [] {
    // steps[k + 4] is -steps[k], so rays k and k + 4 point in opposite directions.
    constexpr std::array<int, 8> steps = {1, 15, 16, 17, -1, -15, -16, -17};
    std::array<MaskRays, 256> out{};
    for (int s = 0; s < 256; ++s) {
      MaskRays& ray = out[std::size_t(s)];
      for (int k = 0; k < 8; ++k)
        for (int r = 1; r <= 4; ++r) {
          const int cell = s + r * steps[std::size_t(k)];
          // Cells that on_board rejects get no slot, so ray.count stays below 32 for squares near
          // the edge.
          if (on_board(cell)) ray.cells[std::size_t(ray.count++)] = {std::uint8_t(cell), std::uint8_t(8 * (r - 1) + k)};
        }
    }
    return out;
  }();
  return rays;
}

// Line masks of the attacker's threes and better, for the relevance tests.
template <Color A>
void build_line_masks(const Board& board, const MOVESET& threats, LineMasks& masks) {
  // The masks are rebuilt from zero on each call, so bits from another node never carry over.
  masks.fill(0);
  const auto& rays = mask_rays();
  for (const std::uint32_t item : threats) {
    const Square s = item_square(item);
    // Only empty threat squares whose class is kThree or better mark the cells around them.
    if (!board.is_empty(s) || item_class<A>(board, item) < kThree) continue;
    const MaskRays& ray = rays[s];
    for (int i = 0; i < ray.count; ++i) {
      const MaskCell& c = ray.cells[std::size_t(i)];
      // After the loop, a cell's mask tells in which directions and at what distances a
      // three-or-better square of A lies.
      masks[c.cell] |= 1u << c.bit;
    }
  }
}

// Candidates are ranked as signed items: square weight, then history order,
// then the square itself in the low byte.
std::uint32_t ranked(Square sq, int weight, int order) {
  // Weight sits in the top bits and order in the middle byte. An earlier order gives a larger
  // middle byte, so among equal weights the earlier history position ranks first. Example: weight
  // 3, order 0, square 0x45 gives 0x3FF45.
  return std::uint32_t(weight) << 16 | std::uint32_t(255 - std::min(order, 255)) << 8 | sq;
}

void select_best(MOVESET& list, int i) {
  // One step of a selection sort: the largest signed item from i on ends at i. A negative weight
  // gives a negative item, which ranks below every non-negative one. The list is ordered only as
  // far as the move loop reaches.
  for (int j = i + 1; j < list.count; ++j)
    if (std::int32_t(list[j]) > std::int32_t(list[i])) std::swap(list[i], list[j]);
}

}  // namespace

template <Color A>
int GVVC3::static_value(int p) const {
  // Each ply adds 2, so the same board counts higher deeper in the search.
  return 2 * p - board_value(opponent(A)) + board_value(A);
}

template <Color A>
int GVVC3::attack_node(int p, int limit) {
  constexpr Color D = opponent(A);
  SearchFrame& f = frames_[std::size_t(p)];
  nodes_.store(nodes_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  vcf_.control().count_node();
  // The run salts are mixed into both keys, so the same board under other salts has other table
  // keys.
  f.key64 = board_.key64() ^ run_salt64_;
  f.key32 = board_.key32() ^ run_salt32_;
  f.best = -kWin;
  f.best_line.clear();
  f.tried.clear();
  f.proof.clear();
  f.defends_vcf = f.defender_vcf_found = f.cut = false;
  f.bound = kUpperBound;
  f.best_move = kNoSquare;
  f.move = kNoSquare;
  f.next_extension_base = f.extension_base;
  // Every early exit that is not a search result goes through here, so the frame's cut flag marks
  // its value as unproved.
  const auto cut = [&] {
    f.cut = true;
    return static_value<A>(p);
  };

  // Window: only wins count from here on.
  if (f.beta <= kWinOnlyAlpha) return cut() - (A == Black ? 20 : 0);
  f.alpha = std::max(f.alpha, kWinOnlyAlpha);
  const int alpha0 = f.alpha;

  Square hash_move = kNoSquare;
  bool from_table = false;
  f.candidates.clear();
  // A forced block is the only move. Raising next_extension_base keeps it from counting toward the
  // depth limit: at p = 5 with base 2, one block makes p - base 2 instead of 3.
  if (f.forced) {
    f.candidates.push(f.forced);
    f.defends_vcf = true;
    ++f.next_extension_base;
    if (settings_.AllowErrorSearch && f.error_mark && f.error_list.contains(f.forced)) f.error_mark = false;
  } else {
    // The hash move is taken on any key match. The stored squares are reused as candidates only
    // when the stone count matches and squares were stored.
    const BMHashItem& entry = table_.entry(f.key32);
    if (entry.matches(f.key64)) {
      hash_move = entry.best_move;
      if (entry.stone_count == std::uint8_t(f.stone_count) && entry.square_count) {
        for (int i = 0; i < entry.square_count; ++i) f.candidates.push(entry.squares[std::size_t(i)]);
        // Bit 4 of bound_flags holds defends_vcf, as store_attack writes it.
        f.defends_vcf = entry.bound_flags >> 4;
        from_table = true;
      }
    }
  }

  if (!f.forced && !from_table) {
    // At the root with moves excluded, each move is searched on its own.
    if ((!settings_.CheckUpperLevelVC4 || f.vcf_test) && !(p == 0 && !excluded.empty())) {
      Line line;
      const bool want = !settings_.SearchLessDefendMoves;
      // The line, and with it the proof squares and root best move, are gathered only when
      // SearchLessDefendMoves is off.
      if (has_vcf(A, f.attacker, settings_.MaxVcfDepth, f.stone_count, want ? &line : nullptr)) {
        if (p == 0 && want) best_move_.store(line.attack[0], std::memory_order_relaxed);
        f.bound = kExactBound;
        if (want) {
          for (int i = 0; i < line.length; ++i) {
            f.proof.add_if_absent(line.attack[std::size_t(i)]);
            if (line.defence[std::size_t(i)]) f.proof.add_if_absent(line.defence[std::size_t(i)]);
          }
          vcf_defence_region<A>(line, f.proof);
          f.best_line.push(line.attack[0]);
        }
        // A win nearer the root scores higher: kWin - p.
        return kWin - p;
      }
    }
  }

  // Cut-offs. The last frame is never passed: a run of forced blocks stops
  // deepening there.
  if (stopped() || p - f.next_extension_base >= limit || p + 1 >= kFrameCount) return cut();
  // Black's runs of quiet threes or quiet second lines are capped by the level. With limit 6, a
  // count of 4 gives 9 > 6 and cuts.
  if (A == Black && settings_.SearchLessAttackMoves &&
      (3 * f.quiet_threes - 3 > limit || 3 * f.quiet_seconds - 3 > limit))
    return cut();
  if (out_of_time()) return cut();

  // When the defender has a VCF, the candidates are that VCF's squares, its defence set and the
  // attacker's own fours. With none of them, the node scores 20 below its static value.
  if (!f.forced && !from_table) {
    Line line;
    if (has_vcf(D, f.defender, settings_.MaxVcfDepth - 2, f.stone_count, &line)) {
      for (int i = 0; i < line.length; ++i) {
        f.candidates.add_if_absent(line.attack[std::size_t(i)]);
        if (line.defence[std::size_t(i)]) f.candidates.add_if_absent(line.defence[std::size_t(i)]);
      }
      vcf_defence_set<D>(line, f.candidates);
      for (int i = f.attacker.count; i-- > 0;) {
        const Square sq = item_square(f.attacker[i]);
        if (board_.is_empty(sq) && item_class<A>(board_, f.attacker[i]) >= kFour) f.candidates.add_if_absent(sq);
      }
      f.defends_vcf = f.defender_vcf_found = true;
      if (f.candidates.empty()) return 2 * p - 20 - board_value(D) + board_value(A);
    } else {
      gather_attacks<A>(f, p);
    }
  }

  // Ordering: history first, the hash move in front, then the squares'
  // weights with the history order breaking ties.
  SquareScores scores;
  // History counters, halved, become the ordering scores.
  for (int i = 0; i < 256; ++i) scores[std::size_t(i)] = int(history_[A][std::size_t(i)] >> 1);
  sort_by_scores(f.candidates, scores, hash_move);
  // The relevance tests, and with them the masks, serve the plies below the
  // root, away from forced blocks.
  if (p >= 1 && !f.forced && (settings_.VC3SeriesPruneMethod || settings_.VC3BestMovePruneMethod))
    build_line_masks<A>(board_, f.attacker, f.masks);
  const bool hash_first = hash_move && f.candidates.count && item_square(f.candidates[0]) == hash_move;
  for (int i = 0; i < f.candidates.count; ++i) {
    const Square sq = item_square(f.candidates[i]);
    // Each item is rewritten to its ranked form, with its position after the history sort as the
    // order.
    f.candidates[i] = ranked(sq, square_weight<A>(board_, sq), i);
  }

  // White gets half again as many moves (a setting of 20 gives 30). Because the test is i >
  // budget, budget + 1 moves are tried below the root.
  const int budget = A == White ? settings_.MaxAttackMoveNum * 3 / 2 : settings_.MaxAttackMoveNum;
  for (int i = 0; i < f.candidates.count; ++i) {
    if (p > 0 && i > budget) break;
    if (f.defends_vcf && i >= settings_.AttackSideDefendVC4Num) break;
    // A hash move that the sort put first stays in front without the selection step.
    if (!(i == 0 && hash_first)) select_best(f.candidates, i);
    const Square m = item_square(f.candidates[i]);
    if (!board_.is_empty(m)) continue;
    f.reply_line.clear();
    // At the root, excluded moves and moves claim_root_move refuses are skipped.
    if (p == 0 && (excluded.contains(m) || !claim_root_move(m))) continue;
    const ClassSummary s = board_.summary(m, A);
    const AttackThreat threat{s.line_class(0), s.direction(0)};
    int value;
    // From ply 2 on, a move farther than Attack2AttackDist from the previous attack gets only the
    // static value, unless the previous frame was defending a VCF.
    if (p >= 2 && !f.forced && !frames_[std::size_t(p - 1)].defends_vcf &&
        !within(m, frames_[std::size_t(p - 1)].move, settings_.Attack2AttackDist + 1)) {
      value = static_value<A>(p);
    } else if (A == Black && forbidden(board_, m, s) != kAllowed) {
      value = p - kWin;
    } else if (s.line_class(0) >= kStraightFour) {
      value = kWin - p;
      f.region.clear();
      f.region.push(m);
    } else if (settings_.VC3SeriesPruneMethod && p >= 1 && !f.forced &&
               !is_related<A>(board_, Relevance::Wide, m, threat, f.masks)) {
      value = static_value<A>(p);
    } else {
      value = try_attack<A>(f, p, limit, m, threat);
    }
    current_value_.store(value, std::memory_order_relaxed);
    // The stopped() test keeps values from an interrupted search out of the best line.
    if (value > f.best && !stopped()) {
      f.best = value;
      f.best_move = m;
      f.best_line.clear();
      f.best_line.push(m);
      for (const std::uint32_t sq : f.reply_line) f.best_line.push(sq);
      f.alpha = std::max(f.alpha, value);
      if (p == 0) {
        best_value_.store(value, std::memory_order_relaxed);
        best_move_.store(m, std::memory_order_relaxed);
        // The last slot of best_line_ is left for the kNoSquare end mark.
        int k = 0;
        for (; k < f.best_line.count && k + 1 < int(best_line_.size()); ++k)
          best_line_[std::size_t(k)].store(item_square(f.best_line[k]), std::memory_order_relaxed);
        best_line_[std::size_t(k)].store(kNoSquare, std::memory_order_relaxed);
      }
    }
    // A proved win ends the node; its proof is the child's region plus the winning move.
    if (f.best >= kProvedWin) {
      // With p = 3 the bonus is 2 << 22; deeper plies earn less.
      history_[A][f.best_move] += history_bonus(25 - p);
      f.proof = f.region;
      f.proof.add_if_absent(f.best_move);
      break;
    }
    if (f.alpha >= f.beta) {
      history_[A][f.best_move] += history_bonus(25 - p);
      break;
    }
  }
  // Any node with a best move earns the smaller bonus 2 << (20 - p), on top of a cut-off's bonus.
  if (f.best_move) history_[A][f.best_move] += history_bonus(20 - p);
  // The bound says how the best value relates to the window the node started with: alpha0 and
  // beta.
  f.bound = f.best >= f.beta ? kLowerBound : f.best > alpha0 ? kExactBound : kUpperBound;

  // An interrupted node proves nothing but the wins it found: its other
  // values are never stored.
  const int fail = 2 * p - 20 + board_value(A) - board_value(D);
  if (f.best < kProvedWin && (stopped() || out_of_time())) {
    f.cut = true;
    return std::min(f.best, fail);
  }
  // White fails only at or below kWinOnlyAlpha. Black also fails for values within kWinOnlyAlpha
  // above zero, so only values past the window on either side leave this test.
  if (A == White) {
    if (f.best <= kWinOnlyAlpha) return fail;
  } else if (std::abs(f.best) <= kWinOnlyAlpha) {
    return fail;
  }
  // A root whose moves were shared out searched only some of them.
  if (!(p == 0 && root_claims_)) store_attack<A>(f, limit);
  return f.best;
}

template <Color A>
void GVVC3::gather_attacks(SearchFrame& f, int p) {
  // A forced block is where the defender's four put it, not a place the
  // attacker chose: the attacks after it are not held near it.
  const bool after_block = p >= 1 && frames_[std::size_t(p - 1)].forced;
  // Without a chosen previous attack, the candidates are not held near one.
  const Square previous = p >= 1 && !after_block ? frames_[std::size_t(p - 1)].move : kNoSquare;
  const Square reply = p >= 1 ? frames_[std::size_t(p - 1)].reply : kNoSquare;
  if (settings_.VC2AttackMethod == 1)
    root_candidates<A>(board_, f.candidates);
  else
    vct_attack_candidates<A>(board_, f.attacker, {p - root_ply_, previous, reply}, settings_, f.candidates);
  // At the root, every root candidate joins in, with frame 1's candidate list serving as scratch.
  if (p == 0) {
    MOVESET& all = frames_[std::size_t(p + 1)].candidates;
    all.clear();
    root_candidates<A>(board_, all);
    for (const std::uint32_t sq : all) f.candidates.add_if_absent(sq);
  }
}

template <Color A>
int GVVC3::try_attack(SearchFrame& f, int p, int limit, Square m, const AttackThreat& threat) {
  constexpr Color D = opponent(A);
  SearchFrame& next = frames_[std::size_t(p + 1)];
  // The child's keys are the node's keys with A's key at m added by XOR.
  const std::uint64_t child64 = f.key64 ^ keys_->k64[A][m];
  const std::uint32_t child32 = f.key32 ^ keys_->k32[A][m];
  const BMHashItem& entry = table_.entry(child32);
  if (entry.matches(child64)) {
    const int v = entry.value;
    const int bound = entry.bound_flags & 15;
    const bool same = entry.stone_count == std::uint8_t(f.stone_count + 1) && entry.depth == std::uint8_t(limit);
    // A stored proved win is used at any depth, and its squares become the region.
    if (v >= kProvedWin) {
      ++hash_hits_;
      f.region.clear();
      for (int i = 0; i < entry.square_count; ++i) f.region.push(entry.squares[std::size_t(i)]);
      f.reply_line.clear();
      return v;
    }
    // A stored proved loss is used at any depth. Other bounds are reused only for the same stone
    // count and level, and only where they settle the window.
    if (v < -(kProvedWin - 1) ||
        (same && (bound == kExactBound || (bound == kUpperBound && v <= f.alpha) ||
                  (bound == kLowerBound && v >= f.beta)))) {
      ++hash_hits_;
      f.reply_line.clear();
      return v;
    }
  }

  // tried collects the moves searched here; store_attack keeps them when no win is proved.
  f.tried.push(m);
  const bool quiet = !f.defends_vcf;
  next.quiet_threes = A == Black && quiet && threat.kind < kClosedThree ? f.quiet_threes + 1 : f.quiet_threes;
  next.quiet_seconds =
      A == Black && quiet && board_.summary(m, A).line_class(1) < kClosedThree ? f.quiet_seconds + 1 : f.quiet_seconds;
  // Close to the level limit (within 3 plies of it, not counting extensions), a move not narrowly
  // related to A's threes scores statically.
  if (settings_.VC3BestMovePruneMethod && p >= 1 && !f.forced && p - f.extension_base >= limit - 3 &&
      !is_related<A>(board_, Relevance::Narrow, m, threat, f.masks))
    return static_value<A>(p);

  // Attacks and defences alternate, so the attack at frame p is display ply 2p.
  show_line(2 * p, m);
  f.record_child = f.record ? f.record->add_child_result(m, kResultUnknown) : nullptr;
  play(A, m);
  f.attacker_after = f.attacker;
  f.five_point = add_new_threats<A>(board_, m, f.attacker_after);
  f.defender_after = f.defender;
  compact<D>(board_, f.defender_after, kTwo);
  f.move = m;
  const int value = defence_node<A>(p, limit);
  take_back(A, m);
  if (f.record_child) {
    // The record keeps a child only for a value of at least kProvedWin + 1, marked won; any other
    // child is deleted.
    if (value >= kProvedWin + 1) f.record_child->flags = std::uint8_t((f.record_child->flags & ~kResultBits) | kResultWon);
    else f.record->delete_child(m);
    f.record_child = nullptr;
  }
  return value;
}

template <Color A>
void GVVC3::store_attack(const SearchFrame& f, int limit) {
  BMHashItem& e = table_.entry(f.key32);
  // A win stores its proof squares; anything else stores the moves tried.
  const MOVESET& list = f.best >= kProvedWin ? f.proof : f.tried;
  e.key_low = std::uint32_t(f.key64);
  e.key_high = std::uint32_t(f.key64 >> 32);
  e.stone_count = std::uint8_t(f.stone_count);
  e.depth = std::uint8_t(limit);
  // The low four bits hold the bound and 0x10 holds defends_vcf; the lookups at the node and its
  // parent read them back in this layout.
  e.bound_flags = std::uint8_t(f.bound | (f.defends_vcf ? 0x10 : 0));
  e.best_move = f.best_move;
  e.value = std::int16_t(f.best);
  // A list longer than kMaxSquares stores no squares, so a later lookup will not reuse candidates
  // from this entry.
  const bool fits = list.count <= BMHashItem::kMaxSquares;
  e.square_count = std::uint8_t(fits ? list.count : 0);
  e.second_count = std::uint8_t(fits && f.best < kProvedWin ? list.count : 0);
  for (int i = 0; i < e.square_count; ++i) e.squares[std::size_t(i)] = item_square(list[i]);
}

// These explicit instantiations provide the colour versions that the search files outside this one
// call.
template int GVVC3::attack_node<Black>(int, int);
template int GVVC3::attack_node<White>(int, int);
template int GVVC3::static_value<Black>(int) const;
template int GVVC3::static_value<White>(int) const;

}  // namespace gorvane
