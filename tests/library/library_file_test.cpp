#include "library/library_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/file_io.h"
#include "library/describe.h"
#include "library/lib_format.h"
#include "tests/library/fixtures.h"

namespace gorvane {
namespace {

namespace fs = std::filesystem;

class LibraryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Unique per run: several builds may run their tests at once.
    dir_ = fs::temp_directory_path() /
           ("gorvane-library-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(std::random_device{}()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

  fs::path dir_;
};

TEST_F(LibraryFileTest, RecordKindsByTheLastThreeCharacters) {
  struct Case {
    const char* name;
    RecordKind kind;
  } cases[] = {{"a.lib", RecordKind::Library}, {"A.LIB", RecordKind::Library}, {"x.Pos", RecordKind::Position},
               {"g.orc", RecordKind::Orc},     {"g.zjr", RecordKind::Zjr},       {"g.sgf", RecordKind::Sgf},
               {"c.txt", RecordKind::TreeCode}, {"p.htm", RecordKind::Unknown},  {"p.html", RecordKind::Unknown},
               {"lib", RecordKind::Library},   {"xlib", RecordKind::Library}};
  for (const auto& c : cases) EXPECT_EQ(record_kind(c.name), c.kind) << c.name;
}

TEST_F(LibraryFileTest, SaveKeepsNumberedBackups) {
  EXPECT_EQ(backup_name("dir/game.lib", 0), fs::path("dir/game.bak000"));
  EXPECT_EQ(backup_name("game.lib", 1001), fs::path("game.bak001"));

  PositionState p;
  LibraryFile file;
  build_annotated_library(p.root());
  std::string error;
  const fs::path name = dir_ / "game.lib";
  ASSERT_TRUE(save_as(p, file, name, error)) << error;
  EXPECT_EQ(file.name, name);
  const std::string first = contents(name);

  p.root().first_child->set_comment("changed");
  p.changed = true;
  ASSERT_TRUE(save(p, file, error)) << error;
  EXPECT_FALSE(p.changed);
  EXPECT_EQ(contents(dir_ / "game.bak000"), first);
  ASSERT_TRUE(save(p, file, error)) << error;
  EXPECT_NE(contents(dir_ / "game.bak001"), first);
  EXPECT_FALSE(fs::exists(dir_ / "game.lib.tmp"));

  PositionState reopened;
  LibraryFile other;
  ReadReport report;
  ASSERT_TRUE(open_file(reopened, other, name, report, error)) << error;
  EXPECT_EQ(dump_tree(reopened.root()), dump_tree(p.root()));
  EXPECT_EQ(other.name, name);
}

TEST_F(LibraryFileTest, RefusalsWriteNothing) {
  PositionState p;
  LibraryFile file;
  std::string error;
  EXPECT_FALSE(save_as(p, file, dir_ / "empty.lib", error));  // nothing to save
  EXPECT_FALSE(save(p, file, error));                          // no name
  build_annotated_library(p.root());
  EXPECT_FALSE(save_as(p, file, dir_ / "game.htm", error));
  EXPECT_FALSE(save_as(p, file, dir_ / "missing" / "game.lib", error));
  EXPECT_TRUE(file.name.empty());
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(LibraryFileTest, AFailedOpenLeavesTheLibrary) {
  PositionState p;
  LibraryFile file;
  build_annotated_library(p.root());
  const std::string before = dump_tree(p.root());
  put(dir_ / "bad.pos", std::string(1, '\xE2'));
  ReadReport report;
  std::string error;
  for (const char* name : {"bad.pos", "absent.lib", "notes.htm"}) {
    EXPECT_FALSE(open_file(p, file, dir_ / name, report, error)) << name;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(dump_tree(p.root()), before);
  }
}

TEST_F(LibraryFileTest, HugeFilesAreRefused) {
  const fs::path huge = dir_ / "huge.lib";
  put(huge, "");
  fs::resize_file(huge, kMaxRecordFileSize + 1);  // sparse: costs no disk
  PositionState p;
  ReadReport report;
  std::string error;
  EXPECT_FALSE(merge_file(p, huge, report, error));
  EXPECT_NE(error.find("too large"), std::string::npos);
}

TEST_F(LibraryFileTest, OpenEmptiesMergeAddsAndSaveBranchWritesTheLine) {
  PositionState p;
  LibraryFile file;
  std::string error;
  put(dir_ / "a.pos", std::string("\x02\x70\x71", 3));
  put(dir_ / "b.txt", "Rena: 7800" "6940");
  ReadReport report;
  ASSERT_TRUE(open_file(p, file, dir_ / "a.pos", report, error)) << error;
  EXPECT_TRUE(file.name.empty());
  EXPECT_EQ(p.moves.count, 2);
  ASSERT_TRUE(merge_file(p, dir_ / "b.txt", report, error)) << error;
  EXPECT_EQ(dump_tree(p.root()), "h8\n  i8\n  i9\n");

  ASSERT_TRUE(save_branch_as(*p.current, dir_ / "branch.lib", error)) << error;
  ASSERT_TRUE(open_file(p, file, dir_ / "branch.lib", report, error)) << error;
  EXPECT_EQ(dump_tree(p.root()), "h8\n  i8\n");
  EXPECT_EQ(p.current, &p.root());
}

// A merged file's text joins the library in the library's code page, where
// that page can hold it; what it cannot hold keeps its bytes and is told.
TEST_F(LibraryFileTest, MergedTextTakesTheLibrarysCodePage) {
  std::string error;
  const CodePage utf8 = CodePage::utf8(), gb18030 = *CodePage::named("GB18030", error),
                 latin = *CodePage::named("WINDOWS-1252", error);
  tree gbk;
  tree* h8 = gbk.add_child(kCentre);
  h8->set_comment("\xC6\xE5\xC6\xD7");  // 棋谱
  h8->flags |= kMarkFlag;
  h8->add_child(0x89)->set_text("\xD6\xB1");  // 直
  std::string bytes;
  ASSERT_TRUE(write_library(gbk, bytes, error));
  put(dir_ / "gbk.lib", bytes);

  struct Case {
    const CodePage& library;
    const char* dump;
    bool told;
  };
  const Case cases[] = {
      {utf8, "h8 [mark] comment=\"kept\"\n  g7\n  i8 text=\"\\xe7\\x9b\\xb4\"\n", false},
      {gb18030, "h8 [mark] comment=\"kept\"\n  g7\n  i8 text=\"\\xd6\\xb1\"\n", false},
      {latin, "h8 [mark] comment=\"kept\"\n  g7\n  i8 text=\"\\xd6\\xb1\"\n", true},
  };
  for (const Case& c : cases) {
    PositionState p;
    p.root().add_child(kCentre)->set_comment("kept");  // a comment the library has wins
    p.root().first_child->add_child(0x97);
    ReadReport report;
    ASSERT_TRUE(merge_file(p, dir_ / "gbk.lib", c.library, gb18030, report, error)) << error;
    EXPECT_EQ(dump_tree(p.root()), c.dump) << c.library.name();
    EXPECT_EQ(report.clean(), !c.told) << c.library.name();
    EXPECT_EQ(p.root().subtree_size, 3u);
  }
}

}  // namespace
}  // namespace gorvane
