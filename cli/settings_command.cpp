// settings: every setting as the programs see it, and where it comes from.

#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "library/code_page.h"

namespace gorvane::cli {
namespace {

// Text as JSON can carry it. Valid UTF-8 stays as it is; other text (a font or code page saved
// in an 8-bit code page) gets its backslashes doubled and each byte outside a UTF-8 sequence
// written as \xNN, so that nothing is lost; escaped tells which form it took.
std::string json_text(std::string_view text, bool& escaped) {
  std::string out;
  escaped = false;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8_sequence_length(text.substr(at));
    if (length == 0) {
      static constexpr char kHexDigits[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(text[at++]);
      out += {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 15]};
      escaped = true;
      continue;
    }
    out += text.substr(at, length);
    if (text[at] == '\\') out += '\\';
    at += length;
  }
  return escaped ? out : std::string(text);
}

nlohmann::ordered_json settings_json(const std::filesystem::path& file,
                                     const std::vector<std::pair<std::string_view, std::string>>& values) {
  nlohmann::ordered_json shown = nlohmann::ordered_json::object();
  nlohmann::ordered_json escaped_names = nlohmann::ordered_json::array();
  for (const auto& [name, text] : values) {
    bool escaped = false;
    shown[std::string(name)] = json_text(text, escaped);
    if (escaped) escaped_names.push_back(name);
  }
  bool ignored = false;
  return {{"file", json_text(file.string(), ignored)}, {"values", shown}, {"escaped", escaped_names}};
}

int run_settings(const Context& context, bool as_json) {
  Settings settings;
  std::string error;
  if (!context.settings(settings, error)) return fail(error);
  std::vector<std::pair<std::string_view, std::string>> values;
  for (const SettingField& field : kSettingFields) values.emplace_back(field.name, *setting_text(settings, field.name));
  if (as_json) {
    std::cout << settings_json(context.settings_path(), values).dump() << '\n';
    return kExitOk;
  }
  std::cout << "# " << context.settings_path().string() << '\n';
  for (const auto& [name, text] : values) std::cout << name << '=' << text << '\n';
  return kExitOk;
}

}  // namespace

void add_settings_command(CLI::App& app, const Context& context, Command& run) {
  auto as_json = std::make_shared<bool>(false);
  auto* s = app.add_subcommand("settings", "Print every setting as loaded from the settings file");
  s->add_flag("--json", *as_json,
              "Print JSON. A text that is not valid UTF-8 (a font or code page saved in an 8-bit code page) "
              "is written with its backslashes doubled and each byte outside a UTF-8 sequence as \\xNN, "
              "and its name is listed under \"escaped\"");
  s->callback([as_json, &context, &run] { run = [as_json, &context] { return run_settings(context, *as_json); }; });
}

}  // namespace gorvane::cli
