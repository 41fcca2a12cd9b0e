/*
 * Connects the lib and code commands to library files: several record files are merged into one
 * PositionState, a line is walked through its tree, and the result is saved according to the
 * file's extension. The code page is fixed after the first file is read, and each later merge
 * receives it.
 */
#include "cli/record_files.h"

#include <bitset>
#include <iostream>
#include <optional>

#include "cli/commands.h"
#include "engine/notation.h"
#include "library/library_file.h"

namespace gorvane::cli {

bool read_records(const std::vector<std::string>& paths, PositionState& position, const CodePage& code_page,
                  std::string& error, const ReadOptions& options) {
  std::optional<CodePage> library_page;
  for (const std::string& path : paths) {
    ReadReport report;
    // The first file is merged without a target page; every later one is converted into the page
    // found after the first.
    const bool read = library_page ? merge_file(position, path, *library_page, code_page, report, error, options)
                                   : merge_file(position, path, report, error, options);
    if (!read) {
      error = with_force_hint(error, report);
      return false;
    }
    // detect_code_page runs only once, on the root the first file built, and is given the code
    // page the caller asked for.
    if (!library_page) library_page = detect_code_page(position.root(), code_page);
    for (const std::string& problem : report.problems)
      std::cerr << "gorvane-cli: warning: " << path << ": " << problem << '\n';
  }
  return true;
}

bool follow_line(PositionState& position, const std::vector<Square>& line, const std::string& library,
                 std::string& error) {
  for (Square sq : line) {
    tree* next = position.current->find_child(sq);
    if (!next) {
      error = "the line is not in " + library + " from " + square_name(sq) + " on";
      return false;
    }
    // The node and the move stack advance together, so position.moves always spells the path from
    // the start to current.
    position.current = next;
    position.moves.push(sq);
  }
  return true;
}

// A position file holds the first line, up to a square it would play twice
// (a library may hold such lines; a game cannot).
bool write_records(PositionState& position, const std::string& path, std::string& error) {
  // Only an unchosen position bound for a position file is extended; a library file is saved as it
  // stands.
  if (record_kind(path) == RecordKind::Position && position.moves.empty()) {
    position.first_move();
    std::bitset<256> played;
    while (tree* next = position.current->first_child) {
      // A square already played stops the walk before it, so the saved line never places two
      // stones on one square.
      if (played[next->move]) {
        std::cerr << "gorvane-cli: warning: the first line plays " << square_name(next->move) << " again at move "
                  << position.moves.count + 1 << "; " << path << " ends before it\n";
        break;
      }
      played.set(next->move);
      position.current = next;
      position.moves.push(next->move);
    }
  }
  LibraryFile file;
  return save_as(position, file, path, error);
}

}  // namespace gorvane::cli
