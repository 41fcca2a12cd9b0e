// The stone update (40 additions) against a bare loop doing the same
// additions, and the forbidden test over every empty square of a mid-game.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "engine/board.h"
#include "engine/forbidden.h"

namespace {

using namespace gorvane;

// A crowded middle game: 40 stones scattered over the centre 9 x 9.
std::vector<Square> middle_game() {
  // The 81 squares with row and column from 4 to 12 are shuffled by a fixed seed and cut to the
  // first 40, so every run and every benchmark here gets the same 40 squares in the same order.
  std::vector<Square> squares;
  for (int r = 4; r <= 12; ++r)
    for (int c = 4; c <= 12; ++c) squares.push_back(make_square(r, c));
  std::mt19937 rng(2026);
  std::shuffle(squares.begin(), squares.end(), rng);
  squares.resize(40);
  return squares;
}

void BM_StoneUpdate(benchmark::State& state) {
  Board board;
  const auto moves = middle_game();
  for (auto _ : state) {
    // Colours alternate by index, Black on even indices; the removals run in reverse order, so
    // each iteration leaves the board as it found it and the next one starts from the same state.
    for (std::size_t i = 0; i < moves.size(); ++i) board.place(i % 2 ? White : Black, moves[i]);
    for (std::size_t i = moves.size(); i-- > 0;) board.remove(i % 2 ? White : Black, moves[i]);
    benchmark::ClobberMemory();
  }
  // Each iteration places 40 stones and takes back 40, so one item is a single stone update.
  state.SetItemsProcessed(state.iterations() * std::int64_t(2 * moves.size()));
  state.SetLabel("place or take back one stone");
}
BENCHMARK(BM_StoneUpdate);

// The floor: the same 40 additions per stone into a plain array, with no
// board around them.
void BM_BareFortyAdditions(benchmark::State& state) {
  // Static so the lambda can reach it without a capture. Adding with sign ~0u multiplies by 2^32 -
  // 1, which subtracts the value modulo 2^32, so the reverse loop undoes the forward one exactly.
  static std::array<std::array<std::uint32_t, 4>, 409> lines{};
  const auto moves = middle_game();
  const auto add = [](int p, std::uint32_t sign, Color c) {
    for (int d = 0; d < 4; ++d)
      for (int k = 1; k <= 5; ++k) {
        // Four directions, five distances and two sides give the 40 additions per stone that the
        // label names.
        lines[std::size_t(p + 68 + k * kStep[d])][d] += sign * kStoneBehind[c][k];
        lines[std::size_t(p + 68 - k * kStep[d])][d] += sign * kStoneAhead[c][k];
      }
  };
  for (auto _ : state) {
    for (std::size_t i = 0; i < moves.size(); ++i) add(moves[i], 1u, i % 2 ? White : Black);
    for (std::size_t i = moves.size(); i-- > 0;) add(moves[i], ~0u, i % 2 ? White : Black);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(2 * moves.size()));
  state.SetLabel("the same 40 additions, bare");
}
BENCHMARK(BM_BareFortyAdditions);

void BM_ForbiddenOverEmptySquares(benchmark::State& state) {
  Board board;
  const auto moves = middle_game();
  // The position is built once, outside the timed loop, and never changes, so every iteration
  // tests the same empty squares.
  for (std::size_t i = 0; i < moves.size(); ++i) board.place(i % 2 ? White : Black, moves[i]);
  int empties = 0;
  for (auto _ : state) {
    int forbidden_count = 0;
    empties = 0;
    for (int p = 17; p < 256; ++p) {
      if (!board.is_empty(Square(p))) continue;
      ++empties;
      // The count goes to DoNotOptimize, so the forbidden() calls cannot be dropped.
      forbidden_count += forbidden(board, Square(p)) != kAllowed;
    }
    benchmark::DoNotOptimize(forbidden_count);
  }
  // empties is the count from the last iteration, which is the same in every iteration on this
  // unchanged board.
  state.SetItemsProcessed(state.iterations() * empties);
  state.SetLabel("one empty square");
}
BENCHMARK(BM_ForbiddenOverEmptySquares);

}  // namespace
