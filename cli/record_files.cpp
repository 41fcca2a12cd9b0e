#include "cli/record_files.h"

#include <iostream>

#include "library/library_file.h"

namespace gorvane::cli {

bool read_records(const std::vector<std::string>& paths, PositionState& position, std::string& error) {
  for (const std::string& path : paths) {
    ReadReport report;
    if (!merge_file(position, path, report, error)) return false;
    for (const std::string& problem : report.problems)
      std::cerr << "gorvane-cli: warning: " << path << ": " << problem << '\n';
  }
  return true;
}

bool write_records(PositionState& position, const std::string& path, std::string& error) {
  if (record_kind(path) == RecordKind::Position && position.moves.empty()) {
    position.first_move();
    while (tree* next = position.current->first_child) {
      position.current = next;
      position.moves.push(next->move);
    }
  }
  LibraryFile file;
  return save_as(position, file, path, error);
}

}  // namespace gorvane::cli
