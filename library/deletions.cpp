/*
 * Carries out the delete commands on the position's current node. delete_at handles the text and
 * comment kinds itself through clear_each, and passes the node-deleting kinds to delete_moves.
 * delete_moves either walks lines with along_lines, carrying each node's own move list, or
 * measures a helper's deletions by node counts before and after. Only when a node went does
 * delete_at recount sizes from the root and then call forget_freed_nodes.
 */
#include "library/deletions.h"

#include <algorithm>
#include <vector>

#include "library/marks.h"
#include "library/move_checks.h"
#include "library/tree_walk.h"

namespace gorvane {
namespace {

// Far deletions apply only at nodes whose line holds at least this many moves.
constexpr std::size_t kFarMovesFrom = 5;  // the opening's moves are never far

// How many nodes went, subtrees included.
template <class Doomed>
std::size_t delete_children_if(tree& node, const Doomed& doomed) {
  // Doomed moves are gathered first and deleted afterwards, so the children list is not changed
  // while it is walked. Each doomed child adds one for itself plus count_nodes of it, measured
  // before it goes.
  std::vector<Square> moves;
  std::size_t gone = 0;
  for (const tree* c : node.children())
    if (doomed(*c)) {
      moves.push_back(c->move);
      gone += 1 + count_nodes(*c);
    }
  for (Square m : moves) node.delete_child(m);
  return gone;
}

// Applies delete_below(node, line) at node and, when whole, at every node
// left below it; line is the node's own line of moves.
template <class DeleteBelow>
std::size_t along_lines(tree& node, std::vector<Square>& line, bool whole, const DeleteBelow& delete_below) {
  // Deleting comes before descending, so only surviving children are visited. line grows by each
  // child's move and shrinks back, so it always equals the visited node's line.
  std::size_t gone = delete_below(node, line);
  if (!whole) return gone;
  for (tree* c : node.children()) {
    line.push_back(c->move);
    gone += along_lines(*c, line, true, delete_below);
    line.pop_back();
  }
  return gone;
}

bool near_a_stone(Square m, const std::vector<Square>& line, int radius) {
  // Line entries equal to kNoSquare are not stones and never count as near.
  return std::any_of(line.begin(), line.end(),
                     [&](Square stone) { return stone != kNoSquare && distance(m, stone) <= radius; });
}

bool has_stones(const std::vector<Square>& line) {
  return std::any_of(line.begin(), line.end(), [](Square s) { return s != kNoSquare; });
}

std::size_t delete_far_children(tree& node, const std::vector<Square>& line, int radius) {
  // Nothing goes on a line without any stone, where every child would otherwise be far; children
  // whose move is kNoSquare are kept.
  if (line.size() < kFarMovesFrom || !has_stones(line)) return 0;
  return delete_children_if(node, [&](const tree& c) {
    return c.move != kNoSquare && !near_a_stone(c.move, line, radius);
  });
}

std::size_t delete_illegal_children(tree& node, const std::vector<Square>& line) {
  return delete_children_if(node, [&](const tree& c) { return is_illegal_move(c.move, line); });
}

template <class Clear>
std::size_t clear_each(tree& node, bool whole, const Clear& clear) {
  std::size_t cleared = 0;
  // Without whole only node is cleared; with it, for_each_node visits the subtree. The count is of
  // nodes that had something to clear.
  if (!whole) return clear(node) ? 1 : 0;
  for_each_node(node, [&](tree& n) { cleared += clear(n) ? 1 : 0; });
  return cleared;
}

bool clear_text(tree& node) {
  // A text counts as present when any of its four bytes is nonzero, hidden ones included.
  const bool had = node.text != std::array<char, 4>{};
  node.clear_text();
  return had;
}

bool clear_comment(tree& node) {
  const bool had = node.has_comment();
  node.clear_comment();
  return had;
}

// The deletions by a rule of their own, counted before and after.
template <class Delete>
std::size_t counted(tree& node, const Delete& del) {
  // For helpers that return no count, the difference in count_nodes is how many went.
  const std::size_t before = count_nodes(node);
  del();
  return before - count_nodes(node);
}

std::size_t delete_moves(PositionState& position, Deletion what, const Settings& settings) {
  tree& node = *position.current;
  std::vector<Square> line;
  // The line is rebuilt from the position's move list, which must match the current node's line
  // for the legality and distance tests to hold.
  for (int i = 0; i < position.moves.count; ++i) line.push_back(Square(MOVESET::square_of(position.moves[i])));
  const bool whole = what == Deletion::AllIllegalMoves || what == Deletion::AllFarMoves;
  const int radius = settings.DefendVC2Radius;
  // Adapts delete_far_children to the (node, line) form that along_lines calls.
  const auto far = [radius](tree& n, const std::vector<Square>& l) { return delete_far_children(n, l, radius); };
  switch (what) {
    case Deletion::IllegalMoves:
    case Deletion::AllIllegalMoves: return along_lines(node, line, whole, delete_illegal_children);
    case Deletion::FarMoves:
    case Deletion::AllFarMoves: return along_lines(node, line, whole, far);
    case Deletion::UnmarkedMoves: return counted(node, [&] { delete_unmarked(node, false); });
    case Deletion::AllUnmarkedMoves: return counted(node, [&] { delete_unmarked(node, true); });
    case Deletion::DeepBranches: return counted(node, [&] { cut_deep_lines(node); });
    case Deletion::SmallBranches:
      // Deletions elsewhere may have left the sizes counting nodes gone.
      position.root().recount();
      // A negative MinNumLibMoves is clamped to 0 before the unsigned cast, so it cannot wrap to a
      // huge threshold.
      return counted(node, [&] { delete_small_branches(node, std::uint32_t(std::max(settings.MinNumLibMoves, 0))); });
    case Deletion::LostBranches: return counted(node, [&] { delete_losing(node, BoardMarks::from(settings)); });
    // The text and comment kinds end here with 0; delete_at handles them before calling.
    default: return 0;
  }
}

}  // namespace

bool deletes_nodes(Deletion what) {
  // Only the four text and comment kinds leave every node in place.
  return what != Deletion::BoardText && what != Deletion::AllBoardTexts && what != Deletion::Comment &&
         what != Deletion::AllComments;
}

void forget_freed_nodes(PositionState& position) {
  position.history.clear();
  position.table.clear();
  position.last_search_node = nullptr;
}

std::size_t delete_at(PositionState& position, Deletion what, const Settings& settings) {
  tree& node = *position.current;
  switch (what) {
    // Clearing texts and comments frees no node, so these return before any recount or forgetting.
    case Deletion::BoardText: return clear_each(node, false, clear_text);
    case Deletion::AllBoardTexts: return clear_each(node, true, clear_text);
    case Deletion::Comment: return clear_each(node, false, clear_comment);
    case Deletion::AllComments: return clear_each(node, true, clear_comment);
    default: break;
  }
  const std::size_t gone = delete_moves(position, what, settings);
  // A deletion that found nothing leaves the sizes, history and table as they were.
  if (gone > 0) {
    position.root().recount();
    forget_freed_nodes(position);
  }
  return gone;
}

}  // namespace gorvane
