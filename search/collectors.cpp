// The collector entry points: defences against the opponent's VCF and VCT,
// attacks that leave a VCF, and the generators of the threat lists.

#include <limits>

#include "search/gvvc3.h"
#include "search/lines.h"

namespace gorvane {
namespace {

// Clock budget used by GetVcfDefendMoves; kCollectMs covers the other timed collectors and is
// restarted for each candidate in CollectVctAttackMoves.
constexpr std::int64_t kVcfDefendMs = 2'000;
constexpr std::int64_t kCollectMs = 10'000;
// Depth that every has_exact_vcf call in these collectors receives.
constexpr int kCollectorVcfDepth = 100;
// CollectVctDefendMoves runs level_vct from level 1 up to this last level.
constexpr int kCollectorLastLevel = 5;

}  // namespace

// What the side to move can answer to the opponent's VCF: the line, its
// defence set and, with `area`, its region; `counter_fours` adds the side's
// own fours. False when the opponent has no VCF.
bool GVVC3::vcf_defences(Color side, bool area, bool counter_fours, MOVESET& out) {
  const Color o = opponent(side);
  Line line;
  // Returns before touching out, so callers that cleared out see it still empty when the opponent
  // has no VCF.
  if (!has_exact_vcf(o, threats_.list[o], kCollectorVcfDepth, stones_, &line)) return false;
  // Each attack square of the line and each non-zero defence square joins out; add_if_absent keeps
  // every square once.
  for (int i = 0; i < line.length; ++i) {
    out.add_if_absent(line.attack[std::size_t(i)]);
    if (line.defence[std::size_t(i)]) out.add_if_absent(line.defence[std::size_t(i)]);
  }
  // The defence set and region templates take the attacking colour o, not the side that answers.
  if (o == Black) vcf_defence_set<Black>(line, out);
  else vcf_defence_set<White>(line, out);
  if (area) {
    if (o == Black) vcf_defence_region<Black>(line, out);
    else vcf_defence_region<White>(line, out);
  }
  // Only the side's threat items whose square is still empty and whose line in the item's
  // direction is at least kFour are added.
  if (counter_fours)
    for (int i = threats_.list[side].count; i-- > 0;) {
      const std::uint32_t item = threats_.list[side][i];
      if (board_.is_empty(item_square(item)) && board_.line_class(item_square(item), item_direction(item), side) >= kFour)
        out.add_if_absent(item_square(item));
    }
  return true;
}

void GVVC3::general_defences(Color side, MOVESET& out) {
  const Color o = opponent(side);
  if (side == Black) general_defence_set<Black>(threats_.list[Black], threats_.list[o], out);
  else general_defence_set<White>(threats_.list[White], threats_.list[o], out);
  sort_defences(side, out);
}

void GVVC3::sort_defences(Color side, MOVESET& out) const {
  if (!settings_.SortDefendMoves) return;
  if (side == Black) sort_by_move_score<Black>(board_, out);
  else sort_by_move_score<White>(board_, out);
}

// fallback picks both the clock budget and whether the general defence set fills an empty result.
int GVVC3::vcf_defend_moves(const MOVESET& game, MOVESET& out, bool fallback) {
  // Fails before loading the game, leaving out as the caller passed it.
  if (vcf_.table_status() != 0) return kTableAllocationFailed;
  start_clock(fallback ? kVcfDefendMs : kCollectMs);
  const Square five = load(game);
  out.clear();
  const Color side = side_to_move(game);
  // A square from load is the whole answer, returned before finish_list runs.
  if (five) {
    out.push(five);
    return 0;
  }
  // Sorting happens only when the opponent has a VCF; otherwise out stays empty here.
  if (vcf_defences(side, false, true, out)) sort_defences(side, out);
  // Only the fallback variant replaces an empty result with the sorted general defences, so
  // CollectVcfDefendMoves returns nothing when the opponent has no VCF.
  if (out.empty() && fallback) general_defences(side, out);
  finish_list(out);
  return 0;
}

int GVVC3::GetVcfDefendMoves(const MOVESET& game, MOVESET& out) { return vcf_defend_moves(game, out, true); }

int GVVC3::CollectVcfDefendMoves(const MOVESET& game, MOVESET& out) { return vcf_defend_moves(game, out, false); }

int GVVC3::CollectVcfDefendArea(const MOVESET& game, MOVESET& out) {
  if (vcf_.table_status() != 0) return kTableAllocationFailed;
  start_clock(kCollectMs);
  load(game);
  out.clear();
  // Region on, own fours off, and no sorting: the line, its defence set and its region only.
  vcf_defences(side_to_move(game), true, false, out);
  finish_list(out);
  return 0;
}

// Checks no table and starts no clock.
int GVVC3::CollectVc2DefendMoves(const MOVESET& game, MOVESET& out) {
  load(game);
  out.clear();
  general_defences(side_to_move(game), out);
  finish_list(out);
  return 0;
}

int GVVC3::CollectVctAttackMoves(const MOVESET& game, MOVESET& out) {
  if (vcf_.table_status() != 0) return kTableAllocationFailed;
  start_clock(kCollectMs);
  const Square five = load(game);
  out.clear();
  if (five) {
    out.push(five);
    return 0;
  }
  const Color side = side_to_move(game);
  // Frame 0's candidates and attacker_after lists serve as scratch and are overwritten.
  MOVESET& candidates = frames_[0].candidates;
  candidates.clear();
  general_defences(side, candidates);
  for (const std::uint32_t item : candidates) {
    const Square m = item_square(item);
    // Once stopped, the remaining candidates are skipped without search.
    if (!board_.is_empty(m) || stopped()) continue;
    MOVESET& fours = frames_[0].attacker_after;
    // A copy of the side's threat list, extended below with the threats of the new stone, feeds
    // the VCF test.
    fours = threats_.list[side];
    board_.place(side, m);
    if (side == Black) add_new_threats<Black>(board_, m, fours);
    else add_new_threats<White>(board_, m, fours);
    // Each candidate gets a fresh 10-second budget.
    restart_clock(kCollectMs);
    // stones_ + 1 counts the trial stone; the square is kept when a VCF follows it.
    if (has_exact_vcf(side, fours, kCollectorVcfDepth, stones_ + 1, nullptr)) out.add_if_absent(m);
    // Taking the stone back restores the board before the next candidate.
    board_.remove(side, m);
  }
  finish_list(out);
  return 0;
}

int GVVC3::CollectVctDefendMoves(const MOVESET& game, MOVESET& out) {
  if (vct_ready() != 0 || vcf_.table_status() != 0) return kTableAllocationFailed;
  // No time limit: the search runs until level_vct returns.
  start_clock(std::numeric_limits<std::int64_t>::max());
  load(game);
  out.clear();
  tree proof;
  // Replies are gathered only from a proved win that has a first attack child.
  if (level_vct(side_to_move(game), 1, kCollectorLastLevel, threats_, stones_, &proof) >= kProvedWin &&
      proof.first_child)
    collect_proof_defences(proof, out);
  finish_list(out);
  return 0;
}

int GVVC3::CollectHiddenFourMoves(const MOVESET& game, MOVESET& out) {
  load(game);
  out.clear();
  const Color side = side_to_move(game);
  MOVESET& list = threats_.list[side];
  if (side == Black) {
    // Compacting against kFour rewrites threats_.list[side] in place before the hidden-four search
    // reads it.
    compact<Black>(board_, list, kFour);
    hidden_four_moves<Black>(board_, list, kNoSquare, 0, out);
  } else {
    compact<White>(board_, list, kFour);
    hidden_four_moves<White>(board_, list, kNoSquare, 0, out);
  }
  finish_list(out);
  return 0;
}

int GVVC3::CollectHiddenThreeMoves(const MOVESET& game, MOVESET& out) {
  load(game);
  out.clear();
  if (side_to_move(game) == Black) hidden_three_moves<Black>(board_, threats_.list[Black], kNoSquare, 0, out);
  else hidden_three_moves<White>(board_, threats_.list[White], kNoSquare, 0, out);
  finish_list(out);
  return 0;
}

int GVVC3::CollectGoodMoves(const MOVESET& game, MOVESET& out) {
  load(game);
  out.clear();
  if (side_to_move(game) == Black) good_moves<Black>(board_, threats_.list[Black], out);
  else good_moves<White>(board_, threats_.list[White], out);
  finish_list(out);
  return 0;
}

int GVVC3::CollectWhiteForbiddenAttacks(const MOVESET& game, MOVESET& out) {
  load(game);
  out.clear();
  // Black's threat list is used whatever side is to move.
  forbidden_attack_moves(board_, threats_.list[Black], kNoSquare, 0, out);
  finish_list(out);
  return 0;
}

int GVVC3::CollectBlackUnforbidMoves(const MOVESET& game, MOVESET& out) {
  load(game);
  out.clear();
  unforbid_moves(board_, threats_.list[Black], kNoSquare, 0, out);
  finish_list(out);
  return 0;
}

}  // namespace gorvane
