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

// Which library file the position belongs to.
struct LibraryFile {
  std::filesystem::path name;
};

struct ReadOptions {
  // Read a .lib file that does not start with the library header anyway, from
  // its first centre move on; normally such a file (a picture, a text, an
  // empty file given the name) is refused.
  bool without_header = false;
};

// Reads the file into the tree. False, with error set and the tree untouched,
// when the file cannot be read or its kind is unknown or refused; damage the
// reader went past is noted in report. A .lib file without the library
// header is refused with an error that names it "not a RenLib library", and
// report.not_a_library set.
bool merge_file(PositionState& position, const std::filesystem::path& path, ReadReport& report, std::string& error,
                const ReadOptions& options = {});

// The same into a library whose text reads in library_page: the file's text
// is read in fallback, or in UTF-8 where that is plainly right, and written
// in library_page before it joins the library, so that the library keeps one
// code page.
bool merge_file(PositionState& position, const std::filesystem::path& path, const CodePage& library_page,
                const CodePage& fallback, ReadReport& report, std::string& error, const ReadOptions& options = {});

// Empties the library, then reads the file; a .lib file becomes the current
// file name. A file that cannot be read leaves the library as it was.
bool open_file(PositionState& position, LibraryFile& file, const std::filesystem::path& path, ReadReport& report,
               std::string& error, const ReadOptions& options = {});

// Empties the library and forgets the file name (asking to save a changed
// library first is the caller's part).
void new_library(PositionState& position, LibraryFile& file);

// game.lib gets the backups game.bak000, game.bak001, and so on.
std::filesystem::path backup_name(const std::filesystem::path& name, unsigned number);
constexpr unsigned kLastBackupNumber = 999;

// The number of the next backup of the library at name: one past the highest
// backup already beside it, whichever run of the program made it, so that no
// save replaces an older backup and game.bak000 stays the file as it was
// before its first save. When game.bak999 exists, it is the one replaced.
unsigned next_backup_number(const std::filesystem::path& name);

// Copies the existing file to its next backup, then writes the library over
// it; both are written whole or not at all (a new file renamed into place),
// and temporary files an earlier save cut short by a crash left beside the
// library are removed first. False, with error set, when there is no file
// name or nothing to save, or a write fails: the library file and its
// backups then stand as they were.
bool save(PositionState& position, LibraryFile& file, std::string& error);

// The folder where libraries that could not be saved in place are kept:
// $XDG_DATA_HOME/gorvane when that is an absolute path, else
// $HOME/.local/share/gorvane.
std::filesystem::path user_data_folder();

// Keeps a library whose own file name could not be written: as
// NAME.unsaved-YYYYMMDD-HHMMSS.lib beside that file, or where the folder
// takes no file, under the same name in user_data_folder(). The path
// written; empty, with error set, when neither place takes it. Nothing
// existing is replaced.
std::filesystem::path save_fallback(const PositionState& position, const std::filesystem::path& name,
                                    std::string& error);

// Writes the library (a .lib name) or the move sequence (a .pos name) and
// makes the name current; any other ending is refused.
bool save_as(PositionState& position, LibraryFile& file, const std::filesystem::path& path, std::string& error);

// The line from the root to node, then node's subtree, as a .lib file.
bool save_branch_as(const tree& node, const std::filesystem::path& path, std::string& error);

}  // namespace gorvane
