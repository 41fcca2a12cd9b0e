// The defence node of the VCT search: the defender answers the attacker's
// move with every reply that might hold, and the node is worth the least of
// what the attacker then gets.

#include <algorithm>

#include "engine/forbidden.h"
#include "engine/keys.h"
#include "search/gvvc3.h"
#include "search/lines.h"

namespace gorvane {
namespace {

// Marks a reply that is one of the node's primary defences.
constexpr std::uint32_t kPrimaryBit = 0x100;

constexpr std::uint32_t history_bonus(int shift) { return 2u << (unsigned(shift) & 31u); }

void select_best(MOVESET& list, int i) {
  for (int j = i + 1; j < list.count; ++j)
    if (std::int32_t(list[j]) > std::int32_t(list[i])) std::swap(list[i], list[j]);
}

}  // namespace

template <Color A>
int GVVC3::defence_node(int p, int limit) {
  constexpr Color D = opponent(A);
  SearchFrame& f = frames_[std::size_t(p)];
  SearchFrame& next = frames_[std::size_t(p + 1)];
  const Square m = f.move;
  // The attack node below works on its frame's window, so each reply
  // starts it afresh from this node's alpha and the least value so far.
  int child_beta = f.beta;
  if (p == 0) current_move_.store(m, std::memory_order_relaxed);
  int minimum = kWin;
  Square best_reply = kNoSquare;
  std::uint8_t bound = kLowerBound;
  f.defences.clear();
  f.region.clear();
  f.reply_line.clear();
  f.reply_defends_vcf = false;
  next.vcf_test = false;
  const std::uint64_t key64 = board_.key64() ^ run_salt64_;
  const std::uint32_t key32 = board_.key32() ^ run_salt32_;
  int primary = 0;
  bool interrupted = false;

  const auto finish = [&](int value, std::uint8_t b) -> int {
    if (best_reply) history_[D][best_reply] += history_bonus(18 - p);
    if (interrupted) return std::min(value, static_value<A>(p));
    BMHashItem& e = table_.entry(key32);
    // Primaries first, then the other replies and the region (a proof keeps
    // its region only); a list too long for the entry stores nothing.
    std::array<bool, 256> seen{};
    int n = 0, primaries = 0;
    bool fits = true;
    const auto put = [&](std::uint32_t item) {
      const Square sq = item_square(item);
      if (seen[sq]) return;
      seen[sq] = true;
      if (n == BMHashItem::kMaxSquares) fits = false;
      else e.squares[std::size_t(n++)] = sq;
    };
    if (value < kProvedWin) {
      for (const std::uint32_t item : f.defences)
        if (item & kPrimaryBit) put(item);
      primaries = n;
      for (const std::uint32_t item : f.defences) put(item);
    }
    for (const std::uint32_t item : f.region) put(item);
    if (value >= kProvedWin) primaries = std::min(primary, n);
    e.key_low = std::uint32_t(key64);
    e.key_high = std::uint32_t(key64 >> 32);
    e.stone_count = std::uint8_t(f.stone_count + 1);
    e.depth = std::uint8_t(limit);
    e.bound_flags = std::uint8_t(b | (f.reply_defends_vcf ? 0x10 : 0));
    e.best_move = best_reply;
    e.value = std::int16_t(value);
    e.square_count = std::uint8_t(fits ? n : 0);
    e.second_count = std::uint8_t(fits ? primaries : 0);
    return value;
  };

  bool have_candidates = false;
  Square stored_reply = kNoSquare;
  if (f.five_point) {
    f.defences.push(f.five_point);
    primary = 1;
    have_candidates = true;
  } else {
    const BMHashItem& e = table_.entry(key32);
    if (e.matches(key64)) {
      stored_reply = e.best_move;
      if (e.stone_count == std::uint8_t(f.stone_count + 1) && e.square_count && e.value < kProvedWin) {
        for (int i = 0; i < e.second_count; ++i) f.defences.push(e.squares[std::size_t(i)]);
        for (int i = 0; i < e.square_count; ++i) f.region.push(e.squares[std::size_t(i)]);
        primary = e.second_count;
        f.reply_defends_vcf = e.bound_flags >> 4;
        have_candidates = true;
      }
    }
  }

  if (!have_candidates) {
    bool counter_fours_only = false;
    if (settings_.AllowErrorSearch && f.error_mark) {
      if (p >= 2 && frames_[std::size_t(p - 1)].error_mark && frames_[std::size_t(p - 2)].error_mark)
        return finish(kWin - 1 - p, kLowerBound);
      counter_fours_only = true;
    }
    if (!counter_fours_only) {
      if (f.defender_vcf_found || !settings_.CheckUpperLevelVC4) {
        if (has_vcf(D, f.defender_after, settings_.MaxVcfDepth, f.stone_count + 1, nullptr))
          return finish(p - (kWin - 1), kUpperBound);
      }
      Line line;
      const Square centre = f.defends_vcf ? kNoSquare : m;
      if (!has_vcf(A, f.attacker_after, settings_.MaxVcfDepth - 2, f.stone_count + 1, &line, centre)) {
        const bool white = D == White;
        if (p - f.extension_base >= settings_.MaxVC2SearchDepth)
          return finish((white ? 2 * p - 50 : 2 * p) - board_value(D) + board_value(A), kUpperBound);
        general_defence_set<D>(f.defender_after, f.attacker_after, f.defences);
        if (f.defences.empty())
          return finish((white ? 2 * p - 50 : 2 * p + 20) - board_value(D) + board_value(A), kExactBound);
        primary = f.defences.count;
      } else {
        for (int i = 0; i < line.length; ++i) {
          f.defences.add_if_absent(line.attack[std::size_t(i)]);
          if (line.defence[std::size_t(i)]) f.defences.add_if_absent(line.defence[std::size_t(i)]);
        }
        vcf_defence_set<A>(line, f.defences);
        primary = f.defences.count;
        vcf_defence_region<A>(line, f.region);
        f.reply_defends_vcf = true;
        next.vcf_test = true;
      }
    }
  }
  // Counter-fours near the attack also answer it, whatever the table held.
  if (!f.five_point) {
    for (int i = f.defender_after.count; i-- > 0;) {
      const Square sq = item_square(f.defender_after[i]);
      if (board_.is_empty(sq) && item_class<D>(board_, f.defender_after[i]) >= kFour &&
          (f.reply_defends_vcf || within(sq, m, settings_.Defend2AttackDist)))
        f.defences.add_if_absent(sq);
    }
  }

  for (int i = 0; i < f.defences.count; ++i) {
    const Square sq = item_square(f.defences[i]);
    const int weight = sq == stored_reply ? 0x7FFF : square_weight<D>(board_, sq);
    f.defences[i] = std::uint32_t(weight) << 16 | (i < primary ? kPrimaryBit : 0) | sq;
  }

  for (int i = 0; i < f.defences.count; ++i) {
    if (minimum < kWinOnlyAlpha) break;
    if (out_of_time()) {
      interrupted = true;
      break;
    }
    select_best(f.defences, i);
    const Square r = item_square(f.defences[i]);
    const bool is_primary = f.defences[i] & kPrimaryBit;
    if (!board_.is_empty(r)) continue;
    show_line(2 * p + 1, r);
    tree* record = f.record_child ? f.record_child->add_child_result(r, kResultUnknown) : nullptr;
    int value;
    SearchFrame* proof_frame = nullptr;
    if (D == Black && forbidden(board_, r) != kAllowed) {
      value = kWin - p;
      next.best_line.clear();
    } else {
      const ClassSummary s = board_.summary(r, D);
      if (s.line_class(0) >= kStraightFour || s.line_class(1) >= kFour) {
        best_reply = r;
        f.reply_line.clear();
        f.reply_line.push(r);
        return finish(p - kWin, kExactBound);
      }
      if (settings_.AllowErrorSearch) mark_errors(f, next, primary, is_primary);
      next.record = record;
      next.alpha = f.alpha;
      next.beta = child_beta;
      value = try_reply<A>(f, p, limit, r);
      proof_frame = &next;
    }
    if (is_primary && value >= kProvedWin && minimum >= kProvedWin && proof_frame)
      for (const std::uint32_t sq : next.proof) f.region.add_if_absent(item_square(sq));
    if (record && value >= kProvedWin + 1) record->flags = std::uint8_t((record->flags & ~kResultBits) | kResultLost);
    if (value < minimum) {
      minimum = value;
      bound = kExactBound;
      f.reply_line.clear();
      f.reply_line.push(r);
      for (const std::uint32_t sq : next.best_line) f.reply_line.push(sq);
      child_beta = std::min(child_beta, value);
      best_reply = r;
      if (value <= f.alpha) {
        history_[D][r] += history_bonus(23 - p);
        bound = kUpperBound;
        break;
      }
    }
  }
  if (stopped()) interrupted = true;
  if (minimum >= kProvedWin && !interrupted) {
    // Every reply lost, but the replies were chosen by the pruned VCF
    // search: a counter-VCF it missed would make this a false win. The win
    // stands only once the defender's VCF is ruled out without the prunes.
    switch (exact_vcf(D, f.defender_after, settings_.MaxVcfDepth, f.stone_count + 1, f.five_point)) {
      case kVcfFound: return finish(p - (kWin - 1), kUpperBound);
      case kNoVcf: break;
      default: interrupted = true; break;
    }
  }
  return finish(minimum, bound);
}

// The error search hands the defence node two plies down a mark with the
// squares its forced blocks should touch: this node's own list when it has
// no primary defences or is marked itself, its region for a reply off the
// primaries.
void GVVC3::mark_errors(const SearchFrame& f, SearchFrame& next, int primary, bool is_primary) {
  if (primary == 0 || f.error_mark) {
    next.error_mark = true;
    next.error_list = f.error_mark ? f.error_list : f.defences;
    for (int i = 0; i < next.error_list.count; ++i) next.error_list[i] = item_square(next.error_list[i]);
  } else if (!is_primary) {
    next.error_mark = true;
    next.error_list = f.region;
  } else {
    next.error_mark = false;
  }
}

// Plays the reply r and asks the attack node what the attacker then gets.
// The next frame receives the lists after both stones.
template <Color A>
int GVVC3::try_reply(SearchFrame& f, int p, int limit, Square r) {
  constexpr Color D = opponent(A);
  SearchFrame& next = frames_[std::size_t(p + 1)];
  next.best_line.clear();
  next.proof.clear();
  const std::uint64_t child64 = board_.key64() ^ run_salt64_ ^ keys_->k64[D][r];
  const std::uint32_t child32 = board_.key32() ^ run_salt32_ ^ keys_->k32[D][r];
  const BMHashItem& entry = table_.entry(child32);
  if (entry.matches(child64)) {
    const int v = entry.value;
    const int b = entry.bound_flags & 15;
    const bool same = entry.stone_count == std::uint8_t(f.stone_count + 2) && entry.depth == std::uint8_t(limit);
    if (v >= kProvedWin || v < -(kProvedWin - 1) ||
        (same && (b == kExactBound || (b == kUpperBound && v <= f.alpha) || (b == kLowerBound && v >= f.beta)))) {
      ++hash_hits_;
      if (v >= kProvedWin)
        for (int i = 0; i < entry.square_count; ++i) next.proof.push(entry.squares[std::size_t(i)]);
      return v;
    }
  }

  next.attacker = f.attacker_after;
  next.defender = f.defender_after;
  play(D, r);
  next.forced = add_new_threats<D>(board_, r, next.defender);
  compact<A>(board_, next.attacker, kTwo);
  next.stone_count = f.stone_count + 2;
  next.extension_base = f.next_extension_base;
  f.reply = r;
  const int value = attack_node<A>(p + 1, limit);
  take_back(D, r);
  return value;
}

template int GVVC3::defence_node<Black>(int, int);
template int GVVC3::defence_node<White>(int, int);

}  // namespace gorvane
