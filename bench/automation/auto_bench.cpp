// Automation runs: SolveAttack over a small opening library with a fixed
// node budget, with the share of its time spent inside solver requests, and
// Slim All over a library of 100,000 nodes beside a plain walk of the same
// tree.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>

#include "automation/auto_run.h"
#include "bench/library/synthetic_library.h"
#include "engine/notation.h"
#include "search/gvvc3.h"

namespace {

using namespace gorvane;
using Clock = std::chrono::steady_clock;

// ---- Time inside the solver ------------------------------------------------
// The entry points a run asks are wrapped at link time (ld --wrap, see
// bench/CMakeLists.txt): the run's calls reach the wrappers below, which time
// the real entry points, so the run is measured as it is, unchanged.

std::int64_t solver_ns = 0;
int solver_depth = 0;  // an entry point the solver calls itself is inside the outer one's time

template <class Call>
int timed(Call call) {
  const auto begin = Clock::now();
  ++solver_depth;
  const int result = call();
  if (--solver_depth == 0)
    solver_ns += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - begin).count();
  return result;
}

}  // namespace

#define GORVANE_TIMED_LIST_REQUEST(symbol)                                                        \
  extern "C" int __real_##symbol(GVVC3* solver, const MOVESET& game, MOVESET& out);               \
  extern "C" int __wrap_##symbol(GVVC3* solver, const MOVESET& game, MOVESET& out) {              \
    return timed([&] { return __real_##symbol(solver, game, out); });                             \
  }

GORVANE_TIMED_LIST_REQUEST(_ZN7gorvane5GVVC311GetBestMoveERKNS_7MOVESETERS1_)
GORVANE_TIMED_LIST_REQUEST(_ZN7gorvane5GVVC317GetVcfDefendMovesERKNS_7MOVESETERS1_)
GORVANE_TIMED_LIST_REQUEST(_ZN7gorvane5GVVC321CollectVcfDefendMovesERKNS_7MOVESETERS1_)
GORVANE_TIMED_LIST_REQUEST(_ZN7gorvane5GVVC321CollectVctAttackMovesERKNS_7MOVESETERS1_)

extern "C" int __real__ZN7gorvane5GVVC314prepare_tablesEv(GVVC3* solver);
extern "C" int __wrap__ZN7gorvane5GVVC314prepare_tablesEv(GVVC3* solver) {
  return timed([&] { return __real__ZN7gorvane5GVVC314prepare_tablesEv(solver); });
}

namespace {

// ---- SolveAttack -------------------------------------------------------------

// The opening library of the automation's end-to-end tests.
constexpr std::array kGames = {
    "h8 i9 i8 j9 g8 f8", "h8 i9 i8 j9 g8 h9", "h8 i9 i8 j9 j8",     "h8 i9 j10 h10 j8",
    "h8 g9 i8 j8 i9 h10", "h8 g9 i8 j8 i9 i10", "h8 i7 i9 g7 h9 h7", "h8 h9 i8 i9 j8 j9",
};
constexpr std::uint64_t kNodeBudget = 3000;

void grow_openings(tree& root) {
  for (const char* game : kGames) {
    tree* node = &root;
    for (Square sq : parse_moves(game).moves) node = node->add_child_plain(sq);
  }
  root.recount();
}

// Black to move after h8 i9, with the library's own continuations below.
void go_to_start(PositionState& position) {
  for (const char* move : {"h8", "i9"}) {
    position.current = position.current->find_child(*parse_square(move));
    position.moves.push(position.current->move);
  }
}

void BM_SolveAttack(benchmark::State& state) {
  const Settings settings;
  auto solver = std::make_unique<GVVC3>(settings);
  AutoOptions options;
  options.node_limit = kNodeBudget;
  std::uint64_t positions = 0;
  std::int64_t run_ns = 0, in_solver_ns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PositionState position;
    grow_openings(position.root());
    go_to_start(position);
    AutoRun run(settings, *solver);
    solver_ns = 0;
    state.ResumeTiming();
    const auto begin = Clock::now();
    run.run(AutoCommand::SolveAttack, position, options);
    run_ns += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - begin).count();
    in_solver_ns += solver_ns;
    positions += run.progress().positions;
  }
  state.counters["positions_per_s"] = benchmark::Counter(double(positions) * 1e9 / double(run_ns));
  state.counters["run_ms"] = double(run_ns) / 1e6 / double(state.iterations());
  state.counters["solver_ms"] = double(in_solver_ns) / 1e6 / double(state.iterations());
  state.counters["solver_share_pct"] = 100.0 * double(in_solver_ns) / double(run_ns);
}
BENCHMARK(BM_SolveAttack)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Slim All ------------------------------------------------------------------

// Children per node at each depth: 1 + 10 + 80 + 640 + 3840 + 19200 + 76800 = 100,571 nodes.
constexpr std::array<int, 7> kFanout = {1, 10, 8, 8, 6, 5, 4};

std::size_t walk(const tree& node, MOVESET& line) {
  std::size_t visited = 1;
  for (const tree* c : node.children()) {
    line.push(c->move);
    visited += walk(*c, line);
    line.pop();
  }
  return visited;
}

void BM_TreeWalk(benchmark::State& state) {
  PositionState position;
  bench::grow_library(position.root(), kFanout);
  std::size_t visited = 0;
  for (auto _ : state) {
    MOVESET line;
    visited = walk(position.root(), line);
    benchmark::DoNotOptimize(visited);
  }
  state.counters["nodes"] = double(visited);
}
BENCHMARK(BM_TreeWalk)->Unit(benchmark::kMillisecond);

void BM_SlimAll(benchmark::State& state) {
  Settings settings;
  settings.ScreenRefreshSeconds = 0;
  auto solver = std::make_unique<GVVC3>(settings);
  std::size_t nodes = 0;
  std::unique_ptr<PositionState> position;
  for (auto _ : state) {
    state.PauseTiming();
    position = std::make_unique<PositionState>();  // the last one is freed here, untimed
    nodes = bench::grow_library(position->root(), kFanout);
    AutoRun run(settings, *solver);
    state.ResumeTiming();
    run.run(AutoCommand::SlimAll, *position);
  }
  state.counters["nodes"] = double(nodes);
}
BENCHMARK(BM_SlimAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
