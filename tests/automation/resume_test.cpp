// A run stopped at any point, or killed between two of its saves, and then
// started again with the same command ends with the library an uninterrupted
// run gives: with a node limit every answer is a function of its position,
// and the markers left in the tree lead the new run along the old one's
// path.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "library/lib_format.h"
#include "tests/automation/fixtures.h"

namespace gorvane {
namespace {

using test::go_to;

struct ResumeCase {
  const char* name;
  AutoCommand command;
  std::string start;
  void (*tweak)(Settings&);
  // The library before the run; by default only the start line.
  void (*prepare)(PositionState&, const Settings&) = nullptr;
};

void clear_texts(tree& node) {
  node.clear_text();
  for (tree* c : node.children()) clear_texts(*c);
}

// A library grown by a SolveAttack run, with its results wiped, for the
// commands that walk what is there.
void grown_library(PositionState& position, const Settings& settings) {
  test::Runner runner(settings);
  go_to(position, "h8 i9 i8 j9");
  runner.go(AutoCommand::SolveAttack, position);
  clear_texts(position.root());
}

// The same positions reached in other orders and mirrored.
void transposed_library(PositionState& position, const Settings&) {
  for (const char* line : {"h8 i9 i8 j9 g8 f8", "h8 i9 g8 f8 i8 j9 h10", "h8 g9 g8 h9 i8 f8 h10 g10",
                           "h8 g9 i8 f8 g8 h9 j9", "h8 i9 i8 j9 g8 f8 j8 k8"})
    go_to(position, line);
  go_to(position, "h8");
}

const ResumeCase kCases[] = {
    {"SolveAttack, three passes", AutoCommand::SolveAttack, "h8 i9 i8 j9", [](Settings& s) { s.AutoLibNumLoops = 3; }},
    {"SolveAttack with wins and deletions", AutoCommand::SolveAttack, test::kOpening,
     [](Settings& s) {
       s.AutoLibNumLoops = 2;
       s.DeleteNotWinMoves = 1;
     }},
    {"SolveDefend, two passes", AutoCommand::SolveDefend, "h8 i9 i8 j9", [](Settings& s) { s.AutoLibNumLoops = 2; }},
    {"ScanSolveAttack", AutoCommand::ScanSolveAttack, "h8 i9 i8 j9", [](Settings&) {}},
    {"ScanSolveDefend", AutoCommand::ScanSolveDefend, test::kOpening, [](Settings&) {}},
    {"ScanDefend on a grown library", AutoCommand::ScanDefend, "h8 i9 i8 j9 g8", [](Settings&) {}, grown_library},
    {"FinaleCheckAttack on a grown library", AutoCommand::FinaleCheckAttack, "h8 i9 i8 j9", [](Settings&) {},
     grown_library},
    {"Trim on a grown library", AutoCommand::Trim, "h8 i9 i8 j9", [](Settings&) {}, grown_library},
};
// Slim All does not save as it goes: it is only stopped.
const ResumeCase kSlimAll = {"SlimAll", AutoCommand::SlimAll, "h8", [](Settings&) {}, transposed_library};

Settings settings_of(const ResumeCase& c) {
  Settings s = test::quick_settings();
  s.MaxAttackMoveNum = 6;
  s.AttackSideDefendVC4Num = 4;
  c.tweak(s);
  return s;
}

void prepare(const ResumeCase& c, const Settings& settings, PositionState& position) {
  if (c.prepare) c.prepare(position, settings);
  go_to(position, c.start);
}

struct Reference {
  std::string dump;
  std::uint64_t steps = 0;  // visits and solver requests
};

Reference uninterrupted(const ResumeCase& c) {
  const Settings settings = settings_of(c);
  PositionState position;
  prepare(c, settings, position);
  test::Runner runner(settings);
  std::uint64_t steps = 0;
  AutoOptions options;
  options.on_step = [&] { ++steps; };
  EXPECT_TRUE(runner.go(c.command, position, options).complete);
  return {dump_tree(position.root()), steps};
}

// Runs the command again and again, each time stopping all once `used`
// more steps are made, until a run completes. A resumed run walks back to
// where its predecessor stopped, visiting again the nodes on the way and
// asking at each attacker there that searches the moves it generated which
// kind they are: with some steps more than that every run gets further.
std::string stopped_every(const ResumeCase& c, std::uint64_t used, std::uint64_t steps) {
  const Settings settings = settings_of(c);
  PositionState position;
  prepare(c, settings, position);
  for (std::uint64_t runs = 0; runs < steps + 8; ++runs) {
    test::Runner runner(settings);
    std::uint64_t made = 0;
    AutoOptions options;
    options.on_step = [&] {
      if (++made > used) runner.run.request_stop(AutoStop::All);
    };
    if (runner.go(c.command, position, options).complete) return dump_tree(position.root());
  }
  ADD_FAILURE() << "the runs made no progress";
  return {};
}

void PrintTo(const ResumeCase& c, std::ostream* out) { *out << c.name; }

class AutoStopped : public ::testing::TestWithParam<ResumeCase> {};
class AutoKilled : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(AutoStopped, RunsEndWithTheUninterruptedLibrary) {
  const ResumeCase& c = GetParam();
  const Reference reference = uninterrupted(c);
  for (std::uint64_t used : {23u, 61u}) {
    if (used > reference.steps) break;
    EXPECT_EQ(test::first_difference(stopped_every(c, used, reference.steps), reference.dump), "")
        << "stopped every " << used << " steps";
  }
}

// A stop that lands in the middle of a search: the answer it cut short is
// not recorded, and the run started again asks again and finds the win.
TEST(AutoStopMidSearch, TheAnswerItCutShortIsAskedAgain) {
  const std::string start = test::kOpening + " f8";  // Black wins, in about 120000 nodes
  AutoOptions options;
  options.node_limit = 200'000;
  const Settings settings = test::quick_settings();
  PositionState whole;
  go_to(whole, start);
  test::Runner(settings).go(AutoCommand::AttackMove, whole, options);
  ASSERT_EQ(whole.current->board_text(), "c");

  PositionState position;
  go_to(position, start);
  test::Runner runner(settings);
  std::atomic<bool> done{false};
  std::thread watcher([&] {
    while (!done.load() && runner.solver->nodes() < 2000) std::this_thread::yield();
    runner.run.request_stop(AutoStop::All);
  });
  const AutoSummary summary = runner.go(AutoCommand::AttackMove, position, options);
  done.store(true);
  watcher.join();
  EXPECT_FALSE(summary.complete);
  EXPECT_EQ(position.current->board_text(), "") << "nothing of the cut answer is kept";
  EXPECT_TRUE(test::Runner(settings).go(AutoCommand::AttackMove, position, options).complete);
  EXPECT_EQ(test::first_difference(dump_tree(position.root()), dump_tree(whole.root())), "");
}

// The library as its periodic saves leave it, at every save of one run.
std::vector<std::string> saves_of(const ResumeCase& c) {
  const Settings settings = settings_of(c);
  PositionState position;
  prepare(c, settings, position);
  test::Runner runner(settings);
  std::vector<std::string> saves;
  AutoOptions options;
  options.save_every_seconds = 1e-9;
  options.save = [&] {
    std::string bytes, error;
    EXPECT_TRUE(write_library(position.root(), bytes, error)) << error;
    saves.push_back(bytes);
  };
  runner.go(c.command, position, options);
  return saves;
}

std::string resumed_from(const ResumeCase& c, const std::string& bytes) {
  const Settings settings = settings_of(c);
  PositionState position;
  ReadReport report;
  read_library({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, position.root(), report);
  EXPECT_TRUE(report.problems.empty());
  go_to(position, c.start);
  test::Runner runner(settings);
  EXPECT_TRUE(runner.go(c.command, position).complete);
  return dump_tree(position.root());
}

TEST_P(AutoKilled, RunsResumeFromTheirLastSave) {
  const ResumeCase& c = GetParam();
  const std::string expected = uninterrupted(c).dump;
  const std::vector<std::string> saves = saves_of(c);
  ASSERT_FALSE(saves.empty());
  const std::size_t step = saves.size() / 5 + 1;
  for (std::size_t i = 0; i < saves.size(); i += step)
    EXPECT_EQ(test::first_difference(resumed_from(c, saves[i]), expected), "")
        << "from save " << i << " of " << saves.size();
}

std::string case_name(const ::testing::TestParamInfo<ResumeCase>& param) { return test::test_name(param.param.name); }

INSTANTIATE_TEST_SUITE_P(Commands, AutoStopped, ::testing::ValuesIn(kCases), case_name);
INSTANTIATE_TEST_SUITE_P(Slim, AutoStopped, ::testing::Values(kSlimAll), case_name);
INSTANTIATE_TEST_SUITE_P(Commands, AutoKilled, ::testing::ValuesIn(kCases), case_name);

}  // namespace
}  // namespace gorvane
