// The workbench window driven headless: start-up, clicks through the view
// transform, navigation and transform commands, the busy rule and the stop
// commands, the save question at exit, and the text and layout helpers.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "app/app_frame.h"
#include "app/board_view.h"
#include "app/command_table.h"
#include "app/comment_panel.h"
#include "app/computation.h"
#include "app/dialogs/about_dialog.h"
#include "app/desktop_entry.h"
#include "app/main_window.h"
#include "app/setting_values.h"
#include "app/text_encoding.h"
#include "engine/notation.h"
#include "library/lib_format.h"
#include "library/marks.h"
#include "library/library_file.h"
#include "library/text_codes.h"

using namespace gorvane;
using namespace gorvane::app;

namespace {

Square sq(const char* name) { return *parse_square(name); }

// A job that runs until it is told to stop.
void until_stopped(Computation::Control& control) {
  // The job polls all three stop flags once a millisecond, so setting any one of them ends it.
  // Until then the computation stays busy for as long as a test needs.
  while (!control.stop_all && !control.stop_parent && !control.stop_point)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

// Turns a square name such as "h8" into a Square by dereferencing what parse_square returns, so
// the name must parse. Every caller in this file passes a fixed, valid name.
class WorkbenchTest : public QObject {
  Q_OBJECT

 private:
  // Holds the settings file and every library, backup and data file the tests write. It is created
  // once for the whole fixture, so files from earlier tests may still be present.
  QTemporaryDir dir_;
  // init() resets this to default Settings before each window is built. Tests read it after a
  // command, for example ViewBoardCoord or nVSplitterPosRatio, to see what that command changed.
  Settings settings_;
  // Some tests assign a new window in mid-test to stand for a later run of the program. Assigning
  // destroys the previous window.
  std::unique_ptr<MainWindow> window_;
  // Counts the calls to the ask hook during one test. It is compared with the number of save
  // questions a close or New is expected to raise.
  int questions_ = 0;
  QStringList told_;  // text and details of every warning

  // initTestCase also exports this path as GORVANE_SETTINGS, and every window is built with it.
  // Settings writes therefore land inside dir_.
  std::filesystem::path settings_path() const { return dir_.filePath("settings.reg").toStdString(); }

  // Clicks the board at the centre of a display point.
  void click(Square display, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
    // The geometry is recomputed from the board's current size on every click, so a click still
    // hits the intended point after a resize. display is a point as drawn on screen, so the view
    // transform decides which board square it plays.
    const BoardGeometry g = BoardGeometry::of(window_->board().size());
    QTest::mouseClick(&window_->board(), button, keys, g.centre(display));
  }

  std::filesystem::path copy_to_dir(const std::filesystem::path& file) {
    // The copy keeps the file name but lives in dir_. A test can therefore save over it and leave
    // the shared corpus file unchanged. An earlier copy of the same name is overwritten.
    const std::filesystem::path copy = std::filesystem::path(dir_.path().toStdString()) / file.filename();
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
  }

  static std::string file_bytes(const std::filesystem::path& path) {
    // Binary mode keeps every byte as stored. Saved libraries are compared byte for byte with this
    // string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  static bool write_file(const std::filesystem::path& path, const std::string& bytes) {
    // The result is whether the stream was still good after the write. Binary mode writes the
    // bytes unchanged, which matters when they are a deliberately cut library.
    std::ofstream out(path, std::ios::binary);
    return bool(out << bytes);
  }

  void type_at_end(const char* box_name, const QString& text) {
    // The box is looked up by object name inside the comment panel ("title" or "body" in these
    // tests). The caret is moved to the end so that the typed keys append, and the keys go through
    // the widget as a user's typing would.
    auto* box = window_->comments().findChild<QPlainTextEdit*>(box_name);
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, text);
  }

 private slots:
  void initTestCase() {
    // Runs once before any test. The settings path has to be exported before the first window
    // reads it.
    QVERIFY(dir_.isValid());
    qputenv("GORVANE_SETTINGS", settings_path().c_str());
  }

  void init() {
    // Settings are reset before the window is built, so each test starts from defaults. The window
    // is sized and shown, and the test waits until it is exposed, so the board has a real size for
    // the click geometry.
    settings_ = Settings{};
    window_ = std::make_unique<MainWindow>(settings_, settings_path(), TextEncoding());
    questions_ = 0;
    told_.clear();
    window_->ask = [this](const QString&) {
      ++questions_;
      return QMessageBox::No;
    };
    window_->tell = [this](const QString&, const QString& text, const QString& details) {
      told_ << text + "\n" + details;
    };
    window_->resize(900, 700);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Destroying the window here means no test's window, worker or hooks reach into the next test.
  void cleanup() { window_.reset(); }

  void opens_the_library_named_at_start_and_shows_its_name() {
    PositionState position;
    LibraryFile file;
    std::string error;
    // A three-move line is played on a bare PositionState and saved with save_as. The title and
    // move count after start then show that the file was read and its remembered line was walked.
    for (const char* m : {"h8", "i9", "j10"}) QVERIFY(position.play_square(sq(m)));
    const std::string path = dir_.filePath("opening.lib").toStdString();
    QVERIFY2(save_as(position, file, path, error), error.c_str());

    const QString library = QString::fromStdString(path);
    // parse_command_line takes --settings as the settings path and the remaining argument as the
    // library. No --code-page is given, so code_page stays empty.
    const StartOptions options = parse_command_line(
        QStringList{"gorvane", "--settings", QString::fromStdString(settings_path().string()), library});
    QCOMPARE(options.file, library);
    QCOMPARE(options.settings_path, settings_path());
    QVERIFY(!options.code_page);
    QString why;
    QVERIFY(start_window(*window_, options, why));
    QCOMPARE(window_->windowTitle(), QString("Gorvane -- opening.lib"));
    // The remembered line is walked from the root.
    QCOMPARE(window_->document().position.moves.count, 3);

    // A picture's moves are a game from the empty board.
    QVERIFY(start_window(
        *window_, parse_command_line(QStringList{"gorvane", "--screenshot", "x.png", "--moves", "h8 i9", library}),
        why));
    // With --screenshot and --moves the start plays "h8 i9" on an empty board. The depth is 2, not
    // the 3 remembered in the library.
    QCOMPARE(window_->document().position.moves.count, 2);
    // Naming a library that does not exist makes start_window return false with a reason in why.
    QVERIFY(!start_window(
        *window_, parse_command_line(QStringList{"gorvane", "--screenshot", "x.png", dir_.filePath("no.lib")}), why));
    QVERIFY(!why.isEmpty());

    // From the menu the file is read by the worker.
    window_->dispatch(kNewFile);
    // kNewFile leaves an empty library, so the title falls back to the bare program name.
    QCOMPARE(window_->windowTitle(), QString("Gorvane"));
    window_->open_in_background(QString::fromStdString(path));
    // open_in_background returns before the worker has read the file. QTRY_COMPARE waits until the
    // title shows the file name.
    QTRY_COMPARE(window_->windowTitle(), QString("Gorvane -- opening.lib"));
    QCOMPARE(window_->document().position.moves.count, 3);
  }

  // Each row names a transform command applied from the face-up view, together with the view
  // number it gives. Rotations give even numbers 0, 2, 4, 6 and flips give odd numbers 1, 3, 5, 7.
  void clicks_play_moves_through_the_view_transform_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("view");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("left-right flip") << int(kFlipLeftRight) << 1;
    QTest::newRow("rotate 90") << int(kRotateRight) << 2;
    QTest::newRow("135 flip") << int(kFlip135) << 3;
    QTest::newRow("rotate 180") << int(kRotate180) << 4;
    QTest::newRow("up-down flip") << int(kFlipUpDown) << 5;
    QTest::newRow("rotate back 90") << int(kRotateLeft) << 6;
    QTest::newRow("45 flip") << int(kFlip45) << 7;
  }
  void clicks_play_moves_through_the_view_transform() {
    QFETCH(int, command);
    QFETCH(int, view);
    // Row "none" has command 0, so no command runs and the view stays 0.
    if (command) window_->dispatch(command);
    const PositionState& position = window_->document().position;
    QCOMPARE(position.view, view);
    const Square display = sq("c13");
    click(display);
    QCOMPARE(position.moves.count, 1);
    // The stored move is the displayed square mapped back through the inverse of the view. With
    // view 0 that is c13 itself, and with any other view it is the board square the transform
    // draws at c13.
    QCOMPARE(Square(position.moves[0]), symmetry(inverse_symmetry(view), display));
    // Drawn under the mouse again.
    QCOMPARE(window_->document().board_square(Square(position.moves[0])), display);
    // The transform buttons follow the view.
    const int checked = view % 2 == 0 ? kFaceUp + view / 2 : kFlipLeftRight + (view - 1) / 2;
    // The checked button comes from the view number. Even views pick kFaceUp + view/2, so view 6
    // gives kFaceUp + 3. Odd views pick kFlipLeftRight + (view - 1)/2, so view 3 gives
    // kFlipLeftRight + 1. This only works while those command ids stay consecutive in that order.
    QVERIFY(window_->action(checked)->isChecked());
  }

  void right_click_takes_back_and_margins_pass_only_when_writable() {
    click(sq("h8"));
    click(sq("i9"));
    QCOMPARE(window_->document().position.moves.count, 2);
    // A plain right click takes back one move wherever it lands. With Ctrl held, a second right
    // click leaves the depth at 1.
    click(sq("a1"), Qt::RightButton);
    QCOMPARE(window_->document().position.moves.count, 1);
    click(sq("a1"), Qt::RightButton, Qt::ControlModifier);
    QCOMPARE(window_->document().position.moves.count, 1);

    // A triggered check action has toggled itself before the command runs.
    window_->action(kWritableToggle)->setChecked(false);
    // Unchecking first copies what a real trigger does to a check action; dispatch then reads the
    // new state. Status pane 1 shows "Read only".
    window_->dispatch(kWritableToggle);
    QCOMPARE(window_->status_text(1), QString("Read only"));
    const BoardGeometry g = BoardGeometry::of(window_->board().size());
    // The point lies 16 cells right of the origin and 8 cells down. The centre square is at 8
    // cells and a pass square at 16 cells, so this point is level with the centre row and right of
    // the board.
    const QPoint margin = g.origin + QPoint(16 * g.cell, 8 * g.cell);
    QTest::mouseClick(&window_->board(), Qt::LeftButton, {}, margin);
    // While read only, a click in the margin plays nothing.
    QCOMPARE(window_->document().position.moves.count, 1);
    window_->action(kWritableToggle)->setChecked(true);
    window_->dispatch(kWritableToggle);
    QTest::mouseClick(&window_->board(), Qt::LeftButton, {}, margin);
    QCOMPARE(window_->document().position.moves.count, 2);
    QCOMPARE(Square(window_->document().position.moves[1]), kNoSquare);
  }

  void delete_key_removes_the_branch_after_asking() {
    QVERIFY(window_->play_moves("h8 i9 j10"));
    window_->dispatch(kBackMove);
    // Going back one move leaves j10 as the only child of the current node, so Delete has a branch
    // to remove. The board needs focus for the key press to reach it.
    window_->board().setFocus();
    QTest::keyClick(&window_->board(), Qt::Key_Delete);  // answered No
    QCOMPARE(questions_, 1);
    QCOMPARE(window_->document().position.moves.count, 2);
    // From here on ask answers Yes, so the next key goes ahead.
    window_->ask = [this](const QString&) {
      ++questions_;
      return QMessageBox::Yes;
    };
    QTest::keyClick(&window_->board(), Qt::Key_Backspace);
    QCOMPARE(questions_, 2);
    // With Yes, Backspace removes the current node i9 and the j10 below it. The depth drops from 2
    // to 1, and h8 is left with no children.
    QCOMPARE(window_->document().position.moves.count, 1);
    QCOMPARE(window_->document().position.current->child_count, 0);
  }

  void navigation_commands_data() {
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<int>("depth");
    // Line h8 i9 j10 k11 with a branch h8 i9 g7 at depth 3.
    QTest::newRow("first") << QList<int>{kFirstMove} << 0;
    QTest::newRow("back") << QList<int>{kBackMove} << 2;
    QTest::newRow("back, forward") << QList<int>{kBackMove, kForwardMove} << 3;
    QTest::newRow("first, last") << QList<int>{kFirstMove, kLastMove} << 3;
    QTest::newRow("first, next branch") << QList<int>{kFirstMove, kNextBranch} << 2;
    QTest::newRow("previous branch") << QList<int>{kPreviousBranch} << 2;
  }
  void navigation_commands() {
    QFETCH(QList<int>, commands);
    QFETCH(int, depth);
    // Two moves back from k11 leave i9 current at depth 2. Playing g7 then adds a second child of
    // i9, giving the branch at depth 3 that the rows describe.
    QVERIFY(window_->play_moves("h8 i9 j10 k11"));
    window_->dispatch(kBackMove);
    window_->dispatch(kBackMove);
    QVERIFY(window_->play_moves("g7"));
    QCOMPARE(window_->document().position.moves.count, 3);
    for (int id : commands) window_->dispatch(id);
    // Depth equals the move count. The row "first, last" ends at 3, not at the 4 of the k11 line,
    // and both branch rows stop at i9, depth 2, where the line splits.
    QCOMPARE(window_->document().position.moves.count, depth);
    // Status pane 3 shows the depth after a leading space, for example " 3".
    QCOMPARE(window_->status_text(3), QString(" %1").arg(depth));
  }

  void directions_compose_with_the_view() {
    window_->dispatch(kFaceRight);
    // Face right from view 0 gives view 2. Face left then gives 6, the number rotate-back-90 gives
    // from view 0, and face up returns to 0. Only the button of the current direction stays
    // checked.
    QCOMPARE(window_->document().position.view, 2);
    window_->dispatch(kFaceLeft);
    QCOMPARE(window_->document().position.view, 6);
    QVERIFY(window_->action(kFaceLeft)->isChecked());
    QVERIFY(!window_->action(kFaceRight)->isChecked());
    window_->dispatch(kFaceUp);
    QCOMPARE(window_->document().position.view, 0);
  }

  void commands_during_a_computation_change_nothing() {
    QVERIFY(window_->play_moves("h8 i9 j10"));
    // until_stopped keeps the worker busy until a stop command. Every command and click below must
    // leave the document, the view and the buttons as they were.
    QVERIFY(window_->start_computation(until_stopped));
    QVERIFY(window_->computation().busy());
    for (int id : {int(kBackMove), int(kFirstMove), int(kFlipLeftRight), int(kFaceRight), int(kPass), int(kSolve)})
      window_->dispatch(id);
    click(sq("a1"));
    click(sq("a1"), Qt::RightButton);
    window_->action(kStartToggle)->trigger();  // a toolbar press toggles the button first
    // The window unchecks the button again, and the current node does not get the start flag.
    QVERIFY(!window_->action(kStartToggle)->isChecked());
    QVERIFY(!window_->document().position.current->has(kStartFlag));
    const PositionState& position = window_->document().position;
    QCOMPARE(position.moves.count, 3);
    QCOMPARE(position.view, 0);
    QVERIFY(window_->action(kFaceUp)->isChecked());
    QVERIFY(!window_->action(kFlipLeftRight)->isChecked());
    // A second computation is refused while one is running.
    QVERIFY(!window_->start_computation(until_stopped));
    // Stop all ends the job and wait() returns once the worker is done. busy() can stay true after
    // that, as the next test shows, so QTRY_VERIFY waits for the window to take in the end.
    window_->dispatch(kStopAll);
    window_->computation().wait();
    QTRY_VERIFY(!window_->computation().busy());
  }

  void each_stop_command_ends_a_computation_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("stop all") << int(kStopAll);
    QTest::newRow("stop parent") << int(kStopParent);
    QTest::newRow("stop point") << int(kStopPoint);
  }
  void each_stop_command_ends_a_computation() {
    QFETCH(int, command);
    // ended is set by the finish callback given to start_computation. It becomes true only once
    // the stop has ended the job.
    std::atomic<bool> ended = false;
    QVERIFY(window_->start_computation(until_stopped, [&] { ended = true; }));
    window_->dispatch(command);
    QTRY_VERIFY(ended);
    QVERIFY(!window_->computation().busy());
    // Idle, a stop command changes nothing.
    window_->dispatch(command);
    // A stop command sent while idle starts nothing, so busy() stays false.
    QVERIFY(!window_->computation().busy());
  }

  void a_computation_is_busy_until_the_window_takes_in_its_end() {
    // A worker done before its command returns must not let the command
    // drop its Undo step, nor let another command in before the end is shown.
    bool finished = false;
    // The job returns at once and wait() makes sure the worker is done. Even so, busy() stays true
    // and both a new computation and kPass are refused. finished only becomes true inside
    // QTRY_VERIFY, while events are processed, and only then does busy() turn false.
    QVERIFY(window_->start_computation([](Computation::Control&) {}, [&] { finished = true; }));
    window_->computation().wait();
    QVERIFY(window_->computation().busy());
    QVERIFY(!window_->start_computation([](Computation::Control&) {}));
    window_->dispatch(kPass);
    QCOMPARE(window_->document().position.moves.count, 0);
    QTRY_VERIFY(finished);
    QVERIFY(!window_->computation().busy());
  }

  void best_move_adds_the_solver_move() {
    // Black to move with an open four.
    QVERIFY(window_->play_moves("h8 a1 i8 a2 j8 a3 k8 a4"));
    // kBestMove runs the solver as a computation. The wait is 20 s instead of QTRY's default 5 s.
    window_->dispatch(kBestMove);
    QTRY_VERIFY_WITH_TIMEOUT(!window_->computation().busy(), 20000);
    // The solver's move is added to the line after the run, so the depth of 9 is also awaited.
    QTRY_COMPARE(window_->document().position.moves.count, 9);
    const Square five = window_->document().position.current->move;
    // The open four h8 i8 j8 k8 becomes five at either end, so g8 and l8 are both accepted.
    QVERIFY2(five == sq("g8") || five == sq("l8"), square_name(five).c_str());
    // Adding the move changes the library, so Save becomes enabled.
    QVERIFY(window_->action(kSave)->isEnabled());
  }

  // A proved win and "nothing found" no longer look the same: the library
  // carries the win mark.
  void solve_marks_a_proved_win_in_the_library() {
    QVERIFY(window_->play_moves("h8 a1 i8 a2 j8 a3 k8 a4"));
    // The node searched is remembered. After the solve, the current node must be its child and
    // must carry the win mark, read through BoardMarks built from settings_.
    const tree* searched = window_->document().position.current;
    window_->dispatch(kSolve);
    QTRY_VERIFY_WITH_TIMEOUT(!window_->computation().busy(), 20000);
    const BoardMarks marks = BoardMarks::from(settings_);
    const tree* five = window_->document().position.current;
    QCOMPARE(five->parent, searched);
    QVERIFY(marks.has_win_mark(*five));
  }

  void automation_commands_run_on_the_worker_and_stop() {
    QVERIFY(window_->play_moves("h8 a1 i8 a2 j8 a3 k8 a4"));
    const tree* start = window_->document().position.current;
    window_->dispatch(32907);  // 进攻着法, AttackMove
    QTRY_VERIFY_WITH_TIMEOUT(!window_->computation().busy(), 20000);
    // The attack command leaves the current node where it was, puts a lose mark on it and changes
    // the library.
    QCOMPARE(window_->document().position.current, start);
    QVERIFY(BoardMarks::from(settings_).has_lose_mark(*start));
    QVERIFY(window_->action(kSave)->isEnabled());

    // A long run on an open position ends on stop all, its library whole.
    window_->dispatch(kFirstMove);
    QVERIFY(window_->play_moves("h8 i9"));
    // busy() is checked right after dispatch. Stop all is sent 300 ms later, the run ends within
    // 10 s, and the line still holds only the two moves played.
    settings_.DiagramSearchSeconds = 30;
    window_->dispatch(33103);  // 解决必胜, SolveAttack
    QVERIFY(window_->computation().busy());
    QTest::qWait(300);
    window_->dispatch(kStopAll);
    QTRY_VERIFY_WITH_TIMEOUT(!window_->computation().busy(), 10000);
    QCOMPARE(window_->document().position.moves.count, 2);
  }

  void closing_asks_to_save_only_a_changed_library() {
    // Closing with an empty library asks nothing. Each later init() call builds a new window and
    // resets the counters before the next case.
    window_->close();
    QCOMPARE(questions_, 0);  // empty library
    init();
    QVERIFY(window_->play_moves("h8"));
    window_->close();
    // One played move makes close ask once, and the answer is No.
    QCOMPARE(questions_, 1);
    init();
    QVERIFY(window_->play_moves("h8"));
    // With position.changed cleared, close asks nothing again, even though h8 was played.
    window_->document().position.changed = false;
    window_->close();
    QCOMPARE(questions_, 0);
  }

  void every_command_has_one_action_and_the_game_menu_is_off_the_bar() {
    QStringList titles;
    for (QAction* menu : window_->menuBar()->actions()) titles << menu->text();
    // Menu titles must appear in exactly this order. QAction::text() gives each title as shown.
    QCOMPARE(titles, (QStringList{"文件", "编辑", "计算", "工具", "着法", "查找", "设置", "查错", "论坛", "帮助"}));
    // Every command listed in menus() must have an action in the window.
    for (const MenuEntry& menu : menus())
      for (const CommandEntry& entry : menu.commands) QVERIFY(window_->action(entry.id));
    // Command 33050 has Alt+Q as its single shortcut. kPreviousBranch has two shortcuts, listed in
    // this order.
    QCOMPARE(window_->action(33050)->shortcut(), QKeySequence("Alt+Q"));
    QCOMPARE(window_->action(kPreviousBranch)->shortcuts(),
             (QList<QKeySequence>{QKeySequence("Ctrl+Up"), QKeySequence("Alt+E")}));
    QVERIFY(window_->action(kFirstMove)->isEnabled());
    QVERIFY(window_->action(33050)->isEnabled());  // off the bar, yet its keys act
  }

  void home_page_without_a_browser_shows_the_address() {
    QUrl asked;
    // Returning false stands for a desktop with no browser. The hook also records the address the
    // window asked it to open.
    window_->open_url = [&asked](const QUrl& url) {
      asked = url;
      return false;
    };
    // This command must ask for AboutDialog::home_page(). When opening fails, the address is told
    // exactly once and also shown in the status bar.
    window_->dispatch(32805);
    QCOMPARE(asked, AboutDialog::home_page());
    QCOMPARE(told_.size(), 1);
    QVERIFY(told_[0].contains(asked.toString()));
    QVERIFY(window_->statusBar()->currentMessage().contains(asked.toString()));
  }

  // "Win found" speaks of the node it was found at; the counters of a run
  // go when it ends, its summary when the next starts.
  void a_run_leaves_no_stale_texts() {
    // These are the same four black stones as in the best-move test, with white's last stone on a5
    // instead of a4.
    QVERIFY(window_->play_moves("h8 a1 i8 a2 j8 a3 k8 a5"));
    window_->dispatch(kBestMove);
    QTRY_VERIFY(!window_->computation().busy());
    // "Win found" appears only after the window takes in the end of the run. Status panes 5 to 7,
    // the run's counters, are empty by then.
    QTRY_COMPARE(window_->comments().text(CommentPanel::Info), QString("Win found"));
    for (int pane : {5, 6, 7}) QCOMPARE(window_->status_text(pane), QString());
    window_->dispatch(kBackMove);
    // Moving back to another node clears "Win found".
    QCOMPARE(window_->comments().text(CommentPanel::Info), QString());

    // A summary from an earlier run is set by hand here. Starting the next computation must clear
    // it.
    window_->comments().set_text(CommentPanel::Info, "AttackMove: 3 positions, 1 wins, 0 losses");
    QVERIFY(window_->start_computation(until_stopped));
    QCOMPARE(window_->comments().text(CommentPanel::Info), QString());
    window_->dispatch(kStopAll);
    QTRY_VERIFY(!window_->computation().busy());
  }

  void the_read_report_names_the_cut_comment_and_its_node() {
    // The test needs this corpus file and is skipped when it is absent.
    const std::filesystem::path original = std::filesystem::path(GORVANE_SHARED_DIR) / "corpus" /
                                           "shuxingge_opening_guide.lib";
    if (!std::filesystem::exists(original)) QSKIP("no corpus");
    QVERIFY(window_->open_library(QString::fromStdString(original.string())));
    // The pattern requires a first square a to o with its number, then any number of
    // space-separated squares or dashes, followed by the fixed wording about the 255-byte limit.
    const QRegularExpression named(
        "- the comment of [a-o]\\d+( [a-o-]\\d*)* was longer than 255 bytes: "
        "its end is not kept and will not be saved");
    // Opening this file produces exactly one tell, which is the read report.
    QCOMPARE(told_.size(), 1);
    QVERIFY2(named.match(told_[0]).hasMatch(), qPrintable(told_[0]));
  }

  void save_has_a_key_of_its_own_and_no_two_commands_share_one() {
    QCOMPARE(window_->action(kSave)->shortcut(), QKeySequence("F2"));
    // Solve uses Ctrl+S, so Save gets F2.
    QCOMPARE(window_->action(kSolve)->shortcut(), QKeySequence("Ctrl+S"));
    std::map<QString, int> owner;
    for (const MenuEntry& menu : menus())
      for (const CommandEntry& entry : menu.commands)
        for (const QKeySequence& key : window_->action(entry.id)->shortcuts()) {
          // owner maps each key text to the first command seen with it. A later command with the
          // same key fails the check, while a key repeated within one command passes.
          const auto [it, added] = owner.try_emplace(key.toString(), entry.id);
          QVERIFY2(added || it->second == entry.id, qPrintable(key.toString()));
        }
  }

  void view_toggles_are_saved() {
    // From the default settings, kBoardCoord turns coordinates off. The change is written to the
    // settings file at once, as load_settings shows.
    window_->dispatch(kBoardCoord);
    QCOMPARE(settings_.ViewBoardCoord, 0);
    QCOMPARE(load_settings(settings_path()).ViewBoardCoord, 0);
    window_->dispatch(kCommentPanel);
    // The ratio is in 1024ths. 1024 gives the comment panel no share, and the second toggle
    // restores 700, the same 700 and 324 split that splitter_shares gives.
    QCOMPARE(settings_.nVSplitterPosRatio, 1024);
    window_->dispatch(kCommentPanel);
    QCOMPARE(settings_.nVSplitterPosRatio, 700);
  }

  void comments_show_decoded_and_edits_store_bytes() {
    QVERIFY(window_->play_moves("h8"));
    // The comment's stored bytes are the encoded title, kCommentBodySeparator, then a body with a
    // CR LF line break.
    const std::string gbk_title = "\xC6\xE5\xC6\xD7";  // 棋谱 in GB18030
    window_->document().position.current->set_comment(gbk_title + kCommentBodySeparator + "a\r\nb");
    // The test sets the comment directly, so refresh() is needed to make the panel show it.
    window_->refresh();
    QCOMPARE(window_->comments().text(CommentPanel::Title), QString("棋谱"));
    // The body's CR LF is shown as a single newline.
    QCOMPARE(window_->comments().text(CommentPanel::Body), QString("a\nb"));
    // Setting the title re-encodes only the title. The stored body keeps its CR LF bytes, as the
    // comparison below requires.
    window_->comments().findChild<QPlainTextEdit*>("title")->setPlainText("定式");
    QCOMPARE(std::string(window_->document().position.current->comment()),
             std::string("\xB6\xA8\xCA\xBD") + kCommentBodySeparator + "a\r\nb");
  }

  void copy_and_paste_carry_the_line_as_renju2002_code() {
    // The copied text must be exactly encode_renju2002 of the current line.
    QVERIFY(window_->play_moves("h8 i9 j10"));
    window_->dispatch(kCopyLine);
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromStdString(encode_renju2002(window_->document().position.moves)));
    window_->dispatch(kNewFile);  // asks first: the answer here is No
    // The library has changed, so New asks once. The answer is No, and the moves are cleared all
    // the same.
    QCOMPARE(questions_, 1);
    QCOMPARE(window_->document().position.moves.count, 0);
    // Pasting plays the three copied moves again, ending on j10.
    window_->dispatch(kPasteLine);
    QCOMPARE(window_->document().position.moves.count, 3);
    QCOMPARE(Square(window_->document().position.moves[2]), sq("j10"));
  }

  void same_positions_are_found_and_stepped_through() {
    // Two orders of the same four stones.
    tree& root = window_->document().position.root();
    // Both move orders are added straight into the tree. They reach the same four stones by
    // different paths.
    for (auto line : {std::array{"h8", "i9", "h10", "k11"}, std::array{"h10", "k11", "h8", "i9"}}) {
      tree* node = &root;
      for (const char* m : line) node = node->add_child(sq(m));
    }
    QVERIFY(window_->play_moves("h8 i9 h10 k11"));
    window_->dispatch(kFindSamePositions);
    // The node itself, then both nodes in walk order.
    QCOMPARE(window_->document().found.size(), std::size_t(3));
    // The Info text gives the count in the form "find 3 same positions".
    QCOMPARE(window_->comments().text(CommentPanel::Info), QString("find 3 same positions"));
    // Forward shows 1, 2, 3, then 1 again; back never goes before the first.
    window_->dispatch(kFindNext);
    // Stepping shows "this is  n/3 " with two spaces after "is". Stepping forward from 3 wraps
    // round to 1.
    QCOMPARE(window_->comments().text(CommentPanel::Info), QString("this is  1/3 "));
    window_->dispatch(kFindNext);
    window_->dispatch(kFindNext);
    QCOMPARE(window_->comments().text(CommentPanel::Info), QString("this is  3/3 "));
    window_->dispatch(kFindNext);
    QCOMPARE(window_->comments().text(CommentPanel::Info), QString("this is  1/3 "));
    window_->dispatch(kFindPrevious);
    QCOMPARE(window_->comments().text(CommentPanel::Info), QString("this is  1/3 "));
    // The depth is still 4 after stepping, since every found node holds the same four stones.
    QCOMPARE(window_->document().position.moves.count, 4);
  }

  void start_and_mark_buttons_set_the_node_flags() {
    QVERIFY(window_->play_moves("h8 i9"));
    // Each button is checked before dispatch, as a trigger would do, and the command copies that
    // state onto the current node's flags.
    window_->action(kStartToggle)->setChecked(true);
    window_->dispatch(kStartToggle);
    window_->action(kMarkToggle)->setChecked(true);
    window_->dispatch(kMarkToggle);
    const tree* node = window_->document().position.current;
    QVERIFY(node->has(kStartFlag) && node->has(kMarkFlag));
    // The buttons follow the current node. On its parent the start button is unchecked, and back
    // on the flagged node both buttons are checked again.
    window_->dispatch(kBackMove);
    QVERIFY(!window_->action(kStartToggle)->isChecked());
    window_->dispatch(kForwardMove);
    QVERIFY(window_->action(kStartToggle)->isChecked() && window_->action(kMarkToggle)->isChecked());
  }

  void after_a_save_exit_asks_nothing() {
    PositionState position;
    LibraryFile file;
    std::string error;
    // The library is first written outside the window so that it has a file name to save to.
    // Playing i9 then changes it.
    QVERIFY(position.play_square(sq("h8")));
    const std::string path = dir_.filePath("saved.lib").toStdString();
    QVERIFY2(save_as(position, file, path, error), error.c_str());
    QVERIFY(window_->open_library(QString::fromStdString(path)));
    QVERIFY(window_->play_moves("i9"));
    // restructured is set by hand as well, and the single Save must clear it together with the
    // move change.
    window_->document().restructured = true;
    window_->dispatch(kSave);
    QVERIFY(!window_->document().modified());
    QVERIFY(!window_->action(kSave)->isEnabled());
    // After saving, modified() is false, Save is disabled, the Info text names the path, and close
    // asks nothing.
    QCOMPARE(window_->comments().text(CommentPanel::Info), QString("Saved in %1").arg(QString::fromStdString(path)));
    window_->close();
    QCOMPARE(questions_, 0);
  }

  // --- Files and text that are not lost -------------------------------------------

  void a_gbk_library_reads_as_gbk_and_an_edit_changes_only_its_own_bytes() {
    const std::filesystem::path original = std::filesystem::path(GORVANE_SHARED_DIR) / "corpus" /
                                           "shuxingge_opening_guide.lib";
    if (!std::filesystem::exists(original)) QSKIP("no corpus");
    // The test works on a copy, so saving can overwrite it and the corpus file stays unchanged.
    const std::filesystem::path path = copy_to_dir(original);
    QVERIFY(window_->open_library(QString::fromStdString(path.string())));
    // Opening this file tells once about its over-long comment. Clearing told_ lets the test check
    // later that Save tells nothing.
    told_.clear();  // the file has an over-long comment, told on opening
    window_->dispatch(kFirstMove);
    QVERIFY(window_->play_moves("h8"));
    // The code page button shows the encoding the library was read with.
    QCOMPARE(window_->findChild<QToolButton*>("codePage")->text(), QString("GB18030"));
    // Each child's board text is decoded with the document's encoding and listed in child order.
    QStringList replies;
    for (const tree* c : window_->document().position.current->children())
      replies << window_->document().encoding.decode(c->board_text());
    QCOMPARE(replies, (QStringList{"直", "斜"}));

    // What the library must hold after "x" is typed after h10's comment 寒星.
    PositionState expected;
    // The expected bytes are built on their own. The original is read again, only the comment of
    // the node three first children below the root gets "x" appended to its bytes, and the tree is
    // written to a string.
    LibraryFile expected_file;
    ReadReport report;
    std::string error;
    QVERIFY(open_file(expected, expected_file, original, report, error));
    tree* h10 = expected.root().first_child->first_child->first_child;
    QCOMPARE(std::string(h10->comment()), std::string("\xBA\xAE\xD0\xC7"));
    h10->set_comment("\xBA\xAE\xD0\xC7x");
    std::string expected_bytes;
    QVERIFY(write_library(expected.root(), expected_bytes, error));

    // h9 and h10 follow h8 along first children, which is the node changed above. Its title is
    // shown decoded.
    QVERIFY(window_->play_moves("h9 h10"));
    QCOMPARE(window_->comments().text(CommentPanel::Title), QString("寒星"));
    type_at_end("title", "x");
    window_->dispatch(kSave);
    QVERIFY(told_.isEmpty());
    // Saving after typing "x" must produce exactly the bytes built above. Every other comment and
    // node keeps its bytes.
    QCOMPARE(file_bytes(path), expected_bytes);
  }

  void typing_reencodes_only_the_edited_part() {
    QVERIFY(window_->play_moves("h8"));
    // These body bytes do not decode under GB18030 and are shown as replacement characters.
    const std::string body = "\x81\xFFraw";  // not GB18030: shown as replacement characters
    window_->document().position.current->set_comment(std::string("\xC6\xBD") + kCommentBodySeparator + body);
    window_->refresh();
    QCOMPARE(window_->comments().text(CommentPanel::Title), QString("平"));
    // Typing in the title re-encodes only the title. The undecodable body bytes are stored
    // unchanged, and Save becomes enabled.
    type_at_end("title", "x");
    QCOMPARE(std::string(window_->document().position.current->comment()),
             std::string("\xC6\xBDx") + kCommentBodySeparator + body);
    QVERIFY(window_->action(kSave)->isEnabled());
    // When both boxes are empty, the node is left with no comment at all, not with a bare
    // separator.
    window_->comments().findChild<QPlainTextEdit*>("title")->clear();
    window_->comments().findChild<QPlainTextEdit*>("body")->clear();
    QVERIFY(!window_->document().position.current->has_comment());
  }

  void the_code_page_can_be_changed_for_the_open_library() {
    QVERIFY(window_->play_moves("h8"));
    // The comment has no separator, so all of it is title.
    window_->document().position.current->set_comment("\xD6\xB1");
    window_->refresh();
    QCOMPARE(window_->comments().text(CommentPanel::Title), QString("直"));
    // An unknown code page name is refused and told once.
    QVERIFY(!window_->set_code_page("NO-SUCH-PAGE"));
    QCOMPARE(told_.size(), 1);
    // Switching to utf-8 only changes how the stored bytes are shown. The button text changes, and
    // the comment's bytes are the same as before.
    QVERIFY(window_->set_code_page("utf-8"));
    QCOMPARE(window_->comments().text(CommentPanel::Title), QString::fromUtf8("\xD6\xB1"));
    QCOMPARE(window_->findChild<QToolButton*>("codePage")->text(), QString("utf-8"));
    QCOMPARE(std::string(window_->document().position.current->comment()), std::string("\xD6\xB1"));
    // An unknown --code-page stops the start; an unknown setting is told and replaced.
    std::vector<std::string> problems;
    QString why;
    // An unknown --code-page makes start_encoding fail, with the name in why. It adds nothing to
    // problems, since after both calls there is exactly one entry.
    QVERIFY(!start_encoding(parse_command_line({"gorvane", "--code-page", "NO-SUCH-PAGE"}), Settings{}, problems, why));
    QVERIFY(why.contains("NO-SUCH-PAGE"));
    Settings unknown;
    unknown.CodePage = "UTF-16";
    // An unknown CodePage in the settings does not stop the start. It falls back to GB18030 and
    // adds one problem.
    const auto fallback = start_encoding(parse_command_line({"gorvane"}), unknown, problems, why);
    QVERIFY(fallback && fallback->code_page().name() == "GB18030");
    QCOMPARE(problems.size(), std::size_t(1));
  }

  void a_failed_or_cancelled_save_keeps_the_library() {
    QVERIFY(window_->play_moves("h8 i9"));
    // A folder that cannot exist: a regular file stands in its place, so even root cannot write there.
    QFile blocker(dir_.filePath("blocker"));
    // The blocker is created as an empty regular file, so a path below it cannot be written.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The failed save is told once, and the document stays edited.
    QVERIFY(!window_->save_to(dir_.filePath("blocker/game.lib")));
    QCOMPARE(told_.size(), 1);
    QVERIFY(window_->document().edited());
    // The document's own file name is set to the unwritable path, so every Save that New or close
    // attempts fails.
    window_->document().file.name = (std::filesystem::path(blocker.fileName().toStdString()) / "game.lib");
    // With Yes, the save at New fails and then the save at close fails, so neither goes ahead.
    // With Cancel, neither goes ahead and nothing is saved. That gives 1 + 2 + 0 = 3 tells.
    for (auto answer : {QMessageBox::Yes, QMessageBox::Cancel}) {
      window_->ask = [answer](const QString&) { return answer; };
      window_->dispatch(kNewFile);
      QCOMPARE(window_->document().position.moves.count, 2);
      QVERIFY(!window_->close());
      QVERIFY(window_->isVisible());
    }
    QCOMPARE(told_.size(), 3);  // the two saves that failed
  }

  void backups_count_every_save_of_the_run() {
    const std::string path = dir_.filePath("counted.lib").toStdString();
    for (int round = 0; round < 2; ++round) {
      // Only round 0 plays h8 and saves with save_to, which creates the file. Each round then
      // reopens the file in the background and changes it with one Save.
      if (round == 0) {
        QVERIFY(window_->play_moves("h8"));
        QVERIFY(window_->save_to(QString::fromStdString(path)));
      }
      window_->open_in_background(QString::fromStdString(path));  // as Open from the menu does
      // The wait lasts until the worker is idle and the document names the file, so the moves
      // below are not played on the old document.
      QTRY_VERIFY(!window_->computation().busy() && window_->document().file.name == path);
      window_->dispatch(kFirstMove);
      QVERIFY(window_->play_moves(round == 0 ? "h8 i9" : "h8 j10"));
      window_->dispatch(kSave);
    }
    // Two Saves from the menu leave bak000 and bak001. The first save_to leaves no backup, since
    // the file did not exist before it.
    QVERIFY(std::filesystem::exists(dir_.filePath("counted.bak000").toStdString()));
    // bak000 holds the header and one move's two bytes, which is the file written by save_to.
    QVERIFY(std::filesystem::exists(dir_.filePath("counted.bak001").toStdString()));
    // The first backup is the file before the first Save: the centre alone.
    QCOMPARE(file_bytes(dir_.filePath("counted.bak000").toStdString()).size(), std::size_t(kLibHeaderSize + 2));
  }

  void a_later_run_keeps_the_original_in_the_first_backup() {
    const std::string path = dir_.filePath("runs.lib").toStdString();
    QVERIFY(window_->play_moves("h8"));
    QVERIFY(window_->save_to(QString::fromStdString(path)));
    // saved[0] is the file from the first save_to. Each later run appends the file as its Save
    // left it.
    std::vector<std::string> saved = {file_bytes(path)};
    // Each run of the program a window of its own: one change, one Save.
    for (const char* line : {"h8 i9", "h8 j10"}) {
      // Each new window stands for a new run of the program. Its tell hook records the text only.
      window_ = std::make_unique<MainWindow>(settings_, settings_path(), TextEncoding());
      window_->tell = [this](const QString&, const QString& text, const QString&) { told_ << text; };
      QVERIFY(window_->open_library(QString::fromStdString(path)));
      window_->dispatch(kFirstMove);
      QVERIFY(window_->play_moves(line));
      window_->dispatch(kSave);
      saved.push_back(file_bytes(path));
    }
    // bak000 keeps the file from before the first run's Save, and bak001 keeps the file from
    // before the second run's Save.
    QCOMPARE(file_bytes(dir_.filePath("runs.bak000").toStdString()), saved[0]);
    QCOMPARE(file_bytes(dir_.filePath("runs.bak001").toStdString()), saved[1]);
    // The last Save really changed the file.
    QVERIFY(saved[2] != saved[1]);
    QVERIFY2(told_.isEmpty(), qPrintable(told_.join('\n')));
  }

  void what_a_reader_lost_is_told() {
    const std::filesystem::path whole = std::filesystem::path(GORVANE_SHARED_DIR) / "corpus" / "figrid_D4.lib";
    if (!std::filesystem::exists(whole)) QSKIP("no corpus");
    const std::string bytes = file_bytes(whole);
    const std::string half = dir_.filePath("half.lib").toStdString();
    // The library is cut to half its bytes, so the reader runs out inside a record.
    QVERIFY(write_file(half, bytes.substr(0, bytes.size() / 2)));
    window_->open_in_background(QString::fromStdString(half));
    // The background read tells once, naming the file and saying that it ends inside a record.
    QTRY_COMPARE(told_.size(), 1);
    QVERIFY(told_[0].contains("half.lib") && told_[0].contains("ends inside"));
    // Merging the same cut file tells again and leaves the document edited.
    window_->merge_in_background({QString::fromStdString(half)});
    QTRY_COMPARE(told_.size(), 2);
    QVERIFY(window_->document().edited());

    // The first four characters fit the code, and the report names character 5 as where reading
    // stopped. The line is unchanged.
    QApplication::clipboard()->setText("8877zz");
    window_->dispatch(kPasteLine);
    QCOMPARE(window_->document().position.moves.count, 2);
    QCOMPARE(told_.size(), 3);
    QVERIFY(told_[2].contains("character 5"));
    // Text that is not a code at all is also told and plays nothing.
    QApplication::clipboard()->setText("not a code");
    window_->dispatch(kPasteLine);
    QCOMPARE(window_->document().position.moves.count, 2);
    QCOMPARE(told_.size(), 4);
  }

  void a_window_drag_saves_the_size_once_it_ends() {
    // Waiting 600 ms lets the resize from start-up settle before the settings file is removed.
    QTest::qWait(600);  // the start's own resize
    std::filesystem::remove(settings_path());
    // Two resizes in a row stand for a drag. Right after them the settings file is still absent.
    window_->resize(800, 600);
    window_->resize(810, 610);
    QCoreApplication::processEvents();
    QVERIFY(!std::filesystem::exists(settings_path()));
    // The file is written only once the drag has ended. It holds the last size, 810.
    QTRY_VERIFY(std::filesystem::exists(settings_path()));
    QCOMPARE(load_settings(settings_path()).SizeX, 810);
  }

  void library_files_are_associated_in_the_data_directory() {
    const std::filesystem::path home = dir_.filePath("data").toStdString();
    // The association files are written under the given data directory. The Exec line quotes the
    // program path and adds %f.
    QVERIFY(associate_library_files("/opt/gorvane/gorvane", home));
    QFile desktop(QString::fromStdString((home / "applications" / "gorvane.desktop").string()));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QByteArray entry = desktop.readAll();
    // The desktop entry needs the quoted path, the %f argument and the MIME type, each on its own
    // line.
    QVERIFY(entry.contains("Exec=\"/opt/gorvane/gorvane\" %f\n"));
    QVERIFY(entry.contains("MimeType=application/x-renlib;\n"));
    QFile mime(QString::fromStdString((home / "mime" / "packages" / "gorvane.xml").string()));
    QVERIFY(mime.open(QIODevice::ReadOnly));
    QVERIFY(mime.readAll().contains("<glob pattern=\"*.lib\"/>"));
    QVERIFY(std::filesystem::exists(home / "icons" / "hicolor" / "scalable" / "apps" / "gorvane.svg"));
  }

  void geometry_of_a_client_area_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QPoint>("origin");
    // Every row fits a cell of the smaller side / 17, with the leftover split evenly and rounded
    // down. For example, 100/17 gives 5 and 85 pixels used, and then (170-85)/2 gives 42 and
    // (100-85)/2 gives 7.
    QTest::newRow("wide") << QSize(170, 100) << 5 << QPoint(42, 7);
    QTest::newRow("square") << QSize(340, 340) << 20 << QPoint(0, 0);
    QTest::newRow("tall") << QSize(100, 300) << 5 << QPoint(7, 107);
  }
  void geometry_of_a_client_area() {
    QFETCH(QSize, client);
    QFETCH(int, cell);
    QFETCH(QPoint, origin);
    const BoardGeometry g = BoardGeometry::of(client);
    QCOMPARE(g.cell, cell);
    QCOMPARE(g.origin, origin);
    // The centre square lies 8 cells from the origin on both axes, and a pass is drawn 16 cells
    // out.
    QCOMPARE(g.centre(kCentre), origin + QPoint(8 * cell, 8 * cell));
    QCOMPARE(g.centre(kNoSquare), origin + QPoint(16 * cell, 16 * cell));
  }

  void text_encoding_data() {
    QTest::addColumn<QString>("code_page");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Plain ASCII reads the same under GB18030.
    QTest::newRow("ascii") << "GB18030" << QByteArray("VCF 5") << "VCF 5";
    QTest::newRow("utf-8") << "UTF-8" << QByteArray("\xE6\xA3\x8B") << "棋";
    QTest::newRow("gb18030") << "GB18030" << QByteArray("\xC6\xE5\xC6\xD7") << "棋谱";
    // These bytes are also valid UTF-8, yet the GB18030 page must still decode them as GB18030.
    QTest::newRow("gb18030 that is valid utf-8") << "GB18030" << QByteArray("\xD6\xB1") << "直";
    QTest::newRow("windows-1252") << "WINDOWS-1252" << QByteArray("Fen\xEAtre") << "Fenêtre";
  }
  void text_encoding() {
    QFETCH(QString, code_page);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    std::string error;
    // Each code page name in the rows must be known to CodePage::named, since its result is
    // dereferenced.
    const TextEncoding encoding(*CodePage::named(code_page.toStdString(), error));
    const std::string_view raw(bytes.data(), std::size_t(bytes.size()));
    QCOMPARE(encoding.decode(raw), text);
    // Encoding the decoded text has to give back exactly the original bytes.
    QCOMPARE(QByteArray::fromStdString(encoding.encode(text)), bytes);
  }

  void comment_bytes_join_title_and_body_data() {
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("comment");
    // With an empty body no separator is written. With an empty title the result starts with the
    // separator, and when both are empty the result is empty.
    QTest::newRow("title alone") << QByteArray("VCF") << QByteArray() << QByteArray("VCF");
    QTest::newRow("both") << QByteArray("VCF") << QByteArray("win") << QByteArray("VCF\bwin");
    QTest::newRow("body alone") << QByteArray() << QByteArray("win") << QByteArray("\bwin");
    QTest::newRow("neither") << QByteArray() << QByteArray() << QByteArray();
  }
  void comment_bytes_join_title_and_body() {
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, comment);
    // comment_bytes is a static member, so these rows run without a window.
    QCOMPARE(QByteArray::fromStdString(CommentPanel::comment_bytes(title.toStdString(), body.toStdString())), comment);
  }

  void setting_values_convert_both_ways() {
    // Colour settings hold blue in the high byte and red in the low byte. 0x5BD6F9 is red F9,
    // green D6 and blue 5B, and the conversion works both ways.
    QCOMPARE(colour_from_setting(0x5BD6F9), QColor(0xF9, 0xD6, 0x5B));
    QCOMPARE(colour_setting(QColor(0xF9, 0xD6, 0x5B)), 0x5BD6F9u);
    // The default font setting gives a 13-pixel bold font.
    const QFont system = font_from_setting(kDefaultFont);
    QCOMPARE(system.pixelSize(), 13);
    QVERIFY(system.bold());
    // A font setting read and written again must come back as the same text.
    const std::string text = "-20,0,0,0,400,1,0,0,0,1,2,1,34,DejaVu Sans";
    QCOMPARE(QString::fromStdString(font_setting(font_from_setting(text))), QString::fromStdString(text));
    // The shares always total 1024. 700 gives 700 and 324, and 2000 is capped at 1024 and 0.
    QCOMPARE(splitter_shares(700), (QList<int>{700, 324}));
    QCOMPARE(splitter_shares(2000), (QList<int>{1024, 0}));
  }

  void thread_priorities_map_to_nice_values_data() {
    QTest::addColumn<int>("priority");
    QTest::addColumn<int>("nice");
    // Priorities run from 0, the slowest, to 7, the fastest. 0 gives nice 19, 4 gives 0 and 7
    // gives -10.
    QTest::newRow("slowest") << 0 << 19;
    QTest::newRow("normal") << 4 << 0;
    QTest::newRow("fastest") << 7 << -10;
    // Values outside 0 to 7 give 19, the idle level.
    QTest::newRow("out of range keeps idle") << 8 << 19;
    QTest::newRow("negative keeps idle") << -1 << 19;
  }
  void thread_priorities_map_to_nice_values() {
    QFETCH(int, priority);
    QFETCH(int, nice);
    QCOMPARE(Computation::nice_value(priority), nice);
  }
};

// QTEST_MAIN creates the QApplication and runs every private slot, each framed by init and
// cleanup. The moc include is needed because this Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(WorkbenchTest)
#include "workbench_test.moc"
