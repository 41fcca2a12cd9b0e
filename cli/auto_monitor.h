#pragma once

// Watches an automation run from a thread of its own: SIGINT and SIGTERM
// become "stop all" (the run then ends at the next node and its library is
// saved with its markers), and on a terminal a progress line on standard
// error is refreshed a few times a second.

#include <atomic>
#include <thread>

#include "automation/auto_run.h"

namespace gorvane::cli {

class AutoMonitor {
 public:
  AutoMonitor(AutoRun& run, bool show_progress);
  ~AutoMonitor();  // clears the progress line and restores the signal handlers
  AutoMonitor(const AutoMonitor&) = delete;
  AutoMonitor& operator=(const AutoMonitor&) = delete;

 private:
  void watch();

  AutoRun& run_;
  const bool show_progress_;
  std::atomic<bool> done_{false};
  std::thread watcher_;
  void (*previous_int_)(int);
  void (*previous_term_)(int);
};

}  // namespace gorvane::cli
