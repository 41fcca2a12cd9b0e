/*
 * Lists a folder's regular files by name and feeds each file of a known record kind to merge_file,
 * collecting per-file problems, failures and the merged paths in FolderMerge. The library's code
 * page is fixed from the first read that leaves the root with a child, and is then passed to every
 * later read.
 */
#include "library/folder_merge.h"

#include <algorithm>
#include <system_error>

#include "library/library_file.h"

namespace gorvane {

bool list_folder(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files, std::string& error) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    // An entry whose type cannot be read counts as not regular and is skipped without stopping the
    // listing.
    if (it->is_regular_file(type_ec)) files.push_back(it->path());
  }
  if (ec) {
    error = "cannot list " + folder.string() + ": " + ec.message();
    return false;
  }
  // Sorts the whole vector, so any paths already in files are mixed into the name order.
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
  return true;
}

bool merge_folder(PositionState& position, const std::filesystem::path& folder, FolderMerge& merge,
                  std::string& error) {
  std::vector<std::filesystem::path> files;
  if (!list_folder(folder, files, error)) return false;
  for (const std::filesystem::path& file : files) {
    if (record_kind(file) == RecordKind::Unknown) continue;
    if (merge.on_file) merge.on_file(file);
    ReadReport report;
    std::string file_error;
    const bool read = merge.library_page
                          ? merge_file(position, file, *merge.library_page, merge.fallback, report, file_error)
                          : merge_file(position, file, report, file_error);
    for (const std::string& problem : report.problems) merge.report.note(file.filename().string() + ": " + problem);
    if (!read) {
      merge.failures.push_back(file_error);
      continue;
    }
    merge.merged.push_back(file);
    if (!merge.library_page && position.root().first_child)
      merge.library_page = detect_code_page(position.root(), merge.fallback);
  }
  return true;
}

}  // namespace gorvane
