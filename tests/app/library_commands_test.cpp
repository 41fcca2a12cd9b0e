// The library commands in the workbench, headless: a find and its found
// list through the dispatcher, a delete that marks the library changed, a
// folder that cannot be listed, and the right click's tidying.

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "app/board_view.h"
#include "app/command_table.h"
#include "app/comment_panel.h"
#include "app/library_commands.h"
#include "app/main_window.h"
#include "engine/notation.h"
#include "library/lib_format.h"

using namespace gorvane;
using namespace gorvane::app;

namespace {

// Dereferences the parsed square without a check, so it is only given names that parse, such as
// "h8", "i9" or "a1".
Square sq(const char* name) { return *parse_square(name); }

// Command ids handed to MainWindow::dispatch in the same way as the named commands; the tests rely
// on what each command does, not on its value.
constexpr int kDeleteIllegalMoves = 33111;
constexpr int kSaveFound = 32938;
constexpr int kSaveFoundBranches = 33076;

}  // namespace

// Each test gets a fresh window from init over default settings, with ask and tell replaced so
// that no message box waits for a user. told_ gathers each tell as one "title|text|details"
// string, which the tests count and search.
class LibraryCommandsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  Settings settings_;
  std::unique_ptr<MainWindow> window_;
  QStringList told_;  // title, text and details of every warning

  // The first node of the document's tree; tests read its children and subtree size to see whether
  // an open or a merge replaced anything.
  tree& root() { return window_->document().position.root(); }
  // The comment panel's Info box, where the find commands write their count and the place of the
  // current hit.
  QString info() { return window_->comments().text(CommentPanel::Info); }

 private slots:
  // Points the GORVANE_SETTINGS variable into the temporary folder, so a settings file looked up
  // through it stays inside the test's folder.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("GORVANE_SETTINGS", dir_.filePath("settings.reg").toUtf8());
  }

  // Settings are reset to defaults so that no test sees another's changes. ask answers No unless a
  // test replaces it. The wait for exposure gives the board its laid-out size before tests compute
  // click points from it.
  void init() {
    settings_ = Settings{};
    window_ = std::make_unique<MainWindow>(settings_, dir_.filePath("settings.reg").toStdString(), TextEncoding());
    told_.clear();
    window_->ask = [](const QString&) { return QMessageBox::No; };
    window_->tell = [this](const QString& title, const QString& text, const QString& details) {
      told_ << title + "|" + text + "|" + details;
    };
    window_->resize(900, 700);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  // With no find run, each save command tells exactly once, so told_ is cleared on every pass and
  // must then hold a single entry.
  void saving_what_was_not_found_says_why_nothing_is_saved() {
    for (int command : {kSaveFound, kSaveFoundBranches}) {
      told_.clear();
      window_->dispatch(command);
      QCOMPARE(told_.size(), 1);
      QVERIFY2(told_[0].contains("Nothing is found"), qPrintable(told_[0]));
    }
  }

  // The second line extends the first, so marking the nodes after h8 i9 and after h8 i9 j10 k11
  // gives two hits. The find lands on the first hit, two moves deep. Successive FindNext calls
  // then show 1/2, 2/2 and 1/2 again, wrapping from the last hit back to the first.
  void a_find_shows_the_first_hit_and_steps_through_the_list() {
    QVERIFY(window_->play_moves("h8 i9 j10"));
    QVERIFY(window_->play_moves("k11"));
    for (const char* line : {"h8 i9", "h8 i9 j10 k11"}) {
      tree* node = &root();
      for (Square m : parse_moves(line).moves) node = node->find_child(m);
      node->set(kMarkFlag, true);
    }
    window_->dispatch(kFirstMove);
    window_->dispatch(kFindMarks);
    QCOMPARE(info(), QString("find 2 marks"));
    QCOMPARE(window_->document().position.moves.count, 2);
    const QStringList expected = {"this is  1/2 ", "this is  2/2 ", "this is  1/2 "};
    for (const QString& text : expected) {
      window_->dispatch(kFindNext);
      QCOMPARE(info(), text);
    }
    window_->dispatch(kFindPrevious);
    QCOMPARE(info(), QString("this is  1/2 "));  // never before the first
    QCOMPARE(window_->document().position.moves.count, 2);
  }

  // The node after h8 i9 gets a child on h8, a square already taken, for the delete to remove.
  // Save is disabled first, so seeing it enabled again proves the library was marked changed. The
  // first question is answered No; the second, Yes.
  void a_delete_marks_the_library_changed_and_ends_the_found_list() {
    QVERIFY(window_->play_moves("h8 i9"));
    window_->document().position.current->add_child(sq("h8"));
    window_->dispatch(kFindSamePositions);
    QVERIFY(!window_->document().found.empty());
    window_->action(kSave)->setEnabled(false);
    QStringList questions;
    window_->ask = [&questions](const QString& question) {
      questions << question;
      return questions.size() == 1 ? QMessageBox::No : QMessageBox::Yes;
    };
    window_->dispatch(kDeleteIllegalMoves);  // answered No: nothing goes
    QCOMPARE(window_->document().position.current->child_count, std::uint16_t(1));
    QVERIFY(!window_->action(kSave)->isEnabled());
    window_->dispatch(kDeleteIllegalMoves);
    QCOMPARE(questions, QStringList({"删除 1 个节点？", "删除 1 个节点？"}));
    QCOMPARE(window_->document().position.current->child_count, std::uint16_t(0));
    QVERIFY(window_->document().found.empty());
    QVERIFY(window_->document().edited());
    QVERIFY(window_->action(kSave)->isEnabled());
  }

  // The file begins with the PNG signature. On No, the tree keeps its single played move and no
  // file name is set. On Yes, the file becomes the document's file, and its bytes on disk stay
  // unchanged.
  void a_file_that_is_no_library_opens_only_when_the_user_says_so() {
    const QString path = dir_.filePath("picture.lib");
    const QByteArray picture = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'x');
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(picture) == picture.size());
    }
    QVERIFY(window_->play_moves("h8"));
    QStringList questions;
    QMessageBox::StandardButton answer = QMessageBox::No;
    window_->ask = [&](const QString& question) {
      questions << question;
      return answer;
    };
    window_->open_in_background(path);
    QTRY_COMPARE(questions.size(), 1);
    QVERIFY2(questions[0].contains("not a RenLib library"), qPrintable(questions[0]));
    QCOMPARE(root().child_count, std::uint16_t(1));
    QVERIFY(window_->document().file.name.empty());

    answer = QMessageBox::Yes;
    window_->open_in_background(path);
    // open_in_background finishes later, so the test polls until the document takes the file's
    // name.
    QTRY_COMPARE(window_->document().file.name, std::filesystem::path(path.toStdString()));
    QCOMPARE(questions.size(), 2);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), picture);
  }

  // Three contents that are not a library: a picture header, an empty file and a line of plain
  // text.
  void what_is_no_library_is_refused_by_open_and_merge_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0", 25);
    QTest::newRow("an empty file") << QByteArray();
    QTest::newRow("a text") << QByteArray("Opening notes: h8 i9 j10\n");
  }

  // Open asks and is answered No, while merge tells rather than asks. told_ is therefore checked
  // only once the background computation is no longer busy. The file's bytes are read back to show
  // that neither command wrote to it.
  void what_is_no_library_is_refused_by_open_and_merge() {
    QFETCH(QByteArray, bytes);
    const QString path = dir_.filePath("notes.lib");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    QVERIFY(window_->play_moves("h8"));
    QStringList questions;
    window_->ask = [&questions](const QString& question) {
      questions << question;
      return QMessageBox::No;
    };
    window_->open_in_background(path);
    QTRY_COMPARE(questions.size(), 1);
    QVERIFY2(questions[0].startsWith(path + ": not a RenLib library"), qPrintable(questions[0]));
    window_->merge_in_background({path});
    QTRY_VERIFY(!window_->computation().busy());
    QCOMPARE(told_.size(), 1);
    QVERIFY2(told_[0].contains(path + ": not a RenLib library"), qPrintable(told_[0]));
    // Nothing replaced, nothing written.
    QCOMPARE(root().subtree_size, 1u);
    QVERIFY(window_->document().file.name.empty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
  }

  // A folder that does not exist is told as an invalid file handle. A folder holding one library
  // written from the line h8 i9 is then merged: the status bar ends on "Done!", no further tell is
  // added, i9 appears under h8, and the document counts as edited.
  void a_folder_that_cannot_be_listed_is_told() {
    LibraryCommands commands(*window_);
    commands.merge_folder(dir_.filePath("absent"));
    QTRY_COMPARE(told_.size(), 1);
    QVERIFY(told_[0].startsWith("Gorvane|Invalid file handle. Error|"));

    tree line;
    line.add_child(sq("h8"))->add_child(sq("i9"));
    std::string bytes, error;
    QVERIFY(write_library(line, bytes, error));
    QVERIFY(QDir(dir_.path()).mkpath("folder")
            && (std::ofstream(dir_.filePath("folder/a.lib").toStdString(), std::ios::binary) << bytes));
    commands.merge_folder(dir_.filePath("folder"));
    QTRY_COMPARE(window_->statusBar()->currentMessage(), QString("Done!"));
    QCOMPARE(told_.size(), 1);
    QCOMPARE(root().first_child->first_child->move, sq("i9"));
    QVERIFY(window_->document().edited());
  }

  // j10 gets a child on i9, an occupied square, and one on k11. A right click on a1 steps back one
  // move, leaving two moves played. Leaving j10 drops its illegal i9 child and keeps only k11.
  void a_right_click_drops_the_illegal_moves_of_the_node_it_leaves() {
    QVERIFY(window_->play_moves("h8 i9 j10"));
    tree* j10 = window_->document().position.current;
    j10->add_child(sq("i9"));
    j10->add_child(sq("k11"));
    const BoardGeometry g = BoardGeometry::of(window_->board().size());
    QTest::mouseClick(&window_->board(), Qt::RightButton, {}, g.centre(sq("a1")));
    QCOMPARE(window_->document().position.moves.count, 2);
    QCOMPARE(j10->child_count, std::uint16_t(1));
    QCOMPARE(j10->first_child->move, sq("k11"));
  }
};

QTEST_MAIN(LibraryCommandsTest)
#include "library_commands_test.moc"
