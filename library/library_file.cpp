#include "library/library_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/file_io.h"
#include "library/game_logs.h"
#include "library/lib_format.h"
#include "library/pos_format.h"
#include "library/sgf_format.h"
#include "library/tree_code.h"

namespace gorvane {
namespace {

std::string lower_ending(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  if (name.size() > 3) name.erase(0, name.size() - 3);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return name;
}

std::string_view as_text(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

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

bool write_bytes(const std::filesystem::path& path, bool ok, const std::string& bytes, std::string& error) {
  return ok && write_file_atomically(path, bytes, error);
}

}  // namespace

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

bool merge_file(PositionState& position, const std::filesystem::path& path, ReadReport& report, std::string& error) {
  const RecordKind kind = record_kind(path);
  if (kind == RecordKind::Unknown) {
    error = "cannot read " + path.string() + ": not a .lib, .pos, .orc, .zjr, .sgf or .txt file";
    return false;
  }
  std::vector<std::uint8_t> bytes;
  if (!read_whole_file(path, bytes, error) || !read_into(position, kind, bytes, report, error)) return false;
  position.changed = true;
  return true;
}

bool merge_file(PositionState& position, const std::filesystem::path& path, const CodePage& library_page,
                const CodePage& fallback, ReadReport& report, std::string& error) {
  // A position file holds no text, and its game becomes the move sequence.
  if (record_kind(path) == RecordKind::Position) return merge_file(position, path, report, error);
  PositionState read;
  if (!merge_file(read, path, report, error)) return false;
  recode_texts(read.root(), detect_code_page(read.root(), fallback), library_page, report);
  merge_tree(read.root(), position.root());
  position.changed = true;
  return true;
}

bool open_file(PositionState& position, LibraryFile& file, const std::filesystem::path& path, ReadReport& report,
               std::string& error) {
  // Read into a fresh state so that a file that fails leaves the library as it was.
  PositionState opened;
  opened.view = position.view;
  opened.inverse_view = position.inverse_view;
  opened.direction = position.direction;
  if (!merge_file(opened, path, report, error)) return false;
  position = std::move(opened);
  file.name = record_kind(path) == RecordKind::Library ? path : std::filesystem::path();
  position.changed = record_kind(path) != RecordKind::Library;
  return true;
}

void new_library(PositionState& position, LibraryFile& file) {
  file.name.clear();
  position.clear_tree();
  position.changed = false;
}

std::filesystem::path backup_name(const std::filesystem::path& name, unsigned saves) {
  std::string text = name.string();
  text.erase(text.size() - std::min<std::size_t>(3, text.size()));
  char counter[4];
  std::snprintf(counter, sizeof counter, "%03u", saves % 1000);
  return text + "bak" + counter;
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
  if (!write_library(position.root(), bytes, error)) return false;
  std::error_code ec;
  if (std::filesystem::exists(file.name, ec)) {
    std::filesystem::copy_file(file.name, backup_name(file.name, file.saves),
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      error = "cannot make the backup of " + file.name.string() + ": " + ec.message();
      return false;
    }
  }
  if (!write_file_atomically(file.name, bytes, error)) return false;
  ++file.saves;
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
  const bool built = kind == RecordKind::Library ? write_library(position.root(), bytes, error)
                                                 : write_pos(position.moves, bytes, error);
  if (!write_bytes(path, built, bytes, error)) return false;
  file.name = path;
  position.changed = false;
  return true;
}

bool save_branch_as(const tree& node, const std::filesystem::path& path, std::string& error) {
  std::string bytes;
  return write_bytes(path, write_branch(node, bytes, error), bytes, error);
}

}  // namespace gorvane
