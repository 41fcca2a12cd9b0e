#pragma once

// Subcommands of gorvane-cli. Each registers itself on the application; its
// callback prints the result and returns the process exit code.

#include <CLI/CLI.hpp>

#include <functional>
#include <string>

#include "engine/settings.h"
#include "library/code_page.h"
#include "library/library_file.h"

namespace gorvane::cli {

using Command = std::function<int()>;

// Exit codes shared by every command.
constexpr int kExitOk = 0;
constexpr int kExitBadInput = 2;
// A library could not be saved in place (it was kept elsewhere, as said).
constexpr int kExitNotSaved = 1;

// Prints "gorvane-cli: <message>" to standard error and returns kExitBadInput.
int fail(const std::string& message);

// A read error, with how to read a file refused for its header anyway.
std::string with_force_hint(const std::string& error, const ReadReport& report);

// A number option's range, both ends included: finite, and whole unless
// fractions are allowed. Its refusal names the range ("--nodes: wants a
// whole number from 1 to 1000000000000, not -1") before any work is done.
CLI::Validator number_in(double min, double max, bool fractions = false);

// What every command shares: the settings file, from --settings, else
// $GORVANE_SETTINGS, else the user's configuration directory, and the
// --set Name=Value overrides for this run.
struct Context {
  std::string settings_file;
  std::vector<std::string> overrides;
  bool force = false;  // read .lib files without the library header

  ReadOptions read_options() const { return {force}; }

  bool apply_overrides(Settings& settings, std::string& error) const;

  std::filesystem::path settings_path() const {
    return settings_file.empty() ? default_settings_path() : std::filesystem::path(settings_file);
  }
  // The settings of this run; false with a message on a bad override.
  bool settings(Settings& settings, std::string& error) const;
  // False with a message when a --set names no setting or a value out of
  // its range; checked for every command before it starts.
  bool check_overrides(std::string& error) const;
  // The CodePage setting of this run; GB18030, with a warning, when it
  // names none.
  CodePage code_page() const;
};

void add_rules_commands(CLI::App& app, Command& run);
void add_settings_command(CLI::App& app, const Context& context, Command& run);
void add_search_commands(CLI::App& app, const Context& context, Command& run);
void add_solve_commands(CLI::App& app, const Context& context, Command& run);
void add_library_commands(CLI::App& app, const Context& context, Command& run);
void add_code_commands(CLI::App& app, Command& run);
void add_auto_commands(CLI::App& app, const Context& context, Command& run);
void add_edit_commands(CLI::App& app, const Context& context, Command& run);
void add_bench_command(CLI::App& app, const Context& context, Command& run);
void add_pbrain_command(CLI::App& app, const Context& context, Command& run);
void add_autoplay_command(CLI::App& app, const Context& context, Command& run);

}  // namespace gorvane::cli
