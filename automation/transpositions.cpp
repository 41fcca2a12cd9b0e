#include "automation/transpositions.h"

#include "automation/markers.h"
#include "library/transposition.h"

namespace gorvane {
namespace {

// The same-position walk: for each symmetry in turn, descends only into the
// children whose move, put through it, is a stone of the colour to play,
// and offers every node whose position equals the stones (with the extra
// stone, if asked for) to found(), which ends the walk by returning true.
template <class Found>
class Walk {
 public:
  Walk(const Stones& stones, bool extended, Found found) : stones_(stones), extended_(extended), found_(found) {}

  bool run(tree& root) {
    for (t_ = 0; t_ < kSymmetryCount; ++t_)
      if (visit(root, stones_.black_count, stones_.white_count, false)) return true;
    return false;
  }

 private:
  bool visit(tree& node, int black_left, int white_left, bool extra_placed) {
    if (black_left == 0 && white_left == 0 && (!extended_ || extra_placed)) return found_(node);
    const bool black = node.depth % 2 == 0;
    const bool may_place_extra =
        extended_ && !extra_placed && node.depth % 2 == (stones_.black_count + stones_.white_count) % 2;
    for (tree* child : node.children()) {
      const Square s = symmetry(t_, child->move);
      if (black && black_left > 0 && stones_.black[s] && visit(*child, black_left - 1, white_left, extra_placed))
        return true;
      if (!black && white_left > 0 && stones_.white[s] && visit(*child, black_left, white_left - 1, extra_placed))
        return true;
      if (may_place_extra && visit(*child, black_left, white_left, true)) return true;
    }
    return false;
  }

  const Stones& stones_;
  const bool extended_;
  Found found_;
  int t_ = 0;
};

template <class Found>
bool walk(tree& root, const MOVESET& moves, bool extended, Found found) {
  const Stones stones = Stones::of(moves);
  return Walk<Found>(stones, extended, found).run(root);
}

}  // namespace

bool take_transposed_result(tree& node, const MOVESET& moves, const BoardMarks& marks) {
  if (moves.empty()) return false;
  return walk(*node.root(), moves, false, [&](tree& other) {
    if (&other == &node || !shows_result(marks, other)) return false;
    set_mark(node, shows_win(marks, other) ? marks.win_for_mover(other) : marks.lose_for_mover(other), marks);
    return true;
  });
}

bool take_transposed_loss(tree& node, const MOVESET& moves, const BoardMarks& marks) {
  return walk(*node.root(), moves, true, [&](tree& other) {
    if (other.parent == &node || !shows_win(marks, other)) return false;
    set_mark(node, marks.lose_for_mover(node), marks);
    return true;
  });
}

}  // namespace gorvane
