#pragma once

// One writer per library file. A program that is about to change a library
// file (a run that saves it, a window with changes to save) holds its lock;
// a second one is refused with a message that names the holder, instead of
// the last writer silently replacing what the first wrote.
//
// The lock is an advisory flock() on a file beside the library, NAME.lock,
// which holds the holder's process id: the library file itself is replaced
// by every save, so a lock on it would not outlive the first save. The
// kernel drops the lock when its holder dies; a lock file left by a crash
// is taken over.

#include <filesystem>
#include <string>

namespace gorvane {

class LibraryLock {
 public:
  enum class Result {
    Taken,        // this lock holds the library now
    Busy,         // another program (or another lock of this one) holds it
    Unavailable,  // no lock file can be made beside the library
  };

  LibraryLock() = default;
  LibraryLock(LibraryLock&& other) noexcept;
  LibraryLock& operator=(LibraryLock&& other) noexcept;
  ~LibraryLock() { release(); }

  // Takes the lock of the library file at path without waiting (a lock held
  // already is released first). Busy, with error "g.lib is being changed by
  // another Gorvane: pid 1234", when another holds it; Unavailable, with
  // error, when the folder takes no new file (then no save can be made
  // there either).
  Result acquire(const std::filesystem::path& library, std::string& error);
  void release();
  bool held() const { return fd_ >= 0; }
  // The library as named to the last acquire that took the lock.
  const std::filesystem::path& library() const { return library_; }

  // Whether some lock of this process holds the library at path, so that a
  // save made while the window or a run holds it need not take it again.
  static bool held_here(const std::filesystem::path& library);

 private:
  int fd_ = -1;
  std::filesystem::path lock_path_;
  std::filesystem::path library_;
};

// The lock file of the library at path: beside the file it names (links
// followed), so that every name of one library shares one lock.
std::filesystem::path lock_file_of(const std::filesystem::path& library);

}  // namespace gorvane
