/*
 * Exercises write_file_atomically in a real temporary folder: the bytes and permission bits
 * written, saving through symbolic links, refusing targets it cannot write, keeping the old file
 * when a write fails, and concurrent saves. SetUp gives each test its own randomly named folder,
 * and tree() lists everything under it so a test can check that no temporary or stray file was
 * left behind. FileSizeLimit lowers the process file-size limit for one scope to force a write
 * error.
 */
#include "engine/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace gorvane {
namespace {

namespace fs = std::filesystem;

class WriteFileAtomicallyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // Two random numbers make the folder name unlikely to clash with another run.
    dir_ = fs::temp_directory_path() / ("gorvane_file_io_" + std::to_string(random()) + "_" + std::to_string(random()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    // Owner permissions are added back first because remove_all cannot empty a folder left without
    // write permission; errors are ignored so cleanup never fails a test.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir_, ignored);
  }

  static void put(const fs::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary) << content;
  }

  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  static mode_t permission_bits(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    return info.st_mode & 07777;
  }

  std::set<fs::path> tree() const {
    std::set<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) paths.insert(entry.path());
    return paths;
  }

  fs::path dir_;
};

TEST_F(WriteFileAtomicallyTest, NewAndReplacedFilesHoldTheBytesWithTheRightPermissionsAndNothingElse) {
  // A new file gets 0666 masked by the umask (022 gives 0644, 077 gives 0600); an existing file
  // keeps its own mode whatever the umask, as the 0640 case under 077 shows.
  const struct {
    std::optional<mode_t> old_mode;  // nullopt: no file yet
    mode_t umask, expected;
  } cases[] = {
      {std::nullopt, 022, 0644},
      {std::nullopt, 077, 0600},
      {0600, 022, 0600},
      {0640, 077, 0640},
  };
  // The length is given explicitly so the NUL and the 0xff byte stay in the content.
  const std::string content("line\n\0\xff", 7);
  const auto target = dir_ / "file";
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << c.umask << " " << c.expected);
    std::error_code ignored;
    fs::remove(target, ignored);
    if (c.old_mode) {
      put(target, "old");
      ASSERT_EQ(::chmod(target.c_str(), *c.old_mode), 0);
    }
    // The umask applies to the whole process, so it is restored right after the call, before any
    // assertion can end the test early.
    const mode_t saved_umask = ::umask(c.umask);
    std::string error;
    const bool written = write_file_atomically(target, content, error);
    ::umask(saved_umask);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(read(target), content);
    EXPECT_EQ(permission_bits(target), c.expected);
    // Only the target remains, so no temporary file was left beside it.
    EXPECT_EQ(tree(), std::set{target});
  }
}

TEST_F(WriteFileAtomicallyTest, SavingThroughLinksReplacesTheFileTheyEndIn) {
  fs::create_directories(dir_ / "real");
  fs::create_directories(dir_ / "links");
  put(dir_ / "real" / "file", "old");
  // Relative links are taken from their own folder, which is not the working one.
  fs::create_symlink("../real/file", dir_ / "links" / "relative");
  // The chain runs absolute -> links/relative -> ../real/file.
  fs::create_symlink(dir_ / "links" / "relative", dir_ / "absolute");
  fs::create_symlink("../real/new", dir_ / "links" / "dangling");
  const auto before = tree();
  for (const auto& [link, target] : {std::pair{dir_ / "absolute", dir_ / "real" / "file"},
                                     {dir_ / "links" / "dangling", dir_ / "real" / "new"}}) {
    SCOPED_TRACE(link);
    std::string error;
    ASSERT_TRUE(write_file_atomically(link, "new", error)) << error;
    // The links stay links; only the file at the end of the chain is written, and a dangling
    // link's target is created.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read(target), "new");
  }
  auto expected = before;
  expected.insert(dir_ / "real" / "new");
  EXPECT_EQ(tree(), expected);
  EXPECT_TRUE(fs::is_symlink(dir_ / "links" / "relative"));
}

TEST_F(WriteFileAtomicallyTest, TargetsThatCannotBeWrittenAreRefusedWithoutATrace) {
  put(dir_ / "plain", "x");
  fs::create_directory(dir_ / "folder");
  // The link named loop points at loop itself, so resolving it never ends.
  fs::create_symlink("loop", dir_ / "loop");
  // The targets are a missing parent folder, a parent that is a regular file, a folder, and the
  // self-referring link.
  const fs::path targets[] = {
      dir_ / "missing" / "file",
      dir_ / "plain" / "file",
      dir_ / "folder",
      dir_ / "loop",
  };
  for (const auto& target : targets) {
    SCOPED_TRACE(target);
    const auto before = tree();
    std::string error;
    EXPECT_FALSE(write_file_atomically(target, "new", error));
    // Each refusal must come with a message and must leave the folder as it was.
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(tree(), before);
  }
}

TEST_F(WriteFileAtomicallyTest, ReadOnlyFolderKeepsTheOldFile) {
  // Root ignores folder permission bits, so the write would succeed.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const auto target = dir_ / "file";
  put(target, "old");
  // With read and search only, the old file stays readable but no new file can be created beside
  // it.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  std::string error;
  EXPECT_FALSE(write_file_atomically(target, "new", error));
  EXPECT_NE(error.find(std::strerror(EACCES)), std::string::npos) << error;
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(read(target), "old");
  EXPECT_EQ(tree(), std::set{target});
}

// Makes writes past limit bytes fail as on a full disk, even for root, while it lives.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored so that going past the limit makes the write fail with EFBIG instead of
  // ending the process; the old handler is kept for the destructor.
  explicit FileSizeLimit(rlim_t limit) : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &old_limit_);
    rlimit lowered = old_limit_;
    // Only the soft limit is lowered; the hard limit stays, so the destructor can raise the soft
    // one back.
    lowered.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // Undoes the constructor: the limit first, then the signal handler.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_limit_);
    std::signal(SIGXFSZ, old_handler_);
  }
  // Copying is deleted so the old limit and handler are restored exactly once.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  void (*old_handler_)(int);
  rlimit old_limit_{};
};

TEST_F(WriteFileAtomicallyTest, FailedWriteKeepsTheOldFile) {
  const auto target = dir_ / "file";
  put(target, "old");
  std::string error;
  {
    // 4096 bytes against a 1000-byte limit; the scope ends before the checks, so reading and
    // listing run without the limit.
    const FileSizeLimit limit(1000);
    EXPECT_FALSE(write_file_atomically(target, std::string(4096, 'n'), error));
  }
  EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
  EXPECT_EQ(read(target), "old");
  EXPECT_EQ(tree(), std::set{target});
}

TEST_F(WriteFileAtomicallyTest, ConcurrentSavesLeaveOneWholeFile) {
  const auto target = dir_ / "file";
  // Two threads each save ten files of 65536 copies of one letter; the final file must hold a
  // single letter throughout, never a mix, and no temporary file may remain.
  const auto save_repeatedly = [&](char fill) {
    for (int i = 0; i < 10; ++i) {
      std::string error;
      EXPECT_TRUE(write_file_atomically(target, std::string(1 << 16, fill), error)) << error;
    }
  };
  std::thread first(save_repeatedly, 'a');
  std::thread second(save_repeatedly, 'b');
  first.join();
  second.join();
  const std::string content = read(target);
  EXPECT_TRUE(content == std::string(1 << 16, 'a') || content == std::string(1 << 16, 'b'));
  EXPECT_EQ(tree(), std::set{target});
}

}  // namespace
}  // namespace gorvane
