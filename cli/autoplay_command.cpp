// autoplay: one game client played from the command line, as the
// workbench's game menu plays it, so that the loops can be run and tested
// without the workbench. A tick a second, until the games asked for are
// finished, the client window has been missing too long, or the time is up.

#include <chrono>
#include <csignal>
#include <iostream>
#include <map>
#include <memory>
#include <thread>

#include "cli/commands.h"
#include "cli/position_args.h"
#include "clients/auto_play.h"
#include "clients/x11_desktop.h"
#include "engine/notation.h"
#include "library/library_file.h"
#include "search/gvvc3.h"

namespace gorvane::cli {
namespace {

using clients::ClientKind;

// Returned for a missing display, a missing window, a timeout or a client the loop gave up on. The
// errors before that go through fail.
constexpr int kExitFailed = 1;

// Set by SIGINT and SIGTERM: the loop ends after its tick, and the library
// is saved as at any other end.
volatile std::sig_atomic_t stop_requested = 0;
// Only the flag is set. The loop tests it in its condition, so a signal ends the run after the
// current tick and its sleep.
extern "C" void on_stop_request(int) { stop_requested = 1; }

// By default one game is played, a timeout of 0 means no time limit, and the window may be missing
// for 10 seconds.
struct AutoplayArgs {
  std::string client;
  std::string library;
  bool save = false;
  std::string colour;
  std::string opening;
  int games = 1;
  int timeout_seconds = 0;
  int window_timeout_seconds = 10;
  std::uint32_t seed = 1;
  bool verbose = false;
};

// The command line lends the loops no window: the busy flag is its own,
// and the library is saved to its file when asked to.
class CommandLineHost final : public clients::AutoPlayHost {
 public:
  // The position and file are held by reference. In run_autoplay they are declared before the
  // host, so they outlive it.
  CommandLineHost(PositionState& position, LibraryFile& file, bool save, bool verbose)
      : position_(position), file_(file), save_(save), verbose_(verbose) {}

  bool busy() const override { return busy_; }
  void set_busy(bool busy) override { busy_ = busy; }
  void bring_to_top() override {}
  void position_changed() override {}
  // Nothing is saved without --save or a file name. A failed save is only printed, so the loops
  // carry on.
  void save_library() override {
    std::string error;
    if (save_ && !file_.name.empty() && !save(position_, file_, error)) std::cerr << "gorvane-cli: " << error << '\n';
  }
  // std::endl flushes, so verbose lines appear while the loop sleeps.
  void note(std::string_view text) override {
    if (verbose_) std::cout << "autoplay: " << text << std::endl;
  }
  void warn(std::string_view text) override { std::cerr << "gorvane-cli: autoplay: " << text << std::endl; }

 private:
  PositionState& position_;
  LibraryFile& file_;
  bool save_, verbose_;
  bool busy_ = false;
};

// With no --library the call succeeds unless --save was given. Problems the reader reports are
// printed as warnings and do not fail the load.
bool load_library(const AutoplayArgs& args, const ReadOptions& options, PositionState& position, LibraryFile& file,
                  std::string& error) {
  if (args.library.empty()) {
    if (args.save) error = "--save needs --library";
    return !args.save;
  }
  ReadReport report;
  if (!open_file(position, file, args.library, report, error, options)) {
    error = with_force_hint(error, report);
    return false;
  }
  for (const std::string& problem : report.problems)
    std::cerr << "gorvane-cli: warning: " << args.library << ": " << problem << '\n';
  position.first_move();
  return true;
}

// The BlackStone opening as display squares (the client's board as shown).
bool parse_opening(const std::string& text, std::vector<Square>& opening, std::string& error) {
  // The parser's error is prefixed with the option's name, so the message points at --opening.
  const MoveList moves = parse_moves(text);
  if (!moves.ok()) {
    error = "--opening: " + moves.error;
    return false;
  }
  opening = moves.moves;
  return true;
}

// Every check that can fail runs before play starts and before the signal handlers change, so an
// early failure leaves the handlers alone.
int run_autoplay(const Context& context, const AutoplayArgs& args) {
  static const std::map<std::string, ClientKind> kClients = {
      {"blackstone", ClientKind::BlackStone}, {"orc", ClientKind::Orc}, {"qq", ClientKind::Qq}};
  const auto kind = kClients.find(args.client);
  if (kind == kClients.end()) return fail("no client '" + args.client + "': one of blackstone, orc, qq");
  Settings settings;
  std::string error;
  if (!context.settings(settings, error)) return fail(error);
  Color colour = Black;
  // Only orc needs a colour. For the other clients --colour is never read and the colour stays
  // Black without reaching play.
  if (kind->second == ClientKind::Orc && (args.colour.empty() || !parse_side(args.colour, colour, error)))
    return fail("orc needs --colour black or --colour white: its window does not say which side is ours");
  std::vector<Square> opening;
  if (!args.opening.empty() && !parse_opening(args.opening, opening, error)) return fail(error);

  PositionState position;
  LibraryFile file;
  if (!load_library(args, context.read_options(), position, file, error)) return fail(error);

  // Without an X11 display the command exits with kExitFailed, and the desktop's error is added
  // after the fixed message.
  std::unique_ptr<clients::Desktop> desktop = clients::open_x11_desktop(error);
  if (!desktop) {
    std::cerr << "gorvane-cli: " << clients::kNoDisplayMessage << " (" << error << ")\n";
    return kExitFailed;
  }

  // The solver, host, desktop, position and settings are declared before play, so they are
  // destroyed after it.
  auto solver = std::make_unique<GVVC3>(settings);
  CommandLineHost host(position, file, args.save, args.verbose);
  clients::AutoPlay play(*desktop, *solver, position, settings, host, args.seed);
  play.set_opening_moves(opening);
  if (kind->second == ClientKind::Orc) play.set_colour(ClientKind::Orc, colour);
  play.start(kind->second);

  using Clock = std::chrono::steady_clock;
  const Clock::time_point started = Clock::now();
  Clock::time_point last_seen = started;
  int status = kExitOk;
  // The flag is cleared so a signal from an earlier run in this process does not stop this one.
  // The previous handlers are kept and put back after the loop.
  stop_requested = 0;
  const auto previous_int = std::signal(SIGINT, on_stop_request);
  const auto previous_term = std::signal(SIGTERM, on_stop_request);
  // With --games 0 only a signal, the timeout, a missing window or a client that stopped running
  // ends the loop.
  while ((args.games == 0 || play.games_finished() < args.games) && !stop_requested) {
    const Clock::time_point tick_start = Clock::now();
    // The missing time counts from the last tick that saw the window, and from the start if it was
    // never seen. With the default of 10, a window absent from the start fails at the tick about
    // 10 seconds in.
    if (play.client_present(kind->second)) {
      last_seen = tick_start;
    } else if (tick_start - last_seen >= std::chrono::seconds(args.window_timeout_seconds)) {
      std::cerr << "gorvane-cli: the " << args.client << " window is missing (no window for "
                << args.window_timeout_seconds << " s)\n";
      status = kExitFailed;
      break;
    }
    // The timeout is tested before the tick, so no tick runs once the time is up. A value of 0
    // turns the test off.
    if (args.timeout_seconds > 0 && tick_start - started >= std::chrono::seconds(args.timeout_seconds)) {
      std::cerr << "gorvane-cli: " << play.games_finished() << " of " << args.games << " games finished in "
                << args.timeout_seconds << " s\n";
      status = kExitFailed;
      break;
    }
    play.tick();
    if (!play.running(kind->second)) {
      // The loop gave up on the client and said why.
      status = kExitFailed;
      break;
    }
    // Ticks start one second apart whatever a tick took. A tick longer than a second is followed
    // at once by the next one.
    std::this_thread::sleep_until(tick_start + std::chrono::seconds(1));
  }
  std::signal(SIGINT, previous_int);
  std::signal(SIGTERM, previous_term);
  // The summary and the save run on every way out of the loop, including the failures, so --save
  // keeps the games of a failed run.
  std::cout << "autoplay: " << play.games_finished() << " game(s) finished, line " << position.moves.count
            << " moves\n";
  if (args.save) host.save_library();
  return status;
}

}  // namespace

// args is shared with the callback, which keeps it alive. The callback only stores run, and the
// caller starts the work later. A seed may be any 32-bit unsigned value.
void add_autoplay_command(CLI::App& app, const Context& context, Command& run) {
  auto args = std::make_shared<AutoplayArgs>();
  auto* a = app.add_subcommand("autoplay", "Play games on a game client's window (X11): blackstone, orc or qq");
  a->add_option("client", args->client, "blackstone, orc or qq")->required();
  a->add_option("--library", args->library, "Library used as the opening book, where the games are kept")
      ->type_name("FILE");
  a->add_flag("--save", args->save, "Save the library to its file when the run ends");
  a->add_option("--colour", args->colour, "orc: the colour the system plays (black or white)");
  a->add_option("--opening", args->opening, "blackstone: the opening moves put on the board at each new game")
      ->type_name("MOVES");
  a->add_option("--games", args->games, "Finished games after which to stop; 0 plays on (default 1)")
      ->check(number_in(0, 1'000'000));
  a->add_option("--timeout", args->timeout_seconds, "Fail when the games are not finished in this many seconds")
      ->type_name("SECONDS")->check(number_in(0, 604'800));
  a->add_option("--window-timeout", args->window_timeout_seconds,
                "Fail when the client's window is missing this many seconds (default 10)")
      ->type_name("SECONDS")->check(number_in(1, 86'400));
  a->add_option("--seed", args->seed, "Seed of the random choices")->check(number_in(0, 4'294'967'295.0));
  a->add_flag("--verbose", args->verbose, "Print every step's move or reason for none");
  a->callback([&context, &run, args] { run = [&context, args] { return run_autoplay(context, *args); }; });
}

}  // namespace gorvane::cli
