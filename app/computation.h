#pragma once

// The one computation the workbench runs beside its window: a worker thread
// started by a command, three stop requests the window may raise while it
// runs, and a signal on the window's thread when it has ended. The busy flag
// is set before the thread starts and cleared on the window's thread when it
// takes in the end: until then nothing may start or change what the run's
// end will use, however soon the worker is done.

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

namespace gorvane::app {

enum class StopRequest { All, Parent, Point };

class Computation : public QObject {
  Q_OBJECT

 public:
  struct Control {
    std::atomic<bool> stop_all{false};
    std::atomic<bool> stop_parent{false};
    std::atomic<bool> stop_point{false};
  };
  using Job = std::function<void(Control&)>;

  explicit Computation(QObject* parent = nullptr);
  ~Computation() override;

  bool busy() const { return busy_.load(); }
  // Runs job on the worker at the priority the ThreadPriority setting names.
  // Refused while another computation runs. on_stop, when given, is called
  // on this thread with every stop request (to tell a solver at once).
  bool start(Job job, int thread_priority, std::function<void(StopRequest)> on_stop = {});
  // Only while busy; false, changing nothing, otherwise.
  bool request_stop(StopRequest request);
  bool stop_all_requested() const { return control_.stop_all; }
  // Blocks until the worker has ended (for the exit path and the tests); the
  // computation stays busy until its end is taken in.
  void wait();
  // On the window's thread: true, clearing the busy flag, when the worker has
  // ended and its end was not taken in yet; false, changing nothing, otherwise.
  bool take_end();
  // Seconds since the computation started, counted by the window's timer.
  int seconds = 0;

  // The nice value for a ThreadPriority setting: idle below normal priority;
  // Linux lets an ordinary user lower a thread's priority but not raise it.
  static int nice_value(int thread_priority);

 signals:
  void finished();

 private:
  std::atomic<bool> busy_{false};
  std::atomic<bool> ended_{false};  // the worker's last act
  Control control_;
  std::function<void(StopRequest)> on_stop_;
  std::thread worker_;
};

}  // namespace gorvane::app
