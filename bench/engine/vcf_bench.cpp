// The VCF search over a fixed set of positions from clustered random games:
// some with VCFs of 5 to 25 attacks, some with several fours and no VCF;
// and over positions of twelve closed threes whose twenty-four fours cannot
// help one another. Reports the time per position, the nodes per position
// and the nodes searched per second, to be read beside the stone update of
// board_bench.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/notation.h"
#include "engine/vcf.h"

namespace {

using namespace gorvane;

struct BenchPosition {
  std::string name;
  Board board;
  Color attacker;
  int stones;
  bool wins;
};

// Calls read for each line of the bench data file that is neither empty nor a
// comment.
template <class Read>
void for_each_data_line(const char* path, Read read) {
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') read(line);
}

// Lines of the attacks of the line found (0: no VCF), then the game.
std::vector<BenchPosition> load_games() {
  std::vector<BenchPosition> positions;
  for_each_data_line(GORVANE_BENCH_DATA "/vcf_positions.txt", [&positions](const std::string& line) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos) return;
    const int attacks = std::stoi(line.substr(0, tab));
    const std::vector<Square> moves = parse_moves(line.substr(tab + 1)).moves;
    Board board;
    for (std::size_t i = 0; i < moves.size(); ++i) board.place(i % 2 ? White : Black, moves[i]);
    const std::string name = (attacks ? std::to_string(attacks) + "_attacks" : std::string("no_vcf")) + "/" +
                             std::to_string(moves.size()) + "_stones";
    positions.push_back({name, board, moves.size() % 2 ? White : Black, int(moves.size()), attacks > 0});
  });
  return positions;
}

// Lines of the side to move, Black's stones and White's stones; none has a
// VCF.
std::vector<BenchPosition> load_dead_fours() {
  std::vector<BenchPosition> positions;
  for_each_data_line(GORVANE_BENCH_DATA "/dead_fours.txt", [&positions](const std::string& line) {
    std::istringstream fields(line);
    std::string side, black, white;
    if (!std::getline(fields, side, '\t') || !std::getline(fields, black, '\t') || !std::getline(fields, white)) return;
    Board board;
    int stones = 0;
    for (const auto& [color, text] : {std::pair{Black, black}, std::pair{White, white}}) {
      std::istringstream names(text);
      for (std::string name; names >> name; ++stones)
        if (const auto sq = parse_square(name)) board.place(color, *sq);
    }
    const std::string name = std::to_string(positions.size() + 1) + "_" + side;
    positions.push_back({name, board, side == "white" ? White : Black, stones, false});
  });
  return positions;
}

// A small table keeps the clearing between searches out of the timing.
constexpr int kTableExponent = 0;

// Solves the positions once each per iteration; the answer must not change.
void solve_positions(benchmark::State& state, std::vector<BenchPosition> positions) {
  Settings settings;
  settings.VC4HashTableSize = kTableExponent;
  VcfSearch search(settings);
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    for (BenchPosition& p : positions) {
      search.prepare_table(kTableExponent);
      const std::uint64_t before = search.nodes();
      search.control().start();
      const int result = search.solve(p.attacker, p.board, 100, p.stones);
      if ((result == kVcfFound) != p.wins || result == kVcfUnknown) state.SkipWithError("the answer changed");
      nodes += search.nodes() - before;
    }
  }
  state.counters["nodes"] = benchmark::Counter(double(nodes) / double(state.iterations()));
  state.counters["nodes_per_second"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}

void register_set(const std::string& set, const std::vector<BenchPosition>& positions) {
  for (const BenchPosition& p : positions)
    benchmark::RegisterBenchmark(("VcfSearch/" + set + p.name).c_str(),
                                 [p](benchmark::State& state) { solve_positions(state, {p}); })
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("VcfSearch/" + set + "all_positions").c_str(),
                               [positions](benchmark::State& state) { solve_positions(state, positions); })
      ->Unit(benchmark::kMicrosecond);
}

const bool registered = [] {
  register_set("", load_games());
  register_set("dead_fours/", load_dead_fours());
  return true;
}();

}  // namespace
