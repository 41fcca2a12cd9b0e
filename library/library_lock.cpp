#include "library/library_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <system_error>

namespace gorvane {
namespace {

// The lock files this process holds; flock() would refuse a second lock of
// one file to the same process, so held_here() must know them.
std::mutex held_mutex;
std::set<std::filesystem::path>& held_files() {
  static std::set<std::filesystem::path> files;
  return files;
}

// A holder that releases its lock removes the file; the next try takes the new one.
constexpr int kMaxAttempts = 10;

std::string holder_of(int fd) {
  char text[24] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  std::string pid(text, n > 0 ? std::size_t(n) : 0);
  pid.erase(std::find_if_not(pid.begin(), pid.end(), [](unsigned char c) { return std::isdigit(c) != 0; }),
            pid.end());
  return pid.empty() ? "unknown" : pid;
}

std::string busy(const std::filesystem::path& library, const std::string& pid) {
  return library.string() + " is being changed by another Gorvane: pid " + pid;
}

bool is_same_file(int fd, const std::filesystem::path& path) {
  struct stat opened {}, named {};
  return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// A lock file opened read-only keeps the old holder's id; the lock holds all the same.
void write_pid(int fd) {
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0) return;
  [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
}

}  // namespace

std::filesystem::path lock_file_of(const std::filesystem::path& library) {
  std::error_code ec;
  std::filesystem::path real = std::filesystem::weakly_canonical(library, ec);
  if (ec) real = std::filesystem::absolute(library, ec);
  return real.string() + ".lock";
}

LibraryLock::LibraryLock(LibraryLock&& other) noexcept
    : fd_(other.fd_), lock_path_(std::move(other.lock_path_)), library_(std::move(other.library_)) {
  other.fd_ = -1;
}

LibraryLock& LibraryLock::operator=(LibraryLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = other.fd_;
    lock_path_ = std::move(other.lock_path_);
    library_ = std::move(other.library_);
    other.fd_ = -1;
  }
  return *this;
}

LibraryLock::Result LibraryLock::acquire(const std::filesystem::path& library, std::string& error) {
  release();
  const std::filesystem::path path = lock_file_of(library);
  if (held_here(library)) {
    error = busy(library, std::to_string(::getpid()));
    return Result::Busy;
  }
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);  // another user's lock file
    if (fd < 0) {
      error = "cannot make a file beside " + library.string() + ": " + std::strerror(errno);
      return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int failure = errno;
      const std::string pid = holder_of(fd);
      ::close(fd);
      if (failure == EWOULDBLOCK) {
        error = busy(library, pid);
        return Result::Busy;
      }
      error = "cannot lock " + path.string() + ": " + std::strerror(failure);
      return Result::Unavailable;
    }
    if (is_same_file(fd, path)) {
      write_pid(fd);
      fd_ = fd;
      lock_path_ = path;
      library_ = library;
      std::lock_guard lock(held_mutex);
      held_files().insert(lock_path_);
      return Result::Taken;
    }
    ::close(fd);
  }
  error = "cannot lock " + path.string() + ": it keeps being replaced";
  return Result::Unavailable;
}

void LibraryLock::release() {
  if (fd_ < 0) return;
  // Removed while still held, so that no one takes a lock on a file about to go.
  ::unlink(lock_path_.c_str());
  ::close(fd_);
  fd_ = -1;
  std::lock_guard lock(held_mutex);
  held_files().erase(lock_path_);
}

bool LibraryLock::held_here(const std::filesystem::path& library) {
  const std::filesystem::path path = lock_file_of(library);
  std::lock_guard lock(held_mutex);
  return held_files().count(path) > 0;
}

}  // namespace gorvane
