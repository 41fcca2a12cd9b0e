#pragma once

// The steps every walker makes at a node: the prologue that may end the
// visit before any search, the node's question, a proved win written into
// the library, and the epilogue that finishes the node or leaves it to be
// resumed.
//
// The CurrentSearch character on a node means its question was answered
// and the answer applied in the visit under way, or in one a stop ended;
// it goes when the node is finished. An attacker that searches the moves it
// generated itself carries it twice, so that a visit resumed after a stop
// searches them as the first visit did.

#include <array>

#include "automation/run_context.h"

namespace gorvane {

enum class Side { Attacker, Defender };

// From move 6 on one winning move is enough: the other moves may go.
constexpr int kDecidingDepth = 6;

// False when the visit ends here: a forbidden Black move (marked), a
// finished or excluded node, a known result, or one taken from a
// transposition; for a defender also a stop all.
bool prologue(RunContext& run, tree& node, Side side);

// The node's question: the answer the board forces, else nothing when the
// node was asked already in this visit or this run, else the solver's
// answer. False when a stop cut the request short; from_solver tells
// whether the solver's proof belongs to the answer.
bool answer(RunContext& run, tree& node, Answer& answer, bool& from_solver);

// The side to move at node wins by m: with free_first the node's subtree
// goes first; with AddWinBranchs the proof is written below the node; the
// node takes its lose mark and m, added with the remembered add, its win
// mark.
void settle_win(RunContext& run, tree& node, Square m, bool from_solver, bool free_first);

bool is_asked(const RunContext& run, const tree& node);
void mark_asked(RunContext& run, tree& node);
// The attacker searches the moves it generated (CurrentSearch twice).
bool is_searching_own_moves(const RunContext& run, const tree& node);
void mark_searching_own_moves(RunContext& run, tree& node);
void unmark_searching_own_moves(RunContext& run, tree& node);

// The children in the order a walker searches them: those with the
// FirstSearch character go to the front, each swapped with the next front
// place, as the library's reordering does, but without the list it
// allocates. Their number, or 0 when there are more than 256 (a board has
// no more squares), which then keep their order.
using ChildOrder = std::array<tree*, 256>;
std::size_t search_order(const tree& node, char first_search, ChildOrder& order);
void move_first_search_to_front(RunContext& run, tree& node);

// Deletes the children without their win mark.
void keep_only_winners(RunContext& run, tree& node);

// A child that holds against the move it answers: neither its lose mark
// nor, for a Black move, the BlackFoul character.
bool holds(const RunContext& run, const tree& child);

// The node's marks from its children's results (their first board-text
// characters). A reply that wins refutes the node's move: its lose mark
// (from move 6 on, with DeleteNotWinMoves, the winner goes first and the
// replies without their win mark go). From move 5 on, a move whose replies
// are all refuted wins, but only when they include every move that could
// defend: the solver's defences against the VCF the move threatens, or,
// where it threatens none, against its proved threat by threes. Other
// replies may hold, and a win mark must be a proof. From move 5 on, a move
// with a reply still open takes the draw character. False when a stop cut
// that request short; nothing changed then.
bool settle_from_children(RunContext& run, tree& node);

// After a visit: a visit a stop cut short notes the node as the last
// search node and leaves its markers for a later run; otherwise the node
// takes its marks from its children and is finished (FinishSearch, which
// its children lose).
void epilogue(RunContext& run, tree& node, bool cut);

}  // namespace gorvane
