#include "cli/auto_monitor.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

#include "engine/notation.h"

namespace gorvane::cli {
namespace {

// Set by the signal handler, which may do nothing else safely; the watcher
// turns it into the run's stop request.
volatile std::sig_atomic_t stop_signalled = 0;

extern "C" void on_stop_signal(int) { stop_signalled = 1; }

constexpr auto kPoll = std::chrono::milliseconds(50);
constexpr int kPollsPerRefresh = 5;
constexpr std::size_t kDefaultColumns = 80;

std::size_t terminal_columns() {
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return kDefaultColumns;
}

// The figures, then as much of the current line as the terminal has room
// for: a line longer than the terminal would wrap and break the carriage
// return, and its end, where the search is, is what matters.
std::string progress_text(const AutoProgress& p, double seconds, std::size_t columns) {
  char figures[160];
  std::snprintf(figures, sizeof figures, "%llu positions  %llu nodes  %llu wins  %llu losses  %.1f s ",
                static_cast<unsigned long long>(p.positions.load()),
                static_cast<unsigned long long>(p.solver_nodes.load()),
                static_cast<unsigned long long>(p.wins.load()), static_cast<unsigned long long>(p.losses.load()),
                seconds);
  std::string text = figures;
  std::string line;
  for (Square sq : p.current_line()) line += ' ' + square_name(sq);
  const std::size_t room = columns > text.size() ? columns - text.size() : 0;
  if (line.size() > room) line = room > 3 ? "..." + line.substr(line.size() - (room - 3)) : "";
  return (text + line).substr(0, columns);
}

}  // namespace

AutoMonitor::AutoMonitor(AutoRun& run, bool show_progress) : run_(run), show_progress_(show_progress) {
  stop_signalled = 0;
  previous_int_ = std::signal(SIGINT, on_stop_signal);
  previous_term_ = std::signal(SIGTERM, on_stop_signal);
  watcher_ = std::thread([this] { watch(); });
}

AutoMonitor::~AutoMonitor() {
  done_.store(true);
  watcher_.join();
  if (show_progress_) std::fputs("\r\x1b[K", stderr);
  std::signal(SIGINT, previous_int_);
  std::signal(SIGTERM, previous_term_);
}

void AutoMonitor::watch() {
  const auto began = std::chrono::steady_clock::now();
  bool stop_sent = false;
  for (int poll = 0; !done_.load(); ++poll) {
    if (stop_signalled && !stop_sent) {
      run_.request_stop(AutoStop::All);
      stop_sent = true;
    }
    if (show_progress_ && poll % kPollsPerRefresh == 0) {
      // The run's own figures change between nodes; the clock goes on during a long request.
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      std::fprintf(stderr, "\r%s\x1b[K", progress_text(run_.progress(), seconds, terminal_columns() - 1).c_str());
      std::fflush(stderr);
    }
    std::this_thread::sleep_for(kPoll);
  }
}

}  // namespace gorvane::cli
