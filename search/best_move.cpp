// The best-move driver: a five, a block, a VCF, then the VCT search one
// level deeper at a time; and the level-by-level VCT of the collectors.

#include <algorithm>
#include <vector>

#include "search/gvvc3.h"
#include "search/lines.h"
#include "search/variants.h"

namespace gorvane {

void GVVC3::prepare_root(int ply, const ThreatLists& threats, Color attacker, int stones, tree* record, int alpha) {
  const Color defender = opponent(attacker);
  SearchFrame& f = frames_[std::size_t(ply)];
  root_ply_ = ply;
  if (ply > 0) {
    SearchFrame& above = frames_[std::size_t(ply - 1)];
    above.move = above.reply = kNoSquare;
    above.defends_vcf = above.error_mark = false;
  }
  f.stone_count = stones;
  f.extension_base = 0;
  f.record = record;
  f.record_child = nullptr;
  f.alpha = alpha;
  f.beta = kWin;
  f.quiet_threes = f.quiet_seconds = 0;
  f.vcf_test = f.error_mark = false;
  f.error_list.clear();
  f.attacker = threats.list[attacker];
  f.defender = threats.list[defender];
  // A four of the defender's on the board must be blocked first.
  f.forced = kNoSquare;
  for (const std::uint32_t item : f.defender)
    if (board_.is_empty(item_square(item)) && board_.line_class(item_square(item), item_direction(item), defender) == kFive) {
      f.forced = item_square(item);
      break;
    }
}

namespace {

// The first square of C's threat list, other than `besides`, where C makes
// a five, or kNoSquare.
template <Color C>
Square five_square(const Board& board, const MOVESET& threats, Square besides = kNoSquare) {
  for (const std::uint32_t item : threats)
    if (item_square(item) != besides && board.is_empty(item_square(item)) && item_class<C>(board, item) == kFive)
      return item_square(item);
  return kNoSquare;
}

}  // namespace

// The driver's answer when a VCF wins: its attacks into `out`, its line on
// display.
void GVVC3::report_vcf(const Line& line, MOVESET& out) {
  result_flag_ = kWinFound;
  for (int i = 0; i < line.length; ++i) out.push(line.attack[std::size_t(i)]);
  int k = 0;
  for (int i = 0; i < line.length && k + 2 < int(best_line_.size()); ++i) {
    const Square a = line.attack[std::size_t(i)], d = line.defence[std::size_t(i)];
    best_line_[std::size_t(k++)].store(a, std::memory_order_relaxed);
    if (d) best_line_[std::size_t(k++)].store(d, std::memory_order_relaxed);
  }
  best_line_[std::size_t(k)].store(kNoSquare, std::memory_order_relaxed);
  best_value_.store(kWin, std::memory_order_relaxed);
  best_move_.store(line.attack[0], std::memory_order_relaxed);
}

// Runs the VCT search at the root for levels first to last; true when it
// proved a win (result flag 1).
template <Color S>
bool GVVC3::deepen(int first, int last, tree* root_record, bool win_only) {
  for (int level = first; level <= last; ++level) {
    level_.store(level, std::memory_order_relaxed);
    root_moves_.clear();
    prepare_root(0, threats_, S, stones_, root_record, win_only ? kWinOnlyAlpha : -kWin);
    const int value = attack_node<S>(0, level);
    for (const std::uint32_t sq : frames_[0].tried) root_moves_.push(sq);
    if (stopped() || out_of_time()) return false;
    if (value >= kProvedWin) {
      result_flag_ = kWinFound;
      return true;
    }
    if (computation_mode == kModeWinOnly) return false;
  }
  return false;
}

// The levels ended unproved with time left: the rest of it goes to a search
// for a win that the level-limited widths do not reach — a wider one, or,
// beside a wider partner, the same widths at deeper levels. Unless it
// proves a win, the answer stays the level-limited search's.
template <Color S>
void GVVC3::go_on_wider(tree* root_record) {
  const Settings part = settings_;
  const Square move = best_move();
  const int value = best_value();
  std::vector<Square> line;
  for (const auto& sq : best_line_) {
    line.push_back(sq.load(std::memory_order_relaxed));
    if (!line.back()) break;
  }
  const bool wider = !beside_wider_;
  settings_ = wider ? wider_search(part) : deeper_search(part);
  // What the narrower search stored as lost may be won with more width.
  if (wider) forget_vct_entries();
  key_runs_by(S);
  pass_base_ = part.MaxLevel;
  const bool proved = deepen<S>(wider ? 1 : part.MaxLevel + 1, settings_.MaxLevel, root_record, true);
  settings_ = part;
  if (proved) return;
  best_move_.store(move, std::memory_order_relaxed);
  best_value_.store(value, std::memory_order_relaxed);
  for (std::size_t i = 0; i < line.size(); ++i) best_line_[i].store(line[i], std::memory_order_relaxed);
}

void GVVC3::forget_vct_entries() {
  if (++table_epoch_ == 0) table_.prepare(table_.exponent());
}

template <Color S>
int GVVC3::best_move_driver(int last_level, const MOVESET& game, MOVESET& out, bool record, bool go_on) {
  constexpr Color O = opponent(S);
  root_moves_.clear();
  current_move_.store(kNoSquare, std::memory_order_relaxed);
  best_move_.store(kNoSquare, std::memory_order_relaxed);
  best_line_[0].store(kNoSquare, std::memory_order_relaxed);
  result_flag_ = kNothingProved;
  level_.store(0, std::memory_order_relaxed);
  best_value_.store(0, std::memory_order_relaxed);
  for (auto& h : history_) h.fill(0);
  out.clear();
  if (settings_.ClearHashTable && prepare_tables() != 0) return kTableAllocationFailed;
  if (vct_ready() != 0 || vcf_.table_status() != 0) return kTableAllocationFailed;

  tree* root_record = nullptr;
  if (record) {
    tree* node = records_[1].get();
    node->free_subtree();
    node = node->add_child_result(kNoSquare, kResultUnknown);
    for (int i = 0; node && i < game.count; ++i) node = node->add_child_result(item_square(game[i]), kResultUnknown);
    root_record = node;
    records_[0]->free_subtree();
    if (game.count) records_[0]->add_child_result(item_square(game.last()), kResultUnknown);
  }

  if (const Square five = five_square<S>(board_, threats_.list[S])) {
    result_flag_ = kWinFound;
    best_move_.store(five, std::memory_order_relaxed);
    best_value_.store(kWin, std::memory_order_relaxed);
    return five;
  }
  // A five of the opponent's must be blocked. The block is the only root
  // move, so the search below asks whether it starts a win; when it does
  // not, the block is still the answer. Against two fives, or when the
  // block is excluded, there is nothing to search.
  const Square block = five_square<O>(board_, threats_.list[O]);
  if (block) {
    result_flag_ = kMustBlock;
    best_move_.store(block, std::memory_order_relaxed);
    if (five_square<O>(board_, threats_.list[O], block) || excluded.contains(block)) return block;
  }
  // A VCF starting with an excluded move is left to the root's own search,
  // which tries the other moves.
  Line line;
  if (has_exact_vcf(S, threats_.list[S], settings_.VCFMaxDepth, stones_, &line, block) &&
      !excluded.contains(line.attack[0])) {
    report_vcf(line, out);
    return line.attack[0];
  }

  key_runs_by(S);
  pass_base_ = 0;
  const bool win_only = computation_mode == kModeSolve || computation_mode == kModeWinOnly;
  const int first = computation_mode == kModeWinOnly ? last_level : 1;
  // A node budget is a cap that keeps a run reproducible, not time to fill.
  if (!deepen<S>(first, last_level, root_record, win_only) && go_on && computation_mode != kModeWinOnly &&
      settings_.VC3WiderPass && !node_limit && !root_moves_.empty() && !stopped() && !out_of_time())
    go_on_wider<S>(root_record);
  if (block && result_flag_ != kWinFound) best_move_.store(block, std::memory_order_relaxed);

  if (record && !stopped() && root_record) {
    const std::uint8_t bits = result_flag_ == kWinFound ? kResultWon : kResultLost;
    tree* top = records_[0]->first_child;
    root_record->flags = std::uint8_t((root_record->flags & ~kResultBits) | bits);
    if (top) {
      top->flags = std::uint8_t((top->flags & ~kResultBits) | bits);
      merge_result_tree(*root_record, *top, 0);
    }
  }
  return best_move();
}

int GVVC3::run_driver(int last_level, const MOVESET& game, MOVESET& out, bool record, bool go_on) {
  return side_to_move(game) == Black ? best_move_driver<Black>(last_level, game, out, record, go_on)
                                     : best_move_driver<White>(last_level, game, out, record, go_on);
}

int GVVC3::GetBestMove(const MOVESET& game, MOVESET& out) {
  start_clock(time_limit_ms);
  nodes_.store(0, std::memory_order_relaxed);
  out.clear();
  team_size_ = 1;
  answered_by_ = 0;
  if (game.count < 3) {
    result_flag_ = kNothingProved;
    const Square sq = opening_move(game, random_);
    best_move_.store(sq, std::memory_order_relaxed);
    return sq;
  }
  // A node budget makes the answer reproducible only with one search.
  const int threads = node_limit ? 1 : std::clamp(settings_.Threads, 1, kMaxTeam);
  if (threads > 1) return team_best_move(threads, game, out);
  load(game);
  return run_driver(settings_.MaxLevel, game, out, settings_.MadeRenlib != 0, true);
}

template <Color A>
int GVVC3::level_by_level(int first, int last, const ThreatLists& threats, int stones, tree* record) {
  if (first > last) return 0;
  tree scratch;
  key_runs_by(A);
  int value = 0;
  for (int level = first; level <= last; ++level) {
    level_.store(level, std::memory_order_relaxed);
    prepare_root(first, threats, A, stones, &scratch, kWinOnlyAlpha);
    value = attack_node<A>(first, level);
    if (value >= kProvedWin) {
      scratch.flags = std::uint8_t(scratch.flags & ~kResultBits);
      if (record) {
        record->flags = std::uint8_t((record->flags & ~kResultBits) | (scratch.flags & kResultBits));
        merge_result_tree(scratch, *record, 0);
      }
      break;
    }
    if (stopped() || out_of_time()) break;
  }
  return value;
}

int GVVC3::level_vct(Color attacker, int first, int last, const ThreatLists& threats, int stones, tree* record) {
  return attacker == Black ? level_by_level<Black>(first, last, threats, stones, record)
                           : level_by_level<White>(first, last, threats, stones, record);
}

}  // namespace gorvane
