#include "engine/vcf.h"

#include <algorithm>

#include "engine/forbidden.h"
#include "engine/keys.h"
#include "engine/threats.h"

namespace gorvane {
namespace {

// The cell named by key-cell byte b of the line through p in direction d.
Square key_cell(const Board& board, Square p, int dir, Color c, int b) {
  const int offset = board.key_cells(p, dir, c).offset[std::size_t(b)];
  return offset ? Square(p + kKeyStep[std::size_t(offset)][std::size_t(dir)]) : kNoSquare;
}

// The five point of the four that colour c has through p in direction d.
Square five_point(const Board& board, Square p, int dir, Color c) { return key_cell(board, p, dir, c, 0); }

void count(std::atomic<std::uint64_t>& counter) {
  counter.store(counter.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

// A well-spread 64-bit value for each count (splitmix64's finaliser).
std::uint64_t mix(std::uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Candidates are compared as signed items: score first, then square.
bool ranks_before(std::uint32_t a, std::uint32_t b) { return std::int32_t(a) > std::int32_t(b); }

}  // namespace

VcfSearch::VcfSearch(const Settings& settings) : keys_(&keys()), frames_(kFrames) {
  configure(settings);
  prepare_table(settings.VC4HashTableSize);
}

void VcfSearch::configure(const Settings& settings) {
  prune_num_ = settings.VCFPruneNum;
  attack_radius_ = settings.VCFAttackRadius;
  series_prune_ = settings.VCFSeriesPruneMethod;
  confirm_nodes = std::uint64_t(std::max(settings.VCFConfirmNodes, 1));
}

// A cleared table holds no salted entry, so the groups' salts start again:
// a job's keys then depend on the job alone.
int VcfSearch::prepare_table(int exponent) {
  group_searches_ = 0;
  return table_.prepare(exponent);
}

int VcfSearch::search(Color attacker, Board& board, int depth_limit, Square root_centre, bool solution_wanted,
                      int stones, const MOVESET& fours, std::uint64_t key64, std::uint32_t key32, Square forced) {
  return attacker == Black
             ? run<Black>(board, depth_limit, root_centre, solution_wanted, stones, fours, key64, key32, forced)
             : run<White>(board, depth_limit, root_centre, solution_wanted, stones, fours, key64, key32, forced);
}

int VcfSearch::search_on_board(Color attacker, Board& board, int depth_limit, bool solution_wanted, int stones,
                               const MOVESET& fours, Square forced) {
  return search(attacker, board, depth_limit, kNoSquare, solution_wanted, stones, fours, board.key64(),
                board.key32(), forced);
}

int VcfSearch::search_exact(Color attacker, Board& board, int depth_limit, bool solution_wanted, int stones,
                            const MOVESET& fours, std::uint64_t key64, std::uint32_t key32, Square forced) {
  const int result =
      search(attacker, board, depth_limit, kNoSquare, solution_wanted, stones, fours, key64, key32, forced);
  if (result != kNoVcf) return result;
  if (cut_short_) return kVcfUnknown;
  prunes_ = false;
  node_deadline_ = nodes() + confirm_nodes;
  const int confirmed = confirm(attacker, board, depth_limit, solution_wanted, stones, fours, key64, key32, forced);
  prunes_ = true;
  node_deadline_ = 0;
  return confirmed;
}

// The search without prunes, one group of independent fours at a time. A
// group's search is keyed by a salt of its own: its "none"s hold for its
// fours only, and no other search may read them.
int VcfSearch::confirm(Color attacker, Board& board, int depth_limit, bool solution_wanted, int stones,
                       const MOVESET& fours, std::uint64_t key64, std::uint32_t key32, Square forced) {
  const int groups = forced ? 1 : groups_.split(board, attacker, fours);
  if (groups <= 1) {
    const int result =
        search(attacker, board, depth_limit, kNoSquare, solution_wanted, stones, fours, key64, key32, forced);
    return result == kNoVcf && cut_short_ ? kVcfUnknown : result;
  }
  bool unknown = false;
  for (int g = 0; g < groups; ++g) {
    group_fours_.clear();
    for (const std::uint32_t item : fours)
      if (groups_.group_of(item_square(item)) == g) group_fours_.push(item);
    const std::uint64_t salt = mix(++group_searches_);
    if (search(attacker, board, depth_limit, kNoSquare, solution_wanted, stones, group_fours_, key64 ^ salt,
               key32 ^ std::uint32_t(salt >> 32), kNoSquare) == kVcfFound)
      return kVcfFound;
    unknown = unknown || cut_short_;
  }
  cut_short_ = unknown;
  return unknown ? kVcfUnknown : kNoVcf;
}

int VcfSearch::solve(Color attacker, Board& board, int depth_limit, int stones) {
  if (!table_.ready()) return kTableAllocationFailed;
  const Color defender = opponent(attacker);
  MOVESET fours;
  Square opposing_five = kNoSquare;
  int opposing_fives = 0;
  solution_length_ = 0;
  cut_short_ = false;
  for (int p = 17; p < 256; ++p) {
    const Square sq = Square(p);
    if (!board.is_empty(sq)) continue;
    if (board.summary(sq, attacker).has(kFive)) {
      solution_[0] = {sq, kNoSquare};
      solution_length_ = 1;
      return kVcfFound;
    }
    if (board.summary(sq, defender).has(kFive)) {
      opposing_five = sq;
      ++opposing_fives;
    }
    for (int d = 0; d < 4; ++d)
      if (board.line_class(sq, d, attacker) >= kFour) fours.push(threat_item(sq, d));
  }
  if (opposing_fives > 1) return kNoVcf;
  return search_exact(attacker, board, depth_limit, true, stones, fours, board.key64(), board.key32(), opposing_five);
}

template <Color A>
int VcfSearch::run(Board& board, int depth_limit, Square root_centre, bool solution_wanted, int stones,
                   const MOVESET& fours, std::uint64_t key64, std::uint32_t key32, Square forced) {
  if (!table_.ready()) return kTableAllocationFailed;
  board_ = &board;
  depth_limit_ = std::min(depth_limit, kMaxPlies - 1);
  solution_wanted_ = solution_wanted;
  solution_length_ = 0;
  cut_short_ = false;
  marks_.fill(0);
  table_.next_search();

  Frame& before_root = frames_[0];
  before_root.attack = prunes_ ? root_centre : kNoSquare;
  before_root.forced = kNoSquare;
  Frame& root = frames_[1];
  root.fours = fours;
  root.forced = forced;
  root.key64 = key64 ^ keys_->attacker64[A];
  root.key32 = key32 ^ keys_->attacker32[A];
  root.stone_count = stones + 1;

  const int result = node<A>(0);
  if (result == kVcfFound && solution_wanted) reduce_solution<A>();
  board_ = nullptr;
  return result;
}

// A node past the depth limit finds nothing; one past the time, the node cap
// or a stop request finds nothing either, but the search is cut short.
bool VcfSearch::past_limits(int ply) {
  if (ply > depth_limit_) return true;
  if (!control_.expired() && !(node_deadline_ && nodes() > node_deadline_)) return false;
  cut_short_ = true;
  return true;
}

template <Color A>
int VcfSearch::node(int ply) {
  Board& board = *board_;
  Frame& frame = frames_[std::size_t(ply + 1)];
  count(nodes_);
  control_.count_node();

  // Keep the fours that are still fours after the last two stones.
  compact<A>(board, frame.fours, kFour);

  if (ply + 2 >= kFrames) return kNoVcf;
  const bool series = prunes_ && series_prune_;
  const bool blocks = A == White && prunes_ && series_prune_ >= 2 && !frame.forced;
  if (frame.forced) {
    frame.candidates.clear();
    frame.candidates.push(frame.forced);
  } else {
    if (past_limits(ply)) return kNoVcf;
    if (blocks) mark_block_lines(frame, 1);
    gather_candidates<A>(frame, frames_[std::size_t(ply)], ply);
  }
  if (series) mark_candidates(frame, 1);

  MOVESET& candidates = frame.candidates;
  for (int i = 0; i < candidates.count; ++i)
    candidates[i] |= std::uint32_t(square_weight<A>(board, item_square(candidates[i]))) << 16;

  int result = kNoVcf;
  for (int i = 0; i < candidates.count && result == kNoVcf; ++i) {
    for (int j = i + 1; j < candidates.count; ++j)
      if (ranks_before(candidates[j], candidates[i])) std::swap(candidates[i], candidates[j]);
    const Square p = item_square(candidates[i]);

    const ClassSummary own = board.summary(p, A);
    if (own.line_class(0) < kFour) continue;
    if (A == Black && forbidden(board, p, own) != kAllowed) {
      mark_forbidden_lines<A>(p, own);
      continue;
    }
    if (own.line_class(0) >= kStraightFour || (A == White && own.line_class(1) >= kFour)) {
      solution_[std::size_t(ply)] = {p, kNoSquare};
      solution_length_ = ply + 1;
      result = kVcfFound;
      break;
    }
    const int four_dir = own.direction(0);
    const Square d = five_point(board, p, four_dir, A);
    // The forced move is the only one: with the block lines, it is never
    // pruned.
    if (series && !(frame.forced && series_prune_ >= 2) && !marks_[p] &&
        !belongs_to_series<A>(frame, p, four_dir, d))
      continue;

    // Black's four is answered from the table before any stone is placed.
    // White's waits for the check on Black's block: the position after it
    // may have been met with that block stone played earlier, when it was
    // not yet forbidden.
    const VcfTable::Question question = child_question<A>(frame, ply, p, d);
    bool won;
    if (A == White || !answered(question, won)) {
      board.place(A, p);
      build_child_fours<A>(frame, frames_[std::size_t(ply + 2)].fours, p, four_dir);
      won = four_wins<A>(frame, ply, p, d, question);
      board.remove(A, p);
    }
    if (won) {
      solution_[std::size_t(ply)] = {p, d};
      if (solution_length_ <= ply) solution_length_ = ply + 1;
      result = kVcfFound;
    }
  }
  if (series) mark_candidates(frame, 0);
  if (blocks) mark_block_lines(frame, -1);
  return result;
}

// The table's question for the position after the four on p and its block
// on d.
template <Color A>
VcfTable::Question VcfSearch::child_question(const Frame& frame, int ply, Square p, Square d) const {
  constexpr Color D = opponent(A);
  return {frame.key64 ^ keys_->k64[A][p] ^ keys_->k64[D][d], frame.key32 ^ keys_->k32[A][p] ^ keys_->k32[D][d],
          std::uint8_t(frame.stone_count), depth_limit_ - ply - 1, !prunes_};
}

// Whether the table answers the question, and the answer. A win is searched
// again when its line is wanted.
bool VcfSearch::answered(const VcfTable::Question& question, bool& won) {
  const std::uint8_t stored = table_.probe(question);
  if (!stored || (solution_wanted_ && stored == VcfTable::kWin)) return false;
  count(hits_);
  won = stored == VcfTable::kWin;
  return true;
}

// With the four on p played: does it win against its one block on d? A
// block that makes a four forces the attacker's next move.
template <Color A>
bool VcfSearch::four_wins(Frame& frame, int ply, Square p, Square d, const VcfTable::Question& question) {
  constexpr Color D = opponent(A);
  Board& board = *board_;
  const ClassSummary block = board.summary(d, D);
  if (A == White) {
    // Black cannot block on a forbidden square; a block that makes a five
    // or a straight four loses the attack.
    if (block.line_class(0) >= kThree && forbidden(board, d, block) != kAllowed) return true;
    if (block.line_class(0) >= kStraightFour) return false;
    if (bool won; answered(question, won)) return won;
  }
  // White's block wins, or makes two fours.
  if (A == Black && (block.line_class(0) >= kStraightFour || block.line_class(1) >= kFour)) return false;

  board.place(D, d);
  Frame& child = frames_[std::size_t(ply + 2)];
  child.forced = block.line_class(0) == kFour ? five_point(board, d, block.direction(0), D) : kNoSquare;
  child.stone_count = frame.stone_count + 2;
  child.key64 = question.key64;
  child.key32 = question.key32;
  frame.attack = p;
  frame.defence = d;
  const int result = node<A>(ply + 1);
  // What a cut-short search found below is no answer to keep.
  if (result == kVcfFound || !cut_short_) table_.store(question, std::uint8_t(result));
  board.remove(D, d);
  return result == kVcfFound;
}

// The attacker's fours near its last attack: a four far from it starts a new
// attack, which the search finds from that attack's own root anyway.
template <Color A>
void VcfSearch::gather_candidates(Frame& frame, const Frame& parent, int ply) {
  const bool near_only = prunes_ &&
                         (frame.fours.count >= prune_num_ || always_prune_level >= 1 || ply >= 1) &&
                         !parent.forced && parent.attack;
  const bool blocks = A == White && series_prune_ >= 2;
  frame.candidates.clear();
  for (int i = frame.fours.count; i-- > 0;) {
    const Square sq = item_square(frame.fours[i]);
    if (near_only && distance(sq, parent.attack) >= attack_radius_ &&
        !(blocks && near_block(frame, five_point(*board_, sq, item_direction(frame.fours[i]), A))))
      continue;
    frame.candidates.add_if_absent(sq);
    const Square block = five_point(*board_, sq, item_direction(frame.fours[i]), A);
    table_.prefetch(frame.key32 ^ keys_->k32[A][sq] ^ keys_->k32[opponent(A)][block]);
  }
}

// A forbidden four square may become playable once the squares around it
// change: mark the cells of its lines so the fours that touch them are kept.
template <Color A>
void VcfSearch::mark_forbidden_lines(Square p, const ClassSummary& summary) {
  for (int i = 0; i < 4 && summary.line_class(i) >= kThree; ++i) {
    const int dir = summary.direction(i);
    for (int b : {0, 1, 2, 6, 7})
      if (const Square q = key_cell(*board_, p, dir, A, b)) ++marks_[q];
  }
}

// Whether a four belongs to the attack at all: it builds on another of the
// attacker's lines, blocks an opponent four, leaves something after its
// block, or touches a forbidden square's lines.
template <Color A>
bool VcfSearch::belongs_to_series(const Frame& frame, Square p, int four_dir, Square five_point_sq) const {
  const Board& board = *board_;
  for (int dir = 0; dir < 4; ++dir) {
    if (dir == four_dir) continue;
    const int c = board.line_class(p, dir, A);
    if (c >= kTwo) return true;
    if (c < kClosedOne) continue;
    const int n = candidates_near(frame, p, dir);
    if (n >= 2 || (c >= kClosedTwo && n >= 1)) return true;
  }
  const int blocks = A == Black ? kFour : kFive;
  for (int dir = 0; dir < 4; ++dir)
    if (board.line_class(p, dir, opponent(A)) >= blocks) return true;
  // A White four whose block may be forbidden for Black can win by itself,
  // and its block stone may make another of Black's blocks forbidden.
  if (A == White && board.summary(five_point_sq, Black).line_class(0) >= kThree) return true;
  if (A == White && series_prune_ >= 2 && near_block(frame, five_point_sq)) return true;
  const int left = board.tables().residual(A, board.code(p, four_dir, A));
  if (left >= kClosedThree || (left >= kClosedTwo && candidates_near(frame, p, four_dir) >= 2)) return true;
  return marks_[five_point_sq] != 0;
}

// The child's fours: the node's fours that survive the attack, then the
// fours the attack stone has just made. All six reachable cells of each
// line are looked at: a second four in the attack's own line can lie
// beyond the first four.
template <Color A>
void VcfSearch::build_child_fours(const Frame& frame, MOVESET& child, Square p, int four_dir) const {
  const Board& board = *board_;
  child.clear();
  append_fours<A>(board, frame.fours, child, kFour);
  for (int dir = 0; dir < 4; ++dir) {
    if (board.line_class(p, dir, A) < kClosedThree) continue;
    const KeyCells& cells = board.key_cells(p, dir, A);
    for (int b = dir == four_dir ? 1 : 0; b < 6 && cells.offset[std::size_t(b)]; ++b) {
      const int offset = cells.offset[std::size_t(b)];
      const Square q = Square(p + kKeyStep[std::size_t(offset)][std::size_t(dir)]);
      if (!board.is_empty(q)) continue;
      const unsigned code = board.code(q, dir, A);
      const unsigned without_p = code - code_delta(A, A, -offset_distance(offset));
      if (board.tables().line_class(A, code) >= kFour && board.tables().line_class(A, without_p) < kFour)
        child.push(threat_item(q, dir));
    }
  }
}

// White's fours whose block stones may make another of Black's blocks
// forbidden: the cells within four of each block square on its lines count
// the blocks they see.
void VcfSearch::mark_block_lines(Frame& frame, int add) {
  for (const std::uint32_t item : frame.fours) {
    const Square block = five_point(*board_, item_square(item), item_direction(item), White);
    if (!block) continue;
    for (int dir = 0; dir < 4; ++dir)
      for (int k = 1; k <= 4; ++k) {
        frame.blocks[std::size_t(block + kMaskOffset + k * kStep[std::size_t(dir)])] += std::uint8_t(add);
        frame.blocks[std::size_t(block + kMaskOffset - k * kStep[std::size_t(dir)])] += std::uint8_t(add);
      }
  }
}

void VcfSearch::mark_candidates(Frame& frame, std::uint8_t on) {
  for (const std::uint32_t item : frame.candidates)
    frame.candidate_at[std::size_t(item_square(item) + kMaskOffset)] = on;
}

// How many of the node's candidates stand within four cells of p, either
// side, on its line in direction dir.
int VcfSearch::candidates_near(const Frame& frame, Square p, int dir) {
  const int step = kStep[std::size_t(dir)];
  int n = 0;
  for (int k = 1; k <= 4; ++k)
    n += frame.candidate_at[std::size_t(p + kMaskOffset + k * step)] +
         frame.candidate_at[std::size_t(p + kMaskOffset - k * step)];
  return n;
}

// Drops the pairs the win does not need: a pair goes when the line without
// it, replayed with the same rules, still ends in a win.
template <Color A>
void VcfSearch::reduce_solution() {
  constexpr Color D = opponent(A);
  Board& board = *board_;
  int n = solution_length_;
  for (int i = 0; i < n - 1;) {
    for (int j = 0; j < i; ++j) {
      board.place(A, solution_[std::size_t(j)].attack);
      board.place(D, solution_[std::size_t(j)].defence);
    }
    const Square a = solution_[std::size_t(i)].attack;
    bool drop;
    if (board.summary(a, D).has(kFive)) drop = false;  // the attack blocks a four
    else if (board.summary(a, A).line_class(0) != kFour) drop = true;
    else drop = line_wins_without<A>(i);
    for (int j = i; j-- > 0;) {
      board.remove(D, solution_[std::size_t(j)].defence);
      board.remove(A, solution_[std::size_t(j)].attack);
    }
    if (drop) {
      std::copy(solution_.begin() + i + 1, solution_.begin() + n, solution_.begin() + i);
      --n;
    } else {
      ++i;
    }
  }
  solution_length_ = n;
}

// Replays the pairs after `skipped` (the earlier ones stand on the board):
// each attack that is still a four is played with its block, a block that
// makes a four must be answered at its five point, and the last attack must
// win.
template <Color A>
bool VcfSearch::line_wins_without(int skipped) {
  constexpr Color D = opponent(A);
  Board& board = *board_;
  const int n = solution_length_;
  std::array<VcfPair, kMaxPlies> played;
  int count = 0;
  Square must_block = kNoSquare;
  bool ok = true;

  for (int j = skipped + 1; j < n - 1 && ok; ++j) {
    const auto [a, d] = solution_[std::size_t(j)];
    const ClassSummary own = board.summary(a, A);
    if (must_block) {
      ok = a == must_block && own.line_class(0) == kFour;
      if (!ok) break;
    } else if (own.line_class(0) != kFour || (A == Black && forbidden(board, a, own) != kAllowed)) {
      continue;
    }
    // The recorded block must still be the only one.
    if (d != five_point(board, a, own.direction(0), A)) {
      ok = false;
      break;
    }
    board.place(A, a);
    // A block that wins, or makes more than one four, ends the test.
    const ClassSummary block = board.summary(d, D);
    if (block.line_class(0) >= kStraightFour || block.line_class(1) >= kFour) {
      board.remove(A, a);
      ok = false;
      break;
    }
    board.place(D, d);
    played[std::size_t(count++)] = {a, d};
    must_block = block.line_class(0) == kFour ? five_point(board, d, block.direction(0), D) : kNoSquare;
  }

  if (ok) {
    const auto [a, d] = solution_[std::size_t(n - 1)];
    const ClassSummary own = board.summary(a, A);
    if (!board.is_empty(a) || (must_block && a != must_block)) {
      ok = false;
    } else if (A == Black) {
      ok = own.line_class(0) >= kStraightFour && forbidden(board, a, own) == kAllowed;
    } else if (own.line_class(0) >= kStraightFour || own.line_class(1) >= kFour) {
      ok = true;
    } else {
      ok = false;
      if (own.line_class(0) == kFour && d && d == five_point(board, a, own.direction(0), A)) {
        board.place(A, a);
        ok = forbidden(board, d) != kAllowed;
        board.remove(A, a);
      }
    }
  }
  while (count-- > 0) {
    board.remove(D, played[std::size_t(count)].defence);
    board.remove(A, played[std::size_t(count)].attack);
  }
  return ok;
}

}  // namespace gorvane
