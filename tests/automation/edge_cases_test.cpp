// The edge cases of the AutoAddMove commands, each on a small library built
// for it.

#include <gtest/gtest.h>

#include "automation/markers.h"
#include "tests/automation/fixtures.h"

namespace gorvane {
namespace {

using test::find_line;
using test::go_to;
using test::kBlackVcf;
using test::kOpening;

// Black's h8 makes two open threes (row 8 and column h): forbidden.
const std::string kDoubleThree = "i8 a1 j8 o1 h9 a15 h10 o15 h8";

// One table row: the command to run, a prepare step that builds the library and may change
// settings, and a check that reads the tree and the run's progress afterwards.
struct EdgeCase {
  const char* name;
  AutoCommand command;
  void (*prepare)(PositionState&, Settings&);
  void (*check)(PositionState&, const AutoProgress&);
};

// Each child is written as "move=text " in child order, with a trailing space. So "j10=a " means
// exactly one child, j10, marked "a", and "a1= " is a child with no text.
std::string children_of(const tree& node) {
  std::string out;
  for (const tree* c : node.children()) out += move_text(c->move) + "=" + std::string(c->board_text()) + " ";
  return out;
}

// The rows are independent: Table gives each one fresh quick settings and its own empty library.
const EdgeCase kCases[] = {
    {"a VCF is added with its line, the win and the loss marked", AutoCommand::AttackMove,
     [](PositionState& p, Settings&) { go_to(p, kBlackVcf); },
     [](PositionState& p, const AutoProgress& progress) {
       EXPECT_EQ(p.current->board_text(), "c");
       EXPECT_EQ(children_of(*p.current), "j10=a ");
       const tree* k9 = find_line(*p.current, "j10 i9 k9");
       ASSERT_NE(k9, nullptr) << dump_tree(p.root());
       EXPECT_EQ(k9->parent->board_text(), "c");
       EXPECT_EQ(k9->board_text(), "a");
       // One request for the start position is enough, since the proof comes from that single
       // call.
       EXPECT_EQ(progress.solver_calls.load(), 1u);
       // One position proved: the proof's own positions are not counted.
       EXPECT_EQ(progress.wins.load(), 1u);
       EXPECT_EQ(progress.losses.load(), 0u);
     }},
    {"a result mark keeps a short name beside it", AutoCommand::AttackMove,
     [](PositionState& p, Settings&) {
       go_to(p, kBlackVcf);
       // This sets a two-byte text before the run. The check expects the mark "c" put in front of
       // it rather than replacing it.
       p.current->set_text("\xD4\xA4");  // 预 in GBK
     },
     [](PositionState& p, const AutoProgress& progress) {
       EXPECT_EQ(p.current->board_text(), "c\xD4\xA4");
       EXPECT_EQ(progress.wins.load(), 1u);
     }},
    {"a longer name moves to the front of the comment's title", AutoCommand::AttackMove,
     [](PositionState& p, Settings&) {
       go_to(p, kBlackVcf);
       // A four-byte text is not kept on the board. After the win it is moved ahead of the
       // comment's title, separated by a space, and the board text becomes the bare mark.
       p.current->set_text("\xD6\xB1\xD6\xB9");  // 直止
       p.current->set_comment("title\x08body");
     },
     [](PositionState& p, const AutoProgress&) {
       EXPECT_EQ(p.current->board_text(), "c");
       EXPECT_EQ(p.current->comment(), "\xD6\xB1\xD6\xB9 title\x08body");
     }},
    {"without a win nothing is added and no marker stays", AutoCommand::AttackMove,
     [](PositionState& p, Settings&) { go_to(p, kOpening); },
     [](PositionState& p, const AutoProgress& progress) {
       // The solver is asked once but finds no win, so the node gets no child and no text.
       EXPECT_EQ(p.current->child_count, 0);
       EXPECT_EQ(p.current->board_text(), "");
       EXPECT_EQ(progress.solver_calls.load(), 1u);
     }},
    {"a NotSearch node is never searched and keeps its text", AutoCommand::SolveAttack,
     [](PositionState& p, Settings&) {
       go_to(p, kBlackVcf);
       // With "T" as its text, SolveAttack makes no request here and leaves the text as it is.
       p.current->set_text("T");
     },
     [](PositionState& p, const AutoProgress& progress) {
       EXPECT_EQ(p.current->board_text(), "T");
       EXPECT_EQ(p.current->child_count, 0);
       EXPECT_EQ(progress.solver_calls.load(), 0u);
     }},
    {"a known result is not searched again", AutoCommand::AttackMove,
     [](PositionState& p, Settings&) {
       go_to(p, kBlackVcf);
       // An existing "c" counts as a known result: no request is made and no child is added.
       p.current->set_text("c");
     },
     [](PositionState& p, const AutoProgress& progress) {
       EXPECT_EQ(p.current->child_count, 0);
       EXPECT_EQ(progress.solver_calls.load(), 0u);
     }},
    {"with SearchKnownMoves a known result is searched", AutoCommand::AttackMove,
     [](PositionState& p, Settings& s) {
       go_to(p, kBlackVcf);
       p.current->set_text("c");
       // The same known node, but with SearchKnownMoves set to 1 it is searched and its winning
       // child added.
       s.SearchKnownMoves = 1;
     },
     [](PositionState& p, const AutoProgress&) { EXPECT_EQ(children_of(*p.current), "j10=a "); }},
    {"DeleteNotWinMoves keeps only the winning moves, the winner first", AutoCommand::AttackMove,
     [](PositionState& p, Settings& s) {
       // a1 and o15 are built as siblings first, then the position goes back to their parent. With
       // DeleteNotWinMoves, both lose to j10 and are removed.
       go_to(p, kBlackVcf + " a1");
       go_to(p, kBlackVcf + " o15");
       go_to(p, kBlackVcf);
       s.DeleteNotWinMoves = 1;
     },
     [](PositionState& p, const AutoProgress&) { EXPECT_EQ(children_of(*p.current), "j10=a "); }},
    {"without DeleteNotWinMoves the other moves stay", AutoCommand::AttackMove,
     [](PositionState& p, Settings&) {
       // Here a1 is added before the run, so it stays first and unmarked, with j10 after it.
       go_to(p, kBlackVcf + " a1");
       go_to(p, kBlackVcf);
     },
     [](PositionState& p, const AutoProgress&) { EXPECT_EQ(children_of(*p.current), "a1= j10=a "); }},
    {"a forbidden Black move is marked and not searched", AutoCommand::SolveAttack,
     [](PositionState& p, Settings&) { go_to(p, kDoubleThree); },
     [](PositionState& p, const AutoProgress& progress) {
       // The last stone, h8, is forbidden for Black, so the node is marked "x" without any solver
       // request.
       EXPECT_EQ(p.current->board_text(), "x");
       EXPECT_EQ(progress.solver_calls.load(), 0u);
     }},
    {"a defender's forbidden reply is marked and refutes nothing", AutoCommand::DefendMove,
     [](PositionState& p, Settings&) { go_to(p, kDoubleThree); },
     [](PositionState& p, const AutoProgress&) { EXPECT_EQ(p.current->board_text(), "x"); }},
    {"a transposed result is taken over", AutoCommand::AttackMove,
     [](PositionState& p, Settings&) {
       // The same stones in another order, settled already.
       go_to(p, "h8 h9 l8 j9 g7 l9 i7 j7 m7 j6 i6 k6 f6 e5");
       p.current->set_text("c");
       go_to(p, kBlackVcf);
     },
     [](PositionState& p, const AutoProgress& progress) {
       // This row's line differs from kBlackVcf only by f6 and i6 swapping places, both Black
       // moves. Its "c" is copied to the kBlackVcf node with zero requests.
       EXPECT_EQ(p.current->board_text(), "c");
       EXPECT_EQ(progress.solver_calls.load(), 0u);
     }},
};

TEST(AutoEdgeCases, Table) {
  for (const EdgeCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Settings settings = test::quick_settings();
    PositionState position;
    c.prepare(position, settings);
    const tree* start = position.current;
    const int depth = position.moves.count;
    test::Runner runner(settings);
    // Every command must complete and leave the position on the node and depth it started from, so
    // each check reads the start node.
    EXPECT_TRUE(runner.go(c.command, position).complete);
    EXPECT_EQ(position.current, start);
    EXPECT_EQ(position.moves.count, depth);
    c.check(position, runner.run.progress());
  }
}

// A defender that wins frees the lines below its position; the summary says
// how many nodes went, and counts the position lost for the attacker.
TEST(AutoSummaries, ADefenderWinCountsAsALossAndTellsTheNodesDeleted) {
  Settings settings = test::quick_settings();
  PositionState position;
  // Below the VCF position are a1 a2 and o15. White defends and loses, so the lines go: a1, a2 and
  // o15 give the 3 deleted nodes, and the position counts as one loss.
  go_to(position, kBlackVcf + " a1 a2");
  go_to(position, kBlackVcf + " o15");
  go_to(position, kBlackVcf);
  test::Runner runner(settings);
  const AutoSummary summary = runner.go(AutoCommand::DefendMove, position);
  EXPECT_EQ(summary.attacker, White);
  EXPECT_EQ(summary.won, 0u);
  EXPECT_EQ(summary.lost, 1u);
  EXPECT_EQ(summary.deleted_nodes, 3u);
  EXPECT_EQ(result_sentence(summary), "0 positions proved won for White, 1 lost; 3 nodes deleted");
}

// A stop at an attacker deep in SolveAttack ends that attacker (stop
// current) or the defence above it too (stop parent); either way the run
// goes on with the next branch and completes.
TEST(AutoStops, StopCurrentAndStopParentSkipToTheNextBranch) {
  const std::string start = "h8 i9 i8 j9";
  struct Row {
    AutoStop stop;
    const char* defence_text;  // g8's, once the run ends
  };
  // The stop is raised once, when the step's line, counted from the start node, reaches g8 f8. A
  // Current stop lets g8 finish with "B", and a Parent stop leaves it "i".
  for (const Row row : {Row{AutoStop::Current, "B"}, Row{AutoStop::Parent, "i"}}) {
    SCOPED_TRACE(row.defence_text);
    PositionState position;
    go_to(position, start + " g8 f8");
    go_to(position, start + " h9");
    go_to(position, start);
    test::Runner runner(test::quick_settings());
    bool raised = false;
    AutoOptions options;
    options.on_step = [&] {
      // The raised flag keeps a second request from firing if the same line is reached again later
      // in the run.
      if (!raised && runner.run.progress().current_line() == std::vector<Square>{*parse_square("g8"), *parse_square("f8")}) {
        raised = true;
        runner.run.request_stop(row.stop);
      }
    };
    const AutoSummary summary = runner.go(AutoCommand::SolveAttack, position, options);
    ASSERT_TRUE(raised) << dump_tree(position.root());
    EXPECT_TRUE(summary.complete);
    tree* f8 = find_line(position.root(), start + " g8 f8");
    EXPECT_EQ(runner.run.last_search_node(), f8);
    EXPECT_EQ(f8->board_text(), "") << "a request cut short is not recorded";
    EXPECT_EQ(f8->parent->board_text(), row.defence_text) << "finished, or left as a stop leaves it";
    EXPECT_GT(find_line(position.root(), start + " h9")->child_count, 0) << "the next branch was searched";
  }
}

TEST(AutoCommands, LabelsNameEveryCommand) {
  // Each command from 0 through SlimAll must map back to itself through its label.
  for (int c = 0; c <= int(AutoCommand::SlimAll); ++c)
    EXPECT_EQ(auto_command_named(auto_command_label(AutoCommand(c))), AutoCommand(c));
  // A partial label and an empty string name no command.
  EXPECT_FALSE(auto_command_named("Attack").has_value());
  EXPECT_FALSE(auto_command_named("").has_value());
}

}  // namespace
}  // namespace gorvane
