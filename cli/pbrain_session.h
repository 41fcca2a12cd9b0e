#pragma once

// One Gomocup protocol session: the manager's lines in, the engine's answers
// out, with no I/O of its own, so that the command line and a fuzz harness
// drive the same code. Every line is checked before it changes anything: a
// square that is taken, off the board or malformed, a BOARD with a repeated
// square, a number out of range are answered ERROR and leave the game as it
// was.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings.h"

namespace gorvane::cli {

// The longest line taken; a longer one is answered ERROR (and a reader
// need keep no more of it than one byte beyond).
constexpr std::size_t kMaxPbrainLine = 1024;

// The longest turn the engine thinks, whatever the manager allows: a day.
constexpr std::int64_t kMaxTurnMs = 86'400'000;

class PbrainSession {
 public:
  // turn_cap_ms bounds every turn's thinking below what the manager allows
  // (for harnesses that want many turns a second).
  explicit PbrainSession(const Settings& settings, std::int64_t turn_cap_ms = kMaxTurnMs);
  ~PbrainSession();
  PbrainSession(const PbrainSession&) = delete;
  PbrainSession& operator=(const PbrainSession&) = delete;

  // Takes one line (a trailing CR is dropped) and appends the answers, one
  // line each, to out. False after END.
  bool feed(std::string_view line, std::vector<std::string>& out);

  // From any thread, when END comes while the engine thinks: the turn under
  // way, and any after it, answer at once with what they have.
  void request_stop();

 private:
  class Brain;
  std::unique_ptr<Brain> brain_;
};

}  // namespace gorvane::cli
