#pragma once

// What every search polls at node entry: a stop request, which another
// thread may set at any time, and the time budget of the current job.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>

namespace gorvane {

class SearchControl {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts the clock of a job with the budget in milliseconds; clears a
  // stop request left from the previous job.
  void start(std::int64_t budget_ms = std::numeric_limits<std::int64_t>::max()) {
    stop_.store(false, std::memory_order_relaxed);
    start_ = Clock::now();
    budget_ms_ = budget_ms;
  }
  void request_stop() { stop_.store(true, std::memory_order_relaxed); }
  bool stop_requested() const { return stop_.load(std::memory_order_relaxed); }

  std::int64_t elapsed_ms() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
  }
  bool expired() const { return stop_requested() || elapsed_ms() > budget_ms_; }

 private:
  std::atomic<bool> stop_{false};
  Clock::time_point start_ = Clock::now();
  std::int64_t budget_ms_ = std::numeric_limits<std::int64_t>::max();
};

}  // namespace gorvane
