#pragma once

// The three pairs of walkers of the AutoAddMove commands, attacker and
// defender calling each other down the tree:
//   plain (AttackMove, SolveAttack, DefendMove, SolveDefend): the solver is
//     asked at both sides; the attacker generates moves up to level 2p in
//     pass p; a defender stops at the first defence that holds;
//   scan (ScanAttack, ScanDefend, FinaleCheck*): no move is generated and
//     defenders do not ask the solver;
//   solve-scan (ScanSolve*): every defence is searched, the library's own
//     lines restart the level at 0 and new moves go down to 2 AutoLibDepth.
// A level counts how far a line has gone past the library's moves; it
// decides where an attacker may add moves.

#include "automation/node_steps.h"

namespace gorvane {

enum class WalkerKind { Plain, Scan, SolveScan };

class Walkers {
 public:
  // descend: the mode flag, with which attackers search their children.
  Walkers(RunContext& run, WalkerKind kind, bool descend, int pass);

  void attacker(tree& x, int level);
  void defender(tree& y, int level);

 private:
  struct Expansion {
    int step = 1;      // levels a child costs
    int tries = 0;     // children searched at most
  };

  // Each returns true when a stop cut the search short.
  bool answer_forced_five(tree& x, Square block, int level);
  bool search_children(tree& x, int level);
  bool search_existing(tree& x, int level);
  bool expand(tree& x, Expansion& e);
  bool search_own_moves(tree& x, int level, const Expansion& e);
  bool search_defences(tree& y, int level);
  bool search_child(tree& child, int level, Side side);

  bool may_generate(int level) const;

  RunContext& run_;
  const WalkerKind kind_;
  const bool descend_;
  const int pass_;
};

}  // namespace gorvane
