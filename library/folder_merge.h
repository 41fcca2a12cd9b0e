#pragma once

// Merging every record file of a folder into the library ("合并文件夹里的
// 文件"). The files are read in the order of their names, so that the
// result does not hang on how a file system happens to list them, and each
// by its extension; files of other kinds are passed over.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "library/code_page.h"
#include "library/position.h"
#include "library/read_report.h"

namespace gorvane {

struct FolderMerge {
  explicit FolderMerge(CodePage fallback_page, std::optional<CodePage> page = std::nullopt)
      : library_page(std::move(page)), fallback(std::move(fallback_page)) {}

  // The code page the library's text reads in; none for an empty library,
  // which takes the first file's. Afterwards the library's code page.
  std::optional<CodePage> library_page;
  // The code page of text that is not plainly UTF-8.
  CodePage fallback;
  // Told each file's path before it is read.
  std::function<void(const std::filesystem::path&)> on_file;

  std::vector<std::filesystem::path> merged;  // in the order read
  std::vector<std::string> failures;          // files of a known kind that could not be read
  ReadReport report;                          // damage the readers went past, by file
};

// The regular files of the folder, by name. False, with error set, when the
// folder cannot be listed.
bool list_folder(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files, std::string& error);

// False, with error set, only when the folder cannot be listed; a file that
// cannot be read is noted in merge.failures and the others are still read.
bool merge_folder(PositionState& position, const std::filesystem::path& folder, FolderMerge& merge,
                  std::string& error);

}  // namespace gorvane
