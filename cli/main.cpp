// gorvane-cli: the command-line front end of the Renju workbench.

#include <cmath>
#include <iostream>
#include <sstream>

#include "cli/commands.h"

namespace gorvane::cli {

// Adds the --force hint only when the read report flagged the file as not a library.
std::string with_force_hint(const std::string& error, const ReadReport& report) {
  return report.not_a_library ? error + "; --force reads it anyway" : error;
}

// Every command's error path returns through here: one prefixed line on stderr and kExitBadInput.
int fail(const std::string& message) {
  std::cerr << "gorvane-cli: " << message << '\n';
  return kExitBadInput;
}

namespace {

// A bound as typed: whole numbers without a decimal point.
std::string bound_text(double bound) {
  std::ostringstream text;
  // Whole values go through int64 so that large ones keep every digit. 1000000 prints "1000000",
  // not the stream's "1e+06". The 1e18 bound keeps the cast inside int64's range.
  if (bound == std::floor(bound) && std::fabs(bound) < 1e18) text << std::int64_t(bound);
  else text << bound;
  return text.str();
}

}  // namespace

// For example, number_in(1, 64, false) accepts "8" and refuses "8.5" with "wants a whole number
// from 1 to 64, not 8.5". The range text is built once and shared by the message and the type
// name.
CLI::Validator number_in(double min, double max, bool fractions) {
  const std::string range = bound_text(min) + " to " + bound_text(max);
  return CLI::Validator(
      [min, max, fractions, range](std::string& text) -> std::string {
        double value = 0;
        // Text that is not a number fails lexical_cast; "inf" and "nan" parse but fail isfinite.
        const bool number = CLI::detail::lexical_cast(text, value) && std::isfinite(value);
        // An empty string tells CLI11 the value is accepted.
        if (number && value >= min && value <= max && (fractions || value == std::floor(value))) return {};
        return std::string(fractions ? "wants a number from " : "wants a whole number from ") + range + ", not " + text;
      },
      "NUMBER in " + range);
}

bool Context::apply_overrides(Settings& settings, std::string& error) const {
  for (const std::string& assignment : overrides) {
    // Split at the first '=', so a value may itself contain '='.
    const auto equals = assignment.find('=');
    // Stays the message when there is no '='; assign_setting may replace it with its own reason.
    std::string why = "not a setting name and value (Name=Value)";
    if (equals == std::string::npos ||
        !assign_setting(settings, assignment.substr(0, equals), assignment.substr(equals + 1), why)) {
      error = "--set " + assignment + ": " + why;
      // Stops at the first bad assignment. The ones before it are already applied to settings.
      return false;
    }
  }
  return true;
}

bool Context::check_overrides(std::string& error) const {
  // Validates against default settings without reading the settings file.
  Settings scratch;
  return apply_overrides(scratch, error);
}

bool Context::settings(Settings& settings, std::string& error) const {
  std::vector<std::string> problems;
  settings = load_settings(settings_path(), problems);
  // Problems in the file are only warnings; only a bad override fails.
  for (const std::string& problem : problems) std::cerr << "gorvane-cli: settings: " << problem << '\n';
  return apply_overrides(settings, error);
}

// Reloads the settings on each call. A failed load, a bad override or an unknown CodePage name all
// fall back to GB18030, with whichever error occurred.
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
  // Lets an option such as --set follow the subcommand's name and still reach the top-level app.
  app.fallthrough();

  Context context;
  app.add_option("--settings", context.settings_file, "Settings file to use instead of the user's own")
      ->type_name("FILE");
  app.add_option("--set", context.overrides, "Override one setting for this run (repeatable)")
      ->type_name("NAME=VALUE");
  app.add_flag("--force", context.force,
               "Read .lib files that do not start with the RenLib header as libraries all the same");

  // Stays empty unless a chosen subcommand's callback fills it.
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

  // A refused option is one line, saying which and why.
  app.failure_message([](const CLI::App*, const CLI::Error& e) { return "gorvane-cli: " + std::string(e.what()) + "\n"; });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Prints the one-line message set above, or the help for --help, and returns CLI11's exit
    // code.
    return app.exit(e);
  }
  if (!run) {
    std::cout << app.help();
    return kExitOk;
  }
  // Checked after parsing and before the command, so a bad --set fails even commands that never
  // read the settings.
  if (std::string error; !context.check_overrides(error)) return fail(error);
  return run();
}
