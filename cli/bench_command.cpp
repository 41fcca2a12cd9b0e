// bench: fixed position sets solved one by one, for comparing builds and
// machines. Per set it prints how many positions were solved, the nodes
// searched (VCF nodes for the VCF questions, the VCT search's attack nodes
// for the best-move questions, as `vcf` and `solve` count them), the time
// and the nodes per second. With several thread counts it runs the sets
// once for each and adds, per count, the nodes per second of one thread and
// the speedup of the total time over the first count.

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/bench_positions.h"
#include "cli/commands.h"
#include "engine/notation.h"
#include "engine/vcf.h"
#include "search/gvvc3.h"

namespace gorvane::cli {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// game holds the moves in order. A "-" in the set text becomes kNoSquare.
struct BenchPosition {
  std::string set;
  bool vcf_question;  // the exact VCF search, else the best-move driver
  bool win;           // the answer that counts as solved: a win, else "none"
  MOVESET game;
};

// Each line gives a set, a question and an answer, then squares, and lines with fewer than three
// words are skipped. Any question other than "vcf" uses the best-move driver, and any answer other
// than "win" expects none.
std::vector<BenchPosition> bench_positions() {
  std::vector<BenchPosition> out;
  std::istringstream in(kBenchPositions);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    BenchPosition p;
    std::string question, answer;
    if (!(words >> p.set >> question >> answer)) continue;
    p.vcf_question = question == "vcf";
    p.win = answer == "win";
    for (std::string name; words >> name;) p.game.push(name == "-" ? kNoSquare : *parse_square(name));
    out.push_back(std::move(p));
  }
  return out;
}

// Adds up over positions, per set or over all of them.
struct Tally {
  std::string set;
  int positions = 0, solved = 0;
  std::uint64_t nodes = 0;
  double ms = 0;

  // Each call counts one position, and ok adds 1 or 0 to solved.
  void add(bool ok, std::uint64_t n, double t) {
    ++positions;
    solved += ok;
    nodes += n;
    ms += t;
  }
  // For example, 2,000,000 nodes in 500 ms gives 4,000,000 nodes/s. A total time of zero gives 0
  // instead of a division by zero.
  double rate() const { return ms > 0 ? double(nodes) * 1000 / ms : 0; }
};

struct BenchArgs {
  std::vector<std::string> sets;
  std::string mode = "solve";
  double seconds = 10;
  std::uint64_t nodes = 0;
  std::vector<int> threads;
  bool verbose = false;
  bool json = false;
};

// One position: whether it was solved, and the nodes it took.
class Bench {
 public:
  // One Bench is built per pass, so the thread count in settings is fixed for that pass. The time
  // limit is truncated to whole milliseconds, so 0.0015 s becomes 1 ms.
  Bench(const Settings& settings, const BenchArgs& args) : settings_(settings), vcf_(settings) {
    solver_ = std::make_unique<GVVC3>(settings);
    solver_->computation_mode = args.mode == "bm" ? kModeBestMove : kModeSolve;
    solver_->time_limit_ms = std::int64_t(args.seconds * 1000);
    solver_->node_limit = args.nodes;
  }

  // A position counts as solved when the win flag matches the expected answer, so a "none"
  // position is solved when no win is found.
  std::pair<bool, std::uint64_t> run(const BenchPosition& p) {
    if (p.vcf_question) return vcf(p);
    MOVESET out;
    solver_->GetBestMove(p.game, out);
    return {(solver_->result_flag() == kWinFound) == p.win, solver_->nodes()};
  }

 private:
  // Zero entries place no stone but still count toward the colour: index i is Black when i is
  // even, and the side to move is Black when the count is even. The nodes are a difference of the
  // counter, so they cover this search only. Any result other than the expected one counts as
  // missed.
  std::pair<bool, std::uint64_t> vcf(const BenchPosition& p) {
    Board board;
    int stones = 0;
    for (int i = 0; i < p.game.count; ++i)
      if (p.game[i]) board.place(i % 2 == 0 ? Black : White, Square(p.game[i])), ++stones;
    const std::uint64_t before = vcf_.nodes();
    vcf_.control().start(settings_.VCFSolveMilliseconds);
    const int result = vcf_.solve(p.game.count % 2 == 0 ? Black : White, board, settings_.VCFMaxDepth, stones);
    return {result == (p.win ? kVcfFound : kNoVcf), vcf_.nodes() - before};
  }

  Settings settings_;
  VcfSearch vcf_;
  std::unique_ptr<GVVC3> solver_;
};

// Zero entries are printed as "-", so a printed game reads like a set line's squares.
std::string moves_text(const MOVESET& game) {
  std::string s;
  for (std::uint32_t m : game) s += (s.empty() ? "" : " ") + (m ? square_name(Square(m)) : std::string("-"));
  return s;
}

// The column widths match the header printed in print_pass, and ms and rate are truncated to
// integers.
void print_row(const Tally& t) {
  std::cout << std::left << std::setw(14) << t.set << std::right << std::setw(5) << t.solved << '/' << std::left
            << std::setw(5) << t.positions << std::right << std::setw(12) << t.nodes << std::setw(11)
            << std::int64_t(t.ms) << std::setw(12) << std::int64_t(t.rate()) << '\n';
}

json row_json(const Tally& t) {
  return {{"set", t.set},          {"positions", t.positions}, {"solved", t.solved},
          {"nodes", t.nodes},      {"ms", std::int64_t(t.ms)}, {"nodes_per_second", std::int64_t(t.rate())}};
}

// The sets' names in their order (each set's positions stand together).
std::string set_names(const std::vector<BenchPosition>& positions) {
  // Only a name equal to the one just before it is skipped, so this depends on each set's
  // positions standing together.
  std::string names, previous;
  for (const BenchPosition& p : positions) {
    if (p.set == previous) continue;
    names += (names.empty() ? "" : ", ") + p.set;
    previous = p.set;
  }
  return names;
}

// One pass over the chosen sets with `threads` threads: a tally per set and
// one over all, and per position a row for --verbose.
struct Pass {
  // threads comes from settings.Threads, which run_bench sets before each pass.
  int threads = 1;
  std::vector<Tally> tallies;
  Tally all{"all"};
  json positions = json::array();
};

// A new tally starts each time the set name changes, and positions of sets not chosen are skipped.
// Only bench.run is timed. With --json, verbose rows are collected for the output; without it they
// print at once.
Pass run_pass(const Settings& settings, const BenchArgs& args, const std::vector<BenchPosition>& all_positions) {
  Pass pass{settings.Threads};
  Bench bench(settings, args);
  for (const BenchPosition& p : all_positions) {
    if (!args.sets.empty() && std::find(args.sets.begin(), args.sets.end(), p.set) == args.sets.end()) continue;
    if (pass.tallies.empty() || pass.tallies.back().set != p.set) pass.tallies.push_back({p.set});
    const Clock::time_point start = Clock::now();
    const auto [solved, nodes] = bench.run(p);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    pass.tallies.back().add(solved, nodes, ms);
    pass.all.add(solved, nodes, ms);
    if (args.json && args.verbose)
      pass.positions.push_back({{"set", p.set}, {"game", moves_text(p.game)}, {"solved", solved}, {"nodes", nodes},
                                {"ms", std::int64_t(ms)}});
    else if (args.verbose)
      std::cout << p.set << (solved ? " solved " : " missed ") << nodes << " nodes " << std::int64_t(ms) << " ms  "
                << moves_text(p.game) << std::endl;
  }
  return pass;
}

// Per pass after the first: the total time's speedup over the first pass.
double speedup(const Pass& first, const Pass& pass) { return pass.all.ms > 0 ? first.all.ms / pass.all.ms : 0; }

// The first pass is found by address and prints no speedup. The speedup is the first pass's total
// time over this one's, so 8000 ms then 5000 ms gives 1.60.
void print_pass(const Pass& pass, const Pass& first) {
  std::cout << "threads " << pass.threads << "\nset           solved/total       nodes         ms     nodes/s\n";
  for (const Tally& t : pass.tallies) print_row(t);
  print_row(pass.all);
  // For example, 6,000,000 nodes/s on 4 threads gives 1,500,000.
  std::cout << "nodes/s per thread " << std::int64_t(pass.all.rate() / pass.threads);
  if (&pass != &first) std::cout << "  speedup over " << first.threads << " thread(s) " << std::fixed
                                  << std::setprecision(2) << speedup(first, pass) << std::defaultfloat;
  std::cout << '\n';
}

// The speedup is always included, and for the first pass it is 1 when its time is not zero.
json pass_json(const Pass& pass, const Pass& first, bool verbose) {
  json sets = json::array();
  for (const Tally& t : pass.tallies) sets.push_back(row_json(t));
  json out{{"threads", pass.threads},
           {"sets", sets},
           {"all", row_json(pass.all)},
           {"nodes_per_second_per_thread", std::int64_t(pass.all.rate() / pass.threads)},
           {"speedup", speedup(first, pass)}};
  if (verbose) out["positions"] = pass.positions;
  return out;
}

// Unknown set names fail before the settings are read, and the message lists the sets there are.
int run_bench(const Context& context, const BenchArgs& args) {
  const std::vector<BenchPosition> all_positions = bench_positions();
  for (const std::string& name : args.sets)
    if (std::none_of(all_positions.begin(), all_positions.end(), [&](const BenchPosition& p) { return p.set == name; }))
      return fail("no bench set '" + name + "' (sets: " + set_names(all_positions) + ")");
  Settings settings;
  std::string error;
  if (!context.settings(settings, error)) return fail(error);
  // A node budget runs on one thread.
  std::vector<int> counts = args.threads.empty() ? std::vector<int>{settings.Threads} : args.threads;
  // Even when --threads lists several counts, --nodes reduces the run to one pass on one thread.
  if (args.nodes) counts = {1};
  std::vector<Pass> passes;
  for (const int threads : counts) {
    // Bench reads Threads when it is built, so each pass runs with its own count.
    settings.Threads = threads;
    passes.push_back(run_pass(settings, args, all_positions));
  }
  // The top level of the JSON is the first pass plus the run's options. by_threads appears only
  // with more than one pass and holds every pass, the first included.
  if (args.json) {
    json out = pass_json(passes.front(), passes.front(), args.verbose);
    out["mode"] = args.mode;
    out["time_s"] = args.seconds;
    out["node_limit"] = args.nodes;
    if (passes.size() > 1) {
      json by_threads = json::array();
      for (const Pass& pass : passes) by_threads.push_back(pass_json(pass, passes.front(), args.verbose));
      out["by_threads"] = by_threads;
    }
    std::cout << out.dump() << '\n';
    return kExitOk;
  }
  for (const Pass& pass : passes) print_pass(pass, passes.front());
  return kExitOk;
}

}  // namespace

// --threads takes a comma-separated list, each value between 1 and 64. The callback only stores
// run, and the caller runs it later.
void add_bench_command(CLI::App& app, const Context& context, Command& run) {
  auto args = std::make_shared<BenchArgs>();
  auto* b = app.add_subcommand("bench", "Solve fixed position sets one by one: solved, nodes, time, nodes/s per set");
  b->add_option("--sets", args->sets, "Sets to run (default all): vcf, no-vcf, many-fours, vct, long-vct, "
                                      "forced-block, forbidden, pruned-wins")
      ->delimiter(',');
  b->add_option("--mode", args->mode, "The best-move searches' mode: solve (win only, the default) or bm")
      ->check(CLI::IsMember({"solve", "bm"}));
  b->add_option("--time", args->seconds, "Seconds for each best-move search (default 10)")
      ->check(number_in(0.001, 3600, true));
  b->add_option("--nodes", args->nodes, "Nodes for each best-move search instead of its time, so that every machine "
                                        "solves the same positions")
      ->check(number_in(1, 1e12));
  b->add_option("--threads", args->threads, "Thread counts to run the sets with, one pass each (default Threads): "
                                            "1,2 shows the speedup of two threads")
      ->delimiter(',')
      ->check(CLI::Range(1, 64));
  b->add_flag("--verbose", args->verbose, "One line for each position");
  b->add_flag("--json", args->json, "Print JSON");
  b->callback([args, &context, &run] { run = [args, &context] { return run_bench(context, *args); }; });
}

}  // namespace gorvane::cli
