#pragma once

// Watches an automation run from a thread of its own: SIGINT and SIGTERM
// become "stop all" (the run then ends at the next node and its library is
// saved with its markers); on a terminal a progress line on standard error
// is refreshed a few times a second; and, when asked, one JSON line of the
// same figures goes to standard output every second, for other tools.

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "automation/auto_run.h"

namespace gorvane::cli {

// What the progress line and the JSON lines show.
struct ProgressFigures {
  double seconds = 0;
  std::uint64_t positions = 0, solver_calls = 0, solver_nodes = 0, library_nodes = 0, wins = 0, losses = 0;
  std::uint32_t children_done = 0, children_total = 0;
  double rate = 0;              // positions per second
  std::optional<double> eta;    // seconds left: to the last of the start node's children, or to a bound
};

// The figures after `seconds`, the library having had library_at_start
// moves when the run began.
ProgressFigures progress_figures(const AutoProgress& progress, double seconds, const AutoBounds& bounds,
                                 std::uint64_t library_at_start);
// "4m10s", "2h05m", "35s".
std::string duration_text(double seconds);

class AutoMonitor {
 public:
  AutoMonitor(AutoRun& run, const AutoBounds& bounds, bool show_progress, bool json_progress);
  ~AutoMonitor();  // clears the progress line and restores the signal handlers
  AutoMonitor(const AutoMonitor&) = delete;
  AutoMonitor& operator=(const AutoMonitor&) = delete;

 private:
  void watch();

  AutoRun& run_;
  const AutoBounds bounds_;
  const bool show_progress_;
  const bool json_progress_;
  std::atomic<bool> done_{false};
  std::thread watcher_;
  void (*previous_int_)(int);
  void (*previous_term_)(int);
};

}  // namespace gorvane::cli
