/*
 * Tests searching a library from a chosen node, stepping through the hits, and saving hits to
 * library files. build_find_library makes the fixed tree drawn above it, and every test reads that
 * tree. find_positions returns states numbered from 1 in walk order, and lines_of or line_of turns
 * them back into move lines for comparison. The SaveFound fixture gives each test its own
 * temporary directory, named after the test, and removes it afterwards. Files written there are
 * read back with read_library and compared through dump_tree.
 */
#include "library/find.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/file_io.h"
#include "library/found_files.h"
#include "library/found_list.h"
#include "library/lib_format.h"
#include "lines.h"

namespace gorvane {
namespace {

using Lines = std::vector<std::string>;

// root
// └ h8 [mark] "Opening"
//   ├ i9 text a
//   │ ├ j10 [start] "a win here"
//   │ │ ├ k11
//   │ │ └ pass
//   │ └ g7 text x
//   └ h9
//     └ h10 text c
//       ├ i10
//       │ ├ i11
//       │ └ j11
//       └ #5 (off the board)
void build_find_library(tree& root) {
  tree* h8 = add_line(root, "h8");
  h8->set(kMarkFlag, true);
  h8->set_comment("Opening");
  add_line(root, "h8 i9")->set_text("a");
  tree* j10 = add_line(root, "h8 i9 j10");
  j10->set(kStartFlag, true);
  j10->set_comment("a win here");
  add_line(root, "h8 i9 j10 k11");
  // A kNoSquare child is the pass, written #0.
  j10->add_child(kNoSquare);
  add_line(root, "h8 i9 g7")->set_text("x");
  add_line(root, "h8 h9 h10")->set_text("c");
  add_line(root, "h8 h9 h10 i10 i11");
  add_line(root, "h8 h9 h10 i10 j11");
  // The raw value 5 gives the off-board child #5.
  node_at(root, "h8 h9 h10")->add_child(5);
}

// Builds a query of one kind with the other fields at their defaults. move_number and text then
// fill only the fields their kind reads.
FindQuery query(FindKind kind) {
  FindQuery q;
  q.kind = kind;
  return q;
}
FindQuery move_number(int n) {
  FindQuery q = query(FindKind::MoveNumber);
  q.move_number = n;
  return q;
}
FindQuery text(std::string t, bool in_comment) {
  FindQuery q = query(FindKind::CommentOrText);
  q.text = std::move(t);
  q.in_comment = in_comment;
  return q;
}

// The empty marks apply to every case, so the marks do not affect any hit.
TEST(Find, EachKindOnASmallLibrary) {
  tree root;
  build_find_library(root);
  const BoardMarks marks;
  struct Case {
    const char* from;
    FindQuery query;
    Lines expected;
  } cases[] = {
      {"", query(FindKind::Marks), {"h8"}},
      {"", query(FindKind::Starts), {"h8 i9 j10"}},
      {"", move_number(kFindLeaves), {"h8 i9 j10 k11", "h8 i9 j10 #0", "h8 i9 g7", "h8 h9 h10 i10 i11",
                                      "h8 h9 h10 i10 j11", "h8 h9 h10 #5"}},
      {"h8 i9", move_number(kFindLeaves), {"h8 i9 j10 k11", "h8 i9 j10 #0", "h8 i9 g7"}},
      // A pass is a move, not one off the board.
      {"", move_number(kFindOffBoard), {"h8 h9 h10 #5"}},
      {"", move_number(2), {"h8 i9", "h8 h9"}},
      {"", move_number(1), {"h8"}},
      {"h8 h9 h10", move_number(2), {}},
      {"", move_number(300), {}},
      {"", move_number(-1), {}},
      {"", text("win", true), {"h8 i9 j10"}},
      {"", text("Opening", true), {"h8"}},
      {"", text("nothing like it", true), {}},
      {"h8 h9", text("", true), {"h8 h9", "h8 h9 h10", "h8 h9 h10 i10", "h8 h9 h10 i10 i11", "h8 h9 h10 i10 j11",
                                 "h8 h9 h10 #5"}},
      // Board texts are found at the parent, whose position shows them.
      {"", text("a", false), {"h8"}},
      {"", text("x", false), {"h8 i9"}},
      {"", text("xy", false), {}},
      {"", text("", false), {"", "h8", "h8 i9", "h8 i9 j10", "h8 h9 h10", "h8 h9 h10 i10"}},
      {"", query(FindKind::NoBoardText), {"", "h8", "h8 i9", "h8 i9 j10", "h8 h9 h10", "h8 h9 h10 i10"}},
      {"", query(FindKind::OtherBoardText), {"h8 i9"}},
      // Two Black moves count from the root on, except at move 4; the walk
      // stops at a hit.
      {"", query(FindKind::BlackOverTwo), {"h8 i9"}},
      {"h8 h9", query(FindKind::WhiteOverTwo), {"h8 h9 h10"}},
      {"", query(FindKind::WhiteOverTwo), {"h8"}},
      {"h8 h9 h10 i10", query(FindKind::SamePositions), {"h8 h9 h10 i10", "h8 h9 h10 i10"}},
  };
  // The from node bounds the walk to its subtree, but move numbers count from the root. That is
  // why move 2 is not found below h10. kFindLeaves and kFindOffBoard stand in the move-number
  // field for the leaf search and the off-board search. An empty comment text matches every node
  // of the subtree. An empty board text matches each node that has a child without a text, the
  // same nodes as NoBoardText.
  for (const Case& c : cases) {
    tree* from = node_at(root, c.from);
    ASSERT_NE(from, nullptr) << c.from;
    const std::vector<state> found = find_positions(*from, c.query, marks);
    EXPECT_EQ(lines_of(found), c.expected) << "from '" << c.from << "', kind " << int(c.query.kind) << ", number "
                                           << c.query.move_number << ", text '" << c.query.text << "'";
    // Hit numbers run 1, 2, 3 and so on in the order returned.
    for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i].number, i + 1);
  }
}

TEST(Find, MessagesNameWhatWasFound) {
  const std::pair<FindKind, const char*> cases[] = {
      {FindKind::Marks, "find 3 marks"},           {FindKind::Starts, "find 3 starts"},
      {FindKind::MoveNumber, "find 3 moves"},      {FindKind::CommentOrText, "find 3 comments"},
      {FindKind::SamePositions, "find 3 same positions"}, {FindKind::BlackOverTwo, "find 3 moves"},
  };
  // BlackOverTwo shares the "moves" wording with MoveNumber.
  for (const auto& [kind, message] : cases) EXPECT_EQ(found_message(kind, 3), message);
}

TEST(FoundList, ForwardWrapsAndBackStopsAtTheFirst) {
  tree root;
  build_find_library(root);
  FoundList list;
  // An empty list gives nullptr in both directions.
  EXPECT_EQ(list.forward(), nullptr);
  EXPECT_EQ(list.back(), nullptr);

  list.assign(find_positions(root, move_number(2), {}));
  // assign replaces the earlier hits rather than appending, leaving the three move-3 nodes.
  list.assign(find_positions(root, move_number(3), {}));  // a new find starts over
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(line_of(*list.first()->node), "h8 i9 j10");
  std::vector<std::uint32_t> stepped;
  // Forward starts at the first hit and wraps after the last, giving 1, 2, 3 and then 1 again.
  for (int i = 0; i < 4; ++i) stepped.push_back(list.forward()->number);
  EXPECT_EQ(stepped, (std::vector<std::uint32_t>{1, 2, 3, 1}));
  list.forward();
  list.forward();
  stepped.clear();
  // Two more forwards reach 3. Back then goes to 2 and 1 and stays on 1 instead of wrapping.
  for (int i = 0; i < 4; ++i) stepped.push_back(list.back()->number);
  EXPECT_EQ(stepped, (std::vector<std::uint32_t>{2, 1, 1, 1}));

  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.forward(), nullptr);
}

class SaveFound : public ::testing::Test {
 protected:
  void SetUp() override {
    // A directory per test name keeps tests from sharing files.
    dir_ = std::filesystem::temp_directory_path() /
           ("gorvane-found-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clearing first removes anything an earlier run left behind.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    build_find_library(root_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The library file read back, as its dump.
  static std::string read_back(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // A failed read is reported but still parses the empty buffer, so the dump comparison fails as
    // well.
    EXPECT_TRUE(read_whole_file(file, bytes, error)) << error;
    tree read;
    ReadReport report;
    read_library(bytes, read, report);
    return dump_tree(read);
  }

  std::filesystem::path dir_;
  tree root_;
};

TEST_F(SaveFound, OneFileHoldsTheFoundLinesAndSubtrees) {
  // g7 is already in the tree; the node returned is the one the remembered line reaches.
  tree* remembered = add_line(root_, "h8 i9 g7");  // the remembered line runs to g7
  std::vector<state> found = find_positions(root_, text("win", true), {});
  // A second hit added by hand, with the number 2.
  found.push_back({node_at(root_, "h8 h9 h10 i10"), 2, 0});
  const auto file = dir_ / "found.lib";
  std::string error;
  ASSERT_TRUE(save_found_positions(root_, found, file, error)) << error;
  // The file holds the path from the root to each hit and each hit's whole subtree. So g7 and #5,
  // which lie off both, are absent, while k11 and the pass under j10 are kept.
  EXPECT_EQ(read_back(file),
            "h8 [mark] comment=\"Opening\"\n"
            "  i9 text=\"a\"\n"
            "    j10 [start] comment=\"a win here\"\n"
            "      k11\n"
            "      #0\n"
            "  h9\n"
            "    h10 text=\"c\"\n"
            "      i10\n"
            "        i11\n"
            "        j11\n");
  // The library's own remembered line is as it was.
  EXPECT_EQ(root_.remembered_child()->remembered_child()->remembered_child(), remembered);
  // Saving must leave the library's remembered line and its path flags unchanged.
  EXPECT_FALSE(node_at(root_, "h8 h9")->has(kPathFlag));

  // An empty hit list fails, and so does a file name not ending in .lib.
  EXPECT_FALSE(save_found_positions(root_, {}, file, error));
  EXPECT_FALSE(save_found_positions(root_, found, dir_ / "found.pos", error));
}

TEST_F(SaveFound, OneBranchFilePerEntryNumberedFrom10001) {
  const std::vector<state> found = find_positions(root_, move_number(2), {});
  std::string error;
  ASSERT_TRUE(save_found_branches(found, dir_, error)) << error;
  // Each file holds the line from the root to one hit and all of that hit's subtree, here i9 with
  // both its children.
  EXPECT_EQ(read_back(dir_ / "10001.lib"),
            "h8 [mark] comment=\"Opening\"\n"
            "  i9 text=\"a\"\n"
            "    j10 [start] comment=\"a win here\"\n"
            "      k11\n"
            "      #0\n"
            "    g7 text=\"x\"\n");
  EXPECT_EQ(read_back(dir_ / "10002.lib"),
            "h8 [mark] comment=\"Opening\"\n"
            "  h9\n"
            "    h10 text=\"c\"\n"
            "      i10\n"
            "        i11\n"
            "        j11\n"
            "      #5\n");
  // The index counts from 0, so entry 2 maps to 10003. Only two files were written.
  EXPECT_EQ(found_branch_file(dir_, 2), dir_ / "10003.lib");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "10003.lib"));
  EXPECT_FALSE(save_found_branches({}, dir_, error));
  // A missing directory is not created, so saving there fails.
  EXPECT_FALSE(save_found_branches(found, dir_ / "absent" / "deeper", error));
}

}  // namespace
}  // namespace gorvane
