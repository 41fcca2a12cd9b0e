/*
 * Tests the library's snapshots and undo history: take_snapshot records the node bytes with the
 * current line and view state, restore_snapshot rebuilds a PositionState from them, and nodes_gone
 * counts what a later tree lost. UndoHistory wraps each edit between prepare (or prepare_typing)
 * and commit, or drops it with cancel, then undo and redo move between stored states. A commit
 * with nothing prepared adds no step, and seal ends the merging of comment typing into one step.
 */
#include "library/undo_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "library/deletions.h"
#include "library/lib_format.h"
#include "lines.h"

namespace gorvane {
namespace {

// A library with every field a node carries: flags, texts, a comment past
// the 255 bytes a file holds (grown by appending), a pass and an off-centre
// first move.
void fill(PositionState& p) {
  tree& root = p.root();
  add_line(root, "h8 i9 j10");
  add_line(root, "h8 g7");
  add_line(root, "a1 b2");
  tree* i9 = node_at(root, "h8 i9");
  i9->set_text("\xD4\xA4" "c");
  i9->set(kMarkFlag, true);
  i9->set(kStartFlag, true);
  // Clears only the result bits and sets a win, so the mark and start flags stay set for the
  // snapshot to carry.
  i9->flags = std::uint8_t((i9->flags & ~kResultBits) | kResultWon);
  node_at(root, "h8")->append_comment(std::string(300, 'x'));
  // A child on kNoSquare is the pass under h8 g7.
  node_at(root, "h8 g7")->add_child(kNoSquare);
  root.set_comment("root");
  root.recount();
}

std::string snapshot_bytes(const PositionState& p) { return take_snapshot(p).nodes; }

// Walks from the first move, keeping current and the move stack in step, since restored states are
// compared against both.
void go_to(PositionState& p, std::string_view moves) {
  p.first_move();
  for (Square sq : parse_moves(moves).moves) {
    p.current = p.current->find_child(sq);
    p.moves.push(sq);
  }
}

TEST(Snapshot, RestoresEveryNodeFieldAndTheCurrentNode) {
  PositionState p;
  fill(p);
  go_to(p, "h8 i9 j10");
  p.last_search_node = node_at(p.root(), "h8 g7");
  p.view = 3;
  p.inverse_view = 3;
  const LibrarySnapshot s = take_snapshot(p);

  PositionState q;
  add_line(q.root(), "c3 d4");
  restore_snapshot(q, s);
  EXPECT_EQ(snapshot_bytes(q), s.nodes);
  EXPECT_EQ(leaf_lines(q.root()), leaf_lines(p.root()));
  EXPECT_EQ(q.root().subtree_size, p.root().subtree_size);
  EXPECT_EQ(line_of(*q.current), "h8 i9 j10");
  EXPECT_EQ(q.moves.count, 3);
  EXPECT_EQ(line_of(*q.last_search_node), "h8 g7");
  EXPECT_EQ(q.view, 3);
  EXPECT_EQ(node_at(q.root(), "h8")->comment().size(), 300u);
  EXPECT_EQ(node_at(q.root(), "h8 i9")->flags, node_at(p.root(), "h8 i9")->flags);
}

TEST(Snapshot, CurrentNodeGoneKeepsTheLineAsFarAsItGoes) {
  PositionState p;
  add_line(p.root(), "h8 i9 j10");
  go_to(p, "h8 i9 j10");
  LibrarySnapshot s = take_snapshot(p);
  PositionState shorter;
  add_line(shorter.root(), "h8 i9");
  // Puts a tree that lacks j10 under the recorded line h8 i9 j10, so restoring must cut the line
  // where the nodes end: two moves.
  s.nodes = take_snapshot(shorter).nodes;
  restore_snapshot(p, s);
  EXPECT_EQ(line_of(*p.current), "h8 i9");
  EXPECT_EQ(p.moves.count, 2);
}

// Nodes are matched by their line, not by identity, so nodes added after the snapshot never count.
TEST(Snapshot, NodesGoneCountOnlyTheNodesThatWereThere) {
  // fill: h8, h8 i9, h8 i9 j10, h8 g7, h8 g7 pass, a1, a1 b2.
  struct Case {
    const char* change;
    void (*apply)(tree& root);
    std::size_t gone;
  };
  const Case cases[] = {
      {"nothing", [](tree&) {}, 0},
      {"added", [](tree& r) { add_line(r, "h8 i9 j10 k11 l12"); }, 0},
      {"added and freed",
       [](tree& r) {
         add_line(r, "h8 i9 j10 k11 l12");
         node_at(r, "h8 i9 j10")->delete_child(square("k11"));
       },
       0},
      {"a branch freed", [](tree& r) { node_at(r, "h8")->delete_child(square("g7")); }, 2},
      {"a branch freed with what was added to it",
       [](tree& r) {
         add_line(r, "h8 g7 m13");
         node_at(r, "h8")->delete_child(square("g7"));
       },
       2},
      {"a move freed and played again",
       [](tree& r) {
         // The new a1 stands on the old line, so only b2 counts as gone: 1.
         r.delete_child(square("a1"));
         add_line(r, "a1");
       },
       1},
  };
  for (const Case& c : cases) {
    PositionState p;
    fill(p);
    const LibrarySnapshot before = take_snapshot(p);
    c.apply(p.root());
    EXPECT_EQ(nodes_gone(before, p.root()), c.gone) << c.change;
  }
}

TEST(UndoHistory, UndoAndRedoACommittedChange) {
  PositionState p;
  fill(p);
  const std::string before = snapshot_bytes(p);
  UndoHistory h;
  EXPECT_FALSE(h.undo(p));

  h.prepare(p);
  node_at(p.root(), "h8")->delete_child(square("i9"));
  h.commit();
  const std::string after = snapshot_bytes(p);
  // Marks the library as saved, so the undo below must set changed again.
  p.changed = false;  // saved

  ASSERT_TRUE(h.undo(p));
  EXPECT_EQ(snapshot_bytes(p), before);
  EXPECT_TRUE(p.changed);  // Undo after a save is a change to save again
  EXPECT_FALSE(h.can_undo());
  ASSERT_TRUE(h.redo(p));
  EXPECT_EQ(snapshot_bytes(p), after);
  EXPECT_FALSE(h.can_redo());
}

TEST(UndoHistory, CancelledOrUncommittedChangesLeaveNoStep) {
  PositionState p;
  fill(p);
  UndoHistory h;
  h.prepare(p);
  h.cancel();
  // Stays a no-op because cancel dropped the prepared state.
  h.commit();  // nothing prepared: nothing to take back
  EXPECT_FALSE(h.can_undo());
}

TEST(UndoHistory, ANewChangeDropsRedo) {
  PositionState p;
  UndoHistory h;
  for (const char* line : {"h8", "h8 i9"}) {
    h.prepare(p);
    add_line(p.root(), line);
    h.commit();
  }
  // Undoing "h8 i9" leaves a redo step, which the next commit must discard.
  ASSERT_TRUE(h.undo(p));
  h.prepare(p);
  add_line(p.root(), "h8 g7");
  h.commit();
  EXPECT_FALSE(h.can_redo());
  ASSERT_TRUE(h.undo(p));
  // Only the first step is left to undo back from, so the tree holds just h8.
  EXPECT_EQ(leaf_lines(p.root()), std::vector<std::string>{"h8"});
}

TEST(UndoHistory, TypingIntoOneCommentIsOneStep) {
  PositionState p;
  add_line(p.root(), "h8 i9");
  tree* h8 = node_at(p.root(), "h8");
  tree* i9 = node_at(p.root(), "h8 i9");
  UndoHistory h;
  // Each prepare_typing on the same node merges into one step, so the three texts undo together.
  for (const char* text : {"a", "ab", "abc"}) {
    h.prepare_typing(p, h8);
    h8->set_comment(text);
    h.commit();
  }
  h.prepare_typing(p, i9);  // another node: a step of its own
  i9->set_comment("x");
  h.commit();
  h.seal();  // left the node and came back
  h.prepare_typing(p, i9);
  i9->set_comment("xy");
  h.commit();
  // One step for h8, then two for i9 because seal split them.
  EXPECT_EQ(h.steps(), 3u);
  ASSERT_TRUE(h.undo(p));
  // Both i9 steps undone restore its empty comment, while h8 keeps "abc" until the third undo.
  ASSERT_TRUE(h.undo(p));
  EXPECT_EQ(node_at(p.root(), "h8 i9")->comment(), "");
  EXPECT_EQ(node_at(p.root(), "h8")->comment(), "abc");
  ASSERT_TRUE(h.undo(p));
  EXPECT_EQ(node_at(p.root(), "h8")->comment(), "");
}

TEST(UndoHistory, KeepsAtMostItsStepsAndAlwaysTheNewest) {
  PositionState p;
  UndoHistory h;
  // Five more commits than fit, so the five oldest steps are dropped.
  for (std::size_t i = 0; i < UndoHistory::kMaxSteps + 5; ++i) {
    h.prepare(p);
    p.root().set_comment(std::to_string(i));
    h.commit();
  }
  EXPECT_EQ(h.steps(), UndoHistory::kMaxSteps);
  std::size_t undone = 0;
  while (h.undo(p)) ++undone;
  EXPECT_EQ(undone, UndoHistory::kMaxSteps);
  // The oldest kept step is the one that wrote "5", and undoing it brings back "4".
  EXPECT_EQ(p.root().comment(), "4");
}

// A real library undone after a whole-library deletion writes the same file.
TEST(UndoHistory, ADeletionUndoneWritesTheSameFile) {
  const std::filesystem::path file = std::filesystem::path(GORVANE_SHARED_DIR) / "corpus/figrid_Allrenjuopenings.lib";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no shared corpus";
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  PositionState p;
  ReadReport report;
  read_library(bytes, p.root(), report);
  std::string original, after, error;
  ASSERT_TRUE(write_library(p.root(), original, error));

  UndoHistory h;
  h.prepare(p);
  // The deletion must remove nodes, or the byte comparison would prove nothing.
  ASSERT_GT(delete_at(p, Deletion::AllUnmarkedMoves, Settings{}), 0u);
  h.commit();
  ASSERT_TRUE(h.undo(p));
  ASSERT_TRUE(write_library(p.root(), after, error));
  // The library is compared as written bytes, so every node field and the node order must come
  // back.
  EXPECT_EQ(after, original);
}

}  // namespace
}  // namespace gorvane
