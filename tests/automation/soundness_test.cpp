// Every result mark a run writes is a proof: after runs on puzzles and
// openings, each library goes to check_marks.py, which checks every win,
// lose and foul mark with the independent rules reference, line by line
// down to the fives. Where a proof copied into the library stops short (the
// solver found that part in its hash table and recorded no moves for it),
// the test asks the solver again and hands the checker the missing part,
// which the checker checks like the rest.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "automation/markers.h"
#include "engine/vcf.h"
#include "tests/automation/fixtures.h"

namespace gorvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kMaxAttacksOfPuzzles = 6;
constexpr int kPuzzlesPerKind = 4;

struct Puzzle {
  std::string moves;
  bool vcf;
};

std::vector<Puzzle> short_puzzles() {
  std::vector<Puzzle> out;
  std::ifstream in(fs::path(GORVANE_SHARED_DIR) / "positions" / "vcf.jsonl");
  int vcf = 0, vct = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const json j = json::parse(line);
    const bool has_vcf = j["vcf"].get<bool>();
    if (has_vcf && j["min_attacks"].get<int>() <= kMaxAttacksOfPuzzles && vcf++ < kPuzzlesPerKind)
      out.push_back({j["moves"].get<std::string>(), true});
    if (!has_vcf && vct++ < kPuzzlesPerKind) out.push_back({j["moves"].get<std::string>(), false});
  }
  return out;
}

constexpr int kCompletionDepth = 4;

class Exporter {
 public:
  explicit Exporter(const Settings& settings) : marks_(BoardMarks::from(settings)), vcf_(settings), solver_(settings) {
    solver_.time_limit_ms = 10'000;
  }

  json library(const tree& root) {
    MOVESET line;
    return node(root, line);
  }

 private:
  json node(const tree& n, MOVESET& line) {
    json j = {{"t", std::string(n.board_text())}, {"c", json::array()}};
    if (n.parent) j["m"] = square_name(n.move);
    for (const tree* c : n.children()) {
      line.push(c->move);
      j["c"].push_back(node(*c, line));
      line.pop();
    }
    if (!n.first_child && n.parent && shows_lose(marks_, n)) complete(j, line, kCompletionDepth);
    return j;
  }

  // A leaf the side to move wins at: the engine's VCF line, or the
  // solver's proof of its win, whose own leaves are completed in turn.
  void complete(json& j, MOVESET& line, int depth) {
    if (vcf(j, line) || depth == 0) return;
    MOVESET out;
    solver_.GetBestMove(line, out);
    const tree* top = solver_.record_tree(0).first_child;
    if (solver_.result_flag() != kWinFound || !top) return;
    j["c"] = converted(*top);
    complete_leaves(j, line, depth - 1);
  }

  static json converted(const tree& from) {
    json children = json::array();
    for (const tree* r : from.children()) {
      const char* mark = r->result() == kResultWon ? "a" : r->result() == kResultLost ? "c" : "";
      children.push_back({{"m", square_name(r->move)}, {"t", mark}, {"c", converted(*r)}});
    }
    return children;
  }

  void complete_leaves(json& j, MOVESET& line, int depth) {
    for (json& c : j["c"]) {
      line.push(*parse_square(c["m"].get<std::string>()));
      if (c["c"].empty() && c["t"] == "c") complete(c, line, depth);
      else complete_leaves(c, line, depth);
      line.pop();
    }
  }

  bool vcf(json& j, const MOVESET& line) {
    Board board;
    for (int i = 0; i < line.count; ++i) board.place(i % 2 == 0 ? Black : White, Square(line[i]));
    vcf_.control().start(2'000);
    if (vcf_.solve(line.count % 2 == 0 ? Black : White, board, 40, line.count) != kVcfFound) return false;
    json squares = json::array();
    for (int i = 0; i < vcf_.solution_length(); ++i) {
      squares.push_back(square_name(vcf_.solution(i).attack));
      if (vcf_.solution(i).defence) squares.push_back(square_name(vcf_.solution(i).defence));
    }
    j["vcf"] = squares;
    return true;
  }

  BoardMarks marks_;
  VcfSearch vcf_;
  GVVC3 solver_;
};

struct Scenario {
  std::string name;
  AutoCommand command;
  std::string start;
  void (*tweak)(Settings&);
};

TEST(AutoSoundness, EveryMarkIsProvedByTheRulesReference) {
  std::vector<Scenario> runs = {
      {"SolveAttack, opening, deleting", AutoCommand::SolveAttack, test::kOpening,
       [](Settings& s) {
         s.AutoLibNumLoops = 2;
         s.DeleteNotWinMoves = 1;
       }},
      {"SolveDefend, opening", AutoCommand::SolveDefend, "h8 i9 i8 j9", [](Settings& s) { s.AutoLibNumLoops = 2; }},
  };
  for (const Puzzle& p : short_puzzles()) {
    runs.push_back({"AttackMove " + p.moves, AutoCommand::AttackMove, p.moves, [](Settings&) {}});
    if (!p.vcf) runs.push_back({"ScanSolveAttack " + p.moves, AutoCommand::ScanSolveAttack, p.moves, [](Settings&) {}});
  }
  json libraries = json::array();
  for (const Scenario& r : runs) {
    Settings settings = test::quick_settings();
    settings.MaxAttackMoveNum = 6;
    settings.AttackSideDefendVC4Num = 4;
    r.tweak(settings);
    PositionState position;
    test::go_to(position, r.start);
    test::Runner runner(settings);
    EXPECT_TRUE(runner.go(r.command, position).complete) << r.name;
    libraries.push_back({{"name", r.name}, {"tree", Exporter(settings).library(position.root())}});
  }
  const fs::path file = fs::temp_directory_path() / ("gorvane-marks-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << libraries.dump();
  const std::string command = std::string(GORVANE_PYTHON) + " " + GORVANE_AUTOMATION_TESTS + "/check_marks.py " +
                              file.string() + " " + GORVANE_SHARED_DIR;
  const int status = std::system(command.c_str());
  fs::remove(file);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no rules reference";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
}

// A win by threes: White's f8 threatens no VCF, and its replies, every
// defence the solver knows against the threat, are all refuted, so it wins.
// The run above hands this library to the rules reference too.
TEST(AutoSoundness, AWinByThreesSettlesFromItsRefutedReplies) {
  Settings settings = test::quick_settings();
  settings.MaxAttackMoveNum = 6;
  settings.AttackSideDefendVC4Num = 4;
  settings.AutoLibNumLoops = 2;
  settings.DeleteNotWinMoves = 1;
  PositionState position;
  test::go_to(position, test::kOpening);
  test::Runner runner(settings);
  ASSERT_TRUE(runner.go(AutoCommand::SolveAttack, position).complete);
  const std::string line = test::kOpening + " j8 e8 f8";
  const tree* f8 = test::find_line(position.root(), line);
  ASSERT_NE(f8, nullptr);
  EXPECT_EQ(f8->board_text().substr(0, 1), "a");
  EXPECT_GT(f8->child_count, 0);
  GVVC3 solver(settings);
  solver.node_limit = test::kQuickNodes;
  MOVESET against_vcf;
  solver.CollectVcfDefendMoves(test::moves_of(line), against_vcf);
  EXPECT_TRUE(against_vcf.empty());
}

}  // namespace
}  // namespace gorvane
