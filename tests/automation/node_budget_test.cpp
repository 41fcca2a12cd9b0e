// The solver's node budget: a request ends after node_limit search nodes
// instead of at its time limit, and with ClearHashTable its answer depends
// on the position alone, whatever was asked before and on whichever solver.

#include <gtest/gtest.h>

#include "tests/automation/fixtures.h"

namespace gorvane {
namespace {

constexpr std::uint64_t kUnwinding = 300;

struct Answer {
  int move, flag;
  std::uint64_t nodes;
  bool operator==(const Answer&) const = default;
};

Answer best_move(GVVC3& solver, const std::string& line) {
  MOVESET out;
  const std::uint64_t before = solver.searched_nodes();
  const int move = solver.GetBestMove(test::moves_of(line), out);
  return {move, solver.result_flag(), solver.searched_nodes() - before};
}

TEST(NodeBudget, EndsEachRequestAfterItsNodes) {
  Settings settings = test::quick_settings();
  GVVC3 solver(settings);
  solver.time_limit_ms = 60'000;
  for (std::uint64_t limit : {200u, 1000u, 5000u}) {
    solver.node_limit = limit;
    const Answer a = best_move(solver, test::kOpening + " f8");
    // Past the budget the search only unwinds: the nodes on its way out
    // are counted as they see the budget gone.
    EXPECT_GE(a.nodes, limit);
    EXPECT_LE(a.nodes, limit + kUnwinding);
  }
  MOVESET out;
  solver.node_limit = 300;
  const std::uint64_t before = solver.searched_nodes();
  solver.CollectVcfDefendMoves(test::moves_of(test::kOpening + " f8 h9"), out);
  EXPECT_LE(solver.searched_nodes() - before, 300 + kUnwinding);
}

TEST(NodeBudget, AnswersDependOnThePositionAlone) {
  Settings settings = test::quick_settings();
  // The first needs far more nodes than the budget gives it.
  const std::string positions[] = {test::kOpening + " f8", test::kBlackVct, test::kBlackVcf, "h8 i9 i8 j9"};
  GVVC3 fresh(settings), used(settings);
  for (GVVC3* s : {&fresh, &used}) s->node_limit = 2000;
  // The second solver has answered other questions first.
  for (const std::string& p : positions) best_move(used, p);
  for (const std::string& p : positions) {
    SCOPED_TRACE(p);
    const Answer first = best_move(fresh, p);
    EXPECT_EQ(best_move(fresh, p), first);
    EXPECT_EQ(best_move(used, p), first);
  }
}

}  // namespace
}  // namespace gorvane
