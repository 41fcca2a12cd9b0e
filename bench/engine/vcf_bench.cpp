// The VCF search over a fixed set of positions from clustered random games:
// some with VCFs of 5 to 25 attacks, some with several fours and no VCF.
// Reports the time per position and the nodes searched per second, to be
// read beside the stone update of board_bench.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/notation.h"
#include "engine/vcf.h"

namespace {

using namespace gorvane;

struct BenchPosition {
  int attacks;  // of the line found; 0: no VCF
  std::vector<Square> moves;
};

std::vector<BenchPosition> load_positions() {
  std::ifstream in(GORVANE_BENCH_DATA "/vcf_positions.txt");
  std::vector<BenchPosition> positions;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    positions.push_back({std::stoi(line.substr(0, tab)), parse_moves(line.substr(tab + 1)).moves});
  }
  return positions;
}

// A small table keeps the clearing between searches out of the timing.
constexpr int kTableExponent = 0;

Board board_of(const BenchPosition& position) {
  Board board;
  for (std::size_t i = 0; i < position.moves.size(); ++i) board.place(i % 2 ? White : Black, position.moves[i]);
  return board;
}

// Solves the positions once each per iteration; the answer must not change.
void solve_positions(benchmark::State& state, const std::vector<BenchPosition>& positions) {
  std::vector<Board> boards;
  for (const BenchPosition& p : positions) boards.push_back(board_of(p));
  Settings settings;
  settings.VC4HashTableSize = kTableExponent;
  VcfSearch search(settings);
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
      search.prepare_table(kTableExponent);
      const std::uint64_t before = search.nodes();
      search.control().start();
      const Color attacker = positions[i].moves.size() % 2 ? White : Black;
      const int result = search.solve(attacker, boards[i], 100, int(positions[i].moves.size()));
      if ((result == kVcfFound) != (positions[i].attacks > 0)) state.SkipWithError("the answer changed");
      nodes += search.nodes() - before;
    }
  }
  state.counters["nodes"] = benchmark::Counter(double(nodes) / double(state.iterations()));
  state.counters["nodes_per_second"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}

const bool registered = [] {
  const auto positions = load_positions();
  for (const BenchPosition& p : positions) {
    const std::string name = "VcfSearch/" + (p.attacks ? std::to_string(p.attacks) + "_attacks" : std::string("no_vcf")) +
                             "/" + std::to_string(p.moves.size()) + "_stones";
    benchmark::RegisterBenchmark(name.c_str(), [p](benchmark::State& state) { solve_positions(state, {p}); })
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("VcfSearch/all_positions",
                               [positions](benchmark::State& state) { solve_positions(state, positions); })
      ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
