#include "automation/walkers.h"

#include "automation/markers.h"
#include "automation/node_steps.h"
#include "search/gvvc3.h"

namespace gorvane {

Walkers::Walkers(RunContext& run, WalkerKind kind, bool descend, int pass)
    : run_(run), kind_(kind), descend_(descend), pass_(pass) {}

void Walkers::attacker(tree& x, int level) {
  if (!prologue(run_, x, Side::Attacker)) {
    run_.stops.current.store(false);
    return;
  }
  Answer a;
  bool from_solver;
  bool cut = !answer(run_, x, a, from_solver);
  if (!cut && a.flag == kWinFound) {
    settle_win(run_, x, a.move, from_solver, x.depth >= kDecidingDepth && run_.settings.DeleteNotWinMoves);
  } else if (!cut) {
    mark_asked(run_, x);
    if (a.flag == kMustBlock && run_.settings.AutoDefendFive) cut = answer_forced_five(x, a.move, level - 1);
    else if (descend_) cut = search_children(x, level);
  }
  epilogue(run_, x, cut);
  run_.stops.current.store(false);
}

void Walkers::defender(tree& y, int level) {
  if (!prologue(run_, y, Side::Defender)) {
    if (!run_.stops.all.load()) run_.stops.parent.store(false);
    return;
  }
  bool cut = false;
  if (!is_asked(run_, y)) {
    Answer a;
    bool from_solver = false;
    if (kind_ != WalkerKind::Scan) {
      cut = !answer(run_, y, a, from_solver);
      if (!cut && a.flag == kWinFound) {
        // The defender wins: the node is settled, there is nothing to finish.
        settle_win(run_, y, a.move, from_solver, true);
        return;
      }
    }
    cut = cut || !run_.solver.defence_moves(run_.moves, run_.scratch);
    if (!cut) {
      for (const std::uint32_t m : run_.scratch) y.add_child(Square(MOVESET::square_of(m)));
      mark_asked(run_, y);
      if (&y == &run_.start) run_.start_defences_added();
    }
  }
  if (!cut) cut = search_defences(y, level);
  epilogue(run_, y, cut);
  run_.stops.parent.store(false);
}

// The opponent threatens a five: the attacker's one move is the block.
bool Walkers::answer_forced_five(tree& x, Square block, int level) {
  tree* y = x.add_child(block);
  return y && search_child(*y, level, Side::Defender);
}

// The library's moves at the node, or the moves the attacker adds where
// there are none.
bool Walkers::search_children(tree& x, int level) {
  const bool resumed = is_searching_own_moves(run_, x);
  if (!resumed && x.first_child) return search_existing(x, kind_ == WalkerKind::SolveScan ? 0 : level + 1);
  if (kind_ == WalkerKind::Scan || (!resumed && !may_generate(level))) return false;
  Expansion e;
  if (expand(x, e)) return true;
  if (!x.first_child) return false;
  if (!resumed) mark_searching_own_moves(run_, x);
  return search_own_moves(x, level, e);
}

bool Walkers::search_existing(tree& x, int level) {
  move_first_search_to_front(run_, x);
  for (tree* c : x.children()) {
    if (search_child(*c, level, Side::Defender)) return true;
    if (shows_win(run_.marks, *c) && c->depth >= kDecidingDepth) break;
  }
  return false;
}

// The moves the attacker tries where it has none: the moves against the
// opponent's VCF when it has one, else the moves that leave the attacker a
// VCF. A visit resumed on moves it had added asks again only for the kind
// of list, which the position decides.
bool Walkers::expand(tree& x, Expansion& e) {
  const bool resumed = is_searching_own_moves(run_, x);
  if (kind_ == WalkerKind::SolveScan) {
    e = {1, MOVESET::kCapacity};
    if (resumed) return false;
  }
  if (!run_.solver.moves_against_vcf(run_.moves, run_.scratch)) return true;
  const bool against_vcf = !run_.scratch.empty();
  if (kind_ == WalkerKind::Plain)
    e = against_vcf ? Expansion{1, run_.settings.AttackSideDefendVC4Num} : Expansion{2, run_.settings.MaxAttackMoveNum};
  if (resumed) return false;
  if (!against_vcf && !run_.solver.vct_attack_moves(run_.moves, run_.scratch)) return true;
  for (const std::uint32_t m : run_.scratch) x.add_child(Square(MOVESET::square_of(m)));
  return false;
}

bool Walkers::search_own_moves(tree& x, int level, const Expansion& e) {
  int tried = 0;
  for (tree* c = x.first_child; c && tried < e.tries; c = c->next_sibling, ++tried) {
    if (search_child(*c, level + e.step, Side::Defender)) return true;
    if (shows_win(run_.marks, *c) && c->depth >= kDecidingDepth) {
      keep_only_winners(run_, x);
      break;
    }
  }
  unmark_searching_own_moves(run_, x);
  return false;
}

bool Walkers::search_defences(tree& y, int level) {
  move_first_search_to_front(run_, y);
  const int next = kind_ == WalkerKind::Plain ? level : level + 1;
  for (tree* z : y.children()) {
    if (search_child(*z, next, Side::Attacker)) return true;
    if (kind_ == WalkerKind::Plain && holds(run_, *z)) break;
  }
  return false;
}

// One child's visit, with the stop tests around it: true when a stop the
// visit at its parent watches is set, before or after.
bool Walkers::search_child(tree& child, int level, Side side) {
  const auto stopped = [&] {
    return side == Side::Defender ? run_.stops.any() : run_.stops.all.load() || run_.stops.parent.load();
  };
  if (stopped()) return true;
  if (!run_.push(child.move)) return false;
  if (side == Side::Defender) defender(child, level);
  else attacker(child, level);
  run_.pop();
  return stopped();
}

bool Walkers::may_generate(int level) const {
  return level <= 2 * (kind_ == WalkerKind::SolveScan ? run_.settings.AutoLibDepth : pass_);
}

}  // namespace gorvane
