// gorvane-cli: the command-line front end of the Renju workbench.

#include <iostream>

#include "cli/commands.h"

namespace gorvane::cli {

std::string with_force_hint(const std::string& error, const ReadReport& report) {
  return report.not_a_library ? error + "; --force reads it anyway" : error;
}

int fail(const std::string& message) {
  std::cerr << "gorvane-cli: " << message << '\n';
  return kExitBadInput;
}

namespace {

CLI::Validator number_check(bool zero_allowed) {
  return CLI::Validator(
      [zero_allowed](std::string& text) -> std::string {
        double value = 0;
        if (CLI::detail::lexical_cast(text, value) && (zero_allowed ? value >= 0 : value > 0)) return {};
        return (zero_allowed ? "wants a number of 0 or more, not " : "wants a number above 0, not ") + text;
      },
      zero_allowed ? "NUMBER >= 0" : "NUMBER > 0");
}

}  // namespace

CLI::Validator at_least_zero() { return number_check(true); }
CLI::Validator more_than_zero() { return number_check(false); }

bool Context::settings(Settings& settings, std::string& error) const {
  std::vector<std::string> problems;
  settings = load_settings(settings_path(), problems);
  for (const std::string& problem : problems) std::cerr << "gorvane-cli: settings: " << problem << '\n';
  for (const std::string& assignment : overrides) {
    const auto equals = assignment.find('=');
    const std::string name = assignment.substr(0, equals);
    if (equals == std::string::npos || !assign_setting(settings, name, assignment.substr(equals + 1))) {
      error = "--set " + assignment + ": not a setting name and value (Name=Value)";
      return false;
    }
  }
  return true;
}

CodePage Context::code_page() const {
  Settings run_settings;
  std::string error;
  if (settings(run_settings, error)) {
    if (const std::optional<CodePage> named = CodePage::named(run_settings.CodePage, error)) return *named;
  }
  std::cerr << "gorvane-cli: warning: " << error << "; GB18030 is used\n";
  return *CodePage::named("GB18030", error);
}

}  // namespace gorvane::cli

int main(int argc, char** argv) {
  using namespace gorvane::cli;
  CLI::App app{"gorvane-cli: Renju rules, solver and library tools.\n"
               "Squares are written a1..o15: column letter from the left, row number from the bottom."};
  app.name("gorvane-cli");
  app.require_subcommand(0, 1);
  app.fallthrough();

  Context context;
  app.add_option("--settings", context.settings_file, "Settings file to use instead of the user's own")
      ->type_name("FILE");
  app.add_option("--set", context.overrides, "Override one setting for this run (repeatable)")
      ->type_name("NAME=VALUE");
  app.add_flag("--force", context.force,
               "Read .lib files that do not start with the RenLib header as libraries all the same");

  Command run;
  add_rules_commands(app, run);
  add_settings_command(app, context, run);
  add_search_commands(app, context, run);
  add_solve_commands(app, context, run);
  add_library_commands(app, context, run);
  add_code_commands(app, run);
  add_auto_commands(app, context, run);
  add_edit_commands(app, context, run);
  add_bench_command(app, context, run);
  add_pbrain_command(app, context, run);
  add_autoplay_command(app, context, run);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (!run) {
    std::cout << app.help();
    return kExitOk;
  }
  return run();
}
