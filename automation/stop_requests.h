#pragma once

// The three stop requests of a run. Any thread may raise them; the run's
// thread polls them between nodes and clears a request where it is noticed:
// stop current where the attacker visit it ends returns, stop parent where
// the defender visit it ends returns, stop all only when the run ends.

#include <atomic>

namespace gorvane {

struct StopRequests {
  std::atomic<bool> all{false}, parent{false}, current{false};

  bool any() const { return all.load() || parent.load() || current.load(); }
  void clear() {
    all.store(false);
    parent.store(false);
    current.store(false);
  }
};

}  // namespace gorvane
