// After a best move: which replies to the opponent's threats hold? The
// defence candidates with their scores, and the opponent-VC2 check that
// tries them level by level against the opponent's VCT.

#include <algorithm>

#include "engine/forbidden.h"
#include "search/gvvc3.h"
#include "search/lines.h"

namespace gorvane {
namespace {

// Both colours' threat squares of at least min_class, each once.
void threat_squares(const Board& board, const ThreatLists& threats, int min_class, MOVESET& out) {
  // A square pointed to by several items of either colour is added once.
  for (Color c : {Black, White})
    for (int i = threats.list[c].count; i-- > 0;) {
      const std::uint32_t item = threats.list[c][i];
      const Square sq = item_square(item);
      // The class is read from the board now, so items whose line no longer reaches min_class are
      // passed over.
      if (board.is_empty(sq) && board.line_class(sq, item_direction(item), c) >= min_class) out.add_if_absent(sq);
    }
}

// Candidates when nothing is proved: threes, else twos, else everything.
void fallback_candidates(const Board& board, const ThreatLists& threats, MOVESET& out) {
  // Example: no threes on the board but some twos gives the two squares; with neither, every empty
  // square.
  threat_squares(board, threats, kThree, out);
  if (out.empty()) threat_squares(board, threats, kTwo, out);
  if (out.empty()) empty_squares(board, out);
}

void collect_tree_defences(const tree& attack, MOVESET& out) {
  // The attack's children are defender replies; recursing through each reply's first child gathers
  // replies from every deeper attack of the proof too.
  for (const tree* reply : attack.children()) {
    out.add_if_absent(reply->move);
    if (reply->first_child) collect_tree_defences(*reply->first_child, out);
  }
}

// A stone of S on q: near the centre, its own lines twice, the lines of the
// opponent it spoils once.
template <Color S>
int defence_score(const Board& board, Square q) {
  // Example: a square at distance 2 from the centre starts at 4 × 7 = 28; at distance 9 the centre
  // term is 0.
  int score = 4 * (9 - distance(q, kCentre));
  for (int d = 0; d < 4; ++d)
    score += 2 * kClassWeight[std::size_t(class_at<S>(board, q, d))] +
             kClassWeight[std::size_t(class_at<opponent(S)>(board, q, d))];
  return score;
}

}  // namespace

void collect_proof_defences(const tree& root, MOVESET& out) {
  // The root's first child is the first attack, whose children are the top replies.
  if (root.first_child) collect_tree_defences(*root.first_child, out);
}

// Seconds from a setting; an online game with less than a minute left
// allows ten at most.
std::int64_t GVVC3::game_budget(int seconds) const {
  const std::int64_t ms = std::int64_t(seconds) * 1000;
  // Example: a setting of 30 gives 30000 ms, cut to 10000 while the game clock is under 60
  // seconds.
  return game_clock_seconds < 60 ? std::min<std::int64_t>(ms, 10'000) : ms;
}

template <Color S>
int GVVC3::defence_candidates(MOVESET& out, int& primary, SquareScores& scores) {
  constexpr Color O = opponent(S);
  // Squares outside the candidate list keep -100.
  scores.fill(-100);
  out.clear();
  Line line;
  if (has_exact_vcf(O, threats_.list[O], settings_.MaxVcfDepth, stones_, &line)) {
    for (int i = 0; i < line.length; ++i) {
      out.add_if_absent(line.attack[std::size_t(i)]);
      if (line.defence[std::size_t(i)]) out.add_if_absent(line.defence[std::size_t(i)]);
    }
    vcf_defence_set<O>(line, out);
    // The VCF line and its defence set are the primaries; the side's own fours are appended after
    // them.
    primary = out.count;
    for (int i = threats_.list[S].count; i-- > 0;) {
      const std::uint32_t item = threats_.list[S][i];
      if (board_.is_empty(item_square(item)) && item_class<S>(board_, item) >= kFour) out.add_if_absent(item_square(item));
    }
  } else {
    tree scratch;
    // With no VCF, an opponent VCT proof supplies the primaries, followed by both colours' threes.
    if (level_vct(O, 1, settings_.MaxLevel, threats_, stones_, &scratch) >= kProvedWin && scratch.first_child) {
      collect_proof_defences(scratch, out);
      primary = out.count;
      threat_squares(board_, threats_, kThree, out);
    } else {
      const Square b = best_move();
      // Neither proved: with a best move found, White checks nothing further and returns 0.
      if (b && S == White) return 0;
      if (b) {
        // A Black best move that makes a four needs no check either.
        if (best_class(board_, b, Black) >= kFour) return 0;
        restart_clock(game_budget(settings_.OppoVC2SecondTimeAfter));
        ThreatLists after = threats_;
        play(Black, b);
        add_new_threats<Black>(board_, b, after.list[Black]);
        compact<White>(board_, after.list[White], kTwo);
        // White's VCT is tried after Black's best move; only a proved White win lets the fallback
        // candidates be built.
        const int value = level_vct(White, 1, settings_.MaxLevel, after, stones_ + 1, nullptr);
        take_back(Black, b);
        if (value < kProvedWin) return 0;
      }
      fallback_candidates(board_, threats_, out);
      primary = out.count;
    }
  }
  for (const std::uint32_t sq : out) scores[item_square(sq)] = defence_score<S>(board_, item_square(sq));
  // Squares in excluded score -kWin even when they are candidates.
  for (const std::uint32_t sq : excluded) scores[item_square(sq)] = -kWin;
  return 1;
}

template <Color S>
int GVVC3::opponent_vc2_check() {
  constexpr Color O = opponent(S);
  MOVESET& candidates = frames_[0].candidates;
  SquareScores& scores = check_scores_;
  int primary = 0;
  // A zero from defence_candidates means no defence is searched and the check returns 0.
  if (!defence_candidates<S>(candidates, primary, scores)) return 0;
  sort_by_scores(candidates, scores);

  const std::int64_t budget = game_budget(settings_.OppoVC2SecondTimeAfter);
  // A level result above this threshold refutes the candidate.
  const int refuted = S == White ? kProvedWin : kWinOnlyAlpha;
  key_runs_by(O);
  int best = -1000;
  for (int i = 0; i < candidates.count; ++i) {
    const Square q = item_square(candidates[i]);
    // Past the primaries, the loop stops once any tried candidate scored above -kProvedWin.
    if (i >= primary && best > -kProvedWin) break;
    // Skips squares already marked lost, such as excluded ones at -kWin.
    if (scores[q] < -kWinOnlyAlpha) continue;
    restart_clock(budget);
    if (S == Black && forbidden(board_, q) != kAllowed) {
      scores[q] = -kWin;
    } else {
      ThreatLists after = threats_;
      play(S, q);
      add_new_threats<S>(board_, q, after.list[S]);
      compact<O>(board_, after.list[O], kTwo);
      const bool lost_at_once = best_class(board_, q, S) >= kFour;
      // The first refuting level sets the score: level 3 gives 15 - kWin, so later refutations
      // score higher; a candidate never refuted keeps its defence_score.
      for (int level = 1; level <= settings_.MaxLevel && !stopped(); ++level) {
        prepare_root(1, after, O, stones_ + 1, nullptr, -kWin);
        frames_[0].reply = q;
        if (attack_node<O>(1, level) > refuted) {
          scores[q] = lost_at_once ? -kWin : 5 * level - kWin;
          break;
        }
      }
      take_back(S, q);
    }
    best = std::max(best, scores[q]);
    // Stops at the first candidate whose score reaches -900.
    if (best >= -900) break;
  }

  int top = -1;
  // Ties keep the earlier candidate in sorted order.
  for (int i = 0; i < candidates.count; ++i)
    if (top < 0 || scores[item_square(candidates[i])] > scores[item_square(candidates[top])]) top = i;
  // best stays -1000 when nothing was tried, which also sets the flag.
  if (candidates.empty() || best < -898) result_flag_ = kEveryDefenceLoses;
  return top < 0 ? kNoSquare : item_square(candidates[top]);
}

int GVVC3::TestBestMove(const MOVESET& game, MOVESET& out) {
  out.clear();
  // With fewer than three moves, an opening move is chosen and nothing is searched.
  if (game.count < 3) {
    start_clock(time_limit_ms);
    result_flag_ = kNothingProved;
    return opening_move(game, random_);
  }
  if (settings_.ClearHashTable && prepare_tables() != 0) return kTableAllocationFailed;
  load(game);
  computation_mode = kModeSolve;
  start_clock(std::int64_t(settings_.VC2SecondTime) * 1000);
  nodes_.store(0, std::memory_order_relaxed);
  const int move = run_driver(settings_.MaxLevel, game, out, false);
  // Failures, wins and must-block results return the driver's move; anything else is replaced by
  // the defence check's square.
  if (move < 0 || result_flag_ == kWinFound || result_flag_ == kMustBlock) return move;
  restart_clock(game_budget(settings_.OppoVC2SecondTime));
  if (settings_.ClearHashTable && prepare_tables() != 0) return kTableAllocationFailed;
  return side_to_move(game) == Black ? opponent_vc2_check<Black>() : opponent_vc2_check<White>();
}

int GVVC3::ScoreDefendMoves(const MOVESET& game, SquareScores& out) {
  if (vct_ready() != 0) return kTableAllocationFailed;
  load(game);
  start_clock(std::int64_t(settings_.OppoVC2SecondTime) * 1000);
  int primary = 0;
  MOVESET& candidates = frames_[0].candidates;
  // The return value is ignored, so scores are still filled with -100 when the candidates step
  // returns early.
  if (side_to_move(game) == Black) defence_candidates<Black>(candidates, primary, out);
  else defence_candidates<White>(candidates, primary, out);
  return 0;
}

}  // namespace gorvane
