#pragma once

// What every search polls at node entry: a stop request, which another
// thread may set at any time, and the budgets of the current job: its time
// and, when one is given, its number of nodes. A node budget ends a job at
// the same node on every machine, so that its answer can be reproduced.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>

namespace gorvane {

class SearchControl {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts the clock of a job with the budget in milliseconds and, unless
  // node_budget is 0, in nodes counted from now; clears a stop request left
  // from the previous job.
  void start(std::int64_t budget_ms = std::numeric_limits<std::int64_t>::max(), std::uint64_t node_budget = 0) {
    stop_.store(false, std::memory_order_relaxed);
    start_ = Clock::now();
    clock_read_at_ = nodes_;
    late_ = false;
    budget_ms_ = budget_ms;
    const std::uint64_t never = std::numeric_limits<std::uint64_t>::max();
    node_deadline_ = node_budget == 0 || node_budget > never - nodes_ ? never : nodes_ + node_budget;
  }
  void request_stop() { stop_.store(true, std::memory_order_relaxed); }
  bool stop_requested() const { return stop_.load(std::memory_order_relaxed); }

  std::int64_t elapsed_ms() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
  }
  // Called by the searching thread once per search node.
  void count_node() { ++nodes_; }
  // Nodes counted since the control was made, over all jobs.
  std::uint64_t nodes() const { return nodes_; }

  // The clock is read once every kClockInterval nodes, and on every call
  // that counted no node since the last one, so that a caller polling
  // between nodes still sees the time run out.
  bool expired() const {
    if (stop_requested() || nodes_ > node_deadline_) return true;
    if (budget_ms_ == std::numeric_limits<std::int64_t>::max()) return false;
    if (nodes_ != clock_read_at_ && nodes_ - clock_read_at_ < kClockInterval) return late_;
    clock_read_at_ = nodes_;
    late_ = elapsed_ms() > budget_ms_;
    return late_;
  }

 private:
  std::atomic<bool> stop_{false};
  Clock::time_point start_ = Clock::now();
  std::int64_t budget_ms_ = std::numeric_limits<std::int64_t>::max();
  std::uint64_t nodes_ = 0;
  std::uint64_t node_deadline_ = std::numeric_limits<std::uint64_t>::max();
  static constexpr std::uint64_t kClockInterval = 64;
  mutable std::uint64_t clock_read_at_ = 0;
  mutable bool late_ = false;
};

}  // namespace gorvane
