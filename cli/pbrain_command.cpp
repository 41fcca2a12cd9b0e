// pbrain: Gorvane as a Gomocup engine on standard input and output. The
// protocol itself lives in PbrainSession; this reads the manager's lines,
// keeping no more of an overlong one than the session needs to refuse it.

#include <iostream>

#include "cli/commands.h"
#include "cli/pbrain_session.h"

namespace gorvane::cli {
namespace {

// The next line of in, without its newline, cut one byte past the longest
// line the session takes; false at the end of the input.
bool read_line(std::istream& in, std::string& line) {
  line.clear();
  bool any = false;
  for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
    any = true;
    if (c == '\n') return true;
    if (line.size() <= kMaxPbrainLine) line += char(c);
  }
  return any;
}

int run_pbrain(const Context& context) {
  Settings settings;
  std::string error;
  if (!context.settings(settings, error)) return fail(error);
  settings.MadeRenlib = 0;
  PbrainSession session(settings);
  std::vector<std::string> answers;
  for (std::string line; read_line(std::cin, line);) {
    answers.clear();
    const bool more = session.feed(line, answers);
    for (const std::string& answer : answers) std::cout << answer << '\n';
    std::cout.flush();
    if (!more) break;
  }
  return kExitOk;
}

}  // namespace

void add_pbrain_command(CLI::App& app, const Context& context, Command& run) {
  auto* p = app.add_subcommand("pbrain", "Play as a Gomocup engine on standard input and output (Renju rules)");
  p->callback([&context, &run] { run = [&context] { return run_pbrain(context); }; });
}

}  // namespace gorvane::cli
