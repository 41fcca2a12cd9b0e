#pragma once

// Library files: Open, Merge, New, Save (with a numbered backup), Save As and
// Save Branch As. The reader is chosen by the last three characters of the
// file name, in any case: lib, pos, orc, zjr, sgf, txt. Every reader merges
// into the tree in memory; Open empties it first.

#include <filesystem>
#include <string>

#include "library/code_page.h"
#include "library/position.h"
#include "library/read_report.h"

namespace gorvane {

enum class RecordKind { Library, Position, Orc, Zjr, Sgf, TreeCode, Unknown };

RecordKind record_kind(const std::filesystem::path& path);

// Which library file the position belongs to, and how many saves this run
// has made (the backup counter).
struct LibraryFile {
  std::filesystem::path name;
  unsigned saves = 0;
};

// Reads the file into the tree. False, with error set and the tree untouched,
// when the file cannot be read or its kind is unknown or refused; damage the
// reader went past is noted in report.
bool merge_file(PositionState& position, const std::filesystem::path& path, ReadReport& report, std::string& error);

// The same into a library whose text reads in library_page: the file's text
// is read in fallback, or in UTF-8 where that is plainly right, and written
// in library_page before it joins the library, so that the library keeps one
// code page.
bool merge_file(PositionState& position, const std::filesystem::path& path, const CodePage& library_page,
                const CodePage& fallback, ReadReport& report, std::string& error);

// Empties the library, then reads the file; a .lib file becomes the current
// file name. A file that cannot be read leaves the library as it was.
bool open_file(PositionState& position, LibraryFile& file, const std::filesystem::path& path, ReadReport& report,
               std::string& error);

// Empties the library and forgets the file name (asking to save a changed
// library first is the caller's part).
void new_library(PositionState& position, LibraryFile& file);

// game.lib gets the backup game.bak000, the next save game.bak001, and so on.
std::filesystem::path backup_name(const std::filesystem::path& name, unsigned saves);

// Copies the existing file to its backup name, then writes the library over
// it. False, with error set, when there is no file name or nothing to save.
bool save(PositionState& position, LibraryFile& file, std::string& error);

// Writes the library (a .lib name) or the move sequence (a .pos name) and
// makes the name current; any other ending is refused.
bool save_as(PositionState& position, LibraryFile& file, const std::filesystem::path& path, std::string& error);

// The line from the root to node, then node's subtree, as a .lib file.
bool save_branch_as(const tree& node, const std::filesystem::path& path, std::string& error);

}  // namespace gorvane
