// vcf and threats: the VCF search and the threat lists it starts from.

#include <iostream>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/position_args.h"
#include "engine/notation.h"
#include "engine/threats.h"
#include "engine/vcf.h"

namespace gorvane::cli {
namespace {

using nlohmann::json;

const char* side_name(Color c) { return c == Black ? "black" : "white"; }

struct VcfArgs {
  PositionArgs position;
  int depth = 100;
  // -1 marks the option as absent; --time-ms itself accepts only 0 and above.
  std::int64_t time_ms = -1;  // VCFSolveMilliseconds when not given
  bool json = false;
};

const char* result_name(int result) {
  return result == kVcfFound ? "win" : result == kNoVcf ? "none" : "unknown";
}

// The settings, the position and the not-over check are tried in order, and the first failure's
// message is reported.
int run_vcf(const Context& context, const VcfArgs& args) {
  Settings settings;
  Position pos;
  std::string error;
  if (!context.settings(settings, error) || !build_position(args.position, pos, error) || !check_not_over(pos, error))
    return fail(error);

  VcfSearch search(settings);
  // A given --time-ms takes priority over the setting. Zero from either source means no limit, and
  // the clock then starts at the largest int64.
  const std::int64_t time_ms = args.time_ms >= 0 ? args.time_ms : settings.VCFSolveMilliseconds;
  search.control().start(time_ms > 0 ? time_ms : std::numeric_limits<std::int64_t>::max());
  // The number of stones already placed is passed along with the ply limit.
  const int result = search.solve(pos.to_move, pos.board, args.depth, int(pos.stones.size()));
  // A table that cannot be allocated is the only result reported as a failure; no, win and unknown
  // all exit normally.
  if (result == kTableAllocationFailed)
    return fail("no memory for a VCF table of VC4HashTableSize=" + std::to_string(settings.VC4HashTableSize));
  // The elapsed time is read right after the solve, so it excludes the output.
  const std::int64_t ms = search.control().elapsed_ms();

  json line = json::array();
  // The solution is read only for a win. Otherwise the line stays empty, and text mode prints just
  // the result word.
  for (int i = 0; result == kVcfFound && i < search.solution_length(); ++i) {
    const VcfPair& pair = search.solution(i);
    const bool last = i + 1 == search.solution_length();
    // Each pair becomes [attack, defence], and the last attack has null in place of a defence: a
    // two-pair line prints "h8 h9" and then "h10".
    line.push_back({square_name(pair.attack), last ? json(nullptr) : json(square_name(pair.defence))});
  }
  if (args.json) {
    std::cout << json{{"result", result_name(result)}, {"side", side_name(pos.to_move)},
                      {"line", line}, {"nodes", search.nodes()}, {"ms", ms}}
                     .dump()
              << '\n';
    return kExitOk;
  }
  std::cout << result_name(result) << '\n';
  for (const auto& pair : line)
    std::cout << std::string(pair[0]) << (pair[1].is_null() ? "" : " " + std::string(pair[1])) << '\n';
  return kExitOk;
}

struct ThreatsArgs {
  PositionArgs position;
  bool json = false;
};

int run_threats(const ThreatsArgs& args) {
  Position pos;
  std::string error;
  if (!build_position(args.position, pos, error)) return fail(error);
  // Replay the stones as a position load does, keeping both threat lists.
  Board board;
  ThreatLists threats;
  // The stones are replayed in stored order: move order for MOVES, and Black's list then White's
  // for a diagram. Each colour is taken from the board build_position filled, not from parity,
  // because a diagram does not alternate.
  for (std::size_t i = 0; i < pos.stones.size(); ++i)
    load_stone(board, threats, Color(pos.board.cell(pos.stones[i])), pos.stones[i]);

  json list = json::array();
  // Only the list of the side to move is printed. Each item packs a square and a direction, and
  // the class is read from the replayed board.
  for (std::uint32_t item : threats.list[pos.to_move]) {
    const Square sq = item_square(item);
    const int dir = item_direction(item);
    list.push_back({{"square", square_name(sq)}, {"direction", dir}, {"class", board.line_class(sq, dir, pos.to_move)}});
  }
  if (args.json) {
    std::cout << json{{"side", side_name(pos.to_move)}, {"threats", list}}.dump() << '\n';
    return kExitOk;
  }
  for (const auto& t : list)
    std::cout << std::string(t["square"]) << ' ' << int(t["direction"]) << ' ' << int(t["class"]) << '\n';
  return kExitOk;
}

}  // namespace

void add_search_commands(CLI::App& app, const Context& context, Command& run) {
  auto vcf = std::make_shared<VcfArgs>();
  auto* v = app.add_subcommand("vcf", "Whether the side has a VCF (a win by fours) and its reduced line");
  v->add_option("moves", vcf->position.moves, "The game so far, Black first");
  vcf->position.add_options(*v, true);
  // The ply limit stays below kMaxPlies, from 0 up to kMaxPlies - 1.
  v->add_option("--depth", vcf->depth, "Deepest ply searched")->check(number_in(0, VcfSearch::kMaxPlies - 1));
  // The budget is capped at 86,400,000 ms, one day.
  v->add_option("--time-ms", vcf->time_ms, "Time budget in milliseconds (default VCFSolveMilliseconds; 0: none)")
      ->check(number_in(0, 86'400'000));
  v->add_flag("--json", vcf->json, "Print JSON");
  // The context is captured by reference, so it has to outlive the runner stored in run.
  v->callback([vcf, &context, &run] { run = [vcf, &context] { return run_vcf(context, *vcf); }; });

  auto threats = std::make_shared<ThreatsArgs>();
  auto* t = app.add_subcommand("threats", "The side's threat list: square, direction, class");
  t->add_option("moves", threats->position.moves, "The game so far, Black first");
  threats->position.add_options(*t, true);
  t->add_flag("--json", threats->json, "Print JSON");
  t->callback([threats, &run] { run = [threats] { return run_threats(*threats); }; });
}

}  // namespace gorvane::cli
