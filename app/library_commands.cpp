/*
 * Wires the library menu commands to handlers and runs them against the main window's document.
 * add_to registers one lambda per command id, and all of them share one LibraryCommands through a
 * shared_ptr; the dialog commands open their dialog and act only when it is accepted. Long jobs
 * over a subtree go through run_over or start_computation: the work lambda fills a shared result
 * object, and the finishing lambda, holding a copy of the commands, applies that result to the
 * document, marks the edit and redraws.
 */
#include "app/library_commands.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLocale>
#include <QMetaObject>
#include <QStatusBar>
#include <array>
#include <memory>
#include <utility>

#include "app/command_table.h"
#include "app/core_text.h"
#include "app/dialogs/add_board_text_dialog.h"
#include "app/dialogs/change_moves_dialog.h"
#include "app/dialogs/find_move_dialog.h"
#include "app/dialogs/find_text_dialog.h"
#include "app/dialogs/insert_moves_dialog.h"
#include "app/dialogs/replace_board_text_dialog.h"
#include "app/main_window.h"
#include "library/editing.h"
#include "library/folder_merge.h"
#include "library/found_files.h"
#include "library/slim.h"

namespace gorvane::app {
namespace {

// Each id starts a find with only its kind set, through query_of.
constexpr std::array<std::pair<int, FindKind>, 7> kFinds = {{
    {kFindStarts, FindKind::Starts},
    {kFindMarks, FindKind::Marks},
    {kFindSamePositions, FindKind::SamePositions},
    {32944, FindKind::NoBoardText},
    {33102, FindKind::OtherBoardText},
    {33115, FindKind::BlackOverTwo},
    {33116, FindKind::WhiteOverTwo},
}};

// Each id deletes one kind of thing: BoardText and Comment act on the current node at once, and
// the rest run on the worker over a copy.
constexpr std::array<std::pair<int, Deletion>, 13> kDeletions = {{
    {33117, Deletion::BoardText},
    {32899, Deletion::AllBoardTexts},
    {32900, Deletion::Comment},
    {32901, Deletion::AllComments},
    {33111, Deletion::IllegalMoves},
    {33110, Deletion::AllIllegalMoves},
    {33100, Deletion::UnmarkedMoves},
    {33118, Deletion::AllUnmarkedMoves},
    {33122, Deletion::FarMoves},
    {33123, Deletion::AllFarMoves},
    {33074, Deletion::DeepBranches},
    {33068, Deletion::SmallBranches},
    {33188, Deletion::LostBranches},
}};

enum : int {
  kSlimCurrent = 32894,
  kAddBoardText = 32936,
  kSaveFound = 32938,
  kReplaceBoardText = 32943,
  kSwapMoves = 32986,
  kInsertMove = 32987,
  kSaveFoundBranches = 33076,
  kMergeFolder = 33105,
};

// Marked for translation here, and translated with tr when the save dialog opens.
constexpr const char* kLibFiles = QT_TRANSLATE_NOOP("gorvane::app::LibraryCommands", "lib files (*.lib)");

// A query with only its kind set; the other find functions fill in the rest.
FindQuery query_of(FindKind kind) {
  FindQuery query;
  query.kind = kind;
  return query;
}

}  // namespace

void LibraryCommands::add_to(MainWindow& window, std::map<int, std::function<void()>>& handlers) {
  // One shared object serves every handler, so the lambdas keep it alive after add_to returns.
  auto commands = std::make_shared<LibraryCommands>(window);
  QWidget* parent = &window;
  // The save handlers capture this by reference, so found is read when the command runs, not when
  // the handlers are registered.
  const Document& document = window.document();
  // Init-captures, not the bindings themselves: clang before 16 cannot capture a structured binding.
  for (const auto& [id, kind] : kFinds) {
    handlers[id] = [commands, kind = kind] { commands->find(query_of(kind)); };
  }
  handlers[kFindMoveNumber] = [commands, parent] {
    FindMoveDialog dialog(parent);
    if (dialog.exec() == QDialog::Accepted) commands->find_move_number(dialog.move_number());
  };
  handlers[kFindComments] = [commands, parent] {
    FindTextDialog dialog(parent);
    if (dialog.exec() == QDialog::Accepted) commands->find_text(dialog.text(), dialog.in_comment());
  };
  handlers[kFindNext] = [commands] { commands->step_found(true); };
  handlers[kFindPrevious] = [commands] { commands->step_found(false); };
  for (const auto& [id, what] : kDeletions) {
    handlers[id] = [commands, what = what] { commands->remove(what); };
  }
  handlers[kAddBoardText] = [commands, parent] {
    AddBoardTextDialog dialog(parent);
    if (dialog.exec() == QDialog::Accepted) commands->add_board_texts(dialog.black(), dialog.white());
  };
  handlers[kReplaceBoardText] = [commands, parent] {
    ReplaceBoardTextDialog dialog(parent);
    if (dialog.exec() == QDialog::Accepted) commands->replace_board_texts(dialog.find(), dialog.replacement());
  };
  handlers[kSwapMoves] = [commands, parent] {
    ChangeMovesDialog dialog(parent);
    if (dialog.exec() == QDialog::Accepted) commands->swap_moves(dialog.first(), dialog.second());
  };
  handlers[kInsertMove] = [commands, parent] {
    InsertMovesDialog dialog(parent);
    if (dialog.exec() == QDialog::Accepted) commands->insert_move(dialog.column(), dialog.row());
  };
  handlers[kSlimCurrent] = [commands] { commands->slim_current(); };
  handlers[kMergeFolder] = [commands, parent] {
    const QString folder = QFileDialog::getExistingDirectory(parent, tr("Choose folder to Readin Files"));
    if (!folder.isEmpty()) commands->merge_folder(folder);
  };
  handlers[kSaveFound] = [commands, parent, &document] {
    if (document.found.empty()) return commands->nothing_found();
    const QString file = QFileDialog::getSaveFileName(parent, tr("Save As"), {}, tr(kLibFiles));
    if (!file.isEmpty()) commands->save_found(file);
  };
  handlers[kSaveFoundBranches] = [commands, parent, &document] {
    if (document.found.empty()) return commands->nothing_found();
    const QString folder = QFileDialog::getExistingDirectory(parent, tr("Choose folder to Save Files"));
    if (!folder.isEmpty()) commands->save_found_branches(folder);
  };
}

// --- Find ---------------------------------------------------------------------------

QString LibraryCommands::found_text(FindKind kind, std::size_t count) {
  // Kinds without their own wording, such as MoveNumber or the board-text and over-two finds, are
  // counted as moves.
  switch (kind) {
    case FindKind::Marks: return tr("find %1 marks").arg(count);
    case FindKind::Starts: return tr("find %1 starts").arg(count);
    case FindKind::CommentOrText: return tr("find %1 comments").arg(count);
    case FindKind::SamePositions: return tr("find %1 same positions").arg(count);
    default: return tr("find %1 moves").arg(count);
  }
}

void LibraryCommands::nothing_found() {
  window_.tell(tr("Info"), tr("Nothing is found, so there is nothing to save: run a command of the Find menu first."),
               {});
}

void LibraryCommands::find(FindQuery query) {
  Document& d = window_.document();
  // Same-position finds compare under the current view, so the position's view is copied into the
  // query.
  if (query.kind == FindKind::SamePositions) query.view = d.position.view;
  auto hits = std::make_shared<std::vector<state>>();
  tree* from = d.position.current;
  // The subtree size sets the size of the progress. hits lives in a shared_ptr so that the worker
  // writes it and the finishing lambda moves it out, and marks is copied from the settings before
  // the work starts.
  window_.run_over(
      from->subtree_size, QCoreApplication::translate("gorvane::app::LibraryCommands", "正在查找…"),
      [hits, from, query, marks = BoardMarks::from(window_.settings())](Computation::Control&) {
        *hits = find_positions(*from, query, marks);
      },
      [commands = *this, hits, kind = query.kind]() mutable { commands.show_found(kind, std::move(*hits)); });
}

void LibraryCommands::show_found(FindKind kind, std::vector<state> hits) {
  Document& d = window_.document();
  window_.statusBar()->clearMessage();
  d.found.assign(std::move(hits));
  // The first hit, if there is one, becomes the current position; with no hits the position stays
  // where it was.
  if (const state* first = d.found.first()) d.position.go_to_entry(*first);
  window_.navigated();
  window_.set_info(found_text(kind, d.found.size()));
}

void LibraryCommands::find_move_number(int move_number) {
  FindQuery query = query_of(FindKind::MoveNumber);
  query.move_number = move_number;
  find(query);
}

void LibraryCommands::find_text(const QString& text, bool in_comment) {
  FindQuery query = query_of(FindKind::CommentOrText);
  // The text is converted to the library's code page so that it compares with the stored bytes.
  query.text = window_.document().encoding.encode(text);
  query.in_comment = in_comment;
  find(query);
}

void LibraryCommands::step_found(bool forward) {
  Document& d = window_.document();
  // A null entry leaves both the position and the info text unchanged.
  const state* entry = forward ? d.found.forward() : d.found.back();
  if (!entry) return;
  d.position.go_to_entry(*entry);
  window_.navigated();
  window_.set_info(tr("this is  %1/%2 ").arg(entry->number).arg(d.found.size()));
}

// --- Edits ----------------------------------------------------------------------------

void LibraryCommands::edited(bool restructured) {
  Document& d = window_.document();
  // restructured only ever turns on here; Document::open clears it.
  d.position.changed = true;
  d.restructured = d.restructured || restructured;
  window_.library_edited();
}

void LibraryCommands::status(const QString& text) { window_.statusBar()->showMessage(text); }

QString deletion_question(std::size_t count, Counted what) {
  // Uses English-locale grouping whatever the system locale is, so 12345 becomes 12,345.
  const QString number = QLocale(QLocale::English).toString(qulonglong(count));
  switch (what) {
    case Counted::BoardTexts: return QCoreApplication::translate("gorvane::app::LibraryCommands", "删除 %1 个盘面标记？").arg(number);
    case Counted::Comments: return QCoreApplication::translate("gorvane::app::LibraryCommands", "删除 %1 个注释？").arg(number);
    // Nodes falls through to the node question below the switch.
    case Counted::Nodes: break;
  }
  return QCoreApplication::translate("gorvane::app::LibraryCommands", "删除 %1 个节点？").arg(number);
}

void LibraryCommands::remove(Deletion what) {
  Document& d = window_.document();
  const Settings& settings = window_.settings();
  // The undo snapshot is prepared before any deletion, on both the immediate path and the worker
  // path.
  d.history.prepare(d.position);
  // Single-node deletions run at once and count as an edit only if something was removed.
  if (what == Deletion::BoardText || what == Deletion::Comment) {
    if (delete_at(d.position, what, settings) > 0) edited(false);
    window_.navigated();
    return;
  }
  struct Deleting {
    PositionState copy;
    std::size_t gone = 0;
  };
  auto deleting = std::make_shared<Deleting>();
  // The prepared snapshot stays as it is while the computation is busy.
  const LibrarySnapshot* before = d.history.prepared();
  window_.run_over(
      d.position.current->subtree_size, QCoreApplication::translate("gorvane::app::LibraryCommands", "正在删除…"),
      [deleting, before, what, &settings](Computation::Control&) {
        // The worker restores the prepared snapshot into its own copy and deletes there, so the
        // live position is untouched until the user confirms.
        restore_snapshot(deleting->copy, *before);
        deleting->gone = delete_at(deleting->copy, what, settings);
        // The deeper-branches command tidies the current node's illegal moves as well.
        if (what == Deletion::DeepBranches)
          deleting->gone += delete_at(deleting->copy, Deletion::IllegalMoves, settings);
      },
      [commands = *this, deleting, what]() mutable { commands.deleted(what, deleting->gone, deleting->copy); });
}

void LibraryCommands::deleted(Deletion what, std::size_t gone, PositionState& copy) {
  window_.statusBar()->clearMessage();
  // Counted only picks the wording: the two whole-library text deletions speak of board texts or
  // comments, and everything else speaks of nodes.
  const Counted counted = what == Deletion::AllBoardTexts ? Counted::BoardTexts
                          : what == Deletion::AllComments ? Counted::Comments
                                                          : Counted::Nodes;
  // If nothing was deleted, or the question is not answered Yes, the copy is dropped and the
  // library stays as it was.
  if (gone == 0 || window_.ask(deletion_question(gone, counted)) != QMessageBox::Yes) return;
  Document& d = window_.document();
  // The confirmed copy replaces the whole position, and the found list is emptied.
  copy.changed = true;
  d.position = std::move(copy);
  d.found.clear();
  edited(false);
  window_.navigated();
}

std::optional<char> LibraryCommands::board_text_char(const QString& typed) {
  const std::string bytes = window_.document().encoding.encode(typed.left(1));
  // Only the first typed character counts: empty input gives '\0', a one-byte character gives that
  // byte, and a character that needs more bytes is refused with a message.
  if (bytes.size() <= 1) return bytes.empty() ? '\0' : bytes[0];
  window_.tell(tr("Info"),
               tr("%1 takes more than one byte in the library's code page; a board text holds single-byte "
                  "characters.")
                   .arg(typed.left(1)),
               {});
  return std::nullopt;
}

void LibraryCommands::add_board_texts(const QString& black, const QString& white) {
  // White is checked only if black passed, so at most one message appears; both must give a byte.
  const std::optional<char> b = board_text_char(black), w = b ? board_text_char(white) : std::nullopt;
  if (!w) return;
  if (gorvane::add_board_texts(*window_.document().position.current, *b, *w) > 0) edited(false);
  window_.navigated();
}

void LibraryCommands::replace_board_texts(const QString& from, const QString& to) {
  // An empty search text does nothing, while an empty replacement becomes '\0'.
  if (from.isEmpty()) return;
  const std::optional<char> f = board_text_char(from), t = f ? board_text_char(to) : std::nullopt;
  if (!t) return;
  // Replacing counts as restructuring, unlike adding.
  if (gorvane::replace_board_texts(*window_.document().position.current, *f, *t) > 0) edited(true);
  window_.navigated();
}

void LibraryCommands::swap_moves(int first, int second) {
  switch (gorvane::swap_moves(window_.document().position, first, second)) {
    case SwapResult::Swapped: edited(false); break;
    case SwapResult::DuplicateChild: status(tr("Not exchanged: a move would meet a sibling with the same move")); break;
    case SwapResult::OutOfRange:
    // Out-of-range numbers and mixed colours pass without a message.
    case SwapResult::DifferentColours: break;
  }
  window_.navigated();
}

void LibraryCommands::insert_move(const QString& column, int row) {
  const QString letter = column.trimmed();
  if (letter.size() != 1) return;
  // square_at gives nothing for a letter and row it cannot place, and the command then stops
  // without a message.
  const std::optional<Square> sq = square_at(char(letter[0].toLatin1()), row);
  if (!sq) return;
  switch (gorvane::insert_move(window_.document().position, *sq)) {
    case InsertResult::Inserted: edited(false); break;
    case InsertResult::Occupied: status(tr("Not inserted: the point is taken or already follows")); break;
    case InsertResult::TooDeep: status(tr("Not inserted: the lines below would grow too deep")); break;
    case InsertResult::OffBoard: break;
  }
  window_.navigated();
}

void LibraryCommands::slim_current() {
  // The copies are looked for over the whole library.
  Document& d = window_.document();
  auto merged = std::make_shared<std::size_t>(0);
  // The progress is sized by the whole library, since copies are sought everywhere; the worker
  // edits d.position through the captured reference.
  window_.run_over(
      d.position.root().subtree_size, QCoreApplication::translate("gorvane::app::LibraryCommands", "正在合并…"),
      [&d, merged](Computation::Control&) { *merged = gorvane::slim_current(d.position); },
      [commands = *this, &d, merged]() mutable {
        if (*merged > 0) {
          d.found.clear();
          commands.edited(true);
        }
        commands.window_.navigated();
        // The count is shown even when it is zero; only a nonzero count clears found and marks a
        // restructuring edit.
        commands.status(tr("%1 transposed copies merged").arg(*merged));
      });
}

// --- Files ------------------------------------------------------------------------------

void LibraryCommands::merge_folder(const QString& folder) {
  // A folder may hold many files: they are read on the worker, the window
  // naming each as it comes.
  struct Merging {
    explicit Merging(FolderMerge m) : merge(std::move(m)) {}
    FolderMerge merge;
    std::string error;
    bool listed = false;
  };
  Document& d = window_.document();
  const bool empty = !d.position.root().first_child;
  // A library with no moves passes no code page of its own, leaving only the default page; a
  // library with moves passes its current page.
  auto merging = std::make_shared<Merging>(
      FolderMerge(window_.default_code_page_, empty ? std::nullopt : std::optional(d.encoding.code_page())));
  MainWindow& window = window_;
  // Called on the worker for each file; the name is posted to the window's thread, since Qt
  // widgets such as the status bar may only be touched there.
  merging->merge.on_file = [&window](const std::filesystem::path& file) {
    const QString name = text_of(file.filename().string());
    QMetaObject::invokeMethod(&window, [&window, name] { window.statusBar()->showMessage(name); },
                              Qt::QueuedConnection);
  };
  window_.start_computation(
      [&d, merging, path = folder.toStdString()](Computation::Control&) {
        merging->listed = gorvane::merge_folder(d.position, path, merging->merge, merging->error);
      },
      [commands = *this, merging, folder]() mutable {
        commands.folder_merged(folder, merging->listed, merging->error, merging->merge);
      });
}

void LibraryCommands::folder_merged(const QString& folder, bool listed, const std::string& error,
                                    FolderMerge& merge) {
  // false means the folder could not be listed; the error text is shown and nothing else changes.
  if (!listed) {
    window_.tell("Gorvane", tr("Invalid file handle. Error"), core_text(error));
    return;
  }
  Document& d = window_.document();
  // The merge may settle the library's code page, and the document then reads its text in that
  // page.
  if (merge.library_page) d.encoding.set_code_page(*merge.library_page);
  if (!merge.merged.empty()) edited(false);
  window_.navigated();
  // Per-file failures are added to the read report so that one window lists them all.
  for (const std::string& failure : merge.failures) merge.report.note(failure);
  window_.tell_report(folder, merge.report);
  status(tr("Done!"));
}

void LibraryCommands::save_found(const QString& file) {
  Document& d = window_.document();
  std::string error;
  // Writes the found entries against the root; a failure is reported, and success shows nothing.
  if (!save_found_positions(d.position.root(), d.found.entries(), file.toStdString(), error))
    window_.tell(tr("Info"), tr("The found positions were not saved: %1").arg(core_text(error)), {});
}

void LibraryCommands::save_found_branches(const QString& folder) {
  // Writes the found branches into the folder, reporting a failure the same way as save_found.
  std::string error;
  if (!gorvane::save_found_branches(window_.document().found.entries(), folder.toStdString(), error))
    window_.tell(tr("Info"), tr("The found branches were not saved: %1").arg(core_text(error)), {});
}

}  // namespace gorvane::app
