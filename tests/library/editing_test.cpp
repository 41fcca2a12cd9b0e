/*
 * Tests the library editing operations on small trees built from move lines: board-text labelling
 * and replacement, swapping same-colour moves on the current line, inserting a move, the deletion
 * kinds, marks derived from replies, and the tidy-up done before a take-back. Each case builds a
 * fresh tree or PositionState, so no case sees another's edits. go_to puts the position at the end
 * of a line, with p.current and p.moves in step. leaf_lines compares the tree's shape after each
 * edit, and count_nodes is checked against the cached subtree_size, which every structural edit
 * has to keep up to date.
 */
#include "library/editing.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "library/deletions.h"
#include "library/mark_update.h"
#include "lines.h"

namespace gorvane {
namespace {

using Lines = std::vector<std::string>;

// The position at the end of the line, as the user would stand there.
void go_to(PositionState& p, std::string_view moves) {
  // Each step goes down to the child for the next move and pushes that move, so p.moves always
  // spells the path to p.current. A failed ASSERT here returns from this helper only, not from the
  // calling test.
  p.first_move();
  for (Square sq : parse_moves(moves).moves) {
    p.current = p.current->find_child(sq);
    ASSERT_NE(p.current, nullptr) << moves;
    p.moves.push(sq);
  }
}

TEST(BoardTexts, AddGivesEachSideItsCharacter) {
  tree root;
  add_line(root, "h8 i9 j10");
  node_at(root, "h8 i9")->set_text("xyz");
  // The first character goes to the odd moves h8 and j10, and the second to the even move i9. Only
  // the first byte is written, so "xyz" becomes "cyz". The count 3 is the number of nodes
  // labelled.
  EXPECT_EQ(add_board_texts(*node_at(root, "h8"), 'a', 'c'), 3u);
  EXPECT_EQ(node_at(root, "h8")->board_text(), "a");
  EXPECT_EQ(node_at(root, "h8 i9")->board_text(), "cyz");
  EXPECT_EQ(node_at(root, "h8 i9 j10")->board_text(), "a");

  // A side without a character keeps its texts; the root has no move to label.
  EXPECT_EQ(add_board_texts(root, 'e', '\0'), 2u);
  EXPECT_EQ(root.board_text(), "");
  EXPECT_EQ(node_at(root, "h8")->board_text(), "e");
  EXPECT_EQ(node_at(root, "h8 i9")->board_text(), "cyz");
}

TEST(BoardTexts, ReplaceChangesEveryByteOfTheCharacter) {
  struct Case {
    const char* text;
    char from, to;
    std::array<char, 4> expected;
    std::size_t replaced;
  } cases[] = {
      {"aba", 'a', 'e', {'e', 'b', 'e', 0}, 2},
      {"aba", 'a', '\0', {0, 'b', 0, 0}, 2},
      {"abcd", 'd', 'x', {'a', 'b', 'c', 'x'}, 1},
      {"abc", 'z', 'x', {'a', 'b', 'c', 0}, 0},
      {"abc", '\0', 'x', {'a', 'b', 'c', 0}, 0},
  };
  // A '\0' target clears the byte, which ends the visible text there. A '\0' source matches
  // nothing, so an empty byte is never treated as a character to replace.
  for (const Case& c : cases) {
    tree root;
    tree* h8 = add_line(root, "h8");
    h8->set_text(c.text);
    // The root is given the source character so the test can show that replace_board_texts skips
    // it.
    root.text = {c.from, c.from, 0, 0};  // the root is left alone
    EXPECT_EQ(replace_board_texts(root, c.from, c.to), c.replaced) << c.text << " " << c.from;
    EXPECT_EQ(h8->text, c.expected) << c.text << " " << c.from;
    EXPECT_EQ(root.text[0], c.from);
  }
  // Hidden bytes behind a zero are replaced too.
  tree root;
  tree* h8 = add_line(root, "h8");
  // Only the 'e' at index 2, hidden behind the zero, matches, so the count is 1 although
  // board_text() would read just "a".
  h8->text = {'a', 0, 'e', 0};
  EXPECT_EQ(replace_board_texts(root, 'e', 'f'), 1u);
  EXPECT_EQ(h8->text, (std::array<char, 4>{'a', 0, 'f', 0}));
}

// Moves are numbered from 1 along the current line h8 to l12. Two moves swap only when they have
// the same parity, which means the same colour. An equal pair, a 0, or a number past the current
// move (6, even though m13 exists below) is OutOfRange.
TEST(SwapMoves, SameColourMovesExchangeAlongTheLine) {
  struct Case {
    int a, b;
    SwapResult result;
    const char* line_after;
  } cases[] = {
      {2, 4, SwapResult::Swapped, "h8 k11 j10 i9 l12"},
      {4, 2, SwapResult::Swapped, "h8 k11 j10 i9 l12"},
      {1, 5, SwapResult::Swapped, "l12 i9 j10 k11 h8"},
      {2, 3, SwapResult::DifferentColours, "h8 i9 j10 k11 l12"},
      {2, 2, SwapResult::OutOfRange, "h8 i9 j10 k11 l12"},
      {0, 2, SwapResult::OutOfRange, "h8 i9 j10 k11 l12"},
      {4, 6, SwapResult::OutOfRange, "h8 i9 j10 k11 l12"},
  };
  for (const Case& c : cases) {
    PositionState p;
    add_line(p.root(), "h8 i9 j10 k11 l12 m13");
    go_to(p, "h8 i9 j10 k11 l12");
    tree* current = p.current;
    EXPECT_EQ(swap_moves(p, c.a, c.b), c.result) << c.a << " " << c.b;
    EXPECT_EQ(p.current, current);
    // The node object stays current while its move and its ancestors' moves are exchanged, and m13
    // still hangs below it.
    EXPECT_EQ(line_of(*p.current), c.line_after) << c.a << " " << c.b;
    const std::vector<Square> line = parse_moves(c.line_after).moves;
    // p.moves has to follow the rewritten line, not the line it held before the swap.
    for (int i = 0; i < p.moves.count; ++i) EXPECT_EQ(Square(p.moves[i]), line[std::size_t(i)]);
    EXPECT_EQ(leaf_lines(p.root()), Lines{std::string(c.line_after) + " m13"});
  }
}

TEST(SwapMoves, RefusedWhenARenamedNodeWouldMeetASibling) {
  // A sibling of the node at move 2 already plays k11, or one of the node
  // at move 4 plays i9: either rename would give a node two children with
  // one move.
  const std::pair<const char*, const char*> siblings[] = {{"h8", "k11"}, {"h8 i9 j10", "i9"}};
  for (const auto& [parent, sibling] : siblings) {
    PositionState p;
    add_line(p.root(), "h8 i9 j10 k11 l12");
    node_at(p.root(), parent)->add_child(square(sibling));
    go_to(p, "h8 i9 j10 k11 l12");
    // A refused swap must leave the tree, p.moves and the changed flag exactly as they were.
    const Lines before = leaf_lines(p.root());
    EXPECT_EQ(swap_moves(p, 2, 4), SwapResult::DuplicateChild) << sibling;
    EXPECT_EQ(leaf_lines(p.root()), before);
    EXPECT_EQ(Square(p.moves[1]), square("i9"));
    EXPECT_FALSE(p.changed);
  }
}

TEST(InsertMove, TakesOverTheChildrenAndBecomesCurrent) {
  PositionState p;
  add_line(p.root(), "h8 i9 j10");
  add_line(p.root(), "h8 g7");
  go_to(p, "h8");
  // a1 goes in between h8 and its children i9 and g7, and it becomes the current move as move 2.
  EXPECT_EQ(insert_move(p, square("a1")), InsertResult::Inserted);
  EXPECT_EQ(line_of(*p.current), "h8 a1");
  EXPECT_EQ(p.moves.count, 2);
  EXPECT_EQ(Square(p.moves[1]), square("a1"));
  EXPECT_EQ(leaf_lines(p.root()), (Lines{"h8 a1 i9 j10", "h8 a1 g7"}));
  // j10 was at depth 3 and now sits one level deeper, so depths below the insertion point are
  // recomputed.
  EXPECT_EQ(node_at(p.root(), "h8 a1 i9 j10")->depth, 4);
  EXPECT_EQ(p.root().subtree_size, count_nodes(p.root()));
  EXPECT_TRUE(p.changed);

  const std::pair<const char*, InsertResult> refused[] = {
      {"h8", InsertResult::Occupied},  // on the line
      {"i9", InsertResult::Occupied},  // already the continuation
  };
  for (const auto& [name, result] : refused) {
    EXPECT_EQ(insert_move(p, square(name)), result) << name;
    EXPECT_EQ(line_of(*p.current), "h8 a1");
  }
  // Both kNoSquare and the raw square value 5 are refused as off the board before any node is
  // made.
  EXPECT_EQ(insert_move(p, kNoSquare), InsertResult::OffBoard);
  EXPECT_EQ(insert_move(p, 5), InsertResult::OffBoard);
}

TEST(InsertMove, SquaresFromTheDialogsColumnAndRow) {
  const std::tuple<char, int, std::optional<Square>> cases[] = {
      {'A', 15, square("a15")}, {'h', 8, square("h8")}, {'O', 1, square("o1")},
      {'P', 1, std::nullopt},   {'A', 16, std::nullopt}, {'A', 0, std::nullopt}, {'@', 5, std::nullopt},
  };
  // Column letters A to O are read in either case and rows run from 1 to 15. P, row 16, row 0 and
  // '@' give no square.
  for (const auto& [column, row, expected] : cases) EXPECT_EQ(square_at(column, row), expected) << column << row;
}

// Below l12 (move 5): m13 text a (near), a1 text c (far), h8 again (on the
// line), #5 (off the board) and a pass; below m13: o1 (far) and m13 again
// (on its own line only). k11 (move 4) also has a far child, a15.
void build_deletion_library(PositionState& p) {
  tree& root = p.root();
  tree* l12 = add_line(root, "h8 i9 j10 k11 l12");
  l12->set_text("e");
  l12->set_comment("five");
  add_line(root, "h8 i9 j10 k11 a15");
  tree* m13 = add_line(root, "h8 i9 j10 k11 l12 m13");
  m13->set_text("a");
  m13->set_comment("six");
  add_line(root, "h8 i9 j10 k11 l12 m13 o1");
  m13->add_child(square("m13"));
  add_line(root, "h8 i9 j10 k11 l12 a1")->set_text("c");
  l12->add_child(square("h8"));
  l12->add_child(5);
  l12->add_child(kNoSquare);
  go_to(p, "h8 i9 j10 k11 l12");
  // One history entry is pushed so the deletion tests can show when a deletion empties the
  // history.
  p.history.push(l12, 0, 2);
}

// These are the leaf lines the deletion cases expect. line_of writes an off-board square as #5 and
// a pass as #0.
constexpr const char* kFarA15 = "h8 i9 j10 k11 a15";
constexpr const char* kO1 = "h8 i9 j10 k11 l12 m13 o1";
constexpr const char* kM13Again = "h8 i9 j10 k11 l12 m13 m13";
constexpr const char* kM13 = "h8 i9 j10 k11 l12 m13";
constexpr const char* kA1 = "h8 i9 j10 k11 l12 a1";
constexpr const char* kH8Again = "h8 i9 j10 k11 l12 h8";
constexpr const char* kOffBoard = "h8 i9 j10 k11 l12 #5";
constexpr const char* kPass = "h8 i9 j10 k11 l12 #0";

TEST(Deletions, EachMoveDeletionOnASmallTree) {
  Settings settings;
  // This makes the branch-size deletions below see at least one library move, which is what the
  // SmallBranches result depends on.
  settings.MinNumLibMoves = 1;
  struct Case {
    Deletion what;
    std::size_t gone;
    Lines left;
  } cases[] = {
      {Deletion::IllegalMoves, 2, {kO1, kM13Again, kA1, kPass, kFarA15}},
      {Deletion::AllIllegalMoves, 3, {kO1, kA1, kPass, kFarA15}},
      {Deletion::FarMoves, 2, {kO1, kM13Again, kH8Again, kPass, kFarA15}},
      {Deletion::AllFarMoves, 3, {kM13Again, kH8Again, kPass, kFarA15}},
      {Deletion::UnmarkedMoves, 3, {kO1, kM13Again, kA1, kFarA15}},
      {Deletion::AllUnmarkedMoves, 5, {kM13, kA1, kFarA15}},
      {Deletion::LostBranches, 1, {kO1, kM13Again, kH8Again, kOffBoard, kPass, kFarA15}},
      {Deletion::SmallBranches, 6, {kM13, kFarA15}},
      {Deletion::DeepBranches, 0, {kO1, kM13Again, kA1, kH8Again, kOffBoard, kPass, kFarA15}},
  };
  // The plain kinds act on the children of l12, the current node; the All kinds act on its whole
  // subtree. IllegalMoves removes h8 again and #5, and AllIllegalMoves also removes m13 again.
  // FarMoves removes a1 and #5, and AllFarMoves also removes o1. a15 is not under l12, so it
  // always stays. UnmarkedMoves removes the three children with no text.
  for (const Case& c : cases) {
    PositionState p;
    build_deletion_library(p);
    tree* current = p.current;
    EXPECT_EQ(delete_at(p, c.what, settings), c.gone) << int(c.what);
    EXPECT_EQ(leaf_lines(p.root()), c.left) << int(c.what);
    EXPECT_EQ(p.current, current);
    EXPECT_EQ(p.root().subtree_size, count_nodes(p.root())) << int(c.what);
    // A deletion that removes nodes empties the history; one that removes nothing keeps its single
    // entry.
    EXPECT_EQ(p.history.size(), c.gone > 0 ? 0u : 1u) << int(c.what);
  }
}

TEST(Deletions, AnnotationsOfTheNodeOrTheSubtree) {
  struct Case {
    Deletion what;
    std::size_t cleared, texts_left, comments_left;
  } cases[] = {
      {Deletion::BoardText, 1, 2, 2},
      {Deletion::AllBoardTexts, 3, 0, 2},
      {Deletion::Comment, 1, 3, 1},
      {Deletion::AllComments, 2, 3, 0},
  };
  for (const Case& c : cases) {
    PositionState p;
    build_deletion_library(p);
    // BoardText clears only l12's "e" and AllBoardTexts also clears m13's "a" and a1's "c".
    // Comment clears "five" and AllComments also clears "six".
    EXPECT_EQ(delete_at(p, c.what, Settings{}), c.cleared) << int(c.what);
    const TreeStats stats = tree_stats(p.root());
    EXPECT_EQ(stats.board_texts, c.texts_left) << int(c.what);
    EXPECT_EQ(stats.comments, c.comments_left) << int(c.what);
    // Annotation deletions never remove nodes and leave the history entry in place.
    EXPECT_EQ(stats.nodes, 13u);
    EXPECT_EQ(p.history.size(), 1u);
  }
}

TEST(Deletions, DeepBranchesEndAtMove120) {
  PositionState p;
  tree* node = &p.root();
  // A single chain of 122 moves; the column and row formulas give each depth its own square.
  for (int depth = 1; depth <= 122; ++depth) node = node->add_child(make_square(depth % 15 + 1, depth / 15 + 1));
  // Moves 121 and 122 are cut, leaving 120 moves.
  EXPECT_EQ(delete_at(p, Deletion::DeepBranches, Settings{}), 2u);
  EXPECT_EQ(count_nodes(p.root()), 120u);
}

TEST(MarksFromChildren, TheRepliesDecideTheMove) {
  struct Case {
    int depth;
    std::vector<const char*> replies;
    bool prune;
    const char* text_after;
    std::size_t children_after;
  } cases[] = {
      {5, {"", "a"}, true, "c", 2},      // a winning reply refutes; no pruning before move 6
      {6, {"", "a", "c"}, true, "c", 1},  // from move 6 the other replies go
      {6, {"", "a"}, false, "c", 2},
      {5, {"c", "c"}, false, "a", 2},  // every reply refuted
      {6, {"x", "c"}, false, "a", 2},  // a Black reply on a forbidden point is refuted too
      {5, {"x", "c"}, false, "B", 2},  // but a White one marked x is open
      {5, {"c", ""}, false, "B", 2},   // an open reply: a draw so far
      {4, {"c", "c"}, false, "", 2},   // the opening is left alone
      {6, {}, false, "", 0},
  };
  const char* line[] = {"h8", "i9", "j10", "k11", "l12", "m13"};
  const char* squares[] = {"a1", "b1", "c1"};
  for (const Case& c : cases) {
    tree root;
    tree* node = &root;
    for (int i = 0; i < c.depth; ++i) node = node->add_child(square(line[i]));
    for (std::size_t i = 0; i < c.replies.size(); ++i) node->add_child(square(squares[i]))->set_text(c.replies[i]);
    // BoardMarks{} gives no marks. With prune set, from move 6 the replies other than the winning
    // one are removed.
    const bool changed = update_marks_from_children(*node, BoardMarks{}, c.prune);
    EXPECT_EQ(node->board_text(), c.text_after) << c.depth << " " << c.replies.size();
    EXPECT_EQ(node->child_count, c.children_after) << c.depth;
    // changed is true exactly when the node received a text or lost a child.
    EXPECT_EQ(changed, std::string_view(c.text_after) != "" || c.children_after != c.replies.size());
    if (c.children_after == 1) {
      // When pruning leaves one child, it is the reply marked a, as in the depth 6 case where the
      // replies "", a and c reduce to a alone.
      EXPECT_EQ(node->first_child->board_text(), "a");
    }
  }
}

TEST(TakeBackTidy, ARightClickSettlesTheNodeAndDropsIllegalMoves) {
  Settings settings;
  settings.AutoUpdateBoardText = 1;
  PositionState p;
  build_deletion_library(p);
  // m13, a child of l12, is marked a, so l12 becomes c. The two deleted moves match the
  // IllegalMoves case: h8 again and #5.
  const TakeBackTidy tidy = tidy_before_take_back(p, settings);
  EXPECT_TRUE(tidy.marks_changed);  // m13 wins for White: l12 loses
  EXPECT_EQ(p.current->board_text(), "c");
  EXPECT_EQ(tidy.moves_deleted, 2u);
  EXPECT_TRUE(p.changed);

  // With both automatic settings off, the tidy-up changes neither marks nor moves and leaves the
  // changed flag clear.
  settings.AutoUpdateBoardText = 0;
  settings.AutoRemoveIllegalMoves = 0;
  PositionState untouched;
  build_deletion_library(untouched);
  const TakeBackTidy none = tidy_before_take_back(untouched, settings);
  EXPECT_FALSE(none.marks_changed);
  EXPECT_EQ(none.moves_deleted, 0u);
  EXPECT_FALSE(untouched.changed);
}

}  // namespace
}  // namespace gorvane
