/*
 * Builds the fixed Zobrist keys. A SplitMix64-seeded lagged-Fibonacci generator draws them in a
 * set order, and keys() fills the table once and shares it.
 */
#include "engine/keys.h"

namespace gorvane {

// The seed words come from SplitMix64 of a fixed constant: well mixed, and
// the same in every run.
KeyGenerator::KeyGenerator() {
  std::uint64_t x = 0x9E3779B97F4A7C15ull;
  for (auto& word : state_) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // Keeps bits 16..47 of the mixed value as the 32-bit word.
    word = std::uint32_t((z ^ (z >> 31)) >> 16);
  }
}

std::uint32_t KeyGenerator::draw() {
  state_[std::size_t(k_)] += state_[std::size_t(j_)];
  const std::uint32_t result = state_[std::size_t(k_)];
  // Both indices step down and wrap from 0 to 54, so they stay 31 apart modulo 55 (54 and 23 at
  // the start), which gives the lags.
  j_ = j_ == 0 ? 54 : j_ - 1;
  k_ = k_ == 0 ? 54 : k_ - 1;
  return result;
}

std::uint64_t KeyGenerator::draw64() {
  const std::uint64_t high = draw();
  // The high half is drawn in its own statement, because two calls in one expression have no set
  // order.
  return high << 32 | draw();
}

namespace {

Keys draw_keys() {
  KeyGenerator generator;
  Keys keys{};
  for (int index = 0; index < 256; ++index) {
    for (Color c : {Black, White}) {
      keys.k32[c][std::size_t(index)] = generator.draw();
      keys.k64[c][std::size_t(index)] = generator.draw64();
    }
  }
  for (Color c : {Black, White}) {
    keys.attacker64[c] = generator.draw64();
    keys.attacker32[c] = generator.draw();
  }
  return keys;
}

}  // namespace

const Keys& keys() {
  static const Keys shared = draw_keys();
  return shared;
}

}  // namespace gorvane
