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

// Writes bytes to a temporary file beside path, then renames it over path,
// so a crash or a full disk leaves either the old file or the new one.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace gorvane
