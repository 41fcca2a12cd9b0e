// The main window's File menu: new, open, merge and the saves, with the
// code page the library's text is read in and the file association.

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMetaObject>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/command_table.h"
#include "app/comment_panel.h"
#include "app/core_text.h"
#include "app/desktop_entry.h"
#include "app/main_window.h"
#include "engine/notation.h"

namespace gorvane::app {
namespace {

// The record files Open and Merge offer; the readers refuse the endings
// they do not know with a message.
constexpr const char* kRecordFiles = QT_TRANSLATE_NOOP(
    "gorvane::app::MainWindow", "Renju files (*.lib *.pos *.ren *.orc *.zjr *.sgf *.htm *.html *.txt)");
// The Save As filters. kLibFiles is also the only filter for Save Branch As. tr() translates these
// strings when they are used, in the MainWindow context they were marked with.
constexpr const char* kLibFiles = QT_TRANSLATE_NOOP("gorvane::app::MainWindow", "lib files (*.lib)");
constexpr const char* kPosFiles = QT_TRANSLATE_NOOP("gorvane::app::MainWindow", "pos files (*.pos)");

}  // namespace

// Every File command is registered as a guarded handler.
void MainWindow::build_file_handlers() {
  guarded_.insert({
      {kNewFile, [this] { new_library(); }},
      {kOpenFile, [this] { open_dialog(); }},
      {kMergeFile, [this] { merge_dialog(); }},
      {kSave, [this] { save(); }},
      {kSaveAs, [this] { save_as(); }},
      {kSaveBranchAs, [this] { save_branch_as(); }},
      {kExit, [this] { close(); }},
      {kAssociateFiles, [this] { associate_files(); }},
  });
}

// Opens the file synchronously, unlike open_in_background. The new document takes the current
// view, inverse view and direction, so the board keeps its orientation. With error_text, the error
// goes to the caller and the read problems go to stderr, not to message boxes. On failure
// document_ is left untouched and false is returned.
bool MainWindow::open_library(const QString& path, QString* error_text) {
  Document opened;
  opened.position.view = document_.position.view;
  opened.position.inverse_view = document_.position.inverse_view;
  opened.position.direction = document_.position.direction;
  ReadReport report;
  std::string error;
  if (!opened.open(path.toStdString(), default_code_page_, report, error)) {
    if (error_text) *error_text = core_text(error);
    else tell(tr("Info"), core_text(error), {});
    return false;
  }
  take_opened(opened);
  navigated();
  if (!error_text) {
    tell_report(path, report);
  } else {
    for (const std::string& problem : report.problems)
      std::fprintf(stderr, "gorvane: warning: %s: %s\n", qPrintable(path), problem.c_str());
  }
  return true;
}

// Moves the opened position in and copies only the file name and code page. The finds, the undo
// history and the result line are cleared because they belong to the old tree.
void MainWindow::take_opened(Document& opened) {
  document_.position = std::move(opened.position);
  // The backup counter runs over the whole session, whatever file is open.
  document_.file.name = opened.file.name;
  document_.encoding.set_code_page(opened.encoding.code_page());
  document_.restructured = false;
  document_.found.clear();
  document_.history.clear();
  document_.clear_result();
  // Save is enabled right after opening, even though nothing has changed yet.
  actions_.at(kSave)->setEnabled(true);
  // Re-evaluates the lock for the new file name: hold_lock keeps a lock only while the document
  // reports itself modified.
  lock_while_changed();
}

// A clean report shows nothing. With 8 problems, for example, the message lists the first 5 and
// adds "(3 more in the details)", and the details hold all 8.
void MainWindow::tell_report(const QString& path, const ReadReport& report) {
  if (report.clean()) return;
  QStringList lines;
  for (const std::string& problem : report.problems) lines << core_text(problem);
  // The first few in the message, all of them in its details.
  constexpr int kShown = 5;
  QString text = tr("%1 was read as follows:").arg(path);
  for (int i = 0; i < std::min<int>(kShown, int(lines.size())); ++i) text += "\n- " + lines[i];
  if (lines.size() > kShown) text += "\n" + tr("(%1 more in the details)").arg(lines.size() - kShown);
  tell(tr("Info"), text, lines.join('\n'));
}

// The name is trimmed before lookup. An unknown name gives a message and false, and leaves the
// encoding unchanged. On success the comment panel re-decodes and the view is refreshed, so the
// texts already shown are read again in the new page.
bool MainWindow::set_code_page(const QString& name) {
  std::string error;
  const std::optional<CodePage> code_page = CodePage::named(name.trimmed().toStdString(), error);
  if (!code_page) {
    tell(tr("Info"), core_text(error), {});
    return false;
  }
  document_.encoding.set_code_page(*code_page);
  comments_->redecode();
  refresh();
  return true;
}

// The list is editable, so the user can type a name that is not in it. If the current page is not
// listed, indexOf gives -1, which is clamped to 0 and preselects the first entry. Cancelling
// leaves ok false and changes nothing.
void MainWindow::choose_code_page() {
  static const QStringList kCommon = {"GB18030", "UTF-8", "BIG5", "WINDOWS-1252", "WINDOWS-1251", "SHIFT_JIS",
                                      "EUC-KR"};
  bool ok = false;
  const QString current = text_of(document_.encoding.code_page().name());
  const QString name = QInputDialog::getItem(this, tr("Code page"),
                                             tr("Read the library's comments and board texts as:"), kCommon,
                                             std::max<int>(0, int(kCommon.indexOf(current))), true, &ok);
  if (ok) set_code_page(name);
}

// played starts as the parse result. The && stops any further playing after the first square that
// cannot be played, but squares already played stay on the board. library_edited runs only when
// the root's subtree grew, so following existing branches does not count as an edit. The history
// is prepared before the first move and cancelled after the last.
bool MainWindow::play_moves(const QString& moves) {
  const MoveList list = parse_moves(moves.toStdString());
  bool played = list.ok();
  const std::uint32_t nodes = document_.position.root().subtree_size;
  document_.history.prepare(document_.position);
  for (const Square sq : list.moves) played = played && document_.position.play_square(sq);
  if (document_.position.root().subtree_size != nodes) library_edited();
  document_.history.cancel();
  navigated();
  return played;
}

void MainWindow::lock_while_changed() { hold_lock(document_.modified()); }

// The lock is only wanted for a named file. A held lock is released when it is no longer wanted or
// belongs to another file. Clearing lock_refusal_told_ when nothing is wanted means the next
// refusal is told again. Only a Busy result refuses, and std::exchange makes sure a run of
// refusals is told just once.
bool MainWindow::hold_lock(bool wanted) {
  wanted = wanted && !document_.file.name.empty();
  if (lock_.held() && (!wanted || lock_.library() != document_.file.name)) lock_.release();
  if (!wanted) lock_refusal_told_ = false;
  if (!wanted || lock_.held()) return true;
  // Where no lock file can be made, Save tells why it cannot write there either.
  std::string error;
  if (lock_.acquire(document_.file.name, error) != LibraryLock::Result::Busy) return true;
  if (!std::exchange(lock_refusal_told_, true)) tell(tr("Info"), core_text(error), {});
  return false;
}

// Returns true when there is nothing to save or the user answers No. A Yes answer returns whatever
// save() returns. Any other answer returns false, and the caller then drops its command.
bool MainWindow::save_first() {
  if (!document_.asks_to_save()) return true;
  const auto answer = ask(tr("Do you want to save the file?"));
  return answer == QMessageBox::No || (answer == QMessageBox::Yes && save());
}

// The new library goes back to the default code page. Its finds and history are cleared in the
// same way take_opened clears them.
void MainWindow::new_library() {
  if (!save_first()) return;
  gorvane::new_library(document_.position, document_.file);
  document_.encoding.set_code_page(default_code_page_);
  document_.restructured = false;
  document_.found.clear();
  document_.history.clear();
  lock_while_changed();
  navigated();
}

// Unsaved changes are settled before the file dialog opens. A cancelled dialog gives an empty path
// and does nothing.
void MainWindow::open_dialog() {
  if (!save_first()) return;
  const QString path = QFileDialog::getOpenFileName(this, tr("Open"), {}, tr(kRecordFiles));
  if (!path.isEmpty()) open_in_background(path);
}

// The shared Opening keeps the worker's document and report alive until the finish handler has
// used them. The default code page and the header flag are copied into the worker's capture.
void MainWindow::open_in_background(const QString& path, bool without_header) {
  // The worker reads into a document of its own; the window keeps showing
  // the old library until the new one takes its place.
  struct Opening {
    Document document;
    ReadReport report;
    std::string error;
    bool read = false;
  };
  auto opening = std::make_shared<Opening>();
  opening->document.position.view = document_.position.view;
  opening->document.position.inverse_view = document_.position.inverse_view;
  opening->document.position.direction = document_.position.direction;
  start_computation(
      [opening, file = path.toStdString(), code_page = default_code_page_, without_header](Computation::Control&) {
        opening->read = opening->document.open(file, code_page, opening->report, opening->error,
                                               ReadOptions{.without_header = without_header});
      },
      [this, opening, path] {
        if (opening->report.not_a_library) {
          // Nothing was replaced; a file an old writer left without the
          // header is read only when the user says so.
          if (ask(tr("%1\n\nRead it as a library anyway?").arg(core_text(opening->error))) == QMessageBox::Yes)
            QTimer::singleShot(0, this, [this, path] { open_in_background(path, true); });
          return;
        }
        if (!opening->read) {
          tell(tr("Info"), core_text(opening->error), {});
          return;
        }
        take_opened(opening->document);
        tell_report(path, opening->report);
      });
}

// There is no save_first here: the files are added to the library that is open, not in place of
// it.
void MainWindow::merge_dialog() {
  // Several files may be chosen; each is merged in turn.
  const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Merge"), {}, tr(kRecordFiles));
  if (!paths.isEmpty()) merge_in_background(paths);
}

// The worker merges straight into document_.position. A file that fails is recorded, and the rest
// are still merged. Example: into an empty library, file A is read with its own page, that page is
// detected, and file B is then converted into it. The errors, the page change and the reports all
// reach the window in the finish handler.
void MainWindow::merge_in_background(const QStringList& paths) {
  // Into an empty library the first file brings its own code page; into one
  // with text, the text of the files is written in the library's.
  struct Merging {
    std::optional<CodePage> page;
    std::vector<std::pair<QString, ReadReport>> reports;
    QStringList errors;
    bool merged = false;
  };
  auto merging = std::make_shared<Merging>();
  // A root with a first child means the library already has moves, so its page is fixed before any
  // file is read.
  if (document_.position.root().first_child) merging->page = document_.encoding.code_page();
  start_computation(
      [this, merging, paths, fallback = default_code_page_](Computation::Control& control) {
        PositionState& position = document_.position;
        for (const QString& path : paths) {
          // A stop ends the merge between two files.
          if (control.stop_all) break;
          // The status text is posted to the window's thread, because the worker may not touch
          // widgets.
          QMetaObject::invokeMethod(this, [this, path] { statusBar()->showMessage(path); }, Qt::QueuedConnection);
          ReadReport report;
          std::string error;
          const bool read = merging->page
                                ? merge_file(position, path.toStdString(), *merging->page, fallback, report, error)
                                : merge_file(position, path.toStdString(), report, error);
          if (!read) {
            merging->errors << core_text(error);
            continue;
          }
          // The page is detected only once, after the first file read into an empty library; later
          // files are written in it.
          if (!merging->page) merging->page = detect_code_page(position.root(), fallback);
          merging->merged = true;
          merging->reports.emplace_back(path, std::move(report));
        }
      },
      [this, merging] {
        for (const QString& error : merging->errors) tell(tr("Info"), error, {});
        if (merging->merged) {
          document_.encoding.set_code_page(*merging->page);
          document_.position.changed = true;
          library_edited();
        }
        navigated();
        for (const auto& [path, report] : merging->reports) tell_report(path, report);
      });
}

// An unnamed library goes through Save As. It returns true only if that left the document
// unmodified, so a cancelled dialog returns false. A failed write leaves the flags as they were.
bool MainWindow::save() {
  if (document_.file.name.empty()) {
    save_as();
    return !document_.modified();
  }
  std::string error;
  if (!gorvane::save(document_.position, document_.file, error)) {
    tell(tr("Info"), tr("The library was not saved: %1").arg(core_text(error)), {});
    return false;
  }
  // The file now holds the library as it is, restructured or not.
  document_.position.changed = false;
  document_.restructured = false;
  actions_.at(kSave)->setEnabled(false);
  // The document is no longer modified, so hold_lock releases the lock.
  lock_while_changed();
  set_info(tr("Saved in %1").arg(text_of(document_.file.name.string())));
  return true;
}

void MainWindow::save_as() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Save As"), {}, tr(kLibFiles) + ";;" + tr(kPosFiles));
  if (!path.isEmpty()) save_to(path);
}

// Clears the same flags and lock as save(), but refreshes the view instead of writing a status
// message.
bool MainWindow::save_to(const QString& path) {
  std::string error;
  if (!gorvane::save_as(document_.position, document_.file, path.toStdString(), error)) {
    tell(tr("Info"), tr("The library was not saved: %1").arg(core_text(error)), {});
    return false;
  }
  document_.position.changed = false;
  document_.restructured = false;
  actions_.at(kSave)->setEnabled(false);
  lock_while_changed();
  refresh();
  return true;
}

// Writes only the current node's subtree. The document's changed flags and Save action are not
// touched, because the library itself is not saved.
void MainWindow::save_branch_as() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Save Branch As"), {}, tr(kLibFiles));
  if (path.isEmpty()) return;
  std::string error;
  if (!gorvane::save_branch_as(*document_.position.current, path.toStdString(), error))
    tell(tr("Info"), tr("The branch was not saved: %1").arg(core_text(error)), {});
}

// Registers the running executable for library files under the user's data directory, and shows
// the outcome on the status line.
void MainWindow::associate_files() {
  const bool ok = associate_library_files(QApplication::applicationFilePath().toStdString(), user_data_home());
  set_info(ok ? tr("Library files open with Gorvane") : tr("The file association could not be written"));
}

}  // namespace gorvane::app
