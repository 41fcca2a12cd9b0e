#include "engine/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

namespace gorvane {
namespace {

std::string describe(const std::filesystem::path& path, const std::string& what) {
  return "cannot " + what + " " + path.string() + ": " + std::strerror(errno);
}

std::string too_large(const std::filesystem::path& path) { return path.string() + " is too large (over 128 MiB)"; }

// Linux's own limit when it follows links.
constexpr int kMaxLinkHops = 40;
// Names are random, so running out means the folder refuses new files for another reason.
constexpr int kMaxTemporaryAttempts = 100;
// Room for the suffix within the usual 255-byte limit on a name.
constexpr std::size_t kMaxTemporaryStem = 200;

// The file a chain of symbolic links at path ends in, each relative link taken from its own
// folder as the kernel takes it; path itself when it is no link.
std::optional<std::filesystem::path> final_target(const std::filesystem::path& start, std::string& error) {
  std::filesystem::path path = start;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
    const auto link = std::filesystem::read_symlink(path, ec);
    if (ec) {
      error = "cannot read the link " + path.string() + ": " + ec.message();
      return std::nullopt;
    }
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  error = "cannot save to " + start.string() + ": " + std::strerror(ELOOP);
  return std::nullopt;
}

std::filesystem::path folder_of(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

struct Temporary {
  std::filesystem::path path;
  int fd = -1;
};

std::string temporary_stem(const std::filesystem::path& target) {
  return target.filename().string().substr(0, kMaxTemporaryStem) + ".tmp-";
}

bool is_temporary_of(const std::string& name, const std::string& stem) {
  if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) return false;
  return std::all_of(name.begin() + std::ptrdiff_t(stem.size()), name.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// A file beside target (so the rename stays within one file system) under a fresh random
// name, created exclusively so that two programs saving the same file never share one.
bool create_temporary(const std::filesystem::path& target, mode_t mode, Temporary& temporary, std::string& error) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  const std::string stem = temporary_stem(target);
  for (int attempt = 0; attempt < kMaxTemporaryAttempts; ++attempt) {
    char suffix[16];
    const auto end = std::to_chars(suffix, suffix + sizeof suffix, random(), 16).ptr;
    temporary.path = folder_of(target) / (stem + std::string(suffix, end));
    temporary.fd = ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (temporary.fd >= 0) return true;
    if (errno != EEXIST) break;
  }
  error = describe(folder_of(target), "create a temporary file in");
  return false;
}

// write() may take only part of the bytes, or be interrupted before taking any.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Sets error to the failure already described, and removes the temporary file.
bool abandon(Temporary& temporary, std::string failure, std::string& error) {
  error = std::move(failure);
  if (temporary.fd >= 0) ::close(temporary.fd);
  ::unlink(temporary.path.c_str());
  return false;
}

// Makes the rename itself survive a crash. A folder that cannot be opened for reading, or a
// file system that cannot sync folders (EINVAL), leaves that to the file system: the new
// file is in place either way.
bool sync_folder(const std::filesystem::path& target, std::string& error) {
  const int fd = ::open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  if (!synced) error = describe(folder_of(target), "flush the folder");
  ::close(fd);
  return synced;
}

}  // namespace

bool read_whole_file(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = "cannot read " + path.string() + ": it is a folder";
    return false;
  }
  // A pipe or device would block or never end.
  if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
    error = "cannot read " + path.string() + ": not a regular file";
    return false;
  }
  if (const auto size = std::filesystem::file_size(path, ec); !ec && size > kMaxRecordFileSize) {
    error = too_large(path);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = describe(path, "open");
    return false;
  }
  bytes.clear();
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    if (bytes.size() + std::size_t(in.gcount()) > kMaxRecordFileSize) {
      error = too_large(path);  // it grew while being read
      return false;
    }
    bytes.insert(bytes.end(), chunk, chunk + in.gcount());
  }
  if (in.bad()) {
    error = describe(path, "read");
    return false;
  }
  return true;
}

bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  const auto target = final_target(path, error);
  if (!target) return false;
  struct stat old {};
  const bool replacing = ::stat(target->c_str(), &old) == 0;
  if (!replacing && errno != ENOENT) {
    error = describe(*target, "save to");
    return false;
  }
  if (replacing && !S_ISREG(old.st_mode)) {
    error = "cannot save to " + target->string() + (S_ISDIR(old.st_mode) ? ": it is a folder" : ": not a regular file");
    return false;
  }
  // A new file gets the usual 0666 less the umask from open() itself; a replacement stays
  // private until it holds everything and takes the old file's bits.
  Temporary temporary;
  if (!create_temporary(*target, replacing ? 0600 : 0666, temporary, error)) return false;
  if (!write_all(temporary.fd, bytes)) return abandon(temporary, describe(*target, "write"), error);
  if (replacing && ::fchmod(temporary.fd, old.st_mode & 07777) != 0)
    return abandon(temporary, describe(*target, "set the permissions of"), error);
  if (::fsync(temporary.fd) != 0) return abandon(temporary, describe(*target, "flush"), error);
  const int closed = ::close(temporary.fd);
  temporary.fd = -1;
  if (closed != 0) return abandon(temporary, describe(*target, "write"), error);
  if (::rename(temporary.path.c_str(), target->c_str()) != 0)
    return abandon(temporary, describe(*target, "replace"), error);
  return sync_folder(*target, error);
}

std::size_t remove_stray_temporaries(const std::filesystem::path& path) {
  std::string error;
  const auto target = final_target(path, error);
  if (!target) return 0;
  const std::string stem = temporary_stem(*target);
  std::size_t removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder_of(*target), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    if (!is_temporary_of(it->path().filename().string(), stem) || !it->is_regular_file(type_ec)) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace gorvane
