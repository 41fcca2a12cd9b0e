#pragma once

// GVVC3: the solver object. It owns everything a search touches — the
// engine board, the VCF search, the VCT table, the frames of the VCT search,
// history tables, key salts and record trees — so two solvers can run side
// by side. Every entry point takes a game (the moves so far, Black first),
// rebuilds the board from it and runs one computation.
//
// Values are seen from the attacker: 999 - p is a win found at ply p, 949 or
// more a proved win, and an alpha of 899 makes a search win-only.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/board.h"
#include "engine/hash_table.h"
#include "engine/moveset.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/threats.h"
#include "engine/vcf.h"
#include "engine/vct_support.h"
#include "library/tree.h"
#include "search/board_values.h"

namespace gorvane {

constexpr int kWin = 999;
constexpr int kProvedWin = 949;
constexpr int kWinOnlyAlpha = 899;

enum ResultFlag : int { kNothingProved = 0, kWinFound = 1, kMustBlock = 2, kEveryDefenceLoses = 5 };

enum ComputationMode : int {
  kModeSolve = 0,
  kModeWinOnly = 1,
  kModeBestMove = 2,
  kModeEvalMover = 3,
  kModeEvalEven = 4,
  kModeEvalOpponent = 5,
};

enum Bound : std::uint8_t { kUpperBound = 0, kExactBound = 1, kLowerBound = 2 };

// One entry of the VCT table, shared by attack and defence nodes.
struct BMHashItem {
  static constexpr int kMaxSquares = 46;

  std::uint32_t key_low;
  std::uint32_t key_high;
  std::uint8_t stone_count;
  std::uint8_t depth;
  std::uint8_t bound_flags;  // bound in the low nibble, 1 in the high one when defending a VCF
  std::uint8_t square_count;
  std::uint8_t second_count;  // attack: square count of a tried list, 0 for a proof; defence: primaries
  std::uint8_t best_move;
  std::array<Square, 48> squares;
  std::int16_t value;

  void forget() { *this = BMHashItem{}; }
  bool matches(std::uint64_t key64) const {
    return key_low == std::uint32_t(key64) && key_high == std::uint32_t(key64 >> 32);
  }
};
static_assert(sizeof(BMHashItem) == 64);

// One entry of the evaluation search's table.
struct EvalHashItem {
  std::uint32_t key_low;
  std::uint32_t key_high;
  std::uint32_t move_bound;  // bound << 10 | best move
  std::int16_t value;
  std::int16_t unused;

  void forget() { *this = EvalHashItem{}; }
};
static_assert(sizeof(EvalHashItem) == 16);

// What the attack node at ply p and the defence node answering its move use.
struct SearchFrame {
  std::uint64_t key64 = 0;
  std::uint32_t key32 = 0;
  int stone_count = 0;
  int extension_base = 0;       // plies that do not count against the depth limit
  int next_extension_base = 0;  // handed to the next attack node
  tree* record = nullptr;       // the record node of this position, if recording
  tree* record_child = nullptr; // the record node of the move being tried
  int alpha = 0, beta = 0, best = 0;
  int quiet_threes = 0, quiet_seconds = 0;  // Black's quiet-move counters
  bool defends_vcf = false;        // the attacker answers the defender's VCF
  bool defender_vcf_found = false;
  bool vcf_test = false;           // the attacker's last move threatened a VCF
  bool reply_defends_vcf = false;  // the defence node answers the attacker's VCF
  bool error_mark = false;
  bool cut = false;
  std::uint8_t bound = kUpperBound;
  Square forced = kNoSquare;      // the defender's five point the attacker must take
  Square move = kNoSquare;        // the attack being tried
  Square five_point = kNoSquare;  // its five point when it made a four
  Square reply = kNoSquare;       // the defence being tried
  Square best_move = kNoSquare;
  MOVESET attacker, defender;              // threat lists of the position
  MOVESET attacker_after, defender_after;  // the same after the attack
  MOVESET candidates, tried, defences, region, proof, error_list;
  MOVESET best_line, reply_line;
  LineMasks masks;
};

// A consistent-enough copy of the display fields, for another thread.
struct SearchStatus {
  std::uint32_t nodes = 0;
  int level = 0;
  int best_value = 0, current_value = 0;
  Square best_move = kNoSquare, current_move = kNoSquare;
  std::vector<Square> best_line, current_line;
  std::int64_t elapsed_ms = 0;
};

// Root moves claimed by the searches of a team, per level of every pass.
class RootClaims {
 public:
  static constexpr int kLevels = 64;
  void clear() {
    for (auto& level : claimed_)
      for (auto& word : level) word.store(0, std::memory_order_relaxed);
  }
  // True for the first to claim m at this level; beyond the last level
  // every search searches every move.
  bool claim(int level, Square m) {
    if (level < 0 || level >= kLevels) return true;
    const std::uint64_t bit = std::uint64_t(1) << (m & 63);
    return !(claimed_[std::size_t(level)][m >> 6].fetch_or(bit, std::memory_order_relaxed) & bit);
  }

 private:
  std::array<std::array<std::atomic<std::uint64_t>, 4>, kLevels> claimed_{};
};

// Appends every defender reply stored in a proof tree, depth first from the
// root's first child.
void collect_proof_defences(const tree& root, MOVESET& out);

class GVVC3 {
 public:
  static constexpr int kFrameCount = 128;
  static constexpr int kMaxResults = 255;

  explicit GVVC3(const Settings& settings);
  ~GVVC3();
  GVVC3(const GVVC3&) = delete;
  GVVC3& operator=(const GVVC3&) = delete;

  // Re-reads the settings; the tables keep their sizes until the next clear.
  void configure(const Settings& settings) {
    settings_ = settings;
    vcf_.configure(settings);
  }
  const Settings& settings() const { return settings_; }
  // 0, or kTableAllocationFailed with no table left.
  int prepare_vct_table(int exponent) { return table_.prepare(exponent); }
  std::size_t vct_table_size() const { return table_.size(); }

  // ---- Entry points -------------------------------------------------------
  // The list entries return 0 (or kTableAllocationFailed) and write at most
  // 255 squares; the move entries return the square (or the failure code).
  int GetVcfDefendMoves(const MOVESET& game, MOVESET& out);
  int CollectVcfDefendMoves(const MOVESET& game, MOVESET& out);
  int CollectVcfDefendArea(const MOVESET& game, MOVESET& out);
  int CollectVctDefendArea(const MOVESET& game, MOVESET& out) { return CollectVcfDefendArea(game, out); }
  int CollectVc2DefendMoves(const MOVESET& game, MOVESET& out);
  int CollectVctAttackMoves(const MOVESET& game, MOVESET& out);
  int CollectVctDefendMoves(const MOVESET& game, MOVESET& out);
  int CollectHiddenFourMoves(const MOVESET& game, MOVESET& out);
  int CollectHiddenThreeMoves(const MOVESET& game, MOVESET& out);
  int CollectGoodMoves(const MOVESET& game, MOVESET& out);
  int CollectWhiteForbiddenAttacks(const MOVESET& game, MOVESET& out);
  int CollectBlackUnforbidMoves(const MOVESET& game, MOVESET& out);
  int GetForbiddenSquares(const MOVESET& game, MOVESET& out);
  int IsLastMoveForbidden(const MOVESET& game);
  int GetBestMove(const MOVESET& game, MOVESET& out);
  int TestBestMove(const MOVESET& game, MOVESET& out);
  int ScoreDefendMoves(const MOVESET& game, SquareScores& out);
  int GetEvalBestMove(const MOVESET& game);
  int GetSquareScores(const MOVESET& game, SquareScores& out);
  int GetBoardScore(const MOVESET& game, Color c);

  // ---- Caller's controls --------------------------------------------------
  int computation_mode = kModeSolve;
  std::int64_t time_limit_ms = 10'000;  // GetBestMove's budget
  std::int64_t eval_time_limit_ms = 0;  // GetEvalBestMove's budget when not 0, else VC2SecondTime
  // When not 0, every computation stops after this many search nodes (VCT
  // attack nodes, VCF nodes and evaluation nodes alike) in place of each of
  // its time limits, so that its answer is the same on every machine.
  std::uint64_t node_limit = 0;
  int game_clock_seconds = 1'000'000;   // seconds left in an online game
  MOVESET excluded;                     // root moves no search may choose
  // Safe from any thread: the running search, and every search run beside
  // it, unwind with their best so far.
  void request_stop();
  // Clears both hash tables at their configured sizes, so that the next
  // search owes nothing to earlier ones. 0, or kTableAllocationFailed.
  int clear_hash_tables() { return prepare_tables(); }

  // ---- Results and display fields -----------------------------------------
  int result_flag() const { return result_flag_; }
  Square best_move() const { return best_move_.load(std::memory_order_relaxed); }
  Square current_move() const { return current_move_.load(std::memory_order_relaxed); }
  std::uint32_t nodes() const { return nodes_.load(std::memory_order_relaxed); }
  // Searches that ran in the last best-move computation (1, or Threads when
  // they ran side by side), and which of them answered: 0 for this solver's
  // own, 1 and up for the searches beside it.
  int team_size() const { return team_size_; }
  int answered_by() const { return answered_by_; }
  // Search nodes counted since the solver was made, over every computation:
  // the count node_limit is drawn from. For the searching thread.
  std::uint64_t searched_nodes() const { return vcf_.control().nodes(); }
  std::uint64_t hash_hits() const { return hash_hits_; }
  int level() const { return level_.load(std::memory_order_relaxed); }
  int best_value() const { return best_value_.load(std::memory_order_relaxed); }
  const MOVESET& root_moves() const { return root_moves_; }
  // The position of the last load, as every search leaves it.
  const Board& board() const { return board_; }
  const ThreatLists& threats() const { return threats_; }
  SearchStatus status() const;
  // Record trees: [0] holds the proved lines of the last best-move search.
  tree& record_tree(int i) { return *records_[std::size_t(i)]; }
  void clear_record_trees();

 private:
  struct Line {
    std::array<Square, VcfSearch::kMaxPlies> attack{}, defence{};
    int length = 0;
  };

  // Position load; returns the pending five square of the last stone.
  Square load(const MOVESET& game);
  void start_clock(std::int64_t budget_ms);
  void restart_clock(std::int64_t budget_ms);
  std::int64_t game_budget(int seconds) const;
  bool out_of_time() { return vcf_.control().expired(); }
  bool stopped() const { return vcf_.control().stop_requested(); }
  int prepare_tables();
  int vct_ready() const { return table_.ready() ? 0 : kTableAllocationFailed; }

  // VCF for c from its threat list; the line, when wanted and found, in
  // `line`. `forced`, when given, is the opponent's five point, which the
  // first attack must take.
  bool has_vcf(Color c, const MOVESET& threats, int depth, int stones, Line* line, Square centre = kNoSquare,
               Square forced = kNoSquare);
  // The same asked exactly, for the answers that decide (the driver's VCF
  // step, the collectors): a "none" of the pruned search is searched again
  // without the prunes, under VCFConfirmNodes.
  bool has_exact_vcf(Color c, const MOVESET& threats, int depth, int stones, Line* line, Square forced = kNoSquare);
  // The exact search's own answer, for a "none" that a win rests on:
  // kVcfFound, kNoVcf, or kVcfUnknown when a limit cut it short.
  int exact_vcf(Color c, const MOVESET& threats, int depth, int stones, Square forced = kNoSquare);
  bool vcf_line(int result, Line* line) const;
  template <Color A>
  void vcf_defence_set(const Line& line, MOVESET& out);
  template <Color A>
  void vcf_defence_region(const Line& line, MOVESET& out);
  bool vcf_defences(Color side, bool area, bool counter_fours, MOVESET& out);
  void general_defences(Color side, MOVESET& out);
  void sort_defences(Color side, MOVESET& out) const;
  int vcf_defend_moves(const MOVESET& game, MOVESET& out, bool fallback);
  template <Color D>
  void general_defence_set(const MOVESET& own, const MOVESET& other, MOVESET& out);

  template <Color A>
  int attack_node(int p, int limit);
  template <Color A>
  int defence_node(int p, int limit);
  template <Color A>
  void gather_attacks(SearchFrame& f, int p);
  template <Color A>
  int try_attack(SearchFrame& f, int p, int limit, Square m, const AttackThreat& threat);
  template <Color A>
  int try_reply(SearchFrame& f, int p, int limit, Square r);
  static void mark_errors(const SearchFrame& f, SearchFrame& next, int primary, bool is_primary);
  template <Color A>
  void store_attack(const SearchFrame& f, int limit);
  template <Color A>
  int static_value(int p) const;
  int board_value(Color c) const { return computation_mode == kModeSolve ? 0 : values_.sum(c) / 8; }
  // The search's own stones: the board values follow them when the mode
  // reads them (every mode but Solve).
  void play(Color c, Square sq) {
    if (computation_mode == kModeSolve) board_.place(c, sq);
    else values_.place(board_, c, sq);
  }
  void take_back(Color c, Square sq) {
    if (computation_mode == kModeSolve) board_.remove(c, sq);
    else values_.remove(board_, c, sq);
  }
  void prepare_root(int ply, const ThreatLists& threats, Color attacker, int stones, tree* record, int alpha);
  void show_line(int index, Square sq);

  // Every VCT run keys its table entries by its attacker's salt, so that a
  // table kept between runs never answers one attacker with the other's
  // entries.
  void key_runs_by(Color attacker) {
    run_salt64_ = salt64_[attacker] ^ std::uint64_t(table_epoch_) << 32;
    run_salt32_ = salt32_[attacker];
  }
  void report_vcf(const Line& line, MOVESET& out);
  template <Color S>
  int best_move_driver(int last_level, const MOVESET& game, MOVESET& out, bool record, bool go_on);
  // go_on: when the levels end unproved, the time left goes to wider and
  // deeper passes (VC3WiderPass permitting).
  int run_driver(int last_level, const MOVESET& game, MOVESET& out, bool record, bool go_on = false);
  template <Color S>
  bool deepen(int first, int last, tree* root_record, bool win_only);
  template <Color S>
  void go_on_wider(tree* root_record);
  void forget_vct_entries();

  // The searches beside this one (Threads > 1), each a solver of its own
  // given the same game and budget. Asked for a win only, they run the same
  // passes and share out the root's moves: each move of each pass is
  // searched by the one that claims it first. Asked for a best move, one
  // partner searches wider beside the level-limited search. The first to
  // prove a win stops the others; its answer, proved by its own search, is
  // taken over whole.
  int team_best_move(int threads, const MOVESET& game, MOVESET& out);
  bool claim_root_move(Square m) { return !root_claims_ || root_claims_->claim(pass_base_ + level(), m); }
  void prepare_partners(int count, bool wider);
  void stop_partners();
  void take_over(GVVC3& partner, const MOVESET& partner_out, MOVESET& out);

  template <Color A>
  int level_by_level(int first, int last, const ThreatLists& threats, int stones, tree* record);
  int level_vct(Color attacker, int first, int last, const ThreatLists& threats, int stones, tree* record);

  template <Color S>
  int defence_candidates(MOVESET& out, int& primary, SquareScores& scores);
  template <Color S>
  int opponent_vc2_check();

  template <Color K>
  int eval_search(int ply, int alpha, int beta, Square m, const ThreatLists& lists);
  template <Color K>
  int static_evaluation() const;
  int side_value(Color c) const;

  Color side_to_move(const MOVESET& game) const { return game.count % 2 == 0 ? Black : White; }
  void finish_list(MOVESET& out) const;

  Settings settings_;
  Board board_;
  BoardValues values_;  // as of the last load, then as play() and take_back() leave them
  VcfSearch vcf_;
  const Keys* keys_;
  HashTable<BMHashItem> table_;
  HashTable<EvalHashItem> eval_table_;
  std::vector<SearchFrame> frames_;
  ThreatLists threats_;
  int stones_ = 0;
  int root_ply_ = 0;
  std::array<std::array<std::uint32_t, 256>, 2> history_{};
  std::array<std::uint64_t, 2> salt64_{};
  std::array<std::uint32_t, 2> salt32_{};
  // Part of the upper key word of every VCT table entry, never of its index:
  // a new epoch forgets the whole table without touching it.
  std::uint32_t table_epoch_ = 0;
  std::uint64_t run_salt64_ = 0;
  std::uint32_t run_salt32_ = 0;
  std::array<std::unique_ptr<tree>, 2> records_;
  std::vector<std::unique_ptr<GVVC3>> partners_;
  Settings partners_made_for_;
  GVVC3* leader_ = nullptr;  // the solver whose stop requests this partner follows
  std::unique_ptr<RootClaims> claims_;   // a leader's, shared with its partners
  RootClaims* root_claims_ = nullptr;    // while the root's moves are shared out
  int pass_base_ = 0;                    // levels of the passes before this one
  bool beside_wider_ = false;            // a wider partner runs beside this search
  std::mutex partners_mutex_;
  int team_size_ = 1, answered_by_ = 0;
  bool recording_ = false;
  int result_flag_ = kNothingProved;
  MOVESET root_moves_;
  LcgRandom random_;
  std::vector<ThreatLists> eval_lists_;
  std::vector<MOVESET> eval_candidates_;
  int eval_depth_ = 3;
  std::uint64_t hash_hits_ = 0;
  SquareScores check_scores_{};

  std::atomic<std::uint32_t> nodes_{0};
  std::atomic<int> level_{0};
  std::atomic<int> best_value_{0}, current_value_{0};
  std::atomic<Square> best_move_{kNoSquare}, current_move_{kNoSquare};
  std::array<std::atomic<Square>, 2 * kFrameCount + 2> best_line_{}, current_line_{};
};

}  // namespace gorvane
