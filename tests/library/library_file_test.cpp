/*
 * Tests the file layer over the formats. The cases cover picking a reader by name, numbered
 * backups and temporary files on save, refusals that write nothing, opening and merging, keeping a
 * library that cannot be saved, the one-writer lock, the size limit and code pages for merged
 * text. Each test works in a fresh temporary folder made in SetUp and removed in TearDown, and
 * checks both the results returned and which files exist afterwards. The lock test forks a child
 * that holds the lock, with two pipes fixing the order of their steps.
 */
#include "library/library_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/file_io.h"
#include "library/describe.h"
#include "library/lib_format.h"
#include "library/library_lock.h"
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
    // Reads the whole file as bytes; a missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

  fs::path dir_;
  // A one-move library as another program wrote it.
  const std::string kOriginal = std::string("\xFFRenLib\xFF\x03\x00", 10) + std::string(10, '\xFF') + "\x78\x40";
};

TEST_F(LibraryFileTest, RecordKindsByTheLastThreeCharacters) {
  struct Case {
    const char* name;
    RecordKind kind;
  } cases[] = {{"a.lib", RecordKind::Library}, {"A.LIB", RecordKind::Library}, {"x.Pos", RecordKind::Position},
               {"g.orc", RecordKind::Orc},     {"g.zjr", RecordKind::Zjr},       {"g.sgf", RecordKind::Sgf},
               {"c.txt", RecordKind::TreeCode}, {"p.htm", RecordKind::Unknown},  {"p.html", RecordKind::Unknown},
               {"lib", RecordKind::Library},   {"xlib", RecordKind::Library}};
  // Only the last three characters count and case is ignored, so "xlib" and a bare "lib" are
  // libraries while ".html" ends in "tml", not "htm".
  for (const auto& c : cases) EXPECT_EQ(record_kind(c.name), c.kind) << c.name;
}

TEST_F(LibraryFileTest, SaveKeepsNumberedBackups) {
  // The backup name keeps three digits: 1001 gives bak001.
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
  // Each save moves the file it replaces into the next backup: the first save's bytes go to
  // bak000, the second save's to bak001. No temporary file is left.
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

// Each run of the program starts with a fresh LibraryFile: its saves number
// on from the backups already there, so the file the user started from stays
// in game.bak000.
TEST_F(LibraryFileTest, LaterRunsKeepTheOriginalInTheFirstBackup) {
  const fs::path name = dir_ / "game.lib";
  put(name, kOriginal);
  std::string error;
  // A fresh PositionState and LibraryFile on each pass stand for a new run of the program.
  for (const char* comment : {"first run", "second run", "third run"}) {
    PositionState p;
    LibraryFile file;
    ReadReport report;
    ASSERT_TRUE(open_file(p, file, name, report, error)) << error;
    p.root().first_child->set_comment(comment);
    ASSERT_TRUE(save(p, file, error)) << error;
  }
  // Three saves made three backups: bak000 is the file before the first run, and bak002 holds what
  // the second run saved.
  EXPECT_EQ(contents(dir_ / "game.bak000"), kOriginal);
  EXPECT_NE(contents(dir_ / "game.bak002").find("second run"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "game.bak003"));
}

// Past the last number the last backup is replaced, never the first; a
// crashed save's temporary files go at the next save.
TEST_F(LibraryFileTest, TheLastBackupIsReplacedAndStrayTemporariesRemoved) {
  const fs::path name = dir_ / "game.lib";
  put(name, kOriginal);
  put(dir_ / "game.bak000", "first");
  put(dir_ / "game.bak999", "last");
  put(dir_ / "game.bak12", "not a backup number");
  const std::vector<fs::path> strays = {dir_ / "game.lib.tmp-3f2a9c", dir_ / "game.bak999.tmp-1b"};
  for (const fs::path& stray : strays) put(stray, "cut short");
  put(dir_ / "other.lib.tmp-3f2a9c", "another library's");
  // bak999 exists, so the next number is the last one; bak12 has no three-digit number and does
  // not count.
  EXPECT_EQ(next_backup_number(name), kLastBackupNumber);

  PositionState p;
  // A LibraryFile given a name saves straight to it without save_as.
  LibraryFile file{name};
  build_annotated_library(p.root());
  std::string error;
  ASSERT_TRUE(save(p, file, error)) << error;
  // bak000 is left alone and bak999 takes the file the save replaced. Only temporaries of game.lib
  // and its backups are removed, not other.lib's.
  EXPECT_EQ(contents(dir_ / "game.bak000"), "first");
  EXPECT_EQ(contents(dir_ / "game.bak999"), kOriginal);
  for (const fs::path& stray : strays) EXPECT_FALSE(fs::exists(stray)) << stray;
  EXPECT_TRUE(fs::exists(dir_ / "other.lib.tmp-3f2a9c"));
  EXPECT_TRUE(fs::exists(dir_ / "game.bak12"));
}

TEST_F(LibraryFileTest, RefusalsWriteNothing) {
  PositionState p;
  LibraryFile file;
  std::string error;
  // An empty tree is refused before anything is written, and with no name save has nowhere to
  // write.
  EXPECT_FALSE(save_as(p, file, dir_ / "empty.lib", error));  // nothing to save
  EXPECT_FALSE(save(p, file, error));                          // no name
  build_annotated_library(p.root());
  // .htm is not a kind save_as writes, and a missing folder is not created. In every case the name
  // stays empty and so does the folder.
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
  // A one-byte .pos whose count 0xE2 exceeds the board is refused, as are an absent file and an
  // unknown extension; none of these may change the loaded tree.
  put(dir_ / "bad.pos", std::string(1, '\xE2'));
  ReadReport report;
  std::string error;
  for (const char* name : {"bad.pos", "absent.lib", "notes.htm"}) {
    EXPECT_FALSE(open_file(p, file, dir_ / name, report, error)) << name;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(dump_tree(p.root()), before);
  }
}

// Files given a .lib name that are no library are refused, with a message
// that names them, unless read without the header on purpose.
TEST_F(LibraryFileTest, WhatIsNotALibraryIsRefused) {
  const struct {
    const char* name;
    std::string bytes;
    std::size_t nodes_without_header;
  } cases[] = {
      {"empty.lib", "", 0},
      {"tiny.lib", "\xFFRenLib", 0},
      {"picture.lib",
       std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0\x90\x91\x68\x36", 33), 0},
      {"notes.lib", "Opening notes: h8 i9 j10, then the sword.\n", 0},
      {"headerless.lib", std::string("\x78\x00\x79\x40", 4), 2},
  };
  for (const auto& c : cases) {
    put(dir_ / c.name, c.bytes);
    PositionState p;
    build_annotated_library(p.root());
    const std::string before = dump_tree(p.root());
    LibraryFile file{"kept.lib"};
    ReadReport report;
    std::string error;
    // A strict open refuses each file and keeps both the tree and the file name, and the message
    // names the file.
    EXPECT_FALSE(open_file(p, file, dir_ / c.name, report, error)) << c.name;
    EXPECT_TRUE(report.not_a_library) << c.name;
    EXPECT_NE(error.find(c.name + std::string(": not a RenLib library")), std::string::npos) << error;
    EXPECT_EQ(dump_tree(p.root()), before) << c.name;
    EXPECT_EQ(file.name, "kept.lib");

    PositionState anyway;
    ReadReport lenient;
    // With ReadOptions{true} the header is not required: only the headerless stream yields nodes,
    // two of them, and no file is rewritten.
    EXPECT_TRUE(merge_file(anyway, dir_ / c.name, lenient, error, ReadOptions{true})) << error;
    EXPECT_FALSE(lenient.not_a_library);
    EXPECT_EQ(count_nodes(anyway.root()), c.nodes_without_header) << c.name;
    EXPECT_EQ(contents(dir_ / c.name), c.bytes) << c.name;
  }
  put(dir_ / "header-only.lib", std::string("\xFFRenLib\xFF\x03\x04", 10) + std::string(10, '\xFF'));
  PositionState p;
  ReadReport report;
  std::string error;
  // A header that differs from kOriginal's only in its tenth byte is taken without complaint.
  EXPECT_TRUE(merge_file(p, dir_ / "header-only.lib", report, error)) << error;  // another program's version
}

// A library whose own file cannot be written is kept beside it or, where its
// folder is gone, in the user's data folder; nothing is replaced.
TEST_F(LibraryFileTest, ALibraryThatCannotBeSavedIsKeptElsewhere) {
  const char* old_data_home = std::getenv("XDG_DATA_HOME");
  const std::string restore = old_data_home ? old_data_home : "";
  ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
  EXPECT_EQ(user_data_folder(), dir_ / "data" / "gorvane");
  PositionState p;
  build_annotated_library(p.root());
  std::string error;
  LibraryFile gone{dir_ / "gone" / "game.lib"};
  // The folder of gone does not exist, so the plain save fails.
  EXPECT_FALSE(save(p, gone, error));
  // The first two land beside the given name and must get different names, so a second save within
  // the same second gets a -N suffix. The third, whose folder is gone, goes to the data folder.
  const fs::path kept[] = {save_fallback(p, dir_ / "game.lib", error), save_fallback(p, dir_ / "game.lib", error),
                           save_fallback(p, gone.name, error)};
  const fs::path folders[] = {dir_, dir_, dir_ / "data" / "gorvane"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(kept[i].parent_path(), folders[i]) << error;
    EXPECT_TRUE(std::regex_match(kept[i].filename().string(), std::regex(R"(game\.unsaved-\d{8}-\d{6}(-\d+)?\.lib)")))
        << kept[i];
    PositionState back;
    LibraryFile file;
    ReadReport report;
    ASSERT_TRUE(open_file(back, file, kept[i], report, error)) << error;
    EXPECT_EQ(dump_tree(back.root()), dump_tree(p.root()));
  }
  EXPECT_NE(kept[0], kept[1]);
  if (old_data_home) ::setenv("XDG_DATA_HOME", restore.c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");
}

// One writer per library: a second lock, in this process or another, is
// refused with the holder's process id; a holder that died leaves nothing in
// the way, and a lock released leaves no file.
TEST_F(LibraryFileTest, OneWriterPerLibrary) {
  const fs::path name = dir_ / "g.lib";
  std::string error;
  {
    // Both locks live in this block, so leaving it releases the first, and is_empty then checks
    // that no lock file stays.
    LibraryLock first, second;
    ASSERT_EQ(first.acquire(name, error), LibraryLock::Result::Taken) << error;
    EXPECT_TRUE(LibraryLock::held_here(name));
    EXPECT_EQ(second.acquire(name, error), LibraryLock::Result::Busy);
  }
  EXPECT_FALSE(LibraryLock::held_here(name));
  EXPECT_TRUE(fs::is_empty(dir_));

  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  // The child takes the lock, reports 'y' or 'n' on ready, then waits on done before it exits, so
  // the parent's checks run while the lock is surely held.
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    LibraryLock lock;
    std::string child_error;
    const char taken = lock.acquire(name, child_error) == LibraryLock::Result::Taken ? 'y' : 'n';
    char ignored;
    // _exit skips destructors, so the lock object is never released and its file remains.
    if (::write(ready[1], &taken, 1) != 1 || ::read(done[0], &ignored, 1) < 0) ::_exit(1);
    ::_exit(0);  // dies holding the lock: its file stays, the kernel drops the lock
  }
  char taken = 'n';
  ASSERT_EQ(::read(ready[0], &taken, 1), 1);
  ASSERT_EQ(taken, 'y');
  LibraryLock second;
  EXPECT_EQ(second.acquire(name, error), LibraryLock::Result::Busy);
  // The busy message names the holder's process id, here the child's.
  EXPECT_EQ(error, name.string() + " is being changed by another Gorvane: pid " + std::to_string(holder));
  PositionState p;
  build_annotated_library(p.root());
  LibraryFile refused;
  // save_as takes the lock itself and, finding it busy, writes nothing.
  EXPECT_FALSE(save_as(p, refused, name, error));
  EXPECT_FALSE(fs::exists(name));
  // Lets the child exit; waitpid makes sure it is gone before the lock is tried again.
  ASSERT_EQ(::write(done[1], "x", 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(holder, &status, 0), holder);
  for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);

  // The dead holder's file remains, but its lock is gone, so this acquire succeeds.
  EXPECT_EQ(second.acquire(name, error), LibraryLock::Result::Taken) << error;
  LibraryFile file;
  EXPECT_TRUE(save_as(p, file, name, error)) << error;  // this process holds the lock: the save goes on
  second.release();
  // release removes the file that lock_file_of names.
  EXPECT_FALSE(fs::exists(lock_file_of(name)));
}

TEST_F(LibraryFileTest, HugeFilesAreRefused) {
  const fs::path huge = dir_ / "huge.lib";
  put(huge, "");
  fs::resize_file(huge, kMaxRecordFileSize + 1);  // sparse: costs no disk
  PositionState p;
  ReadReport report;
  std::string error;
  // A file one byte past kMaxRecordFileSize is refused with a message containing "too large".
  EXPECT_FALSE(merge_file(p, huge, report, error));
  EXPECT_NE(error.find("too large"), std::string::npos);
}

TEST_F(LibraryFileTest, OpenEmptiesMergeAddsAndSaveBranchWritesTheLine) {
  PositionState p;
  LibraryFile file;
  std::string error;
  put(dir_ / "a.pos", std::string("\x02\x70\x71", 3));
  // A tree code in a text file may follow a label; merged here, its 6940 adds i9 beside i8.
  put(dir_ / "b.txt", "Rena: 7800" "6940");
  ReadReport report;
  ASSERT_TRUE(open_file(p, file, dir_ / "a.pos", report, error)) << error;
  // Opening a .pos loads its moves but does not take its name as the library's.
  EXPECT_TRUE(file.name.empty());
  EXPECT_EQ(p.moves.count, 2);
  ASSERT_TRUE(merge_file(p, dir_ / "b.txt", report, error)) << error;
  EXPECT_EQ(dump_tree(p.root()), "h8\n  i8\n  i9\n");

  // After the .pos read the current node is i8, so the branch holds h8 and i8 and leaves out the
  // merged i9. Opening it resets the current node to the root.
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
  // The UTF-8 library gets the merged GB18030 text converted, and the GB18030 library keeps its
  // bytes. WINDOWS-1252 cannot hold the character, so it keeps the bytes and reports this.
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
    // The last two pages are the library's and the merged file's.
    ASSERT_TRUE(merge_file(p, dir_ / "gbk.lib", c.library, gb18030, report, error)) << error;
    EXPECT_EQ(dump_tree(p.root()), c.dump) << c.library.name();
    EXPECT_EQ(report.clean(), !c.told) << c.library.name();
    // h8, g7 and the merged i8 make three, so the root itself is not counted.
    EXPECT_EQ(p.root().subtree_size, 3u);
  }
}

}  // namespace
}  // namespace gorvane
