/*
 * Checks the node type of the library tree: the three ways to add a child, deletion, insertion,
 * the depth limit, the four-byte board text and comments, and the tree-wide passes over win marks,
 * pruning, proof merging, copying and cutting. Only add_child keeps subtree_size and the path flag
 * current, so tests that use plain or result adds call recount before they read sizes. Each test
 * builds a small tree by hand from the kA to kD squares or from raw square numbers.
 */
#include "library/tree.h"

#include <gtest/gtest.h>

#include <string>

#include "library/marks.h"

namespace gorvane {
namespace {

// line_name shows kA as h8 and kD as i9.
constexpr Square kA = 136, kB = 137, kC = 120, kD = 121;

TEST(Tree, RememberedAddGrowsEveryAncestorOnce) {
  tree root;
  tree* a = root.add_child(kA);
  tree* b = a->add_child(kB);
  tree* c = b->add_child(kC);
  // Depth counts adds from the root, and each new node raises the subtree_size of every ancestor
  // by one: root 3, a 2, b 1.
  EXPECT_EQ(c->depth, 3);
  EXPECT_EQ(root.subtree_size, 3u);
  EXPECT_EQ(a->subtree_size, 2u);
  EXPECT_EQ(b->subtree_size, 1u);

  // Adding an existing move returns it and creates nothing.
  EXPECT_EQ(b->add_child(kC), c);
  EXPECT_EQ(root.subtree_size, 3u);
  EXPECT_EQ(b->child_count, 1);
}

TEST(Tree, LineNameGoesFromTheRootAndShowsAPass) {
  tree root;
  tree* a = root.add_child(kA);
  tree* pass = a->add_child(kNoSquare);
  EXPECT_EQ(line_name(root), "");
  EXPECT_EQ(line_name(*a), "h8");
  // kNoSquare is shown as "-".
  EXPECT_EQ(line_name(*pass->add_child(kD)), "h8 - i9");
}

// The path flag goes to the child most recently added or re-added, and the sibling loses it.
TEST(Tree, RememberedAddMovesThePathFlag) {
  tree root;
  tree* a = root.add_child(kA);
  tree* b = root.add_child(kB);
  EXPECT_FALSE(a->has(kPathFlag));
  EXPECT_TRUE(b->has(kPathFlag));
  EXPECT_EQ(root.add_child(kA), a);
  EXPECT_TRUE(a->has(kPathFlag));
  EXPECT_FALSE(b->has(kPathFlag));
  EXPECT_EQ(root.remembered_child(), a);
}

TEST(Tree, PlainAndResultAddsLeaveSizesAlone) {
  tree root;
  tree* a = root.add_child_plain(kA);
  EXPECT_EQ(a->flags, kResultUnknown);
  EXPECT_EQ(root.subtree_size, 0u);
  tree* r = a->add_child_result(kB, kResultWon);
  EXPECT_EQ(r->flags, kResultWon);
  // A result add for a move that already exists returns that child and overwrites its result.
  EXPECT_EQ(a->add_child_result(kB, kResultLost), r);
  EXPECT_EQ(r->result(), kResultLost);
  root.recount();
  EXPECT_EQ(root.subtree_size, 2u);
}

TEST(Tree, DeleteKeepsOrderAndFreesTheLastChild) {
  tree root;
  for (Square m : {kA, kB, kC}) root.add_child_plain(m)->add_child_plain(kD);
  root.delete_child(kB);
  ASSERT_EQ(root.child_count, 2);
  EXPECT_EQ(root.first_child->move, kA);
  EXPECT_EQ(root.first_child->next_sibling->move, kC);
  tree* a = root.first_child;
  a->delete_child(kD);
  EXPECT_EQ(a->child_count, 0);
  EXPECT_EQ(a->first_child, nullptr);
}

// kA (flag set by hand) and kC (flag from add_child) are deleted. The plain kB stays.
TEST(Tree, DeleteRememberedChildren) {
  tree root;
  root.add_child(kA);
  root.add_child_plain(kB);
  root.add_child(kC);  // the path flag moves here
  root.first_child->set(kPathFlag, true);
  root.delete_remembered_children();
  ASSERT_EQ(root.child_count, 1);
  EXPECT_EQ(root.first_child->move, kB);
}

// Everything below the inserted node sinks one level: b goes from depth 2 to 3 and c from 3 to 4.
// The inserted node counts b and c, which gives 2, and the root grows to 4.
TEST(Tree, InsertAboveChildrenDeepensTheSubtree) {
  tree root;
  tree* a = root.add_child(kA);
  tree* b = a->add_child(kB);
  b->add_child(kC);
  tree* inserted = a->insert_above_children(kD);
  ASSERT_NE(inserted, nullptr);
  EXPECT_EQ(a->child_count, 1);
  EXPECT_EQ(inserted->depth, 2);
  EXPECT_EQ(inserted->first_child, b);
  EXPECT_EQ(b->parent, inserted);
  EXPECT_EQ(b->depth, 3);
  EXPECT_EQ(b->first_child->depth, 4);
  EXPECT_EQ(inserted->subtree_size, 2u);
  EXPECT_EQ(root.subtree_size, 4u);
  EXPECT_EQ(a->insert_above_children(kD), nullptr);  // already a child
}

TEST(Tree, LinesStopAtTheDepthLimit) {
  tree root;
  tree* n = &root;
  for (int d = 1; d <= kMaxDepth; ++d) n = n->add_child_plain(Square(d % 2 ? kA : kB));
  EXPECT_EQ(n->depth, kMaxDepth);
  EXPECT_EQ(n->add_child(kC), nullptr);
  EXPECT_EQ(n->add_child_plain(kC), nullptr);
  // Inserting above n would push n past the limit, so the insert is refused.
  EXPECT_EQ(n->parent->insert_above_children(kC), nullptr);
}

// board_text stops at the first zero byte or after four bytes. set_text cuts longer text and
// append_text fills only the free bytes. remove_marker zeroes the byte that held 'b'.
TEST(Tree, BoardText) {
  tree n;
  n.set_text("abcdef");
  EXPECT_EQ(n.board_text(), "abcd");  // four characters, no terminator
  n.set_text("a");
  n.append_text("xyz!");
  EXPECT_EQ(n.board_text(), "axyz");
  n.set_text("ab");
  n.add_marker('e');
  EXPECT_EQ(n.board_text(), "abe");
  n.remove_marker('b');
  EXPECT_EQ(n.board_text(), "a");
  EXPECT_TRUE(n.has_char('e'));  // hidden behind the zero, still one of the four bytes
  n.clear_text();
  EXPECT_TRUE(n.board_text().empty());
}

TEST(Tree, WinCharactersAreReadByDepth) {
  BoardMarks marks;
  marks.black_win = 'a';
  marks.white_win = 'w';
  tree root;
  tree* n = &root;
  for (int d = 1; d <= 6; ++d) n = n->add_child_plain(Square(100 + d));
  tree* five = n->parent;
  five->set_text("a");
  n->set_text("a");
  EXPECT_TRUE(marks.has_win_mark(*five));
  // With custom marks, 'a' at depth 6 is not White's mark. set_win_mark writes white_win there.
  EXPECT_FALSE(marks.has_win_mark(*n));
  marks.set_win_mark(*n);
  EXPECT_EQ(n->board_text(), "w");

  // With the defaults "a" at depth 5 is Black's win, at depth 6 White's.
  const BoardMarks defaults;
  n->set_text("a");
  EXPECT_TRUE(defaults.has_win_mark(*five));
  EXPECT_TRUE(defaults.has_win_mark(*n));

  n->set_text("xc!e");
  defaults.set_lose_mark(*n);  // first byte the mark, second zero, the rest hidden
  EXPECT_EQ(n->board_text(), "c");
  EXPECT_EQ(n->text[2], '!');
  EXPECT_TRUE(defaults.result_mark(*n).has_value());
  EXPECT_TRUE(defaults.has_first_search_mark(*n));
}

// set_comment keeps 255 characters. append_comment accepts a total of 1020 and refuses to go
// beyond it, leaving the comment unchanged. The \x08 byte divides the title from the body.
TEST(Tree, Comments) {
  tree n;
  n.set_comment(std::string(300, 'x'));
  EXPECT_EQ(n.comment().size(), 255u);
  n.set_comment("");
  EXPECT_EQ(n.comment().size(), 255u);  // empty changes nothing

  std::string long_comment(1020, 'y');
  tree m;
  EXPECT_TRUE(m.append_comment(long_comment.substr(0, 200)));
  EXPECT_TRUE(m.append_comment(long_comment.substr(200)));
  EXPECT_EQ(m.comment().size(), 1020u);
  EXPECT_FALSE(m.append_comment("0123456789"));
  EXPECT_EQ(m.comment().size(), 1020u);

  struct Case {
    const char* comment;
    const char* title;
    const char* body;
  } cases[] = {{"Title\x08" "Body", "Title", "Body"}, {"Title", "Title", ""}, {"\x08" "Body", "", "Body"}};
  for (const auto& c : cases) {
    tree t;
    t.set_comment(c.comment);
    EXPECT_EQ(t.comment_title(), c.title);
    EXPECT_EQ(t.comment_body(), c.body);
  }
  n.clear_comment();
  EXPECT_FALSE(n.has_comment());
}

// The '!' children swap into the front places. 103 swaps with 101, giving 103 102 101 104, then
// 104 swaps with 102.
TEST(Tree, FirstSearchToFrontSwapsIntoFrontPlaces) {
  tree root;
  for (Square m : {Square(101), Square(102), Square(103), Square(104)}) root.add_child_plain(m);
  root.find_child(103)->set_text("!");
  root.find_child(104)->set_text("a!");
  first_search_to_front(root, BoardMarks{});
  std::string order;
  for (const tree* c : root.children()) order += std::to_string(c->move) + " ";
  EXPECT_EQ(order, "103 104 101 102 ");
}

TEST(Tree, PruningKeepsTheRightChildren) {
  const BoardMarks marks;
  tree root;
  tree* parent = root.add_child_plain(kA);  // depth 1: children are White moves
  for (Square m : {Square(101), Square(102), Square(103), Square(104)}) parent->add_child_plain(m);
  parent->find_child(101)->set_text("a");
  parent->find_child(102)->set_text("c");
  parent->find_child(104)->set_text("a");
  // delete_losing removes 102 ("c"), and delete_not_winning then removes the unmarked 103.
  delete_losing(*parent, marks);
  EXPECT_EQ(parent->child_count, 3);
  delete_not_winning(*parent, marks);
  EXPECT_EQ(parent->child_count, 2);
  parent->find_child(101)->add_child_plain(kD);
  root.recount();
  // After recount, 101 has a subtree of 1 and 104 has 0, so only 104 is removed.
  delete_small_branches(*parent, 1);
  ASSERT_EQ(parent->child_count, 1);
  EXPECT_EQ(parent->first_child->move, 101);
}

// At the root only one won child is followed, so 101 and 102 are dropped. Below 103 both defences,
// 112 and 114, are kept, and so is the won 113 under 112.
TEST(Tree, MergeResultTreeFollowsOneWinAtAttackerPlies) {
  tree proof;
  tree* lose = proof.add_child_result(101, kResultLost);
  tree* win1 = proof.add_child_result(102, kResultWon);
  tree* win2 = proof.add_child_result(103, kResultWon);
  lose->add_child_result(110, kResultWon);
  win1->add_child_result(111, kResultWon);
  win2->add_child_result(112, kResultLost)->add_child_result(113, kResultWon);
  win2->add_child_result(114, kResultUnknown);

  tree target;
  merge_result_tree(proof, target, 0);
  ASSERT_EQ(target.child_count, 1);
  const tree* w = target.first_child;
  EXPECT_EQ(w->move, 103);  // the last won child
  EXPECT_EQ(w->result(), kResultWon);
  ASSERT_EQ(w->child_count, 2);  // every defence
  EXPECT_EQ(w->first_child->first_child->move, 113);
}

// Only path-flag children are copied: kB, which came from add_child, is kept and the plain kC is
// dropped. a is copied with its comment and text.
TEST(Tree, CopyRememberedPart) {
  tree root;
  tree* a = root.add_child(kA);
  a->set_comment("note");
  a->set_text("a");
  a->add_child(kB);
  a->add_child_plain(kC);
  tree copy;
  copy_remembered_part(*a, copy);
  ASSERT_EQ(copy.child_count, 1);
  EXPECT_EQ(copy.first_child->comment(), "note");
  EXPECT_EQ(copy.first_child->board_text(), "a");
  EXPECT_EQ(copy.first_child->child_count, 1);
  EXPECT_EQ(copy.subtree_size, 2u);
}

TEST(Tree, CutDeepLines) {
  tree root;
  tree* n = &root;
  // A line of 125 plain nodes is cut down to 120.
  for (int d = 1; d <= 125; ++d) n = n->add_child_plain(Square(d));
  cut_deep_lines(root);
  EXPECT_EQ(count_nodes(root), 120u);
}

}  // namespace
}  // namespace gorvane
