// settings: every setting as the programs see it, and where it comes from.

#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "cli/commands.h"

namespace gorvane::cli {
namespace {

int run_settings(const Context& context, bool as_json) {
  Settings settings;
  std::string error;
  if (!context.settings(settings, error)) return fail(error);
  nlohmann::ordered_json values;
  for (const SettingField& field : kSettingFields) values[std::string(field.name)] = *setting_text(settings, field.name);
  if (as_json) {
    std::cout << nlohmann::ordered_json{{"file", context.settings_path().string()}, {"values", values}}.dump()
              << '\n';
    return kExitOk;
  }
  std::cout << "# " << context.settings_path().string() << '\n';
  for (const auto& [name, value] : values.items()) std::cout << name << '=' << std::string(value) << '\n';
  return kExitOk;
}

}  // namespace

void add_settings_command(CLI::App& app, const Context& context, Command& run) {
  auto as_json = std::make_shared<bool>(false);
  auto* s = app.add_subcommand("settings", "Print every setting as loaded from the settings file");
  s->add_flag("--json", *as_json, "Print JSON");
  s->callback([as_json, &context, &run] { run = [as_json, &context] { return run_settings(context, *as_json); }; });
}

}  // namespace gorvane::cli
