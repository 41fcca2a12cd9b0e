#pragma once

// Zobrist keys of the positions: one 64-bit and one 32-bit random number per
// colour and cell, drawn from a lagged-Fibonacci generator with a fixed seed,
// so that every run uses the same keys.

#include <array>
#include <cstdint>

#include "engine/square.h"

namespace gorvane {

// Additive lagged-Fibonacci generator, lags 24 and 55, over 32-bit words.
class KeyGenerator {
 public:
  KeyGenerator();  // loads the fixed seed

  std::uint32_t draw();
  // Two draws, the first giving the high half.
  std::uint64_t draw64();

 private:
  std::array<std::uint32_t, 55> state_;
  int j_ = 23;
  int k_ = 54;
};

struct Keys {
  std::array<std::array<std::uint64_t, 256>, 2> k64;
  std::array<std::array<std::uint32_t, 256>, 2> k32;
  // XORed into the position key at the root of a VCF search, so that
  // Black's and White's results never share an entry.
  std::array<std::uint64_t, 2> attacker64;
  std::array<std::uint32_t, 2> attacker32;
};

// The shared keys; the first caller draws them (thread-safe).
const Keys& keys();

}  // namespace gorvane
