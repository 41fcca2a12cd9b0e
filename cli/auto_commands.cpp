// auto: grows or checks a library with the solver from one of its nodes, the
// whole run or one shard of it, and saves it as the run goes and at its end.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>

#include <nlohmann/json.hpp>

#include "automation/auto_run.h"
#include "automation/run_plan.h"
#include "cli/auto_monitor.h"
#include "cli/auto_shard.h"
#include "cli/record_files.h"
#include "cli/commands.h"
#include "engine/notation.h"
#include "library/library_file.h"
#include "library/library_lock.h"
#include "search/gvvc3.h"

namespace gorvane::cli {
namespace {

namespace fs = std::filesystem;

// A run that a stop request ended, as a shell reports a program Ctrl-C ended.
constexpr int kExitInterrupted = 130;
// A run that reached a bound the user set; a later run goes on from there.
constexpr int kExitBound = 3;

struct AutoArgs {
  std::string command;
  std::string library;
  std::vector<std::string> moves;
  std::uint64_t nodes = 0;
  std::optional<double> save_every_minutes;
  std::string shard;
  std::string out;
  bool json = false;
  bool json_progress = false;
  bool dry_run = false;
  std::uint64_t max_nodes = 0;
  int max_depth = 0;
  std::string until;
};

double unit_seconds(char unit) {
  switch (unit) {
    case 'm': return 60;
    case 'h': return 3600;
    case 'd': return 86400;
    default: return 1;
  }
}

// "90s", "10m", "2h", "1d", "1h30m"; a bare number counts seconds.
std::optional<double> parse_duration(const std::string& text) {
  static const std::regex part(R"((\d+(?:\.\d+)?)([smhd]))");
  static const std::regex bare(R"(\d+(?:\.\d+)?)");
  if (std::regex_match(text, bare)) return std::stod(text);
  double seconds = 0;
  std::size_t at = 0;
  for (std::sregex_iterator i(text.begin(), text.end(), part), end; i != end; ++i) {
    if (std::size_t(i->position()) != at) return std::nullopt;
    seconds += std::stod((*i)[1].str()) * unit_seconds((*i)[2].str()[0]);
    at += std::size_t(i->length());
  }
  if (at == 0 || at != text.size()) return std::nullopt;
  return seconds;
}

constexpr double kLongestRun = 366.0 * 86400;

CLI::Validator duration_check() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const std::optional<double> seconds = parse_duration(text);
        if (seconds && *seconds > 0 && *seconds <= kLongestRun) return {};
        return "wants a duration such as 90s, 10m, 2h or 1h30m, more than 0 and at most 366d, not " + text;
      },
      "DURATION");
}

AutoBounds bounds_of(const AutoArgs& args) {
  AutoBounds bounds;
  bounds.max_nodes = args.max_nodes;
  bounds.max_depth = args.max_depth;
  if (!args.until.empty()) bounds.max_seconds = parse_duration(args.until).value_or(0);
  return bounds;
}

std::string command_labels() {
  std::string labels;
  for (int c = 0; c <= int(AutoCommand::SlimAll); ++c)
    labels += (c ? ", " : "") + std::string(auto_command_label(AutoCommand(c)));
  return labels;
}

// Opens the library at the node MOVES reaches. Only a .lib file keeps the
// board texts and markers a run writes; the line must be in the library, so
// that a mistyped move cannot start a long run somewhere unintended.
bool open_at(const fs::path& path, const std::vector<std::string>& words, const ReadOptions& options,
             PositionState& position, LibraryFile& file, std::string& error) {
  if (record_kind(path) != RecordKind::Library) {
    error = "not a .lib library: " + path.string();
    return false;
  }
  std::string joined;
  for (const std::string& word : words) joined += word + ' ';
  const MoveList line = parse_moves(joined);
  if (!line.ok()) {
    error = line.error;
    return false;
  }
  ReadReport report;
  if (!open_file(position, file, path, report, error, options)) {
    error = with_force_hint(error, report);
    return false;
  }
  for (const std::string& problem : report.problems)
    std::cerr << "gorvane-cli: warning: " << path.string() << ": " << problem << '\n';
  // The reader takes what it can from any file; one it found no move in is no
  // library to grow, and a run must not replace it.
  if (!position.root().first_child) {
    error = "no moves in " + path.string();
    return false;
  }
  return follow_line(position, line.moves, path.string(), error);
}

bool same_file(const fs::path& a, const fs::path& b) {
  std::error_code ec_a, ec_b;
  const fs::path canonical_a = fs::weakly_canonical(a, ec_a), canonical_b = fs::weakly_canonical(b, ec_b);
  return !ec_a && !ec_b && canonical_a == canonical_b;
}

// What a run works on: the library at its start node and, for a shard, the
// children it leaves to the other shards.
struct Target {
  PositionState position;
  LibraryFile file;
  std::optional<ShardRun> shard;
};

// The checks that need no file; empty when the options fit together.
std::string option_error(const AutoArgs& args, std::optional<Shard>& shard) {
  std::string error;
  if (!args.shard.empty() && !(shard = parse_shard(args.shard, error))) return error;
  if (shard.has_value() != !args.out.empty()) return "--shard and --out go together";
  if (shard && record_kind(args.out) != RecordKind::Library) return "--out must name a .lib file";
  if (shard && same_file(args.out, args.library)) return "--out must not be the library itself";
  return {};
}

// A shard's share is fixed by the start node's children in the library; its
// state lives in its own file, from which a shard that was stopped goes on.
bool open_target(const AutoArgs& args, AutoCommand command, const Settings& settings, const ReadOptions& options,
                 const std::optional<Shard>& shard, Target& target, std::string& error) {
  if (!open_at(args.library, args.moves, options, target.position, target.file, error)) return false;
  if (!shard) return true;
  error = shard_refusal(command, *target.position.current, settings);
  if (!error.empty()) return false;
  std::vector<Square> others = other_shards_children(*target.position.current, *shard);
  std::error_code ec;
  if (fs::exists(args.out, ec) && !open_at(args.out, args.moves, options, target.position, target.file, error))
    return false;
  target.shard.emplace(*target.position.current, *shard, std::move(others), BoardMarks::from(settings));
  return true;
}

// The file the run writes: a shard's own, else the library.
fs::path written_file(const AutoArgs& args) { return args.shard.empty() ? fs::path(args.library) : fs::path(args.out); }

// The run holds the lock of the file it writes from before it reads it to
// its end. Taking it makes a file beside that one, so a folder that takes
// no file, where the run's results could not be saved, is told at once.
bool lock_target(const AutoArgs& args, LibraryLock& lock, std::string& error) {
  switch (lock.acquire(written_file(args), error)) {
    case LibraryLock::Result::Taken: return true;
    case LibraryLock::Result::Busy: return false;
    case LibraryLock::Result::Unavailable: break;
  }
  error += "; the run's results could not be saved there";
  return false;
}

bool save_target(Target& target, const AutoArgs& args, std::string& error) {
  if (target.shard) return target.shard->save(target.position, args.out, error);
  return save(target.position, target.file, error);
}

struct RunResult {
  AutoSummary summary;
  std::size_t library_nodes = 0;
  double seconds = 0;
  bool saved = false;
  std::string save_error;
  fs::path fallback;  // where the library went when it could not be saved in place
};

// A final save that failed: the library is kept elsewhere, and both are told.
void keep_unsaved(Target& target, const AutoArgs& args, RunResult& result) {
  std::cerr << "gorvane-cli: " << result.save_error << '\n';
  std::string error;
  result.fallback = save_fallback(target.position, written_file(args), error);
  if (result.fallback.empty())
    std::cerr << "gorvane-cli: the run's library could not be kept anywhere: " << error << '\n';
  else
    std::cerr << "gorvane-cli: the run's library was saved to " << result.fallback.string() << " instead\n";
}

// Runs the command with the periodic saves and the final one, Ctrl-C
// stopping the run rather than the process until the library is saved.
RunResult run_and_save(AutoRun& run, AutoCommand command, Target& target, const AutoArgs& args,
                       const Settings& settings) {
  AutoOptions options;
  options.node_limit = args.nodes;
  options.bounds = bounds_of(args);
  if (target.shard) options.on_start_defences = [&](tree& start) { target.shard->take_share(start); };
  options.save_every_seconds = 60 * args.save_every_minutes.value_or(settings.AutoSaveMinutes);
  options.save = [&] {
    std::string error;
    if (!save_target(target, args, error)) std::cerr << "gorvane-cli: warning: " << error << '\n';
  };
  RunResult result;
  AutoMonitor monitor(run, options.bounds, isatty(STDERR_FILENO) != 0, args.json_progress);
  const auto begin = std::chrono::steady_clock::now();
  result.summary = run.run(command, target.position, options);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  if (target.shard && result.summary.complete) target.shard->mark_searched_children_finished();
  result.library_nodes = count_nodes(target.position.root());
  result.saved = save_target(target, args, result.save_error);
  if (!result.saved) keep_unsaved(target, args, result);
  return result;
}

void print_summary(const AutoArgs& args, AutoCommand command, const AutoProgress& progress,
                   const RunResult& result) {
  nlohmann::ordered_json json{{"command", std::string(auto_command_label(command))},
                              {"positions", progress.positions.load()},
                              {"solver_calls", progress.solver_calls.load()},
                              {"nodes", progress.solver_nodes.load()},
                              {"attacker", result.summary.attacker == Black ? "Black" : "White"},
                              {"wins", result.summary.won},
                              {"losses", result.summary.lost},
                              {"deleted_nodes", result.summary.deleted_nodes},
                              {"result", result_sentence(result.summary)},
                              {"library_nodes", result.library_nodes},
                              {"seconds", result.seconds},
                              {"complete", result.summary.complete}};
  if (result.summary.bound != AutoBound::None) json["stopped_at"] = std::string(auto_bound_name(result.summary.bound));
  if (!args.shard.empty()) json["shard"] = args.shard;
  if (!result.saved) json["saved_to"] = result.fallback.string();
  if (args.json) {
    std::cout << json.dump() << '\n';
    return;
  }
  for (const auto& [name, value] : json.items())
    std::cout << name << ' ' << (value.is_string() ? value.get<std::string>() : value.dump()) << '\n';
}

std::string plan_start_state(const RunPlan& plan) {
  if (plan.start != PlannedState::ToSearch) return std::string(planned_state_name(plan.start));
  return plan.asked ? "to search, the solver's answer there kept from a stopped run" : "to search";
}

// What a run would do first, without touching the file.
void print_plan(const AutoArgs& args, AutoCommand command, const PositionState& position, const RunPlan& plan) {
  const std::string start = position.moves.count ? line_name(*position.current) : "";
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  std::size_t to_search = 0;
  std::string listed;
  for (const PlannedChild& c : plan.children) {
    children.push_back({{"move", square_name(c.move)}, {"state", std::string(planned_state_name(c.state))}});
    to_search += c.state == PlannedState::ToSearch;
    listed += (listed.empty() ? "" : " ") + square_name(c.move) +
              (c.state == PlannedState::ToSearch ? "" : "(" + std::string(planned_state_name(c.state)) + ")");
  }
  std::string first;
  if (plan.first_child) first = start.empty() ? square_name(*plan.first_child) : start + ' ' + square_name(*plan.first_child);
  nlohmann::ordered_json json{{"command", std::string(auto_command_label(command))},
                              {"start", start},
                              {"attacker", plan.attacker == Black ? "Black" : "White"},
                              {"walker", plan.walker},
                              {"pass", plan.pass + 1},
                              {"passes", plan.passes},
                              {"start_state", plan_start_state(plan)},
                              {"children", children},
                              {"children_to_search", to_search},
                              {"first_child_visit", first},
                              {"library_nodes", count_nodes(position.root())}};
  if (!args.shard.empty()) json["shard"] = args.shard;
  if (args.json) {
    std::cout << json.dump() << '\n';
    return;
  }
  json["children"] = listed;
  for (const auto& [name, value] : json.items())
    std::cout << name << ' ' << (value.is_string() ? value.get<std::string>() : value.dump()) << '\n';
}

int run_auto(const Context& context, const AutoArgs& args) {
  std::string error;
  const std::optional<AutoCommand> command = auto_command_named(args.command);
  if (!command) return fail("no command '" + args.command + "': one of " + command_labels());
  Settings settings;
  std::optional<Shard> shard;
  if (!context.settings(settings, error) || !(error = option_error(args, shard)).empty()) return fail(error);
  Target target;
  if (args.dry_run) {
    if (!open_target(args, *command, settings, context.read_options(), shard, target, error)) return fail(error);
    print_plan(args, *command, target.position, plan_run(*command, target.position, settings));
    return kExitOk;
  }
  LibraryLock lock;
  if (!lock_target(args, lock, error) ||
      !open_target(args, *command, settings, context.read_options(), shard, target, error))
    return fail(error);

  auto solver = std::make_unique<GVVC3>(settings);
  AutoRun run(settings, *solver);
  const RunResult result = run_and_save(run, *command, target, args, settings);
  print_summary(args, *command, run.progress(), result);
  if (!result.saved) return kExitNotSaved;
  if (!result.summary.error.empty()) return fail("the run ended early: " + result.summary.error);
  if (result.summary.complete) return kExitOk;
  return result.summary.bound != AutoBound::None ? kExitBound : kExitInterrupted;
}

}  // namespace

void add_auto_commands(CLI::App& app, const Context& context, Command& run) {
  auto args = std::make_shared<AutoArgs>();
  auto* a = app.add_subcommand("auto", "Grow or check a library with the solver from the node MOVES reaches, "
                                       "and save it (Ctrl-C stops the run and saves what it has)");
  a->add_option("command", args->command, command_labels())->required();
  a->add_option("library", args->library, "The .lib library to run on and save")->required();
  a->add_option("--moves", args->moves, "The start node: its line from the empty board, Black first")
      ->type_name("MOVES");
  a->add_option("--nodes", args->nodes, "Stop every solver request after this many nodes instead of its time "
                                        "limit, so that runs are reproducible")
      ->type_name("N")
      ->check(number_in(1, 1e12));
  a->add_option("--save-every", args->save_every_minutes, "Save every this many minutes (default AutoSaveMinutes)")
      ->type_name("MIN")
      ->check(number_in(0, 10'080, true));
  a->add_option("--shard", args->shard, "Run only shard I of N of the start node's children, into --out")
      ->type_name("I/N");
  a->add_option("--out", args->out, "The shard's library (continued from when it exists)")->type_name("FILE");
  a->add_flag("--json", args->json, "Print the summary as JSON");
  a->add_option("--max-nodes", args->max_nodes, "Stop, to go on later, once the library holds this many moves")
      ->type_name("N")
      ->check(number_in(1, 1e12));
  a->add_option("--max-depth", args->max_depth, "Stop, to go on later, before visiting a position of more moves")
      ->type_name("D")
      ->check(number_in(1, kMaxDepth));
  a->add_option("--until", args->until, "Stop, to go on later, after this long (90s, 10m, 2h, 1h30m)")
      ->type_name("DURATION")
      ->check(duration_check());
  a->add_flag("--json-progress", args->json_progress, "Print the run's progress as one JSON line every second");
  a->add_flag("--dry-run", args->dry_run, "Print what the run would visit first, and change nothing");
  a->callback([args, &context, &run] { run = [args, &context] { return run_auto(context, *args); }; });
}

}  // namespace gorvane::cli
