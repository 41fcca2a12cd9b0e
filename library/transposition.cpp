/*
 * Searches the tree for nodes whose position equals a set of stones under one of the eight
 * symmetries, or equals it plus one stone of the side to move. The candidate table and the
 * automation's tests are built on these searches. Walk makes one depth-first pass from the root
 * per symmetry, entering only children whose transformed move is an unplaced stone of the colour
 * moving there. It records a Found wherever every stone is used, and all passes fill one vector
 * capped at limit.
 */
#include "library/transposition.h"

#include <algorithm>

namespace gorvane {
namespace {

class Walk {
 public:
  Walk(const Stones& stones, bool extended, std::size_t limit, std::vector<Found>& out)
      : stones_(stones), extended_(extended), limit_(limit), out_(out) {
    // The extra stone belongs to the side to move after the position: with three stones the parity
    // is 1, so it goes on at odd depths, whose children are White moves.
    extra_parity_ = (stones.black_count + stones.white_count) % 2;
  }

  void run(tree& root) {
    for (t_ = 0; t_ < kSymmetryCount; ++t_) visit(root, stones_.black_count, stones_.white_count, false, 0);
  }

 private:
  void visit(tree& node, int black_left, int white_left, bool extra_placed, Square extra) {
    // This is checked on entry, so once the vector is full no further node is entered.
    if (out_.size() >= limit_) return;
    if (black_left == 0 && white_left == 0 && (!extended_ || extra_placed)) {
      out_.push_back({&node, t_, extra});
      return;
    }
    const bool black = node.depth % 2 == 0;
    const bool may_place_extra = extended_ && !extra_placed && node.depth % 2 == extra_parity_;
    for (tree* child : node.children()) {
      const Square s = symmetry(t_, child->move);
      if (black && black_left > 0 && stones_.black[s]) visit(*child, black_left - 1, white_left, extra_placed, extra);
      if (!black && white_left > 0 && stones_.white[s]) visit(*child, black_left, white_left - 1, extra_placed, extra);
      // A child may be followed both as a stone and as the extra stone, and each path can produce
      // its own entry.
      if (may_place_extra) visit(*child, black_left, white_left, true, s);
    }
  }

  const Stones& stones_;
  bool extended_;
  int extra_parity_;
  std::size_t limit_;
  std::vector<Found>& out_;
  int t_ = 0;
};

std::vector<Found> walk(tree& root, const Stones& stones, bool extended, std::size_t limit) {
  std::vector<Found> found;
  Walk(stones, extended, limit, found).run(root);
  return found;
}

void add_candidate(TranspositionTable& table, Square m, tree* node, int t, std::uint32_t size, bool equal) {
  if (table.candidates.size() >= kTranspositionListLimit) return;
  const auto has = [m](const std::vector<Square>& list) { return std::find(list.begin(), list.end(), m) != list.end(); };
  // A move already listed, or one leading to an existing child of the current node, is skipped, so
  // the first finding wins. nodes and symmetries grow in step with candidates for index_of.
  if (has(table.candidates) || has(table.own_children)) return;
  table.candidates.push_back(m);
  (equal ? table.from_equal : table.from_extended).push_back(m);
  table.nodes.push_back(node);
  table.symmetries.push_back(t);
  table.found_size += size;
}

}  // namespace

Stones Stones::of(const MOVESET& moves) {
  Stones s;
  for (int i = 0; i < moves.count; ++i) s.add(i % 2 == 0, Square(MOVESET::square_of(moves[i])));
  return s;
}

Stones Stones::of_line(const tree& node, int view) {
  Stones s;
  for (const tree* n = &node; n->parent; n = n->parent) s.add(n->depth % 2 != 0, symmetry(view, n->move));
  return s;
}

std::vector<Found> same_position(tree& root, const Stones& stones, std::size_t limit) {
  return walk(root, stones, false, limit);
}

std::vector<Found> one_stone_more(tree& root, const Stones& stones, std::size_t limit) {
  return walk(root, stones, true, limit);
}

int TranspositionTable::index_of(Square m) const {
  const auto at = std::find(candidates.begin(), candidates.end(), m);
  return at == candidates.end() ? -1 : int(at - candidates.begin());
}

void find_candidates(tree& current, const MOVESET& moves, TranspositionTable& table) {
  table.clear();
  for (const tree* c : current.children()) table.own_children.push_back(c->move);
  const Stones stones = Stones::of(moves);
  current.set_path_on_line(true);
  tree& root = *current.root();
  // A child of a matching node, put through the matching symmetry, is a move from the current
  // position into a line held elsewhere.
  for (const Found& f : same_position(root, stones))
    for (tree* child : f.node->children())
      add_candidate(table, symmetry(f.symmetry, child->move), child, f.symmetry, f.node->subtree_size, true);
  // Here the found node is itself the target, and f.extra, already in the current orientation, is
  // the move reaching it.
  for (const Found& f : one_stone_more(root, stones))
    add_candidate(table, f.extra, f.node, f.symmetry, f.node->subtree_size, false);
}

std::vector<state> find_equal_positions(tree& node, int view) {
  std::vector<state> found;
  if (!node.parent) return found;
  found.push_back({&node, 1, view});
  for (const Found& f : same_position(*node.root(), Stones::of_line(node, view)))
    found.push_back({f.node, std::uint32_t(found.size() + 1), view});
  return found;
}

bool has_transposed_win(tree& root, const MOVESET& moves, const BoardMarks& marks) {
  for (const Found& f : same_position(root, Stones::of(moves)))
    if (marks.has_win_mark(*f.node)) return true;
  return false;
}

bool has_transposed_first_search(tree& root, const MOVESET& moves, const BoardMarks& marks) {
  for (const Found& f : same_position(root, Stones::of(moves)))
    if (marks.has_first_search_mark(*f.node)) return true;
  return false;
}

bool result_from_transposition(tree& node, const MOVESET& moves, const BoardMarks& marks) {
  if (moves.empty()) return false;
  for (const Found& f : same_position(*node.root(), Stones::of(moves))) {
    // The node itself is skipped so that a result comes only from another node; the first match
    // with a result mark is used.
    if (f.node == &node) continue;
    if (const auto mark = marks.result_mark(*f.node)) {
      node.text = *mark;
      return true;
    }
  }
  return false;
}

bool loss_by_transposed_win(tree& node, const MOVESET& moves, const BoardMarks& marks) {
  // The stones plus one of the side to move form a position one move on from here. A win mark on
  // any such node other than this one gives this node a lose mark.
  for (const Found& f : one_stone_more(*node.root(), Stones::of(moves))) {
    if (f.node == &node) continue;
    if (marks.has_win_mark(*f.node)) {
      marks.set_lose_mark(node);
      return true;
    }
  }
  return false;
}

}  // namespace gorvane
