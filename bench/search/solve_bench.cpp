// Best move in "Solve" mode over fixed positions, ten seconds each: the
// shared puzzles won by threes, the positions two moves down their proved
// lines (when the reply there is no counter-four), and quiet openings
// without a win. Prints per position the time,
// nodes, level reached and whether a win was proved, then the solver's
// attack nodes per second beside the VCF search's nodes per second on the
// shared VCF puzzles.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/notation.h"
#include "engine/vcf.h"
#include "search/gvvc3.h"

namespace {

using namespace gorvane;

constexpr std::int64_t kLimitMs = 10'000;

struct Puzzle {
  std::string moves;
  bool vcf;
};

std::vector<Puzzle> shared_puzzles() {
  std::vector<Puzzle> out;
  std::ifstream in(GORVANE_SHARED_DIR "/positions/vcf.jsonl");
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const auto j = nlohmann::json::parse(line);
    out.push_back({j["moves"].get<std::string>(), j["vcf"].get<bool>()});
  }
  return out;
}

MOVESET game_of(const std::string& moves) {
  MOVESET g;
  std::istringstream in(moves);
  for (std::string name; in >> name;) g.push(name == "-" ? 0u : *parse_square(name));
  return g;
}

std::string text_of(const MOVESET& g) {
  std::string s;
  for (std::uint32_t m : g) {
    if (!s.empty()) s += ' ';
    s += m ? square_name(Square(m)) : std::string("-");
  }
  return s;
}

// Whether the reply r to the attack a makes a four, which the attacker
// would have to block before going on.
bool makes_four(const MOVESET& g, Square a, Square r) {
  Board board;
  for (int i = 0; i < g.count; ++i) board.place(i % 2 ? White : Black, Square(g[i]));
  const Color attacker = g.count % 2 ? White : Black;
  board.place(attacker, a);
  return board.summary(r, opponent(attacker)).line_class(0) >= kFour;
}

struct Run {
  bool won;
  std::int64_t ms;
  std::uint32_t nodes;
  int level;
  std::vector<Square> line;
};

Run solve(GVVC3& solver, const MOVESET& g) {
  solver.time_limit_ms = kLimitMs;
  solver.computation_mode = kModeSolve;
  MOVESET out;
  const auto start = std::chrono::steady_clock::now();
  solver.GetBestMove(g, out);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  const SearchStatus s = solver.status();
  return {solver.result_flag() == kWinFound, ms, s.nodes, s.level, s.best_line};
}

struct Totals {
  std::uint64_t nodes = 0;
  std::int64_t ms = 0;
  int solved = 0, count = 0;
};

void report(const char* set, const std::string& moves, const Run& r, Totals& t) {
  std::printf("%-6s %6lld ms %9u nodes  level %d  %-6s %s\n", set, static_cast<long long>(r.ms), r.nodes, r.level,
              r.won ? "solved" : "no", moves.c_str());
  t.nodes += r.nodes;
  t.ms += r.ms;
  t.solved += r.won;
  ++t.count;
}

}  // namespace

int main() {
  const auto puzzles = shared_puzzles();
  if (puzzles.empty()) {
    std::printf("no shared positions under %s\n", GORVANE_SHARED_DIR);
    return 0;
  }
  Settings settings;
  auto solver = std::make_unique<GVVC3>(settings);

  Totals vct, quiet;
  for (const Puzzle& p : puzzles) {
    if (p.vcf) continue;
    const MOVESET g = game_of(p.moves);
    const Run r = solve(*solver, g);
    report("vct", p.moves, r, vct);
    if (r.won && r.line.size() >= 3 && !makes_four(g, r.line[0], r.line[1])) {
      MOVESET deeper = g;
      deeper.push(r.line[0]);
      deeper.push(r.line[1]);
      report("vct+2", text_of(deeper), solve(*solver, deeper), vct);
    }
  }
  const char* openings[] = {"h8 h9 i9 g7",       "h8 i9 g9 g8 i7 j6", "h8 h7 j8 i9 i8 g8 j9", "h8 i9 i10 g8 j8",
                            "h8 h9 i10 i9",      "h8 i9 i10 g8",      "h8 i9 j8 i7",          "h8 h9 j9 i8",
                            "h8 i9 j10 h10 i8", "h8 h7 i9 j8 g10"};
  for (const char* moves : openings) report("quiet", moves, solve(*solver, game_of(moves)), quiet);

  // The VCF search's rate on the VCF puzzles, as the driver calls it.
  VcfSearch vcf(settings);
  std::uint64_t vcf_nodes = 0;
  std::int64_t vcf_us = 0;
  for (const Puzzle& p : puzzles) {
    if (!p.vcf) continue;
    const MOVESET g = game_of(p.moves);
    Board board;
    for (int i = 0; i < g.count; ++i) board.place(i % 2 ? White : Black, Square(g[i]));
    const std::uint64_t before = vcf.nodes();
    vcf.control().start(kLimitMs);
    const auto start = std::chrono::steady_clock::now();
    vcf.solve(g.count % 2 ? White : Black, board, 100, g.count);
    vcf_us += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    vcf_nodes += vcf.nodes() - before;
  }

  const auto rate = [](std::uint64_t nodes, double seconds) { return seconds > 0 ? double(nodes) / seconds : 0.0; };
  std::printf("\nVCT positions: %d of %d solved within %lld s, %llu nodes in %lld ms (%.0f nodes/s)\n", vct.solved,
              vct.count, static_cast<long long>(kLimitMs / 1000), static_cast<unsigned long long>(vct.nodes),
              static_cast<long long>(vct.ms), rate(vct.nodes, double(vct.ms) / 1000));
  std::printf("Positions without a win: %d claimed of %d, %llu nodes in %lld ms (%.0f nodes/s)\n", quiet.solved,
              quiet.count, static_cast<unsigned long long>(quiet.nodes), static_cast<long long>(quiet.ms),
              rate(quiet.nodes, double(quiet.ms) / 1000));
  std::printf("VCF search: %llu nodes in %lld us (%.0f nodes/s)\n", static_cast<unsigned long long>(vcf_nodes),
              static_cast<long long>(vcf_us), rate(vcf_nodes, double(vcf_us) / 1e6));
  return 0;
}
