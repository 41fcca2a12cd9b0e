#include "library/position.h"

#include <gtest/gtest.h>

#include "engine/notation.h"
#include "library/describe.h"
#include "library/transforms.h"

namespace gorvane {
namespace {

Square sq(const char* name) { return *parse_square(name); }

void play(PositionState& p, std::initializer_list<const char*> board_squares) {
  for (const char* name : board_squares) ASSERT_TRUE(p.play_square(sq(name))) << name;
}

TEST(Transforms, CompositionTable) {
  const int expected[8][8] = {
      {0, 1, 2, 3, 4, 5, 6, 7}, {1, 0, 7, 6, 5, 4, 3, 2}, {2, 3, 4, 5, 6, 7, 0, 1}, {3, 2, 1, 0, 7, 6, 5, 4},
      {4, 5, 6, 7, 0, 1, 2, 3}, {5, 4, 3, 2, 1, 0, 7, 6}, {6, 7, 0, 1, 2, 3, 4, 5}, {7, 6, 5, 4, 3, 2, 1, 0},
  };
  for (int a = 0; a < 8; ++a)
    for (int b = 0; b < 8; ++b) EXPECT_EQ(compose(a, b), expected[a][b]) << a << ' ' << b;
  for (int k = 0; k < 8; ++k) EXPECT_EQ(compose(k, inverse_symmetry(k)), 0) << k;
}

TEST(Views, RotationsAndDirections) {
  PositionState p;
  for (int i = 0; i < 4; ++i) p.rotate(2);
  EXPECT_EQ(p.view, 0);
  EXPECT_EQ(p.direction, 0);

  struct Case {
    int from_direction, to_direction, view;
  } cases[] = {{0, 1, 2}, {0, 2, 4}, {0, 3, 6}, {3, 0, 2}, {2, 2, 0}};
  for (const auto& c : cases) {
    PositionState q;
    q.face(c.from_direction);
    const int before = q.view;
    q.face(c.to_direction);
    EXPECT_EQ(q.direction, c.to_direction);
    EXPECT_EQ(q.view, compose(before, 2 * (((c.to_direction - c.from_direction) % 4 + 4) % 4)));
  }
  p.apply_view(2);
  EXPECT_EQ(p.inverse_view, 6);
  p.apply_view(1);
  EXPECT_EQ(p.view, 3);
  EXPECT_EQ(p.inverse_view, 3);
}

TEST(Navigation, ForwardBackAndBranches) {
  PositionState p;
  play(p, {"h8", "i9", "j10", "k11"});
  p.first_move();
  play(p, {"h8", "i9", "g7"});  // a branch at depth 2
  p.first_move();
  EXPECT_TRUE(p.next_move());
  EXPECT_EQ(p.current->move, sq("h8"));
  p.next_branch();  // i9 has two children: stops there
  EXPECT_EQ(p.moves.count, 2);
  p.next_branch();  // along the remembered g7
  EXPECT_EQ(p.current->move, sq("g7"));
  p.previous_branch();
  EXPECT_EQ(p.current->move, sq("i9"));

  // A node whose children all lack the path flag: forward does nothing.
  p.current->set_path_on_subtree(false);
  p.current->set(kPathFlag, true);
  EXPECT_FALSE(p.next_move());
  EXPECT_EQ(p.moves.count, 2);

  // From a line without branches, back to the root.
  PositionState line;
  play(line, {"h8", "i9", "j10"});
  line.previous_branch();
  EXPECT_EQ(line.current, &line.root());
  EXPECT_EQ(line.moves.count, 0);

  line.last_move();
  EXPECT_EQ(line.moves.count, 3);
  EXPECT_EQ(line.current->move, sq("j10"));
}

TEST(Play, OccupiedSquaresAreRefused) {
  PositionState p;
  play(p, {"h8"});
  EXPECT_FALSE(p.play_square(sq("h8")));
  EXPECT_EQ(p.moves.count, 1);
  EXPECT_TRUE(p.changed);
}

TEST(Play, AnotherMoveOrderLandsOnTheExistingNode) {
  PositionState p;
  play(p, {"h8", "i9", "j10"});
  tree* first = p.current;
  p.first_move();
  play(p, {"j10", "i9", "h8"});
  EXPECT_EQ(p.current, first);
  EXPECT_EQ(p.view, 0);
  EXPECT_EQ(p.moves.count, 3);
  EXPECT_EQ(p.moves[0], sq("h8"));
}

TEST(Play, AMirroredPositionJumpsAndTurnsTheView) {
  PositionState p;
  play(p, {"h8", "i9", "j10"});
  tree* i9 = p.current->parent;
  p.first_move();
  play(p, {"h8", "g9"});  // i9 mirrored left-right
  EXPECT_EQ(p.current, i9);
  EXPECT_EQ(p.view, 1);
  // The board shows the stones where they were clicked.
  EXPECT_EQ(symmetry(p.view, Square(p.moves[1])), sq("g9"));
  EXPECT_EQ(count_nodes(p.root()), 3u);

  // The jump went into the history; stepping back returns to h8.
  p.jump(-1);
  EXPECT_EQ(p.current->move, sq("h8"));
  p.jump(+1);
  EXPECT_EQ(p.current, i9);
}

TEST(Shift, RefusedAtTheEdge) {
  PositionState p;
  play(p, {"h8", "a1"});
  EXPECT_FALSE(p.shift(0, -1));
  EXPECT_FALSE(p.shift(1, 0));
  EXPECT_TRUE(p.shift(-1, 1));
  EXPECT_EQ(dump_tree(p.root()), "i9\n  b2\n");
  EXPECT_EQ(p.moves[1], sq("b2"));
}

TEST(Transposition, ResultsComeFromEqualPositions) {
  const BoardMarks marks;
  PositionState p;
  play(p, {"h8", "i9", "j10"});
  p.current->set_text("a");
  p.first_move();
  play(p, {"h8", "g9", "f10"});  // the mirror image, jumped into: stays one line
  EXPECT_EQ(count_nodes(p.root()), 3u);

  // Build the mirror line by hand and let it take the result.
  tree* h8 = p.root().first_child;
  tree* mirrored = h8->add_child(sq("g9"))->add_child(sq("f10"));
  p.go_to_node(*mirrored, 0);
  EXPECT_TRUE(result_from_transposition(*mirrored, p.moves, marks));
  EXPECT_EQ(mirrored->board_text(), "a");
  EXPECT_TRUE(has_transposed_win(p.root(), p.moves, marks));

  // One White stone less than the won position: White must lose here.
  p.go_to_node(*mirrored->parent, 0);
  tree* before = h8->find_child(sq("i9"));
  MOVESET two;
  two.push(sq("h8"));
  two.push(sq("i9"));
  EXPECT_TRUE(loss_by_transposed_win(*before, two, marks));
  EXPECT_EQ(before->board_text(), "c");
}

TEST(Transposition, EqualPositionsListTheNodeTwice) {
  PositionState p;
  play(p, {"h8", "i10"});  // off every axis: only one other symmetry matches
  tree* i10 = p.current;
  tree* g10 = p.root().first_child->add_child_plain(sq("g10"));  // the mirror image, added by hand
  EXPECT_TRUE(find_equal_positions(p.root(), 0).empty());

  const std::vector<state> found = find_equal_positions(*i10, 0);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].node, i10);
  EXPECT_EQ(found[1].node, i10);  // t = 0
  EXPECT_EQ(found[2].node, g10);  // t = 1
  EXPECT_EQ(found[2].number, 3u);
}

}  // namespace
}  // namespace gorvane
