#pragma once

// A proved win written into the library below the node whose side to move
// wins: the solver's proof tree, or the line of the VCF it found. Winning
// moves get their mover's win mark, refuted replies their mover's lose
// mark, and a Black reply on a forbidden square the BlackFoul character:
// the proof then reads move by move as a legal game.

#include "engine/board.h"
#include "engine/moveset.h"
#include "library/marks.h"
#include "library/tree.h"

namespace gorvane {

struct MarkTally {
  unsigned wins = 0, losses = 0;
};

// top stands for x's position (the first child of the solver's proof tree);
// its children and their subtrees are added below x with remembered adds,
// each taking a mark from its result bits (won, lost; unknown leaves the
// text). board holds x's position and is left as it was found.
MarkTally copy_proof(const tree& top, tree& x, Board& board, const BoardMarks& marks);

// The VCF given by its attacks, each followed by the one block it forces,
// added below x as one line.
MarkTally add_vcf_line(const MOVESET& attacks, tree& x, Board& board, const BoardMarks& marks);

}  // namespace gorvane
