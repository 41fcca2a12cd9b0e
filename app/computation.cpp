/*
 * Runs one job at a time on a worker thread and reports its end back to the window. start claims
 * the busy flag, clears the stop flags and launches the worker. The worker sets its nice value,
 * runs the job against the shared Control flags, marks ended_ and emits finished. request_stop
 * raises a flag and forwards it to on_stop_, and take_end joins the worker and frees the object
 * for the next start.
 */
#include "app/computation.h"

#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace gorvane::app {

Computation::Computation(QObject* parent) : QObject(parent) {}

Computation::~Computation() {
  // The worker's lambda captures this, so the job is asked to stop and joined before the members
  // it reads are destroyed.
  request_stop(StopRequest::All);
  wait();
}

int Computation::nice_value(int thread_priority) {
  // ThreadPriority 0 (slowest) .. 7 (fastest); anything else keeps idle.
  constexpr std::array<int, 8> kNice = {19, 10, 5, 2, 0, -2, -5, -10};
  // Priority 4 gives nice 0 and 7 gives -10; -1 or 8 falls back to 19.
  return thread_priority >= 0 && thread_priority < 8 ? kNice[std::size_t(thread_priority)] : 19;
}

bool Computation::start(Job job, int thread_priority, std::function<void(StopRequest)> on_stop) {
  // The exchange tests and claims the flag in one step, so two callers cannot both get past it.
  if (busy_.exchange(true)) return false;
  // Assigning to a std::thread that is still joinable would terminate the program.
  if (worker_.joinable()) worker_.join();
  ended_ = false;
  control_.stop_all = control_.stop_parent = control_.stop_point = false;
  on_stop_ = std::move(on_stop);
  seconds = 0;
  const int nice = nice_value(thread_priority);
  worker_ = std::thread([this, job = std::move(job), nice] {
    // A raise past the user's limit fails and leaves the normal priority.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice);
    job(control_);
    // ended_ is set before finished is emitted, so a slot that calls take_end on receiving it sees
    // the end.
    ended_ = true;
    emit finished();
  });
  return true;
}

bool Computation::request_stop(StopRequest request) {
  if (!busy_) return false;
  switch (request) {
    case StopRequest::All: control_.stop_all = true; break;
    case StopRequest::Parent: control_.stop_parent = true; break;
    case StopRequest::Point: control_.stop_point = true; break;
  }
  if (on_stop_) on_stop_(request);
  return true;
}

void Computation::wait() {
  if (worker_.joinable()) worker_.join();
}

bool Computation::take_end() {
  if (!busy_ || !ended_) return false;
  wait();
  busy_ = false;
  return true;
}

}  // namespace gorvane::app
