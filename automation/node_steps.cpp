/*
 * Holds the steps a walker takes at one node. prologue decides whether a visit starts, answer
 * finds the forced or solved answer, and settle_win records a proved win. epilogue settles the
 * node from its children and swaps its CurrentSearch marker for FinishSearch. One CurrentSearch
 * character means the node's question was asked; two mean an attacker is searching the moves it
 * added. Children are reordered so the FirstSearch ones come first, and with DeleteNotWinMoves a
 * winning child moves to the front while the moves that do not win are deleted.
 */
#include "automation/node_steps.h"

#include <array>
#include <utility>

#include "automation/markers.h"
#include "automation/proof_copy.h"
#include "automation/transpositions.h"
#include "search/gvvc3.h"

namespace gorvane {
namespace {

// Depth 1 is the first move, Black's.
bool is_black_move(const tree& node) { return node.depth % 2 == 1; }

bool lies_finished(const RunContext& run, const tree& node) {
  // The start node's FinishSearch characters count the run's passes.
  return (&node != &run.start && shows(node, run.marks.finish_search)) || shows(node, run.marks.not_search);
}

bool ends_as_foul(RunContext& run, tree& node) {
  // This relies on run.facts having been loaded for this node's moves; only a Black move can be
  // foul.
  if (!is_black_move(node) || !run.facts.last_move_forbidden()) return false;
  run.set_result(node, run.marks.black_foul);
  return true;
}

bool settled_by_transposition(RunContext& run, tree& node) {
  if (!run.settings.UsingSPResult) return false;
  // The text is kept so that count_results can compare what the transposition changed.
  const std::array<char, 4> before = node.text;
  if (!take_transposed_result(node, run.moves, run.marks) && !take_transposed_loss(node, run.moves, run.marks))
    return false;
  run.count_results(node, before);
  return true;
}

constexpr int kMarksFrom = 5;  // the opening's positions are never settled

enum class Reply { Wins, Refuted, Open };

Reply reply_of(const RunContext& run, const tree& child) {
  // Only the first character counts, since a result is always written there.
  const char c = child.text[0];
  if (c == '\0') return Reply::Open;
  if (c == run.marks.win_for_mover(child)) return Reply::Wins;
  if (c == run.marks.lose_for_mover(child) || (is_black_move(child) && c == run.marks.black_foul)) return Reply::Refuted;
  return Reply::Open;
}

void move_to_front(tree& node, tree& child) {
  // Unlinks the child and puts it at the head; the other children keep their order.
  tree** link = &node.first_child;
  while (*link != &child) link = &(*link)->next_sibling;
  *link = child.next_sibling;
  child.next_sibling = node.first_child;
  node.first_child = &child;
}

bool has_every_child(const tree& node, const MOVESET& moves) {
  for (const std::uint32_t m : moves)
    if (!node.find_child(Square(MOVESET::square_of(m)))) return false;
  return true;
}

}  // namespace

bool prologue(RunContext& run, tree& node, Side side) {
  // A defender checks stop all before anything else.
  if (side == Side::Defender && run.stops.all.load()) return false;
  run.facts.load(run.moves);
  if (side == Side::Attacker && ends_as_foul(run, node)) return false;
  if (lies_finished(run, node)) return false;
  if (!run.settings.SearchKnownMoves && shows_result(run.marks, node)) return false;
  if (settled_by_transposition(run, node)) return false;
  run.enter(side == Side::Attacker);
  // A defender marks a foul only after entering, and returns false for it.
  return side == Side::Attacker || !ends_as_foul(run, node);
}

bool answer(RunContext& run, tree& node, Answer& a, bool& from_solver) {
  from_solver = false;
  a = run.facts.forced_answer();
  if (a.flag != 0) return true;
  // Returns true with flag 0 without asking the solver; false means only that a solver request
  // failed.
  if (is_asked(run, node) || node.has(kAnsweredFlag)) return true;
  if (!run.solver.best_move(run.moves, a)) return false;
  from_solver = true;
  // An unproved answer is erased and flagged, so later passes skip the solver.
  if (a.flag != kWinFound) {
    a = {};
    node.set(kAnsweredFlag, true);
  }
  return true;
}

void settle_win(RunContext& run, tree& node, Square m, bool from_solver, bool free_first) {
  if (free_first) run.free_subtree(node);
  // The proof's positions are not the run's: it counts the node alone.
  if (from_solver && run.settings.AddWinBranchs) {
    if (const tree* proof = run.solver.proof())
      copy_proof(*proof, node, run.facts.board(), run.marks);
    else
      add_vcf_line(run.solver.vcf_attacks(), node, run.facts.board(), run.marks);
  }
  // The node loses for its mover, and the added child m wins for its mover.
  run.set_result(node, run.marks.lose_for_mover(node));
  if (tree* winner = node.add_child(m)) set_mark(*winner, run.marks.win_for_mover(*winner), run.marks);
}

bool is_asked(const RunContext& run, const tree& node) { return shows(node, run.marks.current_search); }

void mark_asked(RunContext& run, tree& node) {
  if (!is_asked(run, node)) add_marker_visibly(node, run.marks.current_search);
}

bool is_searching_own_moves(const RunContext& run, const tree& node) {
  return times_shown(node, run.marks.current_search) >= 2;
}

void mark_searching_own_moves(RunContext& run, tree& node) { add_marker_visibly(node, run.marks.current_search); }

void unmark_searching_own_moves(RunContext& run, tree& node) {
  // Strips both characters, then appends one, leaving a single CurrentSearch marker.
  strip_marker(node, run.marks.current_search);
  add_marker_visibly(node, run.marks.current_search);
}

std::size_t search_order(const tree& node, char first_search, ChildOrder& order) {
  std::size_t n = 0, front = 0;
  for (tree* c : node.children()) {
    // More children than the order holds gives 0, and move_first_search_to_front then leaves the
    // list as it is.
    if (n == order.size()) return 0;
    order[n++] = c;
  }
  for (std::size_t i = 0; i < n; ++i)
    if (shows(*order[i], first_search)) std::swap(order[front++], order[i]);
  return n;
}

void move_first_search_to_front(RunContext& run, tree& node) {
  ChildOrder order;
  const std::size_t n = search_order(node, run.marks.first_search, order);
  tree** link = &node.first_child;
  for (std::size_t i = 0; i < n; ++i) {
    *link = order[i];
    link = &order[i]->next_sibling;
  }
  if (n > 0) *link = nullptr;
}

void keep_only_winners(RunContext& run, tree& node) {
  const std::size_t before = count_nodes(node);
  delete_not_winning(node, run.marks);
  const std::size_t after = count_nodes(node);
  if (after == before) return;
  // The difference between the node counts is what delete_not_winning removed.
  run.deleted_nodes += before - after;
  run.freed_nodes = true;
}

bool holds(const RunContext& run, const tree& child) { return reply_of(run, child) != Reply::Refuted; }

bool settle_from_children(RunContext& run, tree& node) {
  tree* winner = nullptr;
  int refuted = 0, open = 0;
  for (tree* c : node.children()) {
    const Reply r = reply_of(run, *c);
    if (r == Reply::Wins) {
      winner = c;
      break;
    }
    // Counting stops at the first winning reply.
    ++(r == Reply::Refuted ? refuted : open);
  }
  if (winner) {
    if (run.settings.DeleteNotWinMoves && node.depth >= kDecidingDepth) {
      move_to_front(node, *winner);
      keep_only_winners(run, node);
    }
    run.set_result(node, run.marks.lose_for_mover(node));
  } else if (node.depth >= kMarksFrom && open == 0 && refuted > 0) {
    if (!run.solver.moves_against_vcf(run.moves, run.scratch)) return false;
    if (run.scratch.empty() && !run.solver.moves_against_vct(run.moves, run.scratch)) return false;
    if (!run.scratch.empty() && has_every_child(node, run.scratch))
      run.set_result(node, run.marks.win_for_mover(node));
  } else if (node.depth >= kMarksFrom && open > 0) {
    // At depth 5 or more, a single open reply is enough to make the node a draw.
    run.set_result(node, run.marks.draw);
  }
  return true;
}

void epilogue(RunContext& run, tree& node, bool cut) {
  // A cut or failed settle leaves the markers in place so a later run can resume.
  if (cut || !settle_from_children(run, node)) {
    run.note_stop();
    return;
  }
  // Clears the children's FinishSearch characters and swaps the node's CurrentSearch marker for
  // one FinishSearch.
  strip_marker_from_children(node, run.marks.finish_search);
  strip_marker(node, run.marks.current_search);
  add_marker_visibly(node, run.marks.finish_search);
}

}  // namespace gorvane
