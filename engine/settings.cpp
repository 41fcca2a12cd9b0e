#include "engine/settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <concepts>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>
#include <utility>

namespace gorvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kKeyLine = "[HKEY_CURRENT_USER\\Software\\Gorvane\\July 30, 2006]";
constexpr std::string_view kDwordPrefix = "dword:";
constexpr std::string_view kFlagPrefix = "GVSETTINGS::";
constexpr std::string_view kHexDigits = "0123456789abcdef";

// Settings files are a few KiB; a bigger file is not one, and is refused rather than read.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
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

template <Dword Int>
bool assign_text(Int& member, std::string_view text) {
  const auto value = parse_integer<Int>(text);
  if (!value) return false;
  member = *value;
  return true;
}

bool assign_text(std::string& font, std::string_view text) { return load_value(font, std::string(text)); }
bool assign_text(char& board_text, std::string_view text) {
  return load_value(board_text, std::string(text));
}

std::string shown_text(std::int32_t value) { return std::to_string(value); }
std::string shown_text(std::uint32_t colour) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, colour, 16).ptr;
  return "0x" + std::string(digits, end);
}
std::string shown_text(const std::string& font) { return font; }
std::string shown_text(char board_text) { return board_text_string(board_text); }

// --- Files ----------------------------------------------------------------------------------

// The whole file, or nullopt when it is not a regular file, cannot be read or is too big.
std::optional<std::string> read_small_file(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data(kMaxFileBytes + 1, '\0');
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  const auto size = static_cast<std::size_t>(in.gcount());
  if (in.bad() || size > kMaxFileBytes) return std::nullopt;
  data.resize(size);
  return data;
}

std::string settings_file_text(const Settings& settings) {
  std::string text = std::string(kFileHeader) + "\n\n" + std::string(kKeyLine) + "\n";
  for (const SettingField& field : kSettingFields)
    text += std::visit([&](auto member) { return entry_line(field.name, stored_value(settings.*member)); },
                       field.member);
  return text + "\n";
}

// A fresh name beside target, so the final rename stays within one file system.
fs::path temporary_sibling(const fs::path& target) {
  std::random_device random;
  std::string suffix = ".tmp-";
  append_hex(suffix, random(), 8);
  append_hex(suffix, random(), 8);
  return target.parent_path() / (target.filename().string() + suffix);
}

// Creates path (failing if it exists) holding text. On failure nothing is left at path.
bool write_new_file(const fs::path& path, std::string_view text, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wbx");
  if (!file) {
    error = "cannot create " + path.string() + ": " + std::generic_category().message(errno);
    return false;
  }
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
  written = std::fclose(file) == 0 && written;
  if (!written) {
    error = "cannot write " + path.string();
    std::error_code ignored;
    fs::remove(path, ignored);
  }
  return written;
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

Settings load_settings(const fs::path& path) {
  Settings settings;
  const auto text = read_small_file(path);
  if (!text) return settings;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const auto end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto entry = parse_entry(line);
    const SettingField* field = entry ? find_field(entry->name) : nullptr;
    if (field) std::visit([&](auto member) { load_value(settings.*member, entry->value); }, field->member);
  }
  return settings;
}

bool save_settings(const Settings& settings, const fs::path& path, std::string& error) {
  std::error_code ec;
  if (const auto directory = path.parent_path(); !directory.empty()) {
    fs::create_directories(directory, ec);
    if (ec) {
      error = "cannot create directory " + directory.string() + ": " + ec.message();
      return false;
    }
  }
  const auto temporary = temporary_sibling(path);
  if (!write_new_file(temporary, settings_file_text(settings), error)) return false;
  fs::rename(temporary, path, ec);
  if (ec) {
    error = "cannot replace " + path.string() + ": " + ec.message();
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

bool assign_setting(Settings& settings, std::string_view name, std::string_view value) {
  const SettingField* field = find_field_by_user_name(name);
  return field &&
         std::visit([&](auto member) { return assign_text(settings.*member, value); }, field->member);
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
