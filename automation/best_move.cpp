// The worker body of BM, NextBest and Solve: the solver's move is added to
// the library as the next move of the game, with its proof when it wins.

#include "automation/auto_run.h"
#include "automation/board_facts.h"
#include "automation/markers.h"
#include "automation/proof_copy.h"
#include "search/gvvc3.h"

namespace gorvane {

BestMoveResult add_best_move(GVVC3& solver, PositionState& position, const Settings& settings) {
  BestMoveResult result;
  MOVESET vcf_attacks;
  const bool evaluation = solver.computation_mode >= kModeEvalMover && solver.computation_mode <= kModeEvalOpponent;
  result.move = evaluation ? solver.GetEvalBestMove(position.moves) : solver.GetBestMove(position.moves, vcf_attacks);
  result.flag = solver.result_flag();
  const Square m = Square(result.move > 0 ? result.move : 0);
  tree& node = *position.current;
  if (!on_board(m) || position.moves.contains(m) || position.moves.count == MOVESET::kCapacity) return result;

  const BoardMarks marks = BoardMarks::from(settings);
  const bool won = result.flag == kWinFound;
  // A stopped search keeps no proof: the proof tree is then the bare root.
  if (won && settings.AddWinBranchs) {
    BoardFacts facts;
    facts.load(position.moves);
    const tree* top = solver.record_tree(0).first_child;
    const MarkTally proof = top && top->first_child ? copy_proof(*top, node, facts.board(), marks)
                                                    : add_vcf_line(vcf_attacks, node, facts.board(), marks);
    if (proof.wins + proof.losses > 0) set_mark(node, marks.lose_for_mover(node), marks);
  }
  node.set_path_on_subtree(false);
  tree* added = node.add_child(m);
  if (!added) return result;
  position.moves.push(m);
  position.current = added;
  if (won) set_mark(*added, marks.win_for_mover(*added), marks);
  result.added = true;
  return result;
}

}  // namespace gorvane
