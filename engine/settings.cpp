#include "engine/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <concepts>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/file_io.h"

namespace gorvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kKeyLine = "[HKEY_CURRENT_USER\\Software\\Gorvane\\July 30, 2006]";
constexpr std::string_view kDwordPrefix = "dword:";
constexpr std::string_view kFlagPrefix = "GVSETTINGS::";
constexpr std::string_view kHexDigits = "0123456789abcdef";

// Settings files are a few KiB; of a bigger one only this much is read, so that a damaged or
// foreign file cannot take memory without bound.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
// regedit writes UTF-16 behind a byte-order mark; Notepad may put one before UTF-8.
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// A font is loaded into a 128-byte buffer, terminating zero included...
constexpr std::size_t kMaxFontBytes = 127;
// ...but only this much of it is saved.
constexpr std::size_t kSavedFontBytes = 60;

// A value as the settings file holds it: a dword or a string.
using StoredValue = std::variant<std::uint32_t, std::string>;

// The member types a dword is loaded into.
template <class Int>
concept Dword = std::same_as<Int, std::int32_t> || std::same_as<Int, std::uint32_t>;

struct StoredEntry {
  std::string name;
  StoredValue value;
};

// --- Text parsing ---------------------------------------------------------------------------

std::optional<int> hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// 1 to 8 hex digits, the bit pattern of a dword.
std::optional<std::uint32_t> parse_hex(std::string_view text) {
  if (text.empty() || text.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text) {
    const auto digit = hex_digit(c);
    if (!digit) return std::nullopt;
    value = (value << 4) | static_cast<std::uint32_t>(*digit);
  }
  return value;
}

template <class Int>
std::optional<Int> parse_decimal(std::string_view text) {
  Int value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// Decimal within Int's range, or 0x and a bit pattern (so colours can be typed as hex and
// negative numbers as two's complement).
template <class Int>
std::optional<Int> parse_integer(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) {
    const auto bits = parse_hex(text.substr(2));
    if (!bits) return std::nullopt;
    return static_cast<Int>(*bits);
  }
  return parse_decimal<Int>(text);
}

bool same_name(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// Registry value names ignore case.
const SettingField* find_field(std::string_view stored_name) {
  const auto* it = std::ranges::find_if(kSettingFields, [&](const SettingField& field) {
    return same_name(field.name, stored_name);
  });
  return it == kSettingFields.end() ? nullptr : it;
}

const SettingRange* find_range(std::string_view stored_name) {
  const auto* it = std::ranges::find_if(kSettingRanges, [&](const SettingRange& range) {
    return same_name(range.name, stored_name);
  });
  return it == kSettingRanges.end() ? nullptr : it;
}

// The range of a dword setting; every one has an entry, and one left out would take any value
// of its type.
SettingRange ranged(const SettingField& field) {
  if (const SettingRange* range = find_range(field.name)) return *range;
  const bool colour = std::holds_alternative<std::uint32_t Settings::*>(field.member);
  return {field.name, colour ? 0 : std::numeric_limits<std::int32_t>::min(),
          colour ? std::numeric_limits<std::uint32_t>::max() : std::numeric_limits<std::int32_t>::max()};
}

const SettingField* find_field_by_user_name(std::string_view name) {
  if (const auto* field = find_field(name)) return field;
  return find_field(std::string(kFlagPrefix) + std::string(name));
}

// --- The settings file ----------------------------------------------------------------------

// The byte an escape stands for and the length of the escape, given the text after a backslash.
// The escapes are \\, \" and \xHH.
std::optional<std::pair<char, std::size_t>> unescape(std::string_view escape) {
  if (escape.starts_with('\\') || escape.starts_with('"')) return std::pair{escape.front(), std::size_t{1}};
  if (!escape.starts_with('x') || escape.size() < 3) return std::nullopt;
  const auto byte = parse_hex(escape.substr(1, 2));
  if (!byte) return std::nullopt;
  return std::pair{static_cast<char>(*byte), std::size_t{3}};
}

// Reads a double-quoted string from the front of rest and drops it from rest. A bad escape or a
// missing closing quote makes it malformed.
std::optional<std::string> take_quoted(std::string_view& rest) {
  if (!rest.starts_with('"')) return std::nullopt;
  std::string text;
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '"') {
      rest.remove_prefix(i + 1);
      return text;
    }
    if (rest[i] != '\\') {
      text += rest[i];
      continue;
    }
    const auto escaped = unescape(rest.substr(i + 1));
    if (!escaped) return std::nullopt;
    text += escaped->first;
    i += escaped->second;
  }
  return std::nullopt;
}

// A line "Name"=dword:HHHHHHHH or "Name"="text"; nullopt for any other line, which covers the
// header, the key line, comments and blank lines as well as damage.
std::optional<StoredEntry> parse_entry(std::string_view line) {
  auto name = take_quoted(line);
  if (!name || !line.starts_with('=')) return std::nullopt;
  line.remove_prefix(1);
  if (line.starts_with(kDwordPrefix)) {
    const auto dword = parse_hex(line.substr(kDwordPrefix.size()));
    if (!dword) return std::nullopt;
    return StoredEntry{std::move(*name), *dword};
  }
  auto text = take_quoted(line);
  if (!text || !line.empty()) return std::nullopt;
  return StoredEntry{std::move(*name), std::move(*text)};
}

void append_hex(std::string& out, std::uint32_t value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHexDigits[(value >> shift) & 15];
}

std::string registry_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      append_hex(out, byte, 2);
    } else {
      out += c;
    }
  }
  return out += '"';
}

std::string entry_line(std::string_view name, const StoredValue& value) {
  std::string line = registry_string(name) + "=";
  if (const auto* dword = std::get_if<std::uint32_t>(&value)) {
    line += kDwordPrefix;
    append_hex(line, *dword, 8);
  } else {
    line += registry_string(std::get<std::string>(value));
  }
  return line += '\n';
}

// The longest prefix of at most limit bytes that does not split a UTF-8 sequence.
std::string_view utf8_prefix(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

// --- Per member type: how a setting is stored, loaded, typed and shown -----------------------

std::string board_text_string(char board_text) {
  return board_text == '\0' ? std::string() : std::string(1, board_text);
}

StoredValue stored_value(std::int32_t value) { return static_cast<std::uint32_t>(value); }
StoredValue stored_value(std::uint32_t value) { return value; }
StoredValue stored_value(const std::string& font) { return std::string(utf8_prefix(font, kSavedFontBytes)); }
StoredValue stored_value(char board_text) { return board_text_string(board_text); }

template <Dword Int>
bool load_value(Int& member, const StoredValue& value) {
  const auto* dword = std::get_if<std::uint32_t>(&value);
  if (!dword) return false;
  member = static_cast<Int>(*dword);
  return true;
}

bool load_value(std::string& font, const StoredValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  if (!text || text->size() > kMaxFontBytes) return false;
  font = *text;
  return true;
}

bool load_value(char& board_text, const StoredValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  if (!text || text->size() > 1) return false;
  board_text = text->empty() ? '\0' : text->front();
  return true;
}

std::string range_text(const SettingRange& range) {
  return "from " + std::to_string(range.min) + " to " + std::to_string(range.max);
}

template <Dword Int>
bool assign_text(Int& member, std::string_view text, const SettingField& field, std::string& error) {
  const SettingRange range = ranged(field);
  const auto value = parse_integer<Int>(text);
  if (!value || *value < range.min || *value > range.max) {
    error = std::string(field.name) + " wants a whole number " + range_text(range) + ", not " + std::string(text);
    return false;
  }
  member = *value;
  return true;
}

bool assign_text(std::string& font, std::string_view text, const SettingField& field, std::string& error) {
  if (load_value(font, std::string(text))) return true;
  error = std::string(field.name) + " wants a text of at most " + std::to_string(kMaxFontBytes) + " bytes";
  return false;
}

bool assign_text(char& board_text, std::string_view text, const SettingField& field, std::string& error) {
  if (load_value(board_text, std::string(text))) return true;
  error = std::string(field.name) + " wants one character (one byte) or none";
  return false;
}

// Moves a loaded number into its range, saying so.
template <Dword Int>
void clamp_loaded(Int& member, const SettingField& field, const std::string& file, std::vector<std::string>& problems) {
  const SettingRange range = ranged(field);
  const std::int64_t value = member;
  if (value >= range.min && value <= range.max) return;
  member = static_cast<Int>(std::clamp(value, range.min, range.max));
  problems.push_back(file + ": " + std::string(field.name) + " " + std::to_string(value) + " is out of its range " +
                     std::to_string(range.min) + " to " + std::to_string(range.max) + "; " +
                     std::to_string(std::int64_t{member}) + " is used");
}
void clamp_loaded(std::string&, const SettingField&, const std::string&, std::vector<std::string>&) {}
void clamp_loaded(char&, const SettingField&, const std::string&, std::vector<std::string>&) {}

std::string shown_text(std::int32_t value) { return std::to_string(value); }
std::string shown_text(std::uint32_t colour) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, colour, 16).ptr;
  return "0x" + std::string(digits, end);
}
std::string shown_text(const std::string& font) { return font; }
std::string shown_text(char board_text) { return board_text_string(board_text); }

struct LineCounts {
  bool recognized = false;  // the header or a well-formed value line was seen
  std::size_t skipped = 0;  // lines neither blank, a comment, a key nor a value that loaded
};

// Loads every value line of text into settings. A well-formed line naming no setting is passed
// over without a count: it belongs to another version or another program.
LineCounts load_lines(std::string_view rest, Settings& settings) {
  LineCounts counts;
  while (!rest.empty()) {
    const auto end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line == kFileHeader) counts.recognized = true;
    if (line == kFileHeader || line.empty() || line.starts_with(';') || line.starts_with('[')) continue;
    const auto entry = parse_entry(line);
    if (!entry) {
      ++counts.skipped;
      continue;
    }
    counts.recognized = true;
    const SettingField* field = find_field(entry->name);
    if (field && !std::visit([&](auto member) { return load_value(settings.*member, entry->value); }, field->member))
      ++counts.skipped;
  }
  return counts;
}

// --- Encodings ------------------------------------------------------------------------------

void append_utf8(std::string& out, std::uint32_t code) {
  static constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  out += static_cast<char>(kLeads[tail] | (code >> (6 * tail)));
  for (int shift = 6 * (tail - 1); shift >= 0; shift -= 6) out += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
}

// UTF-16 as UTF-8. An unpaired surrogate stands for no character: it becomes U+FFFD and is
// counted. A last odd byte is no code unit and is dropped.
std::string utf8_from_utf16(std::string_view bytes, bool big_endian, std::size_t& unpaired) {
  const auto unit = [&](std::size_t at) {
    const std::uint32_t first = static_cast<unsigned char>(bytes[at]);
    const std::uint32_t second = static_cast<unsigned char>(bytes[at + 1]);
    return big_endian ? first << 8 | second : second << 8 | first;
  };
  const auto in_block = [](std::uint32_t code, std::uint32_t first) { return code >= first && code < first + 0x400; };
  std::string text;
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    std::uint32_t code = unit(at);
    if (in_block(code, 0xD800) && at + 3 < bytes.size() && in_block(unit(at + 2), 0xDC00)) {
      code = 0x10000 + ((code - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
      at += 2;
    } else if (in_block(code, 0xD800) || in_block(code, 0xDC00)) {
      code = 0xFFFD;
      ++unpaired;
    }
    append_utf8(text, code);
  }
  return text;
}

// The file as the text the parser takes. regedit exports UTF-16, whose strings are Unicode and
// are kept as UTF-8; anything else is taken byte for byte, so values in any 8-bit code page
// load unchanged.
std::string settings_text(std::string_view bytes, std::size_t& unpaired) {
  if (bytes.starts_with(kUtf16LittleEndianMark)) return utf8_from_utf16(bytes.substr(2), false, unpaired);
  if (bytes.starts_with(kUtf16BigEndianMark)) return utf8_from_utf16(bytes.substr(2), true, unpaired);
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  return std::string(bytes);
}

// --- Files ----------------------------------------------------------------------------------

std::string cannot_read(const fs::path& path, std::string_view why) {
  return "cannot read " + path.string() + ": " + std::string(why);
}

// Fills buffer from fd, shrinking it when the file ends first; false on a read error.
bool read_up_to_size(int fd, std::string& buffer) {
  std::size_t size = 0;
  while (size < buffer.size()) {
    const ssize_t got = ::read(fd, buffer.data() + size, buffer.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  buffer.resize(size);
  return true;
}

// Up to kMaxFileBytes + 1 from the front of the file, the one more telling that it goes on.
// Nullopt when it cannot be read, with a problem noted unless the file is missing, which is the
// first run.
std::optional<std::string> read_front(const fs::path& path, std::vector<std::string>& problems) {
  // Non-blocking, so that a FIFO in the file's place does not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) problems.push_back(cannot_read(path, std::strerror(errno)));
    return std::nullopt;
  }
  struct stat info {};
  std::optional<std::string> front;
  if (::fstat(fd, &info) != 0) {
    problems.push_back(cannot_read(path, std::strerror(errno)));
  } else if (S_ISDIR(info.st_mode)) {
    problems.push_back(cannot_read(path, "it is a folder"));
  } else if (!S_ISREG(info.st_mode)) {
    problems.push_back(cannot_read(path, "not a regular file"));
  } else if (std::string bytes(kMaxFileBytes + 1, '\0'); !read_up_to_size(fd, bytes)) {
    problems.push_back(cannot_read(path, std::strerror(errno)));
  } else {
    front = std::move(bytes);
  }
  ::close(fd);
  return front;
}

std::string settings_file_text(const Settings& settings) {
  std::string text = std::string(kFileHeader) + "\n\n" + std::string(kKeyLine) + "\n";
  for (const SettingField& field : kSettingFields)
    text += std::visit([&](auto member) { return entry_line(field.name, stored_value(settings.*member)); },
                       field.member);
  return text + "\n";
}

}  // namespace

fs::path default_settings_path() {
  const auto env = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  if (const auto explicit_path = env("GORVANE_SETTINGS"); !explicit_path.empty()) return explicit_path;
  fs::path config_home = env("XDG_CONFIG_HOME");
  if (!config_home.is_absolute()) config_home = fs::path(env("HOME")) / ".config";
  return config_home / "Gorvane" / "settings.reg";
}

Settings parse_settings(std::string_view bytes, const std::string& name, std::vector<std::string>& problems) {
  Settings settings;
  const bool cut = bytes.size() > kMaxFileBytes;
  bytes = bytes.substr(0, kMaxFileBytes);
  std::size_t unpaired = 0;
  std::string text = settings_text(bytes, unpaired);
  if (cut) {
    // The last line may stop inside a value, and what is left of it could still parse.
    const auto last_line_end = text.rfind('\n');
    text.resize(last_line_end == std::string::npos ? 0 : last_line_end + 1);
    problems.push_back(name + " is over 1 MiB: only the values in its first 1 MiB were read");
  }
  const auto [recognized, skipped] = load_lines(text, settings);
  for (const SettingField& field : kSettingFields)
    std::visit([&](auto member) { clamp_loaded(settings.*member, field, name, problems); }, field.member);
  if (bytes.empty())
    problems.push_back(name + " is empty");
  else if (!recognized)
    problems.push_back(name + " holds no settings: not a settings file, or in an unknown encoding");
  else if (skipped > 0)
    problems.push_back(name + ": " + std::to_string(skipped) + " malformed or out-of-range value line(s) skipped");
  if (unpaired > 0)
    problems.push_back(name + ": " + std::to_string(unpaired) + " unpaired UTF-16 surrogate(s) read as U+FFFD");
  return settings;
}

Settings load_settings(const fs::path& path, std::vector<std::string>& problems) {
  const auto front = read_front(path, problems);
  return front ? parse_settings(*front, path.string(), problems) : Settings{};
}

Settings load_settings(const fs::path& path) {
  std::vector<std::string> ignored;
  return load_settings(path, ignored);
}

bool save_settings(const Settings& settings, const fs::path& path, std::string& error) {
  if (const auto directory = path.parent_path(); !directory.empty()) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) {
      error = "cannot create directory " + directory.string() + ": " + ec.message();
      return false;
    }
  }
  return write_file_atomically(path, settings_file_text(settings), error);
}

bool assign_setting(Settings& settings, std::string_view name, std::string_view value, std::string& error) {
  const SettingField* field = find_field_by_user_name(name);
  if (!field) {
    error = "no setting is named " + std::string(name);
    return false;
  }
  return std::visit([&](auto member) { return assign_text(settings.*member, value, *field, error); }, field->member);
}

std::int32_t default_threads() {
  return std::int32_t(std::clamp(std::thread::hardware_concurrency(), 1u, 64u));
}

std::optional<SettingRange> setting_range(std::string_view name) {
  const SettingField* field = find_field_by_user_name(name);
  if (!field || std::holds_alternative<std::string Settings::*>(field->member) ||
      std::holds_alternative<char Settings::*>(field->member))
    return std::nullopt;
  return ranged(*field);
}

SettingRange setting_range(std::int32_t Settings::*member) {
  const auto* field = std::ranges::find_if(kSettingFields, [&](const SettingField& f) {
    const auto* candidate = std::get_if<std::int32_t Settings::*>(&f.member);
    return candidate && *candidate == member;
  });
  return ranged(*field);
}

std::optional<std::string> setting_text(const Settings& settings, std::string_view name) {
  const SettingField* field = find_field_by_user_name(name);
  if (!field) return std::nullopt;
  return std::visit([&](auto member) { return shown_text(settings.*member); }, field->member);
}

std::optional<FontDescription> parse_font(std::string_view text) {
  using F = FontDescription;
  static constexpr std::array kNumbers = {
      &F::height,  &F::width,     &F::escapement, &F::orientation,    &F::weight,
      &F::italic,  &F::underline, &F::strike_out, &F::charset,        &F::out_precision,
      &F::clip_precision,         &F::quality,    &F::pitch_and_family,
  };
  FontDescription font;
  for (const auto number : kNumbers) {
    const auto comma = text.find(',');
    const auto value = comma == std::string_view::npos ? std::nullopt
                                                       : parse_decimal<std::int32_t>(text.substr(0, comma));
    if (!value) return std::nullopt;
    font.*number = *value;
    text.remove_prefix(comma + 1);
  }
  font.face_name = text;
  return font;
}

}  // namespace gorvane
