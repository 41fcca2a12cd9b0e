// A run as the front ends see it: its progress figures, a stop before it
// starts, what it does with malformed input, and the memory it takes.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/automation/fixtures.h"

// Every allocation of this test program is counted, so that a run can be
// seen to allocate nothing per node.
namespace {
std::atomic<std::uint64_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The library's temporary buffers take the nothrow form; a sanitizer's own
// would not pair with the free below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace gorvane {
namespace {

using test::go_to;

TEST(AutoProgressFigures, FollowTheRun) {
  PositionState position;
  go_to(position, test::kBlackVcf);
  test::Runner runner(test::quick_settings());
  const AutoProgress& p = runner.run.progress();
  std::vector<std::vector<Square>> lines;
  AutoOptions options;
  options.on_step = [&] { lines.push_back(p.current_line()); };
  runner.go(AutoCommand::SolveAttack, position, options);
  EXPECT_EQ(p.positions.load(), 1u);
  EXPECT_EQ(p.solver_calls.load(), 1u);
  EXPECT_GT(p.solver_nodes.load(), 0u);
  // The start position, won for Black; the proof's positions are not the run's.
  EXPECT_EQ(p.wins.load(), 1u);
  EXPECT_EQ(p.losses.load(), 0u);
  EXPECT_GE(p.elapsed_ms.load(), 0);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines.front().empty()) << "the line is counted from the start node";

  // A deeper run: the line follows the nodes visited.
  PositionState opening;
  go_to(opening, "h8 i9 i8 j9");
  lines.clear();
  runner.go(AutoCommand::SolveAttack, opening, options);
  std::size_t longest = 0;
  for (const auto& line : lines) longest = std::max(longest, line.size());
  EXPECT_GE(longest, 2u);
  EXPECT_EQ(lines.size(), p.positions.load() + p.solver_calls.load()) << "a step at each visit and each request";
}

TEST(AutoRunControl, AStopBeforeTheRunEndsItAtOnce) {
  PositionState position;
  go_to(position, test::kBlackVcf);
  test::Runner runner(test::quick_settings());
  runner.run.request_stop(AutoStop::All);
  EXPECT_FALSE(runner.go(AutoCommand::SolveAttack, position).complete);
  EXPECT_EQ(runner.run.progress().solver_calls.load(), 0u);
  EXPECT_EQ(position.current->child_count, 0);
  EXPECT_TRUE(runner.go(AutoCommand::SolveAttack, position).complete) << "the next run starts afresh";
  EXPECT_EQ(position.current->board_text(), "c");
}

TEST(AutoRunControl, MalformedInputEndsInAClearError) {
  {
    Settings settings = test::quick_settings();
    settings.VC3HashTableSize = 40;  // more memory than a table may take
    PositionState position;
    go_to(position, test::kOpening);
    test::Runner runner(settings);
    const AutoSummary summary = runner.go(AutoCommand::SolveAttack, position);
    EXPECT_FALSE(summary.complete);
    EXPECT_NE(summary.error, "");
    EXPECT_EQ(position.current->child_count, 0);
  }
  {
    // Moves off the board and on taken squares, as a damaged file may hold.
    PositionState position;
    go_to(position, test::kOpening);
    position.current->add_child(Square(0x0F));
    position.current->add_child(*parse_square("h8"));
    test::Runner runner(test::quick_settings());
    EXPECT_TRUE(runner.go(AutoCommand::ScanSolveAttack, position).complete);
  }
}

// A bound ends the run as a stop all would, before the next visit, and
// says which; the library's moves are counted as the run goes; runs without
// the bound then end where one run would have.
TEST(AutoRunControl, BoundsStopTheRunToGoOnLater) {
  PositionState whole;
  go_to(whole, test::kOpening);
  test::Runner runner(test::quick_settings());
  ASSERT_TRUE(runner.go(AutoCommand::SolveAttack, whole).complete);
  const std::string expected = dump_tree(whole.root());
  const std::uint64_t moves = count_nodes(whole.root());
  ASSERT_GT(moves, 60u);
  struct Row {
    AutoBounds bounds;
    AutoBound reached;
  };
  for (const Row& row : {Row{{40, 0, 0}, AutoBound::Nodes}, Row{{0, 6, 0}, AutoBound::Depth},
                         Row{{0, 0, 1e-9}, AutoBound::Time}}) {
    SCOPED_TRACE(std::string(auto_bound_name(row.reached)));
    PositionState position;
    go_to(position, test::kOpening);
    AutoOptions options;
    options.bounds = row.bounds;
    const AutoSummary summary = runner.go(AutoCommand::SolveAttack, position, options);
    EXPECT_FALSE(summary.complete);
    EXPECT_EQ(summary.bound, row.reached);
    EXPECT_EQ(runner.run.progress().library_nodes.load(), count_nodes(position.root()));
    if (row.reached == AutoBound::Nodes) EXPECT_GE(count_nodes(position.root()), 40u);
    EXPECT_LT(count_nodes(position.root()), moves);
    EXPECT_TRUE(runner.go(AutoCommand::SolveAttack, position).complete);
    EXPECT_EQ(test::first_difference(dump_tree(position.root()), expected), "");
  }
}

// Nodes come from the library's pool, a block of them at a time; once its
// buffers have grown, a run takes nothing else, however many nodes it
// visits.
TEST(AutoRunControl, ARunAllocatesNothingPerNode) {
  test::Runner runner(test::quick_settings());
  PositionState first, second;
  go_to(first, test::kOpening);
  go_to(second, test::kOpening);
  runner.go(AutoCommand::SolveAttack, first);
  const std::uint64_t before = allocations.load();
  runner.go(AutoCommand::SolveAttack, second);
  EXPECT_GT(runner.run.progress().positions.load(), 50u);
  EXPECT_LE(allocations.load() - before, 2u);
}

}  // namespace
}  // namespace gorvane
