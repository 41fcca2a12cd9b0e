// Undo and Redo in the workbench, headless, on copies of real libraries: a
// whole-library deletion asks with its count and is taken back by Ctrl+Z so
// that Save writes the file it was; an automation run is one step; a comment
// typed past its 255 bytes stops on a character and is saved as shown; the
// Rena UBB code of a large library is built while the window answers clicks;
// a window with changes to save holds the library against other writers.

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/command_table.h"
#include "app/comment_panel.h"
#include "app/main_window.h"
#include "engine/notation.h"

using namespace gorvane;
using namespace gorvane::app;

namespace {

constexpr int kDeleteAllUnmarkedMoves = 33118;
constexpr int kAttackMove = 32907;
constexpr int kRenaUbb = 32951;
// 39,884 nodes, the largest library of the shared corpus.
constexpr const char* kLargeLibrary = "figrid_Allrenjuopenings.lib";

QString line_of(const PositionState& p) {
  QStringList moves;
  for (int i = 0; i < p.moves.count; ++i) moves << QString::fromStdString(square_name(Square(p.moves[i])));
  return moves.join(' ');
}

// Every node: its line, flags but the remembered line's, board text and comment.
void describe(const tree& node, const QString& line, QStringList& out) {
  out << QString("%1 %2 %3 %4")
             .arg(line)
             .arg(node.flags & ~kPathFlag)
             .arg(QString::fromStdString(std::string(node.board_text())))
             .arg(QString::fromStdString(std::string(node.comment())));
  for (const tree* c : node.children()) describe(*c, line + " " + QString::fromStdString(square_name(c->move)), out);
}

QString corpus(const char* name) { return QString(GORVANE_SHARED_DIR "/corpus/") + name; }

QByteArray bytes_of(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Holds the lock file argv[1] as a Gorvane would, until its input ends.
constexpr const char* kHoldLock =
    "import fcntl, os, sys\n"
    "f = open(sys.argv[1], 'w')\n"
    "fcntl.flock(f, fcntl.LOCK_EX)\n"
    "f.write(f'{os.getpid()}\\n'); f.flush()\n"
    "print('locked', flush=True)\n"
    "sys.stdin.read()\n";

// gorvane-cli marking h8 of the library at path: its exit code and message.
std::pair<int, QString> mark_from_the_command_line(const QString& path) {
  QProcess cli;
  cli.start(GORVANE_CLI, {"edit", "mark", path, "--at", "h8"});
  if (!cli.waitForFinished(30000)) return {-1, "gorvane-cli did not end"};
  return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardError()).trimmed()};
}

// The moves of the shortest Black VCF puzzle of the shared positions.
QString black_puzzle() {
  QFile file(GORVANE_SHARED_DIR "/positions/vcf.jsonl");
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString best;
  int best_attacks = 0;
  while (!file.atEnd()) {
    const QJsonObject p = QJsonDocument::fromJson(file.readLine()).object();
    if (!p["vcf"].toBool() || p["side"].toString() != "black") continue;
    const QString moves = p["moves"].toString();
    const int attacks = p["min_attacks"].toInt();
    if (best.isEmpty() || attacks < best_attacks || (attacks == best_attacks && moves.size() < best.size())) {
      best = moves;
      best_attacks = attacks;
    }
  }
  return best;
}

}  // namespace

class UndoTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  Settings settings_;
  std::unique_ptr<MainWindow> window_;
  QStringList questions_;
  QMessageBox::StandardButton answer_ = QMessageBox::Yes;

  tree& root() { return window_->document().position.root(); }
  QString library() {
    QStringList nodes;
    describe(root(), {}, nodes);
    return nodes.join('\n');
  }
  // Runs a command that works on the worker, until the window has taken in its end.
  void run(int command, int timeout_ms = 20000) {
    QSignalSpy ended(window_.get(), &MainWindow::computationEnded);
    window_->dispatch(command);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, timeout_ms);
  }
  // A key as the user types it: its shortcut acts in the active window.
  void key(int key, Qt::KeyboardModifiers modifiers) {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key(key), modifiers);
  }

  // A copy of a corpus library, opened and saved once, so that the file
  // holds the bytes this program writes for it.
  QString open_copy(const char* name) {
    const QString path = dir_.filePath(name);
    QFile::remove(path);
    if (!QFile::copy(corpus(name), path)) return {};
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    if (!window_->open_library(path)) return {};
    window_->dispatch(kSave);
    return path;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("GORVANE_SETTINGS", dir_.filePath("settings.reg").toUtf8());
  }

  void init() {
    if (!QFile::exists(corpus(kLargeLibrary))) QSKIP("no shared corpus");
    settings_ = Settings{};
    window_ = std::make_unique<MainWindow>(settings_, dir_.filePath("settings.reg").toStdString(), TextEncoding());
    questions_.clear();
    answer_ = QMessageBox::Yes;
    window_->ask = [this](const QString& question) {
      questions_ << question;
      return answer_;
    };
    window_->tell = [](const QString&, const QString&, const QString&) {};
    window_->resize(900, 700);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void a_deletion_asks_with_its_count_and_undo_gives_back_the_file() {
    const QString path = open_copy(kLargeLibrary);
    QVERIFY(!path.isEmpty());
    const QByteArray original = bytes_of(path);
    window_->dispatch(kFirstMove);
    const std::uint32_t nodes = root().subtree_size;

    answer_ = QMessageBox::No;
    run(kDeleteAllUnmarkedMoves);
    QCOMPARE(questions_.size(), 1);
    QCOMPARE(root().subtree_size, nodes);
    QVERIFY(!window_->document().history.can_undo());

    answer_ = QMessageBox::Yes;
    run(kDeleteAllUnmarkedMoves);
    QCOMPARE(questions_.size(), 2);
    const std::uint32_t gone = nodes - root().subtree_size;
    QVERIFY(gone > 1000);
    QCOMPARE(questions_[1], QString("删除 %1 个节点？").arg(QLocale(QLocale::English).toString(gone)));

    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(root().subtree_size, nodes);
    key(Qt::Key_Y, Qt::ControlModifier);  // Redo, and its second key
    QCOMPARE(root().subtree_size, nodes - gone);
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(root().subtree_size, nodes - gone);
    window_->dispatch(kSave);
    key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window_->document().modified());  // Undo after Save is a change to save
    window_->dispatch(kSave);
    QCOMPARE(bytes_of(path), original);
  }

  void an_automation_run_is_one_step() {
    const QString line = black_puzzle();
    if (line.isEmpty()) QSKIP("no shared positions");
    const QString path = open_copy("emil_lib_documented.lib");
    QVERIFY(!path.isEmpty());
    window_->dispatch(kFirstMove);
    QVERIFY(window_->play_moves(line));
    window_->dispatch(kSave);
    const QByteArray before_run = bytes_of(path);
    const std::uint32_t nodes = root().subtree_size;

    run(kAttackMove, 60000);
    QVERIFY(root().subtree_size > nodes);
    // The run is told for its attacker, in either language.
    const QString told = window_->comments().text(CommentPanel::Info);
    QVERIFY2(told.contains(": 1 position proved won for Black, 0 lost") || told.contains("证明黑胜 1 个局面，黑负 0 个"),
             qPrintable(told));
    // The run freed none of the nodes that were there before it.
    QVERIFY2(!told.contains("deleted") && !told.contains("删除"), qPrintable(told));
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(root().subtree_size, nodes);
    QCOMPARE(window_->document().position.moves.count, int(parse_moves(line.toStdString()).moves.size()));
    key(Qt::Key_F2, Qt::NoModifier);  // Save
    QVERIFY(!window_->document().modified());
    QCOMPARE(bytes_of(path), before_run);
    // And the puzzle's moves, the step before.
    key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(root().subtree_size < nodes);
  }

  void a_run_at_a_named_opening_is_told_for_its_attacker_and_keeps_the_name() {
    const QString path = open_copy("shuxingge_opening_guide.lib");
    QVERIFY(!path.isEmpty());
    window_->dispatch(kFirstMove);
    QVERIFY(window_->play_moves("h8 h9 h10 h11"));
    QVERIFY(window_->document().encoding.decode(window_->document().position.current->board_text()) == "预");
    run(kAttackMove, 60000);
    const QString told = window_->comments().text(CommentPanel::Info);
    QVERIFY2(told.contains(": 1 position proved won for Black, 0 lost") || told.contains("证明黑胜 1 个局面，黑负 0 个"),
             qPrintable(told));
    const tree* h11 = &root();
    for (Square m : parse_moves("h8 h9 h10 h11").moves) h11 = h11->find_child(m);
    QVERIFY(window_->document().encoding.decode(h11->board_text()).contains("预"));
  }

  void edits_of_the_tree_are_taken_back_one_by_one() {
    // A transposed copy with a continuation of its own, merged by Slim; a shift; a mark.
    QVERIFY(window_->play_moves("h8 i9 j10"));
    tree* copy = &root();  // a click would follow the transposition instead
    for (Square m : parse_moves("j10 i9 h8 g7").moves) copy = copy->add_child(m);
    root().recount();
    QStringList snapshots = {library()};
    for (int command : {32894, int(kShiftLeft), int(kMarkToggle)}) {
      if (command == kMarkToggle) window_->action(kMarkToggle)->setChecked(true);
      window_->dispatch(command);
      snapshots.push_back(library());
      QVERIFY(snapshots.back() != snapshots[snapshots.size() - 2]);
    }
    QCOMPARE(window_->statusBar()->currentMessage(), QString("1 transposed copies merged"));
    for (qsizetype i = snapshots.size() - 1; i-- > 0;) {
      key(Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(library(), snapshots[i]);
    }
    QCOMPARE(line_of(window_->document().position), QString("h8 i9 j10"));
  }

  void a_comment_stops_at_its_bytes_on_a_character_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const QString chinese(400, QChar(0x9884));  // 预, two bytes in GB18030
    QTest::newRow("two-byte characters") << chinese << chinese.left(127);               // 254 bytes
    QTest::newRow("one byte, then two") << "a" + chinese << "a" + chinese.left(127);    // 255 bytes
    QTest::newRow("one-byte characters") << QString(400, 'x') << QString(255, 'x');
  }

  void a_comment_stops_at_its_bytes_on_a_character() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    const QString path = dir_.filePath("comment.lib");
    QVERIFY(window_->play_moves("h8 i9"));
    auto* title = window_->comments().findChild<QPlainTextEdit*>("title");
    title->setFocus();
    // One key a character, as typed (QTest's keys are ASCII only).
    for (const QChar c : typed) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(title, &press);
    }
    QCOMPARE(title->toPlainText(), kept);
    const std::string bytes = window_->document().encoding.encode(kept);
    QCOMPARE(window_->document().position.current->comment(), std::string_view(bytes));
    QCOMPARE(window_->comments().findChild<QLabel*>("commentBytes")->text(),
             QString("注释 %1/255 字节").arg(bytes.size()));
    // One step for the whole typing.
    window_->dispatch(kUndo);
    QVERIFY(!window_->document().position.current->has_comment());
    window_->dispatch(kRedo);

    QVERIFY(window_->save_to(path));
    window_->dispatch(kNewFile);
    QVERIFY(window_->open_library(path));
    window_->dispatch(kFirstMove);
    window_->play_moves("h8 i9");
    QCOMPARE(title->toPlainText(), kept);
  }

  void a_window_with_changes_holds_the_library_against_other_writers() {
    QStringList told;
    window_->tell = [&told](const QString&, const QString& text, const QString&) { told << text; };
    const QString path = open_copy("emil_lib_documented.lib");
    QVERIFY(!path.isEmpty());
    const QString lock_file = QFileInfo(path).canonicalFilePath() + ".lock";
    const QString ours = QString::number(QCoreApplication::applicationPid());
    QVERIFY(!QFile::exists(lock_file));  // nothing to save, nothing held
    const auto play = [this](const char* line) {
      window_->dispatch(kFirstMove);
      return window_->play_moves(line);
    };

    // Another Gorvane holds the library: the first change is told so, once,
    // and Save writes nothing.
    QProcess holder;
    holder.start(GORVANE_PYTHON, {"-c", kHoldLock, lock_file});
    QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine(), 10000);
    QCOMPARE(holder.readLine(), QByteArray("locked\n"));
    const QString theirs = QString::number(holder.processId());
    const QByteArray original = bytes_of(path);
    QVERIFY(play("a1"));
    QVERIFY(play("a1 b1"));
    QCOMPARE(told, QStringList{QString("%1 is being changed by another Gorvane: pid %2").arg(path, theirs)});
    window_->dispatch(kAttackMove);  // a run is refused, told again
    QVERIFY(!window_->computation().busy());
    key(Qt::Key_F2, Qt::NoModifier);
    QVERIFY2(told.size() == 3 && told[1] == told[0] && told[2].endsWith(told[0]), qPrintable(told.join('\n')));
    QVERIFY(window_->document().modified());
    QCOMPARE(bytes_of(path), original);
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));

    // Its lock gone, the window's next change takes it: gorvane-cli is refused.
    QVERIFY(play("a1 c1"));
    QCOMPARE(bytes_of(lock_file), (ours + "\n").toUtf8());
    QCOMPARE(mark_from_the_command_line(path),
             std::pair(2, QString("gorvane-cli: %1 is being changed by another Gorvane: pid %2").arg(path, ours)));
    QCOMPARE(bytes_of(path), original);

    // Save lets the library go.
    key(Qt::Key_F2, Qt::NoModifier);
    QVERIFY(!window_->document().modified());
    QVERIFY(!QFile::exists(lock_file));
    QCOMPARE(mark_from_the_command_line(path).first, 0);
    // So does a change given up for a new library, and closing the window.
    QVERIFY(window_->open_library(path));
    QVERIFY(play("a1 d1"));
    QVERIFY(QFile::exists(lock_file));
    answer_ = QMessageBox::No;
    window_->dispatch(kNewFile);
    QVERIFY(!QFile::exists(lock_file));
    QVERIFY(window_->open_library(path));
    QVERIFY(play("a1 e1"));
    QVERIFY(QFile::exists(lock_file));
    QVERIFY(window_->close());
    QVERIFY(!QFile::exists(lock_file));
    QCOMPARE(told.size(), 3);
  }

  void the_rena_ubb_code_is_built_while_the_window_answers_clicks() {
    QVERIFY(window_->open_library(corpus(kLargeLibrary)));
    window_->dispatch(kFirstMove);
    // A click on the info box every 10 ms, from the command until its code
    // is on the screen: the longest wait for one to be taken is measured.
    auto* info = window_->comments().findChild<QPlainTextEdit*>("info");
    QElapsedTimer clock;
    qint64 last_click = 0, longest_wait = 0;
    int clicks = 0;
    QString shown;
    QTimer clicker;
    connect(&clicker, &QTimer::timeout, this, [&] {
      longest_wait = std::max(longest_wait, clock.elapsed() - last_click);
      last_click = clock.elapsed();
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        shown = dialog->findChild<QPlainTextEdit*>("text")->toPlainText();
        dialog->reject();
        return;
      }
      QTest::mouseClick(info->viewport(), Qt::LeftButton);
      ++clicks;
    });
    clock.start();
    clicker.start(10);
    window_->dispatch(kRenaUbb);
    QVERIFY2(clock.elapsed() < 100, "the code was built on the interface thread");
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 20000);
    clicker.stop();
    qDebug() << "longest wait" << longest_wait << "ms," << clicks << "clicks";
    QVERIFY2(longest_wait < 1500, qPrintable(QString("a click waited %1 ms").arg(longest_wait)));
    QVERIFY(shown.startsWith("[rena]"));
    QVERIFY(shown.size() > 100000);
  }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
