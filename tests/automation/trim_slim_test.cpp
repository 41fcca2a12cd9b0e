// Trim and Slim All, the worker walkers of the editing menus.

#include <gtest/gtest.h>

#include <set>

#include "automation/slim.h"
#include "library/transposition.h"
#include "tests/automation/fixtures.h"

namespace gorvane {
namespace {

using test::find_line;
using test::go_to;

struct TrimCase {
  const char* name;
  void (*prepare)(PositionState&);
  void (*check)(PositionState&, const AutoProgress&);
};

const TrimCase kTrimCases[] = {
    {"a proved win is written in and settles the node",
     [](PositionState& p) { go_to(p, test::kBlackVcf); },
     [](PositionState& p, const AutoProgress&) {
       // Starting from the Black VCF position with nothing below it, the run must leave its own
       // node marked "c", add the line j10 i9 k9 beneath it, and mark the first move of that line
       // "a".
       EXPECT_EQ(p.current->board_text(), "c");
       ASSERT_NE(find_line(*p.current, "j10 i9 k9"), nullptr);
       EXPECT_EQ(find_line(*p.current, "j10")->board_text(), "a");
     }},
    {"the walk leaves a node after its first child that wins",
     [](PositionState& p) {
       // f8 is added and marked "a" by hand, and j8 is added after it as a later sibling. Current
       // then goes back to the opening, so the walk starts there and meets f8 before j8.
       go_to(p, test::kOpening + " f8");
       p.current->set_text("a");
       go_to(p, test::kOpening + " j8");
       go_to(p, test::kOpening);
     },
     [](PositionState& p, const AutoProgress& progress) {
       // Two solver calls and an unmarked j8 show that the walk stopped below the opening once the
       // first child was found winning, and never went on to search j8.
       EXPECT_EQ(progress.solver_calls.load(), 2u);
       EXPECT_EQ(find_line(p.root(), test::kOpening + " j8")->board_text(), "");
     }},
    {"finished and excluded nodes are not searched",
     [](PositionState& p) {
       // a1 gets the text "e" and o15 and the current node get "T". The check then expects no
       // solver call at all and the current node's "T" left as it was.
       go_to(p, test::kBlackVcf + " a1");
       p.current->set_text("e");
       go_to(p, test::kBlackVcf + " o15");
       p.current->set_text("T");
       go_to(p, test::kBlackVcf);
       p.current->set_text("T");
     },
     [](PositionState& p, const AutoProgress& progress) {
       EXPECT_EQ(progress.solver_calls.load(), 0u);
       EXPECT_EQ(p.current->board_text(), "T");
     }},
};

TEST(Trim, Table) {
  // Each row gets a fresh PositionState and Runner, so no library, hash or progress count carries
  // over from one case to the next. SCOPED_TRACE adds the row's name to any failure inside the
  // loop.
  for (const TrimCase& c : kTrimCases) {
    SCOPED_TRACE(c.name);
    PositionState position;
    c.prepare(position);
    test::Runner runner(test::quick_settings());
    EXPECT_TRUE(runner.go(AutoCommand::Trim, position).complete);
    c.check(position, runner.run.progress());
  }
}

// A position and its mirror image (i9 and g9 mirror in the h column).
TEST(Slim, MirroredCopyMovesItsContinuationsAndStaysAsAnEmptyLeaf) {
  tree root;
  // node and copy are mirror images across the h column: i9 is one column right of h and g9 is one
  // column left. The copy gets continuations, a text and a comment, so the test can watch each of
  // them move.
  tree& node = test::add_line(root, "h8 i9");
  tree& copy = test::add_line(root, "h8 g9");
  test::add_line(copy, "g10").set_text("!");
  test::add_line(copy, "f8 g7");
  copy.set_text("ce");
  copy.set_comment("seen in a game");
  // The copy's position is symmetric, so two symmetries find it; the
  // first takes its continuations, the second finds it empty.
  EXPECT_EQ(slim_at(node, test::moves_of("h8 i9")), 2);
  // The copy's continuations come across mirrored. g10 becomes i10 and keeps its "!", and f8 g7
  // becomes j8 i7, because g maps to i and f maps to j across the h column.
  EXPECT_EQ(dump_tree(node), "    i10 text=\"!\"\n    j8\n      i7\n");
  EXPECT_EQ(node.board_text(), "c") << "the copy's text without its run markers";
  EXPECT_EQ(node.comment(), "seen in a game");
  // The copy is left in the tree as a leaf: its children are gone, but its text "ce" stays while
  // its comment has moved to node.
  EXPECT_EQ(copy.child_count, 0);
  EXPECT_EQ(copy.board_text(), "ce");
  EXPECT_FALSE(copy.has_comment());
}

// The position of every node with a line, up to symmetry: the key of the
// symmetry that gives the smallest; with_children_only, only those of nodes
// with continuations.
void positions(const tree& node, MOVESET& line, bool with_children_only, std::multiset<std::string>& out) {
  // The root has no line (count 0) and is skipped. With with_children_only set, leaves are skipped
  // too, so only nodes that carry continuations are counted.
  if (line.count > 0 && (node.first_child || !with_children_only)) {
    const Stones stones = Stones::of(line);
    std::string smallest;
    for (int t = 0; t < kSymmetryCount; ++t) {
      // There are 512 cells: the first 256 hold Black's stones at their transformed square and the
      // last 256 hold White's at 256 plus that square. '.' marks an empty cell. The loop over s
      // assumes squares run from 0 to 255.
      std::string key(512, '.');
      for (int s = 0; s < 256; ++s) {
        if (stones.black[s]) key[symmetry(t, Square(s))] = 'x';
        if (stones.white[s]) key[256 + symmetry(t, Square(s))] = 'o';
      }
      // t == 0 seeds smallest. After that, the lexicographically smallest key among all symmetries
      // is kept, so every mirror or rotation of one position yields the same string.
      if (t == 0 || key < smallest) smallest = key;
    }
    out.insert(smallest);
  }
  for (const tree* c : node.children()) {
    line.push(c->move);
    positions(*c, line, with_children_only, out);
    line.pop();
  }
}

std::set<std::string> every_position(const tree& root) {
  std::multiset<std::string> all;
  MOVESET line;
  positions(root, line, false, all);
  // Copying into a set drops duplicates, so two nodes holding the same position count only once.
  // Slim can therefore remove copies without changing this result.
  return {all.begin(), all.end()};
}

TEST(Slim, SlimAllLeavesOneNodeWithContinuationsPerPosition) {
  PositionState position;
  // Some of these lines reach the same stones in another order. For example, "h8 i9 i8 j9 g8 f8"
  // and "h8 i9 g8 f8 i8 j9" both put Black on h8 i8 g8 and White on i9 j9 f8. That gives SlimAll
  // duplicates to merge.
  for (const char* line : {"h8 i9 i8 j9 g8 f8 e8", "h8 i9 g8 f8 i8 j9 h10", "h8 g9 g8 h9 i8 f8 h10 g10",
                           "h8 g9 i8 f8 g8 h9 j9", "h8 i9 i8 j9 g8 f8 j8 k8"})
    go_to(position, line);
  go_to(position, "h8");
  const std::set<std::string> before = every_position(position.root());
  test::Runner runner(test::quick_settings());
  EXPECT_TRUE(runner.go(AutoCommand::SlimAll, position).complete);
  EXPECT_EQ(every_position(position.root()), before) << "every position stays in the library";
  std::multiset<std::string> continued;
  MOVESET line;
  positions(position.root(), line, true, continued);
  // The multiset keeps duplicates. A count of 1 for each key means no two nodes with continuations
  // hold the same position after SlimAll.
  for (const std::string& p : continued) EXPECT_EQ(continued.count(p), 1u);
  EXPECT_EQ(position.current->board_text(), "") << "no marker is left";
}

}  // namespace
}  // namespace gorvane
