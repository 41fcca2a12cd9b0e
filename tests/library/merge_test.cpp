/*
 * Checks slimming, which moves the children of symmetric or reordered copies of the current
 * position below it and carries their annotations, and checks merging library files and whole
 * folders into a PositionState. The slim tests build copies with add_line, slim, and compare the
 * tree's leaf lines before and after. The file tests write libraries with write_library into a
 * temporary folder for each test, merge them, and compare dump_tree output, leaf lines or the
 * lists kept by FolderMerge.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "library/folder_merge.h"
#include "library/lib_format.h"
#include "library/library_file.h"
#include "library/slim.h"
#include "lines.h"

namespace gorvane {
namespace {

using Lines = std::vector<std::string>;

// h8 i9 k10 is the position to slim at, with its own child k12. The same
// position stands mirrored left-right at h8 g9 e10 (text a, comment "copy",
// children e11 with f12, and d10), and in another move order at k10 i9 h8
// (text sp, child l12). No other symmetry maps the position onto itself.
void build_copies(PositionState& p) {
  tree& root = p.root();
  add_line(root, "h8 i9 k10 k12");
  tree* mirrored = add_line(root, "h8 g9 e10");
  mirrored->set_text("a");
  mirrored->set_comment("copy");
  add_line(root, "h8 g9 e10 e11 f12");
  add_line(root, "h8 g9 e10 d10");
  tree* reordered = add_line(root, "k10 i9 h8");
  reordered->set_text("sp");
  add_line(root, "k10 i9 h8 l12");
  // p.current and p.moves are set to the same line so that the position being slimmed matches the
  // stones on the board.
  p.current = node_at(root, "h8 i9 k10");
  for (Square sq : parse_moves("h8 i9 k10").moves) p.moves.push(sq);
  // The history points at the mirrored copy, which slimming frees, so the check below that the
  // history is emptied depends on this push.
  p.history.push(mirrored, 0, 2);
}

TEST(Slim, CopiesMoveBelowTheCurrentNodeAndStayAsEmptyLeaves) {
  PositionState p;
  build_copies(p);
  // Two copies are found, the mirrored one and the reordered one. The mirrored children come back
  // turned left-right about column h: e11 becomes k11, f12 becomes j12 and d10 becomes l10. The
  // reordered child l12 keeps its square.
  EXPECT_EQ(slim_current(p), 2u);
  const Lines slimmed = {"h8 i9 k10 k12", "h8 i9 k10 l12", "h8 i9 k10 k11 j12", "h8 i9 k10 l10",
                         "h8 g9 e10", "k10 i9 h8"};
  EXPECT_EQ(leaf_lines(p.root()), slimmed);
  const tree& slim = *p.current;
  // The slimmed node had no text or comment, so it takes "a" and "copy" from the mirrored copy.
  EXPECT_EQ(slim.board_text(), "a");
  EXPECT_EQ(slim.comment(), "copy");
  const tree& mirrored = *node_at(p.root(), "h8 g9 e10");
  EXPECT_EQ(mirrored.board_text(), "a");
  // The copy keeps its text but gives up its comment.
  EXPECT_FALSE(mirrored.has_comment());
  EXPECT_EQ(node_at(p.root(), "k10 i9 h8")->board_text(), "sp");
  // Sizes still match a real count after nodes were moved and freed.
  EXPECT_EQ(p.root().subtree_size, count_nodes(p.root()));
  EXPECT_EQ(p.history.size(), 0u);  // it held a node that was freed

  // Slimming again finds the empty copies and adds nothing.
  EXPECT_EQ(slim_current(p), 2u);
  EXPECT_EQ(leaf_lines(p.root()), slimmed);
}

// The root has no copies. In a tree with a single line, h8 i9 has none either, so both calls
// return 0 and the tree is unchanged.
TEST(Slim, AtTheRootOrWithoutCopiesNothingChanges) {
  PositionState p;
  add_line(p.root(), "h8 i9 j10");
  EXPECT_EQ(slim_current(p), 0u);
  p.current = node_at(p.root(), "h8 i9");
  EXPECT_EQ(slim_node(*p.current), 0u);
  EXPECT_EQ(leaf_lines(p.root()), Lines{"h8 i9 j10"});
}

TEST(Slim, AnnotationsGoWhereTheNodeHasNone) {
  struct Case {
    const char *into_text, *copy_text, *expected;
  } cases[] = {
      {"", "a", "a"}, {"c", "a", "c"}, {"", "sp", ""}, {"", "spa", ""}, {"", "s", "s"}, {"", "", ""},
  };
  for (const Case& c : cases) {
    tree into, copy;
    into.set_text(c.into_text);
    copy.set_text(c.copy_text);
    merge_transposed(copy, into, 0);
    EXPECT_EQ(into.board_text(), c.expected) << c.into_text << " " << c.copy_text;
  }
  tree into, copy;
  copy.set_comment("theirs");
  merge_transposed(copy, into, 0);
  EXPECT_EQ(into.comment(), "theirs");
  copy.set_comment("other");
  merge_transposed(copy, into, 0);
  EXPECT_EQ(into.comment(), "theirs");
}

class FileMerge : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a folder named after itself. It is removed first in case an earlier run left
    // it behind.
    dir_ = std::filesystem::temp_directory_path() /
           ("gorvane-merge-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return dir_ / name;
  }
  // A library of one line whose last node carries the comment.
  std::filesystem::path write_line(const std::string& name, std::string_view line, std::string_view comment) {
    tree root;
    add_line(root, line)->set_comment(comment);
    std::string bytes, error;
    EXPECT_TRUE(write_library(root, bytes, error)) << error;
    return write(name, bytes);
  }

  std::filesystem::path dir_;
};

TEST_F(FileMerge, MergingTheSameFileTwiceAddsNothing) {
  const auto file = write_line("game.lib", "h8 i9 j10", "first");
  PositionState p;
  ReadReport report;
  std::string error;
  ASSERT_TRUE(merge_file(p, file, report, error)) << error;
  const std::string once = dump_tree(p.root());
  ASSERT_TRUE(merge_file(p, file, report, error)) << error;
  EXPECT_EQ(dump_tree(p.root()), once);
  const CodePage page = CodePage::utf8();
  // The overload that takes two code pages must also add nothing on top of the earlier merges.
  ASSERT_TRUE(merge_file(p, file, page, page, report, error)) << error;
  EXPECT_EQ(dump_tree(p.root()), once);
  // One line of three moves gives three nodes below the root.
  EXPECT_EQ(count_nodes(p.root()), 3u);
}

TEST_F(FileMerge, AFolderMergesByNameAndPassesOverOtherFiles) {
  write_line("b.lib", "h8 i9 j10", "from b");
  write_line("a.lib", "h8 i9", "from a");
  write("notes.htm", "<p>not a library</p>");
  write("bad.pos", std::string(1, char(250)));  // claims more moves than a board holds
  std::filesystem::create_directory(dir_ / "d.lib");

  PositionState p;
  std::vector<std::string> told;
  FolderMerge merge(CodePage::utf8());
  merge.on_file = [&](const std::filesystem::path& f) { told.push_back(f.filename().string()); };
  std::string error;
  ASSERT_TRUE(merge_folder(p, dir_, merge, error)) << error;
  // Only files are reported, in name order. notes.htm is passed over and the folder d.lib is
  // skipped.
  EXPECT_EQ(told, (Lines{"a.lib", "b.lib", "bad.pos"}));
  ASSERT_EQ(merge.merged.size(), 2u);
  EXPECT_EQ(merge.merged[0].filename(), "a.lib");
  EXPECT_EQ(merge.failures.size(), 1u);
  EXPECT_TRUE(merge.library_page.has_value());
  // a.lib's line h8 i9 is extended by b.lib's j10, so the tree has a single leaf.
  EXPECT_EQ(leaf_lines(p.root()), Lines{"h8 i9 j10"});
  EXPECT_EQ(node_at(p.root(), "h8 i9")->comment(), "from a");  // the first file read keeps its comment
}

// Both an absent path and a plain file fail to list, and the error names the path that was given.
TEST_F(FileMerge, AFolderThatCannotBeListedIsAnError) {
  const auto file = write("plain.lib", "");
  for (const auto& folder : {dir_ / "absent", file}) {
    PositionState p;
    FolderMerge merge(CodePage::utf8());
    std::string error;
    EXPECT_FALSE(merge_folder(p, folder, merge, error)) << folder;
    EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace gorvane
