#pragma once

// The small linear-congruential generator of the C libraries, with their
// range 0..32767: enough for picking opening moves, and seedable so that a
// test can replay a choice. It has nothing to do with the position keys.

#include <cstdint>

namespace gorvane {

class LcgRandom {
 public:
  static constexpr int kMax = 32767;

  explicit LcgRandom(std::uint32_t seed = 1) : state_(seed) {}

  void seed(std::uint32_t seed) { state_ = seed; }
  int next() {
    state_ = state_ * 214013u + 2531011u;
    return int(state_ >> 16 & 0x7FFF);
  }
  // A draw reduced to 0..n-1, as callers of the library generator write it.
  int below(int n) { return next() % n; }

 private:
  std::uint32_t state_;
};

}  // namespace gorvane
