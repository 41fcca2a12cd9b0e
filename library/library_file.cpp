/*
 * Chooses a reader or writer by the last three letters of a file name and runs the file commands
 * on a PositionState and its LibraryFile name. Reading goes through merge_file: record_kind picks
 * the kind, the whole file is read into bytes, a .lib file must pass the header check, then
 * read_into hands the bytes to that kind's reader. Open and the code-page merge read into a
 * separate PositionState first, so a failed read leaves the library alone. Saving builds the file
 * bytes first, then takes the lock, clears stray temporaries, writes the backup and replaces the
 * file atomically; position.changed is cleared only once all of that succeeds.
 */
#include "library/library_file.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/file_io.h"
#include "library/game_logs.h"
#include "library/lib_format.h"
#include "library/library_lock.h"
#include "library/pos_format.h"
#include "library/sgf_format.h"
#include "library/tree_code.h"

namespace gorvane {
namespace {

// Lowercases the last three characters of the file name, so "Game.LIB" gives "lib"; the dot is not
// checked, so "mylib" also gives "lib", and a name of three or fewer characters is kept whole.
std::string lower_ending(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  if (name.size() > 3) name.erase(0, name.size() - 3);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return name;
}

// A view over the vector's own bytes, valid only while that vector lives.
std::string_view as_text(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Only a position file can fail here; Unknown returns false without an error, and merge_file
// refuses that kind before it gets here.
bool read_into(PositionState& position, RecordKind kind, const std::vector<std::uint8_t>& bytes,
               ReadReport& report, std::string& error) {
  tree& root = position.root();
  switch (kind) {
    case RecordKind::Library: read_library(bytes, root, report); return true;
    case RecordKind::Position: return read_pos(bytes, position, report, error);
    case RecordKind::Orc: read_orc(as_text(bytes), root, report); return true;
    case RecordKind::Zjr: read_zjr(as_text(bytes), root, report); return true;
    case RecordKind::Sgf: read_sgf(as_text(bytes), root, report); return true;
    case RecordKind::TreeCode: decode_tree_code(as_text(bytes), root, report); return true;
    case RecordKind::Unknown: break;
  }
  return false;
}

// Refuses what is not a library file, unless asked to read it anyway.
bool accepts_library(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                     const ReadOptions& options, ReadReport& report, std::string& error) {
  if (options.without_header || has_library_header(bytes)) return true;
  // A 10-byte file, for example, is named in the error as "only 10 bytes".
  const std::string why = bytes.empty()                     ? "the file is empty"
                          : bytes.size() < kLibHeaderSize ? "only " + std::to_string(bytes.size()) + " bytes"
                                                            : "it does not start with the RenLib header";
  error = path.string() + ": not a RenLib library (" + why + ")";
  report.not_a_library = true;
  return false;
}

// ok false means building the bytes failed with error already set, so no file is touched.
bool write_bytes(const std::filesystem::path& path, bool ok, const std::string& bytes, std::string& error) {
  return ok && write_file_atomically(path, bytes, error);
}

// The lock of the file for one save, unless this process holds it (a window
// with changes, a run). Where no lock file can be made, the save goes on and
// its own writes tell why they fail.
bool lock_for_save(const std::filesystem::path& name, LibraryLock& lock, std::string& error) {
  // Unavailable lets the save go on like Taken; only another process's lock (Busy) stops it.
  return LibraryLock::held_here(name) || lock.acquire(name, error) != LibraryLock::Result::Busy;
}

// The existing file as its next backup, written as safely as the library
// itself; nothing to do when there is no file yet.
bool write_backup(const std::filesystem::path& name, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(name, ec)) return true;
  std::vector<std::uint8_t> old;
  // The backup's name is worked out before the old file is read, and leftovers of an earlier write
  // to that backup are cleared first.
  const std::filesystem::path backup = backup_name(name, next_backup_number(name));
  remove_stray_temporaries(backup);
  if (read_whole_file(name, old, error) && write_file_atomically(backup, as_text(old), error)) return true;
  error = "cannot make the backup of " + name.string() + ": " + error;
  return false;
}

// NAME.unsaved-YYYYMMDD-HHMMSS.lib, with -2, -3, ... after it when that is taken.
std::filesystem::path unsaved_name(const std::filesystem::path& folder, const std::filesystem::path& name, int n) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  // The stamp has one-second resolution, so two copies made in the same second differ only by the
  // -n suffix.
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string file = name.stem().string() + ".unsaved-" + stamp;
  if (n > 1) file += "-" + std::to_string(n);
  return folder / (file + ".lib");
}

constexpr int kMaxUnsavedNames = 100;

bool write_unsaved(const std::string& bytes, const std::filesystem::path& folder, const std::filesystem::path& name,
                   std::filesystem::path& written, std::string& error) {
  for (int n = 1; n <= kMaxUnsavedNames; ++n) {
    const std::filesystem::path candidate = unsaved_name(folder, name, n);
    std::error_code ec;
    // symlink_status counts any link as taken, even one whose target is missing, so no copy is
    // written through a link.
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) continue;
    // A failed write stops the search instead of trying the next name; save_fallback then tries
    // the other folder.
    if (!write_file_atomically(candidate, bytes, error)) return false;
    written = candidate;
    return true;
  }
  error = "too many unsaved copies of " + name.string() + " in " + folder.string();
  return false;
}

}  // namespace

std::filesystem::path user_data_folder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored; without HOME the path becomes relative to the current
  // folder.
  if (data_home && std::filesystem::path(data_home).is_absolute()) return std::filesystem::path(data_home) / "gorvane";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : "") / ".local" / "share" / "gorvane";
}

std::filesystem::path save_fallback(const PositionState& position, const std::filesystem::path& name,
                                    std::string& error) {
  std::string bytes;
  if (!write_library(position.root(), bytes, error)) return {};
  std::filesystem::path written;
  std::string beside_error;
  // A bare file name is kept beside itself in the current folder.
  const std::filesystem::path folder = name.has_parent_path() ? name.parent_path() : ".";
  if (write_unsaved(bytes, folder, name, written, beside_error)) return written;
  std::error_code ec;
  // A failure to make the folder is not reported here; the write that follows gives its own error.
  std::filesystem::create_directories(user_data_folder(), ec);
  if (write_unsaved(bytes, user_data_folder(), name, written, error)) return written;
  // Both errors are kept, beside-the-file first, so the caller sees why each place failed.
  error = beside_error + "; " + error;
  return {};
}

RecordKind record_kind(const std::filesystem::path& path) {
  const std::string ending = lower_ending(path);
  if (ending == "lib") return RecordKind::Library;
  if (ending == "pos") return RecordKind::Position;
  if (ending == "orc") return RecordKind::Orc;
  if (ending == "zjr") return RecordKind::Zjr;
  if (ending == "sgf") return RecordKind::Sgf;
  if (ending == "txt") return RecordKind::TreeCode;
  return RecordKind::Unknown;
}

bool merge_file(PositionState& position, const std::filesystem::path& path, ReadReport& report, std::string& error,
                const ReadOptions& options) {
  const RecordKind kind = record_kind(path);
  if (kind == RecordKind::Unknown) {
    error = "cannot read " + path.string() + ": not a .lib, .pos, .orc, .zjr, .sgf or .txt file";
    return false;
  }
  std::vector<std::uint8_t> bytes;
  if (!read_whole_file(path, bytes, error)) return false;
  if (kind == RecordKind::Library && !accepts_library(path, bytes, options, report, error)) return false;
  if (!read_into(position, kind, bytes, report, error)) return false;
  // Set only after a read that succeeded; every merge marks the library changed.
  position.changed = true;
  return true;
}

bool merge_file(PositionState& position, const std::filesystem::path& path, const CodePage& library_page,
                const CodePage& fallback, ReadReport& report, std::string& error, const ReadOptions& options) {
  // A position file holds no text, and its game becomes the move sequence.
  if (record_kind(path) == RecordKind::Position) return merge_file(position, path, report, error);
  PositionState read;
  if (!merge_file(read, path, report, error, options)) return false;
  // The file is read on its own first so that its texts can be detected and recoded before
  // merge_tree joins them to the library.
  recode_texts(read.root(), detect_code_page(read.root(), fallback), library_page, report);
  merge_tree(read.root(), position.root());
  position.changed = true;
  return true;
}

bool open_file(PositionState& position, LibraryFile& file, const std::filesystem::path& path, ReadReport& report,
               std::string& error, const ReadOptions& options) {
  // Read into a fresh state so that a file that fails leaves the library as it was.
  PositionState opened;
  // The view settings are carried over so the opened library is shown the same way as before.
  opened.view = position.view;
  opened.inverse_view = position.inverse_view;
  opened.direction = position.direction;
  if (!merge_file(opened, path, report, error, options)) return false;
  position = std::move(opened);
  // Only a .lib file gets a name; other kinds stay unnamed, so save refuses them until save_as,
  // and they count as changed.
  file.name = record_kind(path) == RecordKind::Library ? path : std::filesystem::path();
  position.changed = record_kind(path) != RecordKind::Library;
  return true;
}

void new_library(PositionState& position, LibraryFile& file) {
  file.name.clear();
  position.clear_tree();
  position.changed = false;
}

std::filesystem::path backup_name(const std::filesystem::path& name, unsigned number) {
  std::string text = name.string();
  // "game.lib" becomes "game." and then "game.bak007"; the modulo keeps the number to three
  // digits, which with the terminator fit counter.
  text.erase(text.size() - std::min<std::size_t>(3, text.size()));
  char counter[4];
  std::snprintf(counter, sizeof counter, "%03u", number % (kLastBackupNumber + 1));
  return text + "bak" + counter;
}

unsigned next_backup_number(const std::filesystem::path& name) {
  const std::filesystem::path first = backup_name(name, 0);
  const std::string base = first.filename().string();
  // For "game.lib" the base is "game.bak000" and the stem "game.bak"; only entries of that exact
  // length and prefix with three digits count.
  const std::string stem = base.substr(0, base.size() - 3);
  int highest = -1;
  std::error_code ec;
  const std::filesystem::path folder = first.has_parent_path() ? first.parent_path() : ".";
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry.size() != base.size() || entry.compare(0, stem.size(), stem) != 0) continue;
    const std::string digits = entry.substr(stem.size());
    if (std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
      highest = std::max(highest, std::stoi(digits));
  }
  // With no backup the highest stays -1 and the result is 0; with bak000 and bak004 it is 5; once
  // bak999 exists it stays 999 and that file is replaced.
  return unsigned(std::min(highest + 1, int(kLastBackupNumber)));
}

bool save(PositionState& position, LibraryFile& file, std::string& error) {
  if (file.name.empty()) {
    error = "the library has no file name yet";
    return false;
  }
  if (!position.root().first_child) {
    error = "the library is empty";
    return false;
  }
  std::string bytes;
  // The bytes are built before locking, so a library that write_library refuses touches no file.
  if (!write_library(position.root(), bytes, error)) return false;
  LibraryLock lock;
  if (!lock_for_save(file.name, lock, error)) return false;
  // Leftover temporaries of a crashed save are cleared before the backup and the new file are
  // written beside them.
  remove_stray_temporaries(file.name);
  // The backup comes first: when it fails, the library file is not overwritten.
  if (!write_backup(file.name, error) || !write_file_atomically(file.name, bytes, error)) return false;
  position.changed = false;
  return true;
}

bool save_as(PositionState& position, LibraryFile& file, const std::filesystem::path& path, std::string& error) {
  const RecordKind kind = record_kind(path);
  if (kind != RecordKind::Library && kind != RecordKind::Position) {
    error = "cannot save as " + path.string() + ": the name must end in .lib or .pos";
    return false;
  }
  if (!position.root().first_child) {
    error = "the library is empty";
    return false;
  }
  std::string bytes;
  // A .pos name writes position.moves, not the tree, yet an empty tree still refuses it.
  const bool built = kind == RecordKind::Library ? write_library(position.root(), bytes, error)
                                                 : write_pos(position.moves, bytes, error);
  LibraryLock lock;
  if (!built || !lock_for_save(path, lock, error)) return false;
  remove_stray_temporaries(path);
  // Save As makes no backup of a file it replaces.
  if (!write_file_atomically(path, bytes, error)) return false;
  file.name = path;
  position.changed = false;
  return true;
}

bool save_branch_as(const tree& node, const std::filesystem::path& path, std::string& error) {
  std::string bytes;
  // Writes only when write_branch succeeded, with no lock and no backup.
  return write_bytes(path, write_branch(node, bytes, error), bytes, error);
}

}  // namespace gorvane
