// The evaluation search of computation modes 3 to 5: a short driver run for
// a five, a block or a win, then a shallow alpha-beta over the threat
// squares scored by the board values.

#include <algorithm>

#include "engine/keys.h"
#include "search/gvvc3.h"
#include "search/lines.h"

namespace gorvane {
namespace {

constexpr int kEvalInfinity = 32000;
constexpr int kEvalLevels = 3;

// Threat squares of Black's list, then White's, each walked from its last
// entry, empty squares once.
void threat_square_candidates(const Board& board, const ThreatLists& lists, MOVESET& out) {
  for (Color c : {Black, White})
    for (int i = lists.list[c].count; i-- > 0;) {
      const Square sq = item_square(lists.list[c][i]);
      if (board.is_empty(sq)) out.add_if_absent(sq);
    }
}

}  // namespace

// The value for K, who has just moved: its board value against the
// opponent's, weighted as the mode says.
template <Color K>
int GVVC3::static_evaluation() const {
  const int own = side_value(K), other = side_value(opponent(K));
  switch (computation_mode) {
    case kModeEvalMover: return 2 * own - other;
    case kModeEvalOpponent: return own - 2 * other;
    default: return own - other;
  }
}

// The value for K after K plays m, from (alpha, beta) seen by K. The
// opponent picks the reply best for itself, so K's value is the least of
// what the replies leave it.
template <Color K>
int GVVC3::eval_search(int ply, int alpha, int beta, Square m, const ThreatLists& lists) {
  constexpr Color O = opponent(K);
  vcf_.control().count_node();
  const std::uint64_t key64 = board_.key64() ^ keys_->k64[K][m];
  const std::uint32_t key32 = board_.key32() ^ keys_->k32[K][m];
  EvalHashItem& slot = eval_table_.entry(key32);
  if (slot.key_low == std::uint32_t(key64) && slot.key_high == std::uint32_t(key64 >> 32) && slot.value != 0) {
    const int v = slot.value, bound = int(slot.move_bound >> 10);
    if (bound == 0 || (bound == 1 && v >= beta) || (bound == 2 && v <= alpha)) return v;
  }

  play(K, m);
  ThreatLists& child = eval_lists_[std::size_t(ply)];
  child.list[Black] = lists.list[Black];
  child.list[White] = lists.list[White];
  const Square five = add_new_threats<K>(board_, m, child.list[K]);
  compact<O>(board_, child.list[O], kTwo);

  MOVESET& candidates = eval_candidates_[std::size_t(ply)];
  candidates.clear();
  int value = 0;
  bool leaf = true;
  Line line;
  if (five && ply + 1 < int(eval_lists_.size())) {
    candidates.push(five);
    leaf = false;
  } else if (five) {
    // A run of fours deeper than the lists kept for it is scored as it stands.
    value = static_evaluation<K>();
  } else if (has_vcf(O, child.list[O], settings_.MaxVcfDepth, stones_ + ply, nullptr)) {
    value = ply - kEvalInfinity;
  } else if (ply >= eval_depth_ || stopped() || out_of_time()) {
    value = static_evaluation<K>();
  } else {
    leaf = false;
    if (has_vcf(K, child.list[K], settings_.MaxVcfDepth, stones_ + ply, &line)) {
      for (int i = 0; i < line.length; ++i) {
        candidates.add_if_absent(line.attack[std::size_t(i)]);
        if (line.defence[std::size_t(i)]) candidates.add_if_absent(line.defence[std::size_t(i)]);
      }
      vcf_defence_set<K>(line, candidates);
      for (int i = child.list[O].count; i-- > 0;) {
        const std::uint32_t item = child.list[O][i];
        if (board_.is_empty(item_square(item)) && item_class<O>(board_, item) >= kFour)
          candidates.add_if_absent(item_square(item));
      }
    } else {
      threat_square_candidates(board_, child, candidates);
    }
  }

  // Bound codes of the table: 0 exact, 1 lower, 2 upper, from K's side.
  int bound = 0;
  Square best_move = kNoSquare;
  if (!leaf) {
    if (candidates.empty()) {
      value = static_evaluation<K>();
    } else {
      int best_for_o = -beta;
      bool cut = false;
      for (const std::uint32_t item : candidates) {
        const Square q = item_square(item);
        if (!board_.is_empty(q)) continue;
        const int v = eval_search<O>(ply + 1, best_for_o, -alpha, q, child);
        if (v > best_for_o) {
          best_for_o = v;
          best_move = q;
        }
        if (best_for_o >= -alpha) {
          cut = true;
          break;
        }
      }
      value = -best_for_o;
      bound = cut || value <= alpha ? 2 : value >= beta ? 1 : 0;
    }
  }
  take_back(K, m);
  // A node finished after the clock ran out rests on leaves scored where
  // they were cut, not where the depth ends: its value is kept nowhere.
  if (stopped() || out_of_time()) return value;
  slot.key_low = std::uint32_t(key64);
  slot.key_high = std::uint32_t(key64 >> 32);
  slot.move_bound = std::uint32_t(bound) << 10 | best_move;
  slot.value = std::int16_t(value);
  return value;
}

int GVVC3::GetEvalBestMove(const MOVESET& game) {
  nodes_.store(0, std::memory_order_relaxed);
  if (game.count < 3) {
    start_clock(time_limit_ms);
    result_flag_ = kNothingProved;
    return opening_move(game, random_);
  }
  if (eval_table_.prepare(settings_.VC3HashTableSize + 2) != 0) return kTableAllocationFailed;
  load(game);
  start_clock(eval_time_limit_ms ? eval_time_limit_ms : std::int64_t(settings_.VC2SecondTime) * 1000);
  const int mode = computation_mode;
  computation_mode = kModeSolve;
  MOVESET& out = frames_[0].region;
  const int move = run_driver(kEvalLevels, game, out, false);
  computation_mode = mode;
  if (move < 0 || result_flag_ == kWinFound || result_flag_ == kMustBlock) return move;

  eval_depth_ = kEvalLevels;
  MOVESET& candidates = frames_[0].proof;
  candidates.clear();
  threat_square_candidates(board_, threats_, candidates);
  const Color side = side_to_move(game);
  Square chosen = kNoSquare;
  int best = 0;
  for (const std::uint32_t item : candidates) {
    const Square q = item_square(item);
    if (excluded.contains(q)) continue;
    current_move_.store(q, std::memory_order_relaxed);
    const int v = side == Black ? eval_search<Black>(1, -kEvalInfinity, kEvalInfinity, q, threats_)
                                : eval_search<White>(1, -kEvalInfinity, kEvalInfinity, q, threats_);
    if (!chosen || v > best) {
      chosen = q;
      best = v;
    }
  }
  best_move_.store(chosen, std::memory_order_relaxed);
  best_value_.store(best, std::memory_order_relaxed);
  return chosen;
}

}  // namespace gorvane
