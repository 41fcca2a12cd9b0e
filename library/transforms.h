#pragma once

// Composition of the eight board symmetries (engine/square.h).

#include <array>

#include "engine/square.h"

namespace gorvane {

// kCompose[a][b]: the symmetry that applies a first and b after it.
inline constexpr auto kCompose = [] {
  std::array<std::array<int, kSymmetryCount>, kSymmetryCount> table{};
  // Two squares off every symmetry axis tell the eight symmetries apart.
  constexpr Square probes[] = {make_square(2, 3), make_square(5, 9)};
  for (int a = 0; a < kSymmetryCount; ++a)
    for (int b = 0; b < kSymmetryCount; ++b)
      for (int k = 0; k < kSymmetryCount; ++k) {
        bool same = true;
        for (Square p : probes) same = same && symmetric_square(b, symmetric_square(a, p)) == symmetric_square(k, p);
        if (same) table[a][b] = k;
      }
  return table;
}();

constexpr int compose(int first, int then) { return kCompose[first][then]; }

}  // namespace gorvane
