#pragma once

// Whole-file reading and crash-safe writing.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

// Record files are small; a larger file is refused rather than read, since a
// library tree takes many times its file's size in memory.
constexpr std::uintmax_t kMaxRecordFileSize = std::uintmax_t(128) << 20;

// False, with error set, when the file cannot be read or is larger than the limit.
bool read_whole_file(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& error);

// Replaces the file at path with bytes so that a crash, a full disk or a second
// program saving the same file leaves either the old content or the new one,
// never a mix. A symbolic link at path is followed and the file it ends in is
// replaced, the link staying a link; the new file keeps the old one's permission
// bits. False, with error set, when anything fails; the old file then stands and
// no temporary file is left behind.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// Removes the temporary files that writes of path cut short by a crash or a kill left beside the
// file path ends in. A write under way at the same time loses its temporary file and fails, so
// the caller makes sure no other write of path runs (see library_lock.h). Returns how many went.
std::size_t remove_stray_temporaries(const std::filesystem::path& path);

}  // namespace gorvane
