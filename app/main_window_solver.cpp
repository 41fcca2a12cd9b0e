// The main window's computations: the best-move commands, the AutoAddMove
// commands with Trim and Slim All; and the Debug menu: the lists, the
// scores, the record sizes and the solver's intermediate records.

#include <memory>

#include <QFileDialog>
#include <QMetaObject>
#include <QStatusBar>

#include "app/board_view.h"
#include "app/command_table.h"
#include "app/comment_panel.h"
#include "app/core_text.h"
#include "app/dialogs/text_edit_dialog.h"
#include "app/main_window.h"
#include "app/translation.h"
#include "automation/auto_run.h"
#include "automation/markers.h"
#include "clients/game_menu.h"
#include "engine/board.h"
#include "engine/hash_table.h"
#include "engine/notation.h"
#include "library/deletions.h"
#include "library/library_file.h"
#include "library/marks.h"
#include "library/state_list.h"
#include "search/gvvc3.h"

namespace gorvane::app {
namespace {

// The AutoAddMove menu and the two worker commands of the editing menus.
constexpr std::array<std::pair<int, AutoCommand>, 12> kAutoCommands = {{
    {32907, AutoCommand::AttackMove},
    {33103, AutoCommand::SolveAttack},
    {32908, AutoCommand::DefendMove},
    {32975, AutoCommand::SolveDefend},
    {kScanThisPosition, AutoCommand::ScanAttack},
    {kScanAllBranches, AutoCommand::ScanDefend},
    {33126, AutoCommand::ScanSolveAttack},
    {33127, AutoCommand::ScanSolveDefend},
    {33128, AutoCommand::FinaleCheckAttack},
    {33129, AutoCommand::FinaleCheckDefend},
    {32939, AutoCommand::Trim},
    {32895, AutoCommand::SlimAll},
}};

enum : int {
  kTestBestMove = 33062,
  kClassSizes = 32979,
  kClearIntermediate = 32990,
  kWriteIntermediate = 32991,
  kGoodThrees = 32988,
  kGoodFours = 32989,
  kRemoveSpecialMove = 32897,
  kNotDefences = 33108,
  kAllNotDefences = 33109,
};

// Games of this many moves end drawn.
constexpr int kDrawnGameLength = 120;

// Runs go at idle priority, whatever ThreadPriority says: they last hours.
constexpr int kIdlePriority = 0;

}  // namespace

void MainWindow::build_computation_handlers() {
  // The dispatcher passes the stop commands on while a computation runs;
  // otherwise they change nothing.
  for (int stop : {kStopAll, kStopParent, kStopPoint}) guarded_[stop] = [] {};
  guarded_[kBestMove] = [this] {
    solver().excluded.clear();
    run_search(kModeBestMove);
  };
  guarded_[kNextBestMove] = [this] { next_best_move(); };
  guarded_[kSolve] = [this] { run_search(kModeSolve); };
  guarded_[kTestBestMove] = [this] { test_best_move(); };
  // An init-capture: clang before 16 cannot capture a structured binding.
  for (const auto& [id, command] : kAutoCommands) guarded_[id] = [this, command = command] { run_auto(command); };
}

GVVC3& MainWindow::solver() {
  if (!solver_) solver_ = std::make_unique<GVVC3>(settings_);
  return *solver_;
}

void MainWindow::pass_stop_on(StopRequest request) {
  if (auto_running_ && auto_run_) {
    auto_run_->request_stop(request == StopRequest::All      ? AutoStop::All
                            : request == StopRequest::Parent ? AutoStop::Parent
                                                             : AutoStop::Current);
  } else if (request == StopRequest::All && solver_) {
    // The solver's searches end on stop all; a parent or a point is for the runs.
    solver_->request_stop();
  }
}

void MainWindow::run_search(int mode) {
  GVVC3& s = solver();
  s.configure(settings_);
  s.computation_mode = mode;
  s.time_limit_ms = std::int64_t(settings_.VC3SolveTime) * 1000;
  // The worker adds the answer to the library: a proved win carries its
  // mark and, with AddWinBranchs, its proof.
  auto answer = std::make_shared<std::pair<BestMoveResult, std::vector<Square>>>();
  start_computation(
      [this, &s, answer](Computation::Control&) {
        answer->first = add_best_move(s, document_.position, settings_);
        answer->second = s.status().best_line;
      },
      [this, answer] {
        document_.result_line = answer->second;
        if (answer->first.added) library_edited();
        set_info(answer->first.flag == kWinFound ? tr("Win found")
                 : answer->first.added             ? tr("No win found")
                                                   : tr("No move"));
      });
}

void MainWindow::next_best_move() {
  PositionState& position = document_.position;
  if (position.moves.count < 1) return;
  const Square taken = position.current->move;
  position.previous_move();
  GVVC3& s = solver();
  s.excluded.clear();
  s.excluded.push(kNoSquare);
  s.excluded.push(taken);
  navigated();
  run_search(kModeBestMove);
}

void MainWindow::test_best_move() {
  document_.clear_result();
  // The opening book answers first, as it does for the game clients.
  if (const Square book = game_menu().play().book_move(); book != kNoSquare) {
    record_test_reply(book, kNothingProved, false);
    return;
  }
  // The search takes its budgets from VC2SecondTime and OppoVC2SecondTime.
  GVVC3& s = solver();
  s.configure(settings_);
  s.time_limit_ms = std::int64_t(settings_.VC2SecondTime) * 1000;
  // The moves the library knows to lose are not played again.
  const BoardMarks marks = BoardMarks::from(settings_);
  s.excluded.clear();
  for (const tree* child = document_.position.current->first_child; child; child = child->next_sibling)
    if (marks.has_lose_mark(*child)) s.excluded.push(child->move);
  struct Reply {
    int move = 0;
    int flag = kNothingProved;
  };
  auto reply = std::make_shared<Reply>();
  start_computation(
      [this, &s, reply](Computation::Control&) {
        MOVESET out;
        reply->move = s.TestBestMove(document_.position.moves, out);
        reply->flag = s.result_flag();
      },
      [this, reply] { record_test_reply(Square(reply->move > 0 ? reply->move : 0), reply->flag, true); });
}

void MainWindow::record_test_reply(Square move, int flag, bool from_search) {
  PositionState& p = document_.position;
  // The answer is the library's square; the board plays the one shown.
  if (!on_board(move) || !p.play_square(symmetry(p.view, move))) {
    set_info(tr("No move"));
    return;
  }
  // The reply carries what the search found out about it.
  const BoardMarks marks = BoardMarks::from(settings_);
  tree& node = *p.current;
  if (flag == kEveryDefenceLoses) {
    node.set_comment("lose");
    set_mark(node, marks.lose_for_mover(node), marks);
  } else if (flag == kWinFound) {
    node.set_comment("win");
    set_mark(node, marks.win_for_mover(node), marks);
  } else if (p.moves.count >= kDrawnGameLength) {
    node.set_comment("draw");
  } else if (from_search) {
    set_mark(node, settings_.BoardTextDraw, marks);
  }
  p.changed = true;
  library_edited();
  refresh();
  set_info(text_of(square_name(symmetry(p.view, move))).toUpper());
}

void MainWindow::run_auto(AutoCommand command) {
  // A run changes the library and may save it: refused while another Gorvane holds it.
  lock_refusal_told_ = false;
  if (!hold_lock(true)) return;
  GVVC3& s = solver();
  s.configure(settings_);
  s.computation_mode = kModeSolve;
  auto_run_ = std::make_unique<AutoRun>(settings_, s);
  AutoOptions options;
  options.save_every_seconds = 60.0 * settings_.AutoSaveMinutes;
  options.save = [this] { save_from_worker(); };
  options.refresh = [this] { QMetaObject::invokeMethod(board_, [this] { board_->update(); }, Qt::QueuedConnection); };
  auto summary = std::make_shared<AutoSummary>();
  auto_running_ = true;
  // The library as it was stays prepared for Undo while the run is busy.
  const LibrarySnapshot* before = document_.history.prepared();
  start_computation(
      [this, command, options, summary, before](Computation::Control&) {
        *summary = auto_run_->run(command, document_.position, options);
        // The user's nodes the run freed, not those it added and freed itself.
        if (before) summary->deleted_nodes = nodes_gone(*before, document_.position.root());
      },
      kIdlePriority, [this, command, summary] {
        auto_running_ = false;
        // Runs free nodes (pruned moves, slimmed copies): nothing may point at them.
        forget_freed_nodes(document_.position);
        document_.found.clear();
        document_.position.last_search_node = auto_run_->last_search_node();
        document_.position.changed = true;
        if (command == AutoCommand::Trim || command == AutoCommand::SlimAll) document_.restructured = true;
        library_edited();
        const bool one = summary->won == 1;
        const QString result = summary->attacker == Black
                                   ? (one ? tr("%1: %2 position proved won for Black, %3 lost")
                                          : tr("%1: %2 positions proved won for Black, %3 lost"))
                                   : (one ? tr("%1: %2 position proved won for White, %3 lost")
                                          : tr("%1: %2 positions proved won for White, %3 lost"));
        QString text = result.arg(auto_command_name(command)).arg(summary->won).arg(summary->lost);
        if (summary->deleted_nodes == 1) text += tr("; %1 node deleted").arg(1);
        else if (summary->deleted_nodes > 1) text += tr("; %1 nodes deleted").arg(summary->deleted_nodes);
        set_info(text);
        // A run that could not go on says why, beside what it proved.
        if (!summary->error.empty())
          tell(tr("Info"), tr("The run stopped: %1").arg(core_text(summary->error)), {});
      });
}

QString MainWindow::auto_command_name(AutoCommand command) const {
  for (const auto& [id, c] : kAutoCommands) {
    if (c != command) continue;
    const CommandEntry* entry = find_command(id);
    return entry->submenu.empty() ? menu_text(entry->text)
                                  : menu_text(entry->submenu) + " - " + menu_text(entry->text);
  }
  return text_of(auto_command_label(command));
}

void MainWindow::save_from_worker() {
  // Between two nodes of a run the tree is whole; the window only reads it.
  if (document_.file.name.empty()) return;
  std::string error;
  const bool saved = gorvane::save(document_.position, document_.file, error);
  const QString message = saved ? tr("Saved in %1").arg(text_of(document_.file.name.string()))
                                : tr("The library was not saved: %1").arg(core_text(error));
  QMetaObject::invokeMethod(this, [this, message] { statusBar()->showMessage(message); }, Qt::QueuedConnection);
}

void MainWindow::show_run_progress() {
  const AutoProgress& p = auto_run_->progress();
  set_status(6, tr("Nodes:%1").arg(static_cast<qulonglong>(p.solver_nodes.load()), 9));
  statusBar()->showMessage(tr("Positions %1, wins %2, losses %3")
                               .arg(p.positions.load())
                               .arg(p.wins.load())
                               .arg(p.losses.load()));
  board_->live.line = p.current_line();
  board_->update();
}

void MainWindow::show_scores() {
  GVVC3& s = solver();
  const MOVESET& moves = document_.position.moves;
  const int black = s.GetBoardScore(moves, Black), white = s.GetBoardScore(moves, White);
  comments_->set_text(CommentPanel::CommentBox,
                      tr(" BS=%1\r\n WS=%2\r\n Diff=%3").arg(black).arg(white).arg(black - white));
  board_->move_values.clear();
  if (settings_.DrawMoveValue) {
    SquareScores scores{};
    s.GetSquareScores(moves, scores);
    board_->move_values.assign(scores.begin(), scores.end());
  }
}

void MainWindow::score(int (GVVC3::*scorer)(const MOVESET&, SquareScores&)) {
  SquareScores scores{};
  (solver().*scorer)(document_.position.moves, scores);
  board_->move_values.assign(scores.begin(), scores.end());
  board_->update();
}

void MainWindow::collect(int (GVVC3::*collector)(const MOVESET&, MOVESET&)) {
  MOVESET out;
  (solver().*collector)(document_.position.moves, out);
  show_collected(out);
}

void MainWindow::show_collected(const MOVESET& points) {
  document_.marked_points.clear();
  for (int i = 0; i < points.count; ++i) document_.marked_points.push_back(Square(points[i]));
  set_info(tr("%1 points").arg(points.count));
  board_->update();
}

void MainWindow::build_debug_handlers() {
  guarded_.insert({
      {33065, [this] { collect(&GVVC3::CollectVcfDefendMoves); }},
      {33066, [this] { collect(&GVVC3::CollectVcfDefendArea); }},
      {32887, [this] { collect(&GVVC3::CollectVc2DefendMoves); }},
      {32884, [this] { collect(&GVVC3::CollectVctAttackMoves); }},
      {32992, [this] { collect(&GVVC3::CollectHiddenFourMoves); }},
      {33044, [this] { collect(&GVVC3::CollectHiddenThreeMoves); }},
      {33039, [this] { collect(&GVVC3::CollectWhiteForbiddenAttacks); }},
      {33041, [this] { collect(&GVVC3::CollectBlackUnforbidMoves); }},
      {33048, [this] { collect(&GVVC3::CollectGoodMoves); }},
      {33063, [this] { collect(&GVVC3::CollectVctDefendMoves); }},
      {33064, [this] { collect(&GVVC3::CollectVctDefendArea); }},
      {33072, [this] { score(&GVVC3::ScoreDefendMoves); }},
      {33121, [this] { score(&GVVC3::GetSquareScores); }},
      // Good threes have no generator: the list is empty.
      {kGoodThrees, [this] { show_collected(MOVESET{}); }},
      {kClearIntermediate, [this] {
         solver().clear_record_trees();
         set_info(tr("The intermediate records are cleared"));
       }},
      {kWriteIntermediate, [this] { write_intermediate_records(); }},
      // Commands that by design do nothing but redraw.
      {kGoodFours, [this] { board_->update(); }},
      {kRemoveSpecialMove, [this] { board_->update(); }},
      {kNotDefences, [this] { board_->update(); }},
      {kAllNotDefences, [this] { board_->update(); }},
  });
  unguarded_[kClassSizes] = [this] { show_class_sizes(); };
}

void MainWindow::show_class_sizes() {
  struct Record {
    const char* name;
    std::size_t size;
  };
  const Record records[] = {
      {"Point", sizeof(Point)},          {"state", sizeof(state)},         {"tree", sizeof(tree)},
      {"VC4HashItem", sizeof(VC4HashItem)}, {"BMHashItem", sizeof(BMHashItem)}, {"MOVESET", sizeof(MOVESET)},
      {"GVVC3", sizeof(GVVC3)},
  };
  QString text;
  for (const Record& r : records) text += tr("%1 size is %2\r\n").arg(r.name).arg(r.size);
  TextEditDialog(text, this).exec();
}

void MainWindow::write_intermediate_records() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Save As"), {}, tr("lib files (*.lib)"));
  if (path.isEmpty()) return;
  std::string error;
  if (!gorvane::save_branch_as(solver().record_tree(1), path.toStdString(), error))
    tell(tr("Info"), tr("The intermediate records were not saved: %1").arg(core_text(error)), {});
}

}  // namespace gorvane::app
