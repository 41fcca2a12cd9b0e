// solve, collect and test-best: the solver's entry points on a position.

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/position_args.h"
#include "engine/notation.h"
#include "search/gvvc3.h"

namespace gorvane::cli {
namespace {

using nlohmann::json;

// Set by SIGINT; a watcher thread turns it into the solver's stop request.
volatile std::sig_atomic_t interrupt_requested = 0;

// The handler only writes the sig_atomic_t flag; the call into the solver is made by the watcher
// thread, outside signal context.
extern "C" void on_interrupt(int) { interrupt_requested = 1; }

// Ctrl-C stops the search instead of the process while a solver runs.
class InterruptWatch {
 public:
  // The watch must live exactly as long as one solver call, so callers build it in an inner block
  // around that call. It installs the handler, keeps the previous one, and starts a thread that
  // polls the flag every 5 ms and forwards it as request_stop. A Ctrl-C therefore reaches a
  // running search within about 5 ms.
  explicit InterruptWatch(GVVC3& solver) : solver_(solver) {
    // The flag is reset first, so an interrupt left over from an earlier command in the same
    // process does not stop this search at once.
    interrupt_requested = 0;
    previous_ = std::signal(SIGINT, on_interrupt);
    watcher_ = std::thread([this] {
      while (!done_.load()) {
        // Once set, the flag stays set while the watch lives, so request_stop is called again on
        // every 5 ms poll after one Ctrl-C.
        if (interrupt_requested) solver_.request_stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }
  // The watcher is stopped and joined before the old handler comes back. This way no poll runs
  // after the watch is gone, and a later Ctrl-C gets the previous behaviour.
  ~InterruptWatch() {
    done_.store(true);
    watcher_.join();
    std::signal(SIGINT, previous_);
  }
  // Callers read this before the watch is destroyed. The destructor does not clear the flag, so
  // the answer still tells whether this search was cut short.
  bool interrupted() const { return interrupt_requested != 0; }

 private:
  GVVC3& solver_;
  // done_ is atomic because the watcher thread reads it while the destructor writes it.
  std::atomic<bool> done_{false};
  std::thread watcher_;
  void (*previous_)(int) = SIG_DFL;
};

// The game the solver loads: the stones by colour, Black first, with passes
// (square 0) where one colour has fewer stones or the diagram's side to
// move needs one.
MOVESET game_of(const Position& pos) {
  // Example: black stones A, B, C and white stone D, with Black to move. Pairing gives A D B pass
  // C pass. The trailing pass is popped, leaving 5 moves. An odd count means White to move, which
  // differs from Black, so one pass is pushed back, giving 6 moves.
  std::vector<Square> black, white;
  // Any stone whose cell is not BlackStone is counted as white; within each colour the order of
  // pos.stones is kept.
  for (Square sq : pos.stones) (pos.board.cell(sq) == BlackStone ? black : white).push_back(sq);
  MOVESET game;
  for (std::size_t i = 0; i < std::max(black.size(), white.size()); ++i) {
    game.push(i < black.size() ? black[i] : kNoSquare);
    game.push(i < white.size() ? white[i] : kNoSquare);
  }
  // A trailing pass, left when White has fewer stones, is dropped; the next line adds one back
  // only if the side to move needs it.
  if (game.count && game.last() == kNoSquare) game.pop();
  // An even move count means Black moves next.
  if ((game.count % 2 == 0 ? Black : White) != pos.to_move) game.push(kNoSquare);
  return game;
}

// Names are split on commas, and empty fields are skipped, so an empty string, "a,,b" or a
// trailing comma are accepted. The first name that parse_square_arg rejects ends the read with
// false, and squares added before it stay in out. A repeated square is stored once.
bool read_squares(const std::string& text, MOVESET& out, std::string& error) {
  std::stringstream in(text);
  std::string name;
  while (std::getline(in, name, ',')) {
    Square sq;
    if (name.empty()) continue;
    if (!parse_square_arg(name, sq, error)) return false;
    out.add_if_absent(sq);
  }
  return true;
}

json square_list(const MOVESET& list) {
  json out = json::array();
  // Only the low byte of each entry is named as a square; higher bits are masked off.
  for (std::uint32_t item : list) out.push_back(square_name(Square(item & 0xFF)));
  return out;
}

json square_list(const std::vector<Square>& list) {
  json out = json::array();
  for (Square sq : list) out.push_back(square_name(sq));
  return out;
}

struct SolveArgs {
  PositionArgs position;
  std::string mode = "solve";
  // A negative value means --time was not given, and run_solve then falls back to VC3SolveTime.
  double seconds = -1;
  std::string exclude;
  bool json = false;
};

// Keys are the --mode values. Any mode whose value is at or above kModeEvalMover takes the
// evaluation path in run_solve.
const std::map<std::string, int> kModes = {{"solve", kModeSolve},         {"win", kModeWinOnly},
                                           {"bm", kModeBestMove},         {"eval3", kModeEvalMover},
                                           {"eval4", kModeEvalEven},      {"eval5", kModeEvalOpponent}};

int run_solve(const Context& context, const SolveArgs& args) {
  Settings settings;
  Position pos;
  std::string error;
  // Each step fills error when it fails, the chain stops at the first failure, and fail reports
  // that message.
  if (!context.settings(settings, error) || !build_position(args.position, pos, error) || !check_not_over(pos, error))
    return fail(error);
  // at() finds the key because CLI::IsMember limits --mode to these keys, and the default "solve"
  // is one of them.
  const int mode = kModes.at(args.mode);
  // Evaluation modes also get --time as VC2SecondTime, rounded up to whole seconds. For example,
  // 2.3 gives int(3.299) = 3, 2.0 gives int(2.999) = 2, and 0 stays 0.
  if (args.seconds >= 0 && mode >= kModeEvalMover) settings.VC2SecondTime = int(args.seconds + 0.999);
  auto solver = std::make_unique<GVVC3>(settings);
  if (!read_squares(args.exclude, solver->excluded, error)) return fail(error);
  solver->computation_mode = mode;
  // The limit is in milliseconds: --time 1.5 gives 1500. VC3SolveTime is widened to 64 bits before
  // the multiply by 1000.
  solver->time_limit_ms = args.seconds >= 0 ? std::int64_t(args.seconds * 1000) : std::int64_t(settings.VC3SolveTime) * 1000;
  const MOVESET game = game_of(pos);

  MOVESET out;
  int move;
  bool interrupted;
  {
    // Leaving this block joins the watcher and restores the old SIGINT handler before anything is
    // printed.
    InterruptWatch watch(*solver);
    move = mode >= kModeEvalMover ? solver->GetEvalBestMove(game) : solver->GetBestMove(game, out);
    interrupted = watch.interrupted();
  }
  if (move == kTableAllocationFailed)
    return fail("no memory for the search tables (VC3HashTableSize=" + std::to_string(settings.VC3HashTableSize) + ")");
  const SearchStatus status = solver->status();
  // A move of zero or less means no move was found; it prints as "none" in text or null in JSON.
  const std::string name = move > 0 ? square_name(Square(move)) : "";
  if (args.json) {
    std::cout << json{{"move", move > 0 ? json(name) : json(nullptr)},
                      {"result", solver->result_flag()},
                      {"value", status.best_value},
                      {"line", square_list(status.best_line)},
                      {"level", status.level},
                      {"nodes", status.nodes},
                      {"ms", status.elapsed_ms},
                      {"interrupted", interrupted}}
                     .dump()
              << '\n';
    return kExitOk;
  }
  std::cout << "move " << (name.empty() ? "none" : name) << "\nresult " << solver->result_flag() << "\nvalue "
            << status.best_value << "\nline";
  for (Square sq : status.best_line) std::cout << ' ' << square_name(sq);
  std::cout << "\nlevel " << status.level << "\nnodes " << status.nodes << "\nms " << status.elapsed_ms << '\n';
  if (interrupted) std::cout << "interrupted\n";
  return kExitOk;
}

using Collector = int (GVVC3::*)(const MOVESET&, MOVESET&);
// Each entry is a GVVC3 member that takes the game and fills a square list, returning a code. The
// collect subcommand builds its allowed kinds from these keys, so one new entry here adds one
// kind.
const std::map<std::string, Collector> kCollectors = {
    {"vcf-defend-moves", &GVVC3::CollectVcfDefendMoves},
    {"vcf-defend-area", &GVVC3::CollectVcfDefendArea},
    {"vct-defend-area", &GVVC3::CollectVctDefendArea},
    {"vc2-defend-moves", &GVVC3::CollectVc2DefendMoves},
    {"vct-attack-moves", &GVVC3::CollectVctAttackMoves},
    {"vct-defend-moves", &GVVC3::CollectVctDefendMoves},
    {"hidden-fours", &GVVC3::CollectHiddenFourMoves},
    {"hidden-threes", &GVVC3::CollectHiddenThreeMoves},
    {"good-moves", &GVVC3::CollectGoodMoves},
    {"white-forbidden-attacks", &GVVC3::CollectWhiteForbiddenAttacks},
    {"black-unforbid-moves", &GVVC3::CollectBlackUnforbidMoves},
    {"forbidden-squares", &GVVC3::GetForbiddenSquares},
};

struct CollectArgs {
  std::string kind;
  PositionArgs position;
  bool json = false;
};

int run_collect(const Context& context, const CollectArgs& args) {
  Settings settings;
  Position pos;
  std::string error;
  if (!context.settings(settings, error) || !build_position(args.position, pos, error) || !check_not_over(pos, error))
    return fail(error);
  auto solver = std::make_unique<GVVC3>(settings);
  MOVESET out;
  int code;
  {
    InterruptWatch watch(*solver);
    // The member is called through a pointer on the object the unique_ptr holds. at() finds the
    // kind because IsMember has already checked it.
    code = (*solver.*kCollectors.at(args.kind))(game_of(pos), out);
  }
  // Only a failed table allocation is reported as an error; any other code is ignored and out is
  // printed as it stands.
  if (code == kTableAllocationFailed) return fail("no memory for the search tables");
  if (args.json) {
    std::cout << json{{"kind", args.kind}, {"squares", square_list(out)}}.dump() << '\n';
    return kExitOk;
  }
  // Each square is printed on its own line, so an empty result prints nothing.
  for (std::uint32_t item : out) std::cout << square_name(Square(item & 0xFF)) << '\n';
  return kExitOk;
}

struct TestBestArgs {
  PositionArgs position;
  bool json = false;
};

int run_test_best(const Context& context, const TestBestArgs& args) {
  Settings settings;
  Position pos;
  std::string error;
  if (!context.settings(settings, error) || !build_position(args.position, pos, error) || !check_not_over(pos, error))
    return fail(error);
  auto solver = std::make_unique<GVVC3>(settings);
  MOVESET out;
  int move;
  {
    InterruptWatch watch(*solver);
    // The returned move and the solver's best_move afterwards are reported side by side as "move"
    // and "best".
    move = solver->TestBestMove(game_of(pos), out);
  }
  if (move == kTableAllocationFailed) return fail("no memory for the search tables");
  const std::string name = move > 0 ? square_name(Square(move)) : "";
  // A best_move of zero is reported as none.
  const std::string best = solver->best_move() ? square_name(solver->best_move()) : "";
  if (args.json) {
    std::cout << json{{"move", name.empty() ? json(nullptr) : json(name)},
                      {"best", best.empty() ? json(nullptr) : json(best)},
                      {"result", solver->result_flag()}}
                     .dump()
              << '\n';
    return kExitOk;
  }
  std::cout << "move " << (name.empty() ? "none" : name) << "\nbest " << (best.empty() ? "none" : best)
            << "\nresult " << solver->result_flag() << '\n';
  return kExitOk;
}

}  // namespace

// Each subcommand's arguments live in a shared_ptr held by both its callback and its run closure,
// so they outlive this function. A callback only stores the command in run, to be executed later.
// context and run are captured by reference and must outlive the app.
void add_solve_commands(CLI::App& app, const Context& context, Command& run) {
  auto solve = std::make_shared<SolveArgs>();
  auto* s = app.add_subcommand("solve", "The best move by the VCT solver (or the evaluation search)");
  s->add_option("moves", solve->position.moves, "The game so far, Black first");
  solve->position.add_options(*s, true);
  std::vector<std::string> modes;
  // The --mode choices are built from the keys of kModes, so the validation follows that map.
  for (const auto& [name, value] : kModes) modes.push_back(name);
  s->add_option("--mode", solve->mode, "solve, win, bm, eval3, eval4 or eval5")->check(CLI::IsMember(modes));
  // --time accepts values from 0 to 86,400 seconds.
  s->add_option("--time", solve->seconds, "Time limit in seconds (default VC3SolveTime)")
      ->check(number_in(0, 86'400, true));
  s->add_option("--exclude", solve->exclude, "Root moves not to choose: SQ,SQ,...");
  s->add_flag("--json", solve->json, "Print JSON");
  s->callback([solve, &context, &run] { run = [solve, &context] { return run_solve(context, *solve); }; });

  auto collect = std::make_shared<CollectArgs>();
  auto* c = app.add_subcommand("collect", "A collector of the solver: defences, attacks, threat generators");
  std::vector<std::string> kinds;
  for (const auto& [name, entry] : kCollectors) kinds.push_back(name);
  c->add_option("kind", collect->kind, "What to collect")->required()->check(CLI::IsMember(kinds));
  c->add_option("moves", collect->position.moves, "The game so far, Black first");
  collect->position.add_options(*c, true);
  c->add_flag("--json", collect->json, "Print JSON");
  c->callback([collect, &context, &run] { run = [collect, &context] { return run_collect(context, *collect); }; });

  auto test = std::make_shared<TestBestArgs>();
  auto* t = app.add_subcommand("test-best", "The best move, then the reply that holds against the opponent's VCT");
  t->add_option("moves", test->position.moves, "The game so far, Black first");
  test->position.add_options(*t, true);
  t->add_flag("--json", test->json, "Print JSON");
  t->callback([test, &context, &run] { run = [test, &context] { return run_test_best(context, *test); }; });
}

}  // namespace gorvane::cli
