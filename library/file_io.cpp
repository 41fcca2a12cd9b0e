/*
 * Reads a file whole into a byte vector under the kMaxRecordFileSize limit, and writes a file
 * through a temporary beside it that is then renamed over the target. Both return false with a
 * message in error; describe() adds the text of the current errno, so it is called straight after
 * the call that failed.
 */
#include "library/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace gorvane {
namespace {

std::string describe(const std::filesystem::path& path, const std::string& what) {
  return "cannot " + what + " " + path.string() + ": " + std::strerror(errno);
}

std::string too_large(const std::filesystem::path& path) { return path.string() + " is too large (over 128 MiB)"; }

}  // namespace

bool read_whole_file(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = "cannot read " + path.string() + ": it is a folder";
    return false;
  }
  // A size that cannot be read leaves ec set and is not treated as an error here; the open below
  // reports the real failure.
  if (const auto size = std::filesystem::file_size(path, ec); !ec && size > kMaxRecordFileSize) {
    error = too_large(path);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = describe(path, "open");
    return false;
  }
  // Cleared only once the file is open, so a failed open leaves the caller's bytes as they were.
  bytes.clear();
  char chunk[1 << 16];
  // Runs once more for the final partial chunk: read() fails at end of file, but gcount() still
  // holds the bytes it got.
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
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  std::FILE* f = std::fopen(temporary.c_str(), "wb");
  if (!f) {
    error = describe(path, "create");
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool flushed = std::fflush(f) == 0;
  // All three steps run whatever the earlier ones return, so the handle is always closed before
  // the temporary is removed.
  const bool closed = std::fclose(f) == 0;
  if (!written || !flushed || !closed) {
    error = describe(path, "write");
    std::remove(temporary.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    error = "cannot replace " + path.string() + ": " + ec.message();
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace gorvane
