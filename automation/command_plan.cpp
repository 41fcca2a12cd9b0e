/*
 * Maps each AutoAddMove command to its walker kind, its first side, its descend flag and whether
 * it repeats passes. From that map it derives the pass count, the attacker and the pass a
 * restarted run resumes.
 */
#include "automation/command_plan.h"

#include <algorithm>

#include "automation/markers.h"

namespace gorvane {

CommandPlan plan_of(AutoCommand command) {
  switch (command) {
    case AutoCommand::AttackMove: return {WalkerKind::Plain, Side::Attacker, false, false};
    case AutoCommand::SolveAttack: return {WalkerKind::Plain, Side::Attacker, true, true};
    case AutoCommand::DefendMove: return {WalkerKind::Plain, Side::Defender, false, false};
    case AutoCommand::SolveDefend: return {WalkerKind::Plain, Side::Defender, true, true};
    case AutoCommand::ScanAttack: return {WalkerKind::Scan, Side::Defender, false, false};
    case AutoCommand::ScanSolveAttack: return {WalkerKind::SolveScan, Side::Attacker, true, false};
    case AutoCommand::ScanSolveDefend: return {WalkerKind::SolveScan, Side::Defender, true, false};
    case AutoCommand::FinaleCheckAttack: return {WalkerKind::Scan, Side::Attacker, true, false};
    // The default also catches Trim and SlimAll, which attacker_for excludes before plan_of is
    // called.
    default: return {WalkerKind::Scan, Side::Defender, true, false};  // ScanDefend, FinaleCheckDefend
  }
}

int passes_of(AutoCommand command, const Settings& settings) {
  // Only SolveAttack and SolveDefend repeat passes, and an AutoLibNumLoops below 1 still gives
  // one.
  return plan_of(command).passes ? std::max(1, settings.AutoLibNumLoops) : 1;
}

Color attacker_for(AutoCommand command, int start_depth) {
  // An even start depth means Black is to move: at depth 3 White moves, so DefendMove attacks for
  // Black.
  const Color to_move = start_depth % 2 == 0 ? Black : White;
  const bool defender_first = command != AutoCommand::Trim && command != AutoCommand::SlimAll &&
                              plan_of(command).first == Side::Defender;
  return defender_first ? opponent(to_move) : to_move;
}

int pass_to_resume(const tree& start, char finish_search, int passes) {
  const int done = times_shown(start, finish_search);
  // A count at or past passes restarts the run at pass 0.
  return done < passes ? done : 0;
}

}  // namespace gorvane
