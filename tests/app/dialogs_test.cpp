// The workbench's dialogs, headless: each opened by its command with its
// defaults, driven as a user would (values typed, OK or Cancel) and its
// effect read from the library, the settings and the settings file; the
// length limits of the text boxes; every menu command handled.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/board_view.h"
#include "app/command_table.h"
#include "app/comment_panel.h"
#include "app/dialogs/dialog_registry.h"
#include "app/main_window.h"
#include "engine/notation.h"
#include "library/lib_format.h"
#include "library/tree_code.h"

using namespace gorvane;
using namespace gorvane::app;

namespace {

// Parses a square name such as "h8" and dereferences the result unchecked, so tests pass only
// names the parser accepts.
Square sq(const char* name) { return *parse_square(name); }

// Joins the square names of the moves in order with single spaces; moves h8 then i9 give "h8 i9",
// the form in which the tests compare lines.
QString line_of(const MOVESET& moves) {
  QStringList names;
  for (int i = 0; i < moves.count; ++i) names << QString::fromStdString(square_name(Square(moves[i])));
  return names.join(' ');
}

// Command ids passed to dispatch and answer; a wrong value would open another command's dialog or
// none at all.
enum : int {
  kViewFoul = 32840,
  kVcfSettings = 32983,
  kBoardTextSettings = 32914,
  kTestSettings = 32941,
  kViewSetting = 33104,
  kAddBoardText = 32936,
  kReplaceBoardText = 32943,
  kChangeMoves = 32986,
  kInsertMoves = 32987,
  kRenaApplet = 32946,
  kRenju2002Code = 32891,
  kInputRenju2002 = 32892,
  kInputRena = 32953,
  kInputNumbers = 33167,
  kClassSizes = 32979,
  kTestBestMove = 33062,
};

// A value typed into the control of that name: a number or a text box gets
// the text, a check box or a radio button is clicked.
struct Typed {
  // Object name looked up with findChild; the pointer must stay valid until type returns.
  const char* control;
  // Ignored for check boxes and radio buttons, which are only clicked.
  QString value;
};

// A spin box or line edit gets the text as keystrokes, so its validator, range and length limit
// apply as they would for a user. A text edit gets the text set directly. A missing control fails
// the check and returns from this helper only.
void type(QDialog& dialog, const Typed& typed) {
  QWidget* control = dialog.findChild<QWidget*>(typed.control);
  QVERIFY2(control, typed.control);
  // A click toggles a check box but only ever checks a radio button, so expected values depend on
  // each box's default.
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->click();
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    // Cleared first so the keystrokes replace the default text rather than adding to it.
    line->clear();
    QTest::keyClicks(line, typed.value);
  } else if (auto* box = qobject_cast<QSpinBox*>(control)) {
    // Selected so the first keystroke overwrites the current value.
    box->selectAll();
    QTest::keyClicks(box, typed.value);
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
    text->setPlainText(typed.value);
  }
}

// Clicks the standard button of the dialog's first button box.
void press(QDialog& dialog, QDialogButtonBox::StandardButton which) {
  dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

// Serializes the tree with the library writer so tests can compare whole trees byte for byte; any
// write error is dropped.
std::string library_bytes(const tree& root) {
  std::string bytes, error;
  write_library(root, bytes, error);
  return bytes;
}

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

 private:
  // Holds the settings file each test reads and writes.
  QTemporaryDir dir_;
  // The window is built on this object, and tests read it after the dialogs close to see what OK
  // stored.
  Settings settings_;
  std::unique_ptr<MainWindow> window_;
  QStringList told_;  // title|text of every message

  // The settings file inside the temporary directory; init deletes it so each test starts from
  // defaults.
  std::filesystem::path settings_path() const { return dir_.filePath("settings.reg").toStdString(); }
  PositionState& position() { return window_->document().position; }
  // The info pane, where find commands report how many nodes they found.
  QString info() { return window_->comments().text(CommentPanel::Info); }

  // Starts what opens a modal dialog and, once it is open, drives it. False
  // when no dialog opened.
  bool with_dialog(const std::function<void()>& open, const std::function<void(QDialog&)>& drive) {
    // Set only when the timer finds a modal dialog, which tells whether open started one.
    bool opened = false;
    // Fires in the dialog's own event loop; gone with this call when
    // nothing opened.
    QTimer timer;
    // One shot: the dialog is driven once, and a second firing would find no dialog or a different
    // one.
    timer.setSingleShot(true);
    // Runs in the nested event loop of the modal dialog, the first event loop to run after open
    // starts.
    connect(&timer, &QTimer::timeout, this, [&] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        opened = true;
        drive(*dialog);
        // A failed check inside drive leaves the dialog open.
        if (dialog->isVisible()) dialog->reject();
      }
    });
    // Started before open, because open blocks in the dialog's loop until the dialog closes.
    timer.start(0);
    // When open shows no modal dialog it returns without running an event loop, the timer never
    // fires, and opened stays false.
    open();
    return opened;
  }

  // Opens the command's dialog through the window's dispatcher and drives it.
  bool command_dialog(int id, const std::function<void(QDialog&)>& drive) {
    return with_dialog([this, id] { window_->dispatch(id); }, drive);
  }

  // The command's dialog with the values typed, then OK or Cancel.
  bool answer(int id, const std::vector<Typed>& values, QDialogButtonBox::StandardButton button) {
    // Values are typed in the order given, so a later entry can undo or override an earlier click.
    return command_dialog(id, [&](QDialog& d) {
      for (const Typed& t : values) type(d, t);
      press(d, button);
    });
  }

 private slots:
  // Points the GORVANE_SETTINGS variable at the temporary file before any window is built.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("GORVANE_SETTINGS", settings_path().c_str());
  }

  // Each test gets a fresh window with default settings, no settings file, and an empty message
  // log.
  void init() {
    std::filesystem::remove(settings_path());
    settings_ = Settings{};
    window_ = std::make_unique<MainWindow>(settings_, settings_path(), TextEncoding());
    told_.clear();
    // Every question is answered No, so no test blocks on a message box.
    window_->ask = [](const QString&) { return QMessageBox::No; };
    // Messages are recorded instead of shown, so tests can compare them.
    window_->tell = [this](const QString& title, const QString& text, const QString&) { told_ << title + "|" + text; };
    // Shown and exposed so the board has real geometry for mouse clicks and modal dialogs have a
    // visible parent.
    window_->resize(900, 700);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Destroys the window so nothing from one test carries over to the next.
  void cleanup() { window_.reset(); }

  // Three moves are played first so commands that need a line are enabled; every menu command is
  // then expected to be enabled.
  void every_command_has_a_handler() {
    QVERIFY(window_->play_moves("h8 i9 j10"));
    QStringList disabled;
    for (const MenuEntry& menu : menus()) {
      for (const CommandEntry& entry : menu.commands)
        if (!window_->action(entry.id)->isEnabled()) disabled << QString::number(entry.id);
    }
    QVERIFY2(disabled.isEmpty(), qPrintable(disabled.join(", ")));
  }

  // The sizes must match and at() throws on an unknown name, so together these reject any registry
  // name missing from the table. Titles are compared exactly, trailing space included.
  void each_dialog_builds_with_its_title() {
    const std::map<QString, QString> titles = {
        {"about", "Gorvane-About"},
        {"view-foul", "Gorvane-View Foul"},
        {"settings", "Gorvane-Settings"},
        {"vcf-settings", "Gorvane-VCF Solver Settings"},
        {"view-setting", "Gorvane-View Setting"},
        {"test", "Gorvane-Test "},
        {"board-text", "Gorvane-Board Text"},
        {"edit-board-text", "Gorvane-Edit Board Text"},
        {"find-text", "Gorvane-Find Comment or Board Text"},
        {"add-board-text", "Gorvane-Add Board Text"},
        {"find-move", "Gorvane-Find Move"},
        {"replace-board-text", "Gorvane-Replace Board Text"},
        {"change-moves", "Gorvane-Change Moves"},
        {"insert-moves", "Gorvane-Insert Moves"},
        {"text-edit", "Gorvane - Text Edit"},
        {"input-renju2002-code", "Gorvane - Text Edit"},
        {"input-rena-code", "Gorvane - Text Edit"},
        {"input-numbers", "Gorvane - Text Edit"},
        {"rena-code", "Gorvane-Get Forum Rena Code"},
        {"orc-colour", "Gorvane-ORC"},
    };
    QCOMPARE(dialog_names().size(), qsizetype(titles.size()));
    for (const QString& name : dialog_names()) {
      const std::unique_ptr<QDialog> dialog = make_dialog(name, settings_);
      QVERIFY2(dialog, qPrintable(name));
      QCOMPARE(dialog->windowTitle(), titles.at(name));
    }
    // An unknown name yields no dialog.
    QVERIFY(!make_dialog("none", settings_));
  }

  // Each row gives the command, the control to type into, the text, the settings field, and the
  // value expected after OK.
  void settings_dialogs_store_and_save_on_ok_only_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("value");
    // A number stops at its label's range: the digits beyond it are not taken.
    QTest::newRow("VCT depth past its label's range") << int(kVctSettings) << "MaxVcfDepth"
                                                      << "20"
                                                      << "MaxVcfDepth" << 2;
    // With a range ending at 3600 per the row name, the fourth 9 would pass it and is refused,
    // leaving 999.
    QTest::newRow("solve time past 3600 s") << int(kVctSettings) << "VC3SolveTime"
                                            << "999999999"
                                            << "VC3SolveTime" << 999;
    // Empty text clicks the box; 1 after one click means it starts unchecked.
    QTest::newRow("VCT check box") << int(kVctSettings) << "SearchLessAttackMoves"
                                   << ""
                                   << "SearchLessAttackMoves" << 1;
    QTest::newRow("VCT hash size") << int(kVctSettings) << "VC3HashTableSize"
                                   << "3"
                                   << "VC3HashTableSize" << 3;
    QTest::newRow("VCF prune") << int(kVcfSettings) << "VCFPruneNum"
                               << "9"
                               << "VCFPruneNum" << 9;
    // 0 after one click means this box starts checked.
    QTest::newRow("VCF series off") << int(kVcfSettings) << "VCFSeriesPruneMethod"
                                    << ""
                                    << "VCFSeriesPruneMethod" << 0;
    QTest::newRow("view tool-tip") << int(kViewSetting) << "ViewBoardToolTip"
                                   << ""
                                   << "ViewBoardToolTip" << 1;
    QTest::newRow("view board moves") << int(kViewSetting) << "ViewNumBoardMove"
                                      << "7"
                                      << "ViewNumBoardMove" << 7;
    // The radio named priority5 stores 5 in ThreadPriority.
    QTest::newRow("thread priority") << int(kTestSettings) << "priority5"
                                     << ""
                                     << "ThreadPriority" << 5;
    // The typed letter is stored as its character code.
    QTest::newRow("board text") << int(kBoardTextSettings) << "BoardTextDraw"
                                << "D"
                                << "BoardTextDraw" << int('D');
  }

  // Cancel must leave the value as it was; OK must store it both in memory and in the settings
  // file.
  void settings_dialogs_store_and_save_on_ok_only() {
    QFETCH(int, command);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, setting);
    QFETCH(int, value);
    // Looks the field up by name in kSettingFields and reads it through its member pointer,
    // whether int32 or char; -1 when there is no such field.
    const auto value_of = [&setting](const Settings& s) -> int {
      for (const SettingField& field : kSettingFields) {
        if (setting != QLatin1String(field.name.data(), qsizetype(field.name.size()))) continue;
        if (auto m = std::get_if<std::int32_t Settings::*>(&field.member)) return s.**m;
        if (auto m = std::get_if<char Settings::*>(&field.member)) return s.**m;
      }
      return -1;
    };
    // Holds the bytes the Typed pointer refers to, so it must live until both answers return.
    const QByteArray name = control.toLatin1();
    const int before = value_of(settings_);
    QVERIFY(answer(command, {{name.constData(), typed}}, QDialogButtonBox::Cancel));
    QCOMPARE(value_of(settings_), before);
    QVERIFY(answer(command, {{name.constData(), typed}}, QDialogButtonBox::Ok));
    QCOMPARE(value_of(settings_), value);
    // Reloading from disk shows that OK also wrote the file.
    QCOMPARE(value_of(load_settings(settings_path())), value);
  }

  // A computation that runs until stop_all is raised keeps the window busy; the settings dialogs
  // must refuse to open, while View Foul and View Setting still open.
  void while_a_computation_runs_only_the_view_dialogs_open() {
    QVERIFY(window_->start_computation([](Computation::Control& control) {
      while (!control.stop_all) QThread::msleep(1);
    }));
    for (int id : {int(kVctSettings), int(kVcfSettings), int(kTestSettings), int(kBoardTextSettings)})
      QVERIFY2(!answer(id, {}, QDialogButtonBox::Cancel), qPrintable(QString::number(id)));
    for (int id : {int(kViewFoul), int(kViewSetting)})
      QVERIFY2(answer(id, {}, QDialogButtonBox::Cancel), qPrintable(QString::number(id)));
    // Stops the loop above; QTRY_VERIFY polls until the worker has finished, so the next test
    // starts idle.
    window_->dispatch(kStopAll);
    QTRY_VERIFY(!window_->computation().busy());
  }

  void view_setting_moves_the_menu_check_marks() {
    // Each click toggles its box, so from the defaults one menu mark turns on and the other off.
    QVERIFY(answer(kViewSetting, {{"DrawMoveValue", ""}, {"ViewBoardCoord", ""}}, QDialogButtonBox::Ok));
    QVERIFY(window_->action(kDrawMoveValue)->isChecked());
    QVERIFY(!window_->action(kBoardCoord)->isChecked());
  }

  void thread_priority_out_of_range_checks_none_and_stays() {
    // 9 matches no radio button; the window shares this object, so the dialog sees it.
    settings_.ThreadPriority = 9;
    QVERIFY(command_dialog(kTestSettings, [](QDialog& d) {
      for (QRadioButton* button : d.findChildren<QRadioButton*>()) QVERIFY(!button->isChecked());
      press(d, QDialogButtonBox::Ok);
    }));
    // With no button checked, OK leaves the out-of-range value untouched.
    QCOMPARE(settings_.ThreadPriority, 9);
  }

  // Cancel must keep the default choice; OK must store it, and the next opening must show the
  // stored choice checked.
  void view_foul_keeps_the_choice_for_the_next_opening() {
    QVERIFY(answer(kViewFoul, {{"white", ""}, {"shape2", ""}}, QDialogButtonBox::Cancel));
    QCOMPARE(window_->foul_view(), FoulView{});
    QVERIFY(answer(kViewFoul, {{"white", ""}, {"shape2", ""}}, QDialogButtonBox::Ok));
    QVERIFY(window_->foul_view().white);
    QVERIFY(window_->foul_view().shapes[2]);
    QVERIFY(command_dialog(kViewFoul, [](QDialog& d) {
      QCOMPARE(d.findChild<QRadioButton*>("white")->text(), QString("白"));
      QVERIFY(d.findChild<QRadioButton*>("white")->isChecked());
      press(d, QDialogButtonBox::Cancel);
    }));
  }

  // The comment is put on i9, the current node after playing, and the cursor goes back to the
  // first move so the search has something to find.
  void find_text_takes_999_characters_and_finds_comments() {
    QVERIFY(window_->play_moves("h8 i9"));
    position().current->set_comment("a shape to study");
    window_->dispatch(kFirstMove);
    QVERIFY(command_dialog(kFindComments, [](QDialog& d) {
      auto* text = d.findChild<QLineEdit*>("text");
      // Set directly, yet truncated by the box's length limit, so one character of the 1000 is
      // dropped.
      text->setText(QString(1000, 'x'));
      QCOMPARE(text->text().size(), 999);
      // Board text is the default target; clicking "comment" switches the search to comments.
      QVERIFY(d.findChild<QRadioButton*>("boardText")->isChecked());
      type(d, {"text", "study"});
      type(d, {"comment", ""});
      press(d, QDialogButtonBox::Ok);
    }));
    QCOMPARE(info(), QString("find 1 comments"));
    // The search moved the cursor to the node holding the comment.
    QCOMPARE(position().current->move, sq("i9"));
  }

  // Two lines share h8 i9 and end at j10 and k11. An empty number finds both ends, 2 moves; number
  // 2 finds only the shared i9, 1 move.
  void find_move_with_an_empty_number_finds_the_ends_of_lines() {
    QVERIFY(window_->play_moves("h8 i9 j10"));
    window_->dispatch(kFirstMove);
    QVERIFY(window_->play_moves("h8 i9 k11"));
    window_->dispatch(kFirstMove);
    QVERIFY(answer(kFindMoveNumber, {}, QDialogButtonBox::Ok));
    QCOMPARE(info(), QString("find 2 moves"));
    window_->dispatch(kFirstMove);
    QVERIFY(answer(kFindMoveNumber, {{"number", "2"}}, QDialogButtonBox::Ok));
    QCOMPARE(info(), QString("find 1 moves"));
  }

  void add_and_replace_board_texts() {
    QVERIFY(window_->play_moves("h8 i9"));
    window_->dispatch(kFirstMove);
    // "a" goes to the first move, h8, and "c" to the second, i9.
    QVERIFY(answer(kAddBoardText, {{"black", "a"}, {"white", "c"}}, QDialogButtonBox::Ok));
    const tree& h8 = *position().root().first_child;
    QCOMPARE(h8.board_text(), std::string_view("a"));
    QCOMPARE(h8.first_child->board_text(), std::string_view("c"));
    // OK with nothing to find keeps the dialog open.
    QVERIFY(command_dialog(kReplaceBoardText, [](QDialog& d) {
      // Checked before typing, while the find box is still empty.
      press(d, QDialogButtonBox::Ok);
      QVERIFY(d.isVisible());
      type(d, {"find", "c"});
      type(d, {"replacement", "e"});
      press(d, QDialogButtonBox::Ok);
    }));
    // The replacement reached the i9 node and marked the document as restructured.
    QCOMPARE(h8.first_child->board_text(), std::string_view("e"));
    QVERIFY(window_->document().restructured);
  }

  void change_moves_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("line");
    // Defaults 2 and 4 trade the second and fourth moves: i9 and k11 swap, giving h8 k11 j10 i9.
    QTest::newRow("defaults, two Black moves") << "2"
                                               << "4"
                                               << "h8 k11 j10 i9";
    // Moves 2 and 3 leave the line unchanged.
    QTest::newRow("other colours") << "2"
                                   << "3"
                                   << "h8 i9 j10 k11";
    // Move 6 is past a four-move line, so nothing changes.
    QTest::newRow("past the line") << "2"
                                   << "6"
                                   << "h8 i9 j10 k11";
  }

  void change_moves() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, line);
    QVERIFY(window_->play_moves("h8 i9 j10 k11"));
    // The defaults are checked first and cancelled, which must leave the line as played.
    QVERIFY(command_dialog(kChangeMoves, [](QDialog& d) {
      QCOMPARE(d.findChild<QSpinBox*>("first")->value(), 2);
      QCOMPARE(d.findChild<QSpinBox*>("second")->value(), 4);
      press(d, QDialogButtonBox::Cancel);
    }));
    QCOMPARE(line_of(position().moves), QString("h8 i9 j10 k11"));
    QVERIFY(answer(kChangeMoves, {{"first", first}, {"second", second}}, QDialogButtonBox::Ok));
    QCOMPARE(line_of(position().moves), line);
  }

  void insert_moves_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("inserted");
    QTest::newRow("defaults") << "A"
                              << "15" << true;
    QTest::newRow("column P") << "P"
                              << "15" << false;
    QTest::newRow("row 16") << "A"
                            << "16" << false;
  }

  // An accepted cell is added after the current move, giving three moves ending on it; a refused
  // one leaves the count at two and the library byte-identical.
  void insert_moves() {
    QFETCH(QString, column);
    QFETCH(QString, row);
    QFETCH(bool, inserted);
    QVERIFY(window_->play_moves("h8 i9"));
    const std::string before = library_bytes(position().root());
    std::vector<Typed> typed;  // none: the defaults, "A" and 15
    if (!column.isEmpty()) typed.push_back({"column", column});
    if (!row.isEmpty()) typed.push_back({"row", row});
    QVERIFY(answer(kInsertMoves, typed, QDialogButtonBox::Ok));
    QCOMPARE(position().moves.count, inserted ? 3 : 2);
    if (inserted)
      QCOMPARE(position().current->move, sq("a15"));
    else
      QVERIFY(library_bytes(position().root()) == before);
  }

  // Each row types one value that OK would accept, so only Cancel explains an unchanged library.
  void library_dialogs_cancelled_change_nothing_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::newRow("add board text") << int(kAddBoardText) << "black"
                                    << "a";
    QTest::newRow("replace board text") << int(kReplaceBoardText) << "find"
                                        << "c";
    QTest::newRow("change moves") << int(kChangeMoves) << "second"
                                  << "4";
    QTest::newRow("insert moves") << int(kInsertMoves) << "column"
                                  << "B";
    QTest::newRow("RENJU2002 input") << int(kInputRenju2002) << "text"
                                     << "8877";
    QTest::newRow("Rena input") << int(kInputRena) << "text"
                                << "7800";
    QTest::newRow("numbers input") << int(kInputNumbers) << "text"
                                   << "136";
  }

  void library_dialogs_cancelled_change_nothing() {
    QFETCH(int, command);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QVERIFY(window_->play_moves("h8 i9 j10 k11"));
    // The text and the cleared changed flag give a known unmodified start, so modified() reflects
    // only the dialog.
    position().current->set_text("c");
    position().changed = false;
    const std::string before = library_bytes(position().root());
    const QByteArray name = control.toLatin1();
    QVERIFY(answer(command, {{name.constData(), typed}}, QDialogButtonBox::Cancel));
    QVERIFY(library_bytes(position().root()) == before);
    QCOMPARE(position().moves.count, 4);
    QVERIFY(!window_->document().modified());
  }

  // Each code input says what it takes, with an example that reads as said.
  void code_inputs_say_what_they_take_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("example");
    QTest::newRow("RENJU2002") << int(kInputRenju2002) << "8897a6";
    QTest::newRow("Rena") << int(kInputRena) << "[rena]780069005a40[/rena]";
    QTest::newRow("numbers") << int(kInputNumbers) << "136 121 106";
  }

  // The prompt must show the example and the line it stands for; entering the example must then
  // produce that line.
  void code_inputs_say_what_they_take() {
    QFETCH(int, command);
    QFETCH(QString, example);
    QVERIFY(command_dialog(command, [&](QDialog& d) {
      const QString prompt = d.findChild<QLabel*>("prompt")->text();
      QVERIFY2(prompt.contains(example) && prompt.contains("H8 I9 J10"), qPrintable(prompt));
      type(d, {"text", example});
      press(d, QDialogButtonBox::Ok);
    }));
    // A Rena code is read into the library from its root.
    const tree* last = &position().root();
    while (last->first_child) last = last->first_child;
    // Following first children from the root reaches the deepest node of the line that was read.
    QCOMPARE(line_name(*last), std::string("h8 i9 j10"));
  }

  // The code shown for h8 i9 is fully selected; typing the same code into a new file must rebuild
  // the line and mark the document as edited.
  void renju2002_code_round_trip() {
    QVERIFY(window_->play_moves("h8 i9"));
    QVERIFY(command_dialog(kRenju2002Code, [](QDialog& d) {
      auto* text = d.findChild<QPlainTextEdit*>("text");
      QCOMPARE(text->toPlainText(), QString("8897"));
      QCOMPARE(text->textCursor().selectedText(), QString("8897"));
      press(d, QDialogButtonBox::Ok);
    }));
    window_->dispatch(kNewFile);
    QVERIFY(answer(kInputRenju2002, {{"text", "8897"}}, QDialogButtonBox::Ok));
    QCOMPARE(line_of(position().moves), QString("h8 i9"));
    QVERIFY(window_->document().edited());

    // The same code through the clipboard.
    window_->dispatch(kCopyLine);
    QCOMPARE(QApplication::clipboard()->text(), QString("8897"));
    window_->dispatch(kNewFile);
    window_->dispatch(kPasteLine);
    QCOMPARE(line_of(position().moves), QString("h8 i9"));
  }

  void code_inputs_and_their_limits() {
    // The test expects this input, comma-separated, to read as h8 g8.
    QVERIFY(answer(kInputNumbers, {{"text", "136,135"}}, QDialogButtonBox::Ok));
    QCOMPARE(line_of(position().moves), QString("h8 g8"));
    // The number box takes 3,999 characters.
    QVERIFY(command_dialog(kInputNumbers, [](QDialog& d) {
      // Set directly on the text edit, yet the box keeps only 3999 characters.
      type(d, {"text", QString(4000, '1')});
      QCOMPARE(d.findChild<QPlainTextEdit*>("text")->toPlainText().size(), 3999);
      press(d, QDialogButtonBox::Cancel);
    }));

    window_->dispatch(kNewFile);
    const std::string before = library_bytes(position().root());
    // An oversized Rena input is refused with an error message and leaves the new file's library
    // as it was.
    QVERIFY(answer(kInputRena, {{"text", QString(32768, '0')}}, QDialogButtonBox::Ok));
    QCOMPARE(told_, QStringList{"error|The file is too big"});
    QVERIFY(library_bytes(position().root()) == before);

    // A two-move tree is encoded, and reading the code back must put i9 under h8.
    tree line;
    line.add_child(sq("h8"))->add_child(sq("i9"));
    MOVESET none;
    const QString code = QString::fromStdString(encode_tree_code(line, none));
    QVERIFY(answer(kInputRena, {{"text", code}}, QDialogButtonBox::Ok));
    QCOMPARE(position().root().first_child->first_child->move, sq("i9"));
  }

  void rena_applet_code_goes_to_the_clipboard() {
    QVERIFY(window_->play_moves("h8"));
    // One click turns on show-numbers, which appears in the copied code as shownum "t" and is
    // remembered in the window's options.
    QVERIFY(answer(kRenaApplet, {{"showNumbers", ""}}, QDialogButtonBox::Ok));
    const QString code = QApplication::clipboard()->text();
    QVERIFY(code.contains("<param name=\"shownum\" value=\"t\">"));
    QVERIFY(code.contains("<param name=\"bgcolor\" value=\"debe9e\">"));
    QVERIFY(code.contains("<param name=\"newpos\" value=\"t\">"));
    QCOMPARE(told_, QStringList{"Gorvane-Generate Rena Code|The code has copied to the Clipboard!"});
    QVERIFY(window_->rena_options().show_numbers);
  }

  // A control-click on an empty cell opens the board-text editor for that cell; the box keeps four
  // characters, so "win!x" becomes "win!". The cell gets a child node, but no move is played.
  void edit_board_text_on_a_control_click() {
    QVERIFY(window_->play_moves("h8"));
    const BoardGeometry g = BoardGeometry::of(window_->board().size());
    QVERIFY(with_dialog(
        [&] { QTest::mouseClick(&window_->board(), Qt::LeftButton, Qt::ControlModifier, g.centre(sq("j10"))); },
        [](QDialog& d) {
          type(d, {"text", "win!x"});
          press(d, QDialogButtonBox::Ok);
        }));
    QCOMPARE(position().moves.count, 1);
    QCOMPARE(position().current->find_child(sq("j10"))->board_text(), std::string_view("win!"));
  }

  void about_and_class_sizes() {
    QVERIFY(command_dialog(kAbout, [](QDialog& d) {
      // The home-page label must let links open in an external browser.
      QCOMPARE(d.findChild<QLabel*>("version")->text(), QString("July 30, 2006"));
      QVERIFY(d.findChild<QLabel*>("homePage")->openExternalLinks());
      press(d, QDialogButtonBox::Ok);
    }));
    QVERIFY(command_dialog(kClassSizes, [](QDialog& d) {
      const QString text = d.findChild<QPlainTextEdit*>("text")->toPlainText();
      // The report starts with the size of Point and names seven sizes in all.
      QVERIFY(text.startsWith(QString("Point size is %1").arg(sizeof(Point))));
      QCOMPARE(text.count("size is"), 7);
      press(d, QDialogButtonBox::Ok);
    }));
  }

  // The one-second limits keep the search short. The first player's four stones h8 to h11 stand
  // open, so the test best move must play the fifth at either end and mark it.
  void best_move_test_plays_the_five_and_marks_the_win() {
    settings_.VC2SecondTime = 1;
    settings_.OppoVC2SecondTime = 1;
    QVERIFY(window_->play_moves("h8 a1 h9 a2 h10 a3 h11 a4"));
    window_->dispatch(kTestBestMove);
    // The search runs in the background, so both checks poll until it is done and the move is
    // added.
    QTRY_VERIFY(!window_->computation().busy());
    QTRY_COMPARE(position().moves.count, 9);
    const Square five = position().current->move;
    QVERIFY(five == sq("h12") || five == sq("h7"));
    QCOMPARE(position().current->comment(), std::string_view("win"));
    // The new node must carry the settings' win mark for the first player.
    QVERIFY(position().current->has_char(settings_.BoardTextBlackWin));
  }
};

// Creates the application and runs each private slot in order, with init and cleanup around every
// test.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
