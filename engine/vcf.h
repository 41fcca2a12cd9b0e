#pragma once

// The VCF search: can the attacker win by an unbroken series of fours, every
// reply forced? Depth first, candidates ordered by their lines' strength,
// with a transposition table, an attack-radius filter, a series prune that
// drops fours unrelated to the rest of the attack, and forced replies when a
// block makes a four. The line found can be reduced to the moves it needs.
//
// The prunes are heuristics: a "none" they leave may be wrong. The exact
// question searches again without them, under a node cap, and says so when
// a limit cut its answer short.

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "engine/hash_table.h"
#include "engine/keys.h"
#include "engine/moveset.h"
#include "engine/search_control.h"
#include "engine/settings.h"
#include "engine/vcf_groups.h"
#include "engine/vcf_table.h"

namespace gorvane {

// kVcfUnknown: a time, node or stop limit ended the search before it could
// tell (the plain search reports kNoVcf then; see cut_short()).
enum VcfResult : int { kNoVcf = 1, kVcfFound = 2, kVcfUnknown = 3 };

struct VcfPair {
  Square attack;
  Square defence;  // 0 after the winning move
};

class VcfSearch {
 public:
  static constexpr int kMaxPlies = 128;

  explicit VcfSearch(const Settings& settings);

  // Re-reads the search settings (prune count, attack radius, series prune,
  // the exact search's node cap).
  void configure(const Settings& settings);
  // 0, or kTableAllocationFailed (then every search answers that code).
  int prepare_table(int exponent);
  int table_status() const { return table_.ready() ? 0 : kTableAllocationFailed; }
  std::size_t table_size() const { return table_.size(); }

  // kVcfFound or kNoVcf for the attacker in the position on the board, whose
  // key is given; `fours` lists the attacker's four points (square | direction
  // << 8; other items are ignored). `stones` is the number of stones on the
  // board. `forced`, when not 0, is the defender's five point: the first
  // attack must block it. The board is left as it was found.
  int search(Color attacker, Board& board, int depth_limit, Square root_centre, bool solution_wanted, int stones,
             const MOVESET& fours, std::uint64_t key64, std::uint32_t key32, Square forced = kNoSquare);
  // The same from the board's own key, with no root centre.
  int search_on_board(Color attacker, Board& board, int depth_limit, bool solution_wanted, int stones,
                      const MOVESET& fours, Square forced = kNoSquare);
  // The exact question: search() first, and a "none" confirmed by a search
  // without the prunes of at most the confirmation's node cap. kVcfFound,
  // kNoVcf (none within the depth limit), or kVcfUnknown.
  int search_exact(Color attacker, Board& board, int depth_limit, bool solution_wanted, int stones,
                   const MOVESET& fours, std::uint64_t key64, std::uint32_t key32, Square forced = kNoSquare);
  // Whether the last search ended at a time, node or stop limit.
  bool cut_short() const { return cut_short_; }

  // The question as a caller with only a board asks it: a five to play wins
  // at once; two opposing five points lose; one must be blocked first; the
  // attacker's fours come from a scan of the board. The solution is wanted,
  // and the answer is the exact search's.
  int solve(Color attacker, Board& board, int depth_limit, int stones);

  // The winning line of the last search that found one, when it was wanted.
  int solution_length() const { return solution_length_; }
  const VcfPair& solution(int i) const { return solution_[std::size_t(i)]; }

  // A value of 1 or more applies the attack-radius filter at the root too.
  int always_prune_level = 0;
  // Nodes the exact search's confirmation may take (VCFConfirmNodes).
  std::uint64_t confirm_nodes = 0;

  SearchControl& control() { return control_; }
  const SearchControl& control() const { return control_; }
  // Counters another thread may read while a search runs.
  std::uint64_t nodes() const { return nodes_.load(std::memory_order_relaxed); }
  std::uint64_t hits() const { return hits_.load(std::memory_order_relaxed); }

 private:
  static constexpr int kFrames = kMaxPlies + 2;
  static constexpr int kMaskOffset = 68;  // a candidate's lines reach 4 * 17 cells past the board

  struct Frame {
    MOVESET fours;       // the node's four points
    MOVESET candidates;  // score << 16 | square
    std::uint64_t key64;
    std::uint32_t key32;
    int stone_count;
    Square forced;   // the square the attacker must play, or 0
    Square attack;   // the attack being tried
    Square defence;  // its forced block
    // 1 on the node's candidates, for the series prune to count the
    // candidates on a four's lines.
    std::array<std::uint8_t, 256 + 2 * kMaskOffset> candidate_at;
    // White attacking: how many of Black's block squares (the five points
    // of White's fours) lie within four cells on a line of each cell.
    std::array<std::uint8_t, 256 + 2 * kMaskOffset> blocks;
  };

  template <Color A>
  int run(Board& board, int depth_limit, Square root_centre, bool solution_wanted, int stones, const MOVESET& fours,
          std::uint64_t key64, std::uint32_t key32, Square forced);
  bool past_limits(int ply);
  int confirm(Color attacker, Board& board, int depth_limit, bool solution_wanted, int stones, const MOVESET& fours,
              std::uint64_t key64, std::uint32_t key32, Square forced);
  template <Color A>
  int node(int ply);
  template <Color A>
  VcfTable::Question child_question(const Frame& frame, int ply, Square p, Square d) const;
  bool answered(const VcfTable::Question& question, bool& won);
  template <Color A>
  bool four_wins(Frame& frame, int ply, Square p, Square d, const VcfTable::Question& question);
  template <Color A>
  void gather_candidates(Frame& frame, const Frame& parent, int ply);
  template <Color A>
  void mark_forbidden_lines(Square p, const ClassSummary& summary);
  template <Color A>
  bool belongs_to_series(const Frame& frame, Square p, int four_dir, Square five_point) const;
  template <Color A>
  void build_child_fours(const Frame& frame, MOVESET& child, Square p, int four_dir) const;
  static void mark_candidates(Frame& frame, std::uint8_t on);
  static int candidates_near(const Frame& frame, Square p, int dir);
  void mark_block_lines(Frame& frame, int add);
  static bool near_block(const Frame& frame, Square sq) { return frame.blocks[std::size_t(sq + kMaskOffset)] != 0; }
  template <Color A>
  void reduce_solution();
  template <Color A>
  bool line_wins_without(int skipped);

  Board* board_ = nullptr;
  const Keys* keys_;
  std::vector<Frame> frames_;
  VcfTable table_;
  FourGroups groups_;
  MOVESET group_fours_;
  std::uint64_t group_searches_ = 0;
  std::array<std::uint8_t, 256> marks_{};
  std::array<VcfPair, kMaxPlies> solution_{};
  int solution_length_ = 0;
  int depth_limit_ = 0;
  bool solution_wanted_ = false;
  int prune_num_ = 6;
  int attack_radius_ = 6;
  int series_prune_ = 1;  // VCFSeriesPruneMethod: 0 none, 1 the series, 2 and White's block lines
  // The running search: whether it prunes, the node count that ends it, and
  // whether a limit ended some node of it.
  bool prunes_ = true;
  std::uint64_t node_deadline_ = 0;
  bool cut_short_ = false;
  // Written by the searching thread only: plain loads and stores, no locked
  // increments.
  std::atomic<std::uint64_t> nodes_{0};
  std::atomic<std::uint64_t> hits_{0};
  SearchControl control_;
};

}  // namespace gorvane
