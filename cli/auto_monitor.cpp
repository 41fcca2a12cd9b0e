/*
 * Watches an automatic run from a second thread and reports its progress while it goes. The
 * constructor routes SIGINT and SIGTERM to a flag and starts the watcher. Every 50 ms the watcher
 * turns a raised flag into a single stop request to the run. At set intervals it also rewrites a
 * one-line status on stderr, prints a JSON line on stdout, or both, from one snapshot of the run's
 * atomic counters with its rate and an estimate of time left. The destructor joins the watcher
 * before clearing the status line and putting back the previous handlers, so until then a signal
 * only sets the flag instead of ending the process.
 */
#include "cli/auto_monitor.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/notation.h"

namespace gorvane::cli {
namespace {

// Set by the signal handler, which may do nothing else safely; the watcher
// turns it into the run's stop request.
volatile std::sig_atomic_t stop_signalled = 0;

extern "C" void on_stop_signal(int) { stop_signalled = 1; }

// At 50 ms a poll, the status line is redrawn every 250 ms and a JSON line is printed every
// second.
constexpr auto kPoll = std::chrono::milliseconds(50);
constexpr int kPollsPerRefresh = 5;
constexpr int kPollsPerJsonLine = 20;
constexpr std::size_t kDefaultColumns = 80;

// Reads the width of the terminal behind stderr, where the status line goes; when stderr is no
// terminal or reports zero columns, it falls back to 80.
std::size_t terminal_columns() {
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return kDefaultColumns;
}

std::string line_text(const AutoProgress& p) {
  std::string line;
  for (Square sq : p.current_line()) line += (line.empty() ? "" : " ") + square_name(sq);
  return line;
}

// The figures, then as much of the current line as the terminal has room
// for: a line longer than the terminal would wrap and break the carriage
// return, and its end, where the search is, is what matters.
std::string progress_text(const ProgressFigures& f, const std::string& line, std::size_t columns) {
  char figures[200];
  std::snprintf(figures, sizeof figures, "%u/%u children  %llu positions  %.1f/s  eta %s  %llu moves  %llu wins  "
                                         "%llu losses  %s  ",
                f.children_done, f.children_total, static_cast<unsigned long long>(f.positions), f.rate,
                f.eta ? duration_text(*f.eta).c_str() : "?", static_cast<unsigned long long>(f.library_nodes),
                static_cast<unsigned long long>(f.wins), static_cast<unsigned long long>(f.losses),
                duration_text(f.seconds).c_str());
  const std::string text = figures;
  std::string shown = line;
  // For example, with 100 columns and 70 characters of figures, room is 30, and a 50-character
  // line shows as "..." and its last 27 characters. With room of 3 or less no line is shown at
  // all, and the final cut keeps even the figures within the width.
  const std::size_t room = columns > text.size() ? columns - text.size() : 0;
  if (shown.size() > room) shown = room > 3 ? "..." + shown.substr(shown.size() - (room - 3)) : "";
  return (text + shown).substr(0, columns);
}

std::string json_line(const ProgressFigures& f, const std::string& line) {
  nlohmann::ordered_json j{{"seconds", f.seconds},
                           {"children_done", f.children_done},
                           {"children_total", f.children_total},
                           {"positions", f.positions},
                           {"positions_per_second", f.rate},
                           {"eta_seconds", nullptr},
                           {"solver_calls", f.solver_calls},
                           {"nodes", f.solver_nodes},
                           {"library_nodes", f.library_nodes},
                           {"wins", f.wins},
                           {"losses", f.losses},
                           {"line", line}};
  // eta_seconds stays null while no estimate can be made.
  if (f.eta) j["eta_seconds"] = *f.eta;
  return j.dump();
}

// The earliest of the estimates there are: the start node's children left
// at the pace of those done, and the bounds at the pace so far.
std::optional<double> estimate(const ProgressFigures& f, const AutoBounds& bounds, std::uint64_t library_at_start) {
  std::optional<double> eta;
  const auto take = [&](double seconds) { eta = eta ? std::min(*eta, seconds) : seconds; };
  // With 120 s gone and 3 of 10 children done, the children give 120 × 7 / 3 = 280 s.
  if (f.children_done > 0 && f.children_total >= f.children_done)
    take(f.seconds * (f.children_total - f.children_done) / f.children_done);
  if (bounds.max_seconds > 0) take(std::max(0.0, bounds.max_seconds - f.seconds));
  // The pace is the nodes added since the watcher first saw the library; once the library holds
  // max_nodes or more, the estimate is 0. With no child done, no time bound and no growth yet,
  // there is no estimate at all.
  const std::uint64_t grown = f.library_nodes > library_at_start ? f.library_nodes - library_at_start : 0;
  if (bounds.max_nodes > 0 && grown > 0 && f.seconds > 0)
    take(bounds.max_nodes > f.library_nodes ? double(bounds.max_nodes - f.library_nodes) * f.seconds / double(grown)
                                            : 0.0);
  return eta;
}

}  // namespace

std::string duration_text(double seconds) {
  // Rounds to the nearest second and never goes below zero: 45 gives "45s", 725 gives "12m05s" and
  // 3725 gives "1h02m", with hours dropping the seconds.
  const long long s = std::max(0LL, static_cast<long long>(seconds + 0.5));
  char text[32];
  if (s < 60) std::snprintf(text, sizeof text, "%llds", s);
  else if (s < 3600) std::snprintf(text, sizeof text, "%lldm%02llds", s / 60, s % 60);
  else std::snprintf(text, sizeof text, "%lldh%02lldm", s / 3600, s / 60 % 60);
  return text;
}

ProgressFigures progress_figures(const AutoProgress& p, double seconds, const AutoBounds& bounds,
                                 std::uint64_t library_at_start) {
  ProgressFigures f;
  f.seconds = seconds;
  f.positions = p.positions.load();
  f.solver_calls = p.solver_calls.load();
  f.solver_nodes = p.solver_nodes.load();
  f.library_nodes = p.library_nodes.load();
  f.wins = p.wins.load();
  f.losses = p.losses.load();
  f.children_done = p.children_done.load();
  f.children_total = p.children_total.load();
  // Positions per second over the whole run so far, and 0 before any time has passed.
  f.rate = seconds > 0 ? double(f.positions) / seconds : 0;
  f.eta = estimate(f, bounds, library_at_start);
  return f;
}

AutoMonitor::AutoMonitor(AutoRun& run, const AutoBounds& bounds, bool show_progress, bool json_progress)
    : run_(run), bounds_(bounds), show_progress_(show_progress), json_progress_(json_progress) {
  // Cleared so that a signal caught during an earlier monitor does not stop this run at once.
  stop_signalled = 0;
  previous_int_ = std::signal(SIGINT, on_stop_signal);
  previous_term_ = std::signal(SIGTERM, on_stop_signal);
  // Started last, once every member the watcher reads is set.
  watcher_ = std::thread([this] { watch(); });
}

AutoMonitor::~AutoMonitor() {
  // The watcher checks done_ once per poll, so the join waits up to about one poll.
  done_.store(true);
  watcher_.join();
  // Erases the last status line so that the summary printed after the run starts on a clean line.
  if (show_progress_) std::fputs("\r\x1b[K", stderr);
  std::signal(SIGINT, previous_int_);
  std::signal(SIGTERM, previous_term_);
}

void AutoMonitor::watch() {
  const auto began = std::chrono::steady_clock::now();
  bool stop_sent = false;
  std::uint64_t library_at_start = 0;
  for (int poll = 1; !done_.load(); ++poll) {
    std::this_thread::sleep_for(kPoll);
    if (stop_signalled && !stop_sent) {
      // Sent once; the flag stays raised, and later polls only keep reporting while the run winds
      // down.
      run_.request_stop(AutoStop::All);
      stop_sent = true;
    }
    // The library's size is known from the run's first visit on.
    if (library_at_start == 0) library_at_start = run_.progress().library_nodes.load();
    const bool refresh = show_progress_ && poll % kPollsPerRefresh == 0;
    const bool json = json_progress_ && poll % kPollsPerJsonLine == 0;
    if (!refresh && !json) continue;
    // The run's own figures change between nodes; the clock goes on during a long request.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const ProgressFigures figures = progress_figures(run_.progress(), seconds, bounds_, library_at_start);
    const std::string line = line_text(run_.progress());
    if (refresh) {
      // Drawn one column short of the width, going back to the line's start and erasing what a
      // longer earlier line left behind.
      std::fprintf(stderr, "\r%s\x1b[K", progress_text(figures, line, terminal_columns() - 1).c_str());
      std::fflush(stderr);
    }
    if (json) {
      std::printf("%s\n", json_line(figures, line).c_str());
      std::fflush(stdout);
    }
  }
}

}  // namespace gorvane::cli
