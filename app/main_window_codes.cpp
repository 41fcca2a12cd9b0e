// The main window's Forum menu: the forum codes of the line and its subtree
// shown in the Text Edit window or put on the clipboard, and the codes typed
// or pasted in.

#include <QApplication>
#include <QClipboard>
#include <QStatusBar>
#include <memory>

#include "app/command_table.h"
#include "app/core_text.h"
#include "app/dialogs/rena_code_dialog.h"
#include "app/dialogs/text_edit_dialog.h"
#include "app/main_window.h"
#include "library/text_codes.h"
#include "library/tree_code.h"

namespace gorvane::app {
namespace {

// Command ids of the Forum menu entries defined here; kCopyLine and kPasteLine come from the
// command table instead. Each id is bound to a handler in build_code_handlers.
enum : int {
  kRenaApplet = 32946,
  kRenaUbb = 32951,
  kRenlibApplet = 32948,
  kRenlibUbb = 32952,
  kRenju2002Code = 32891,
  kNumbers = 33168,
  kInputRenju2002 = 32892,
  kInputRena = 32953,
  kInputNumbers = 33167,
};

}  // namespace

// Registers every Forum command as a guarded handler. code_of turns a plain encoder of a move line
// into a handler that reads document_'s line when the command runs, so each use encodes the line
// current at that moment. Copy Line writes the same RENJU2002 code that Paste Line reads back.
void MainWindow::build_code_handlers() {
  // Each code of the current line, or of the current node's subtree.
  const auto code_of = [this](std::string (*code)(const MOVESET&)) {
    return [this, code] { show_code(code(document_.position.moves)); };
  };
  guarded_.insert({
      {kRenaApplet, [this] { rena_applet_code(); }},
      {kRenaUbb, [this] { rena_ubb_code(); }},
      {kRenlibApplet, code_of(renlib_applet)},
      {kRenlibUbb, code_of(renlib_ubb)},
      {kRenju2002Code, code_of(encode_renju2002)},
      {kNumbers, code_of(move_number_list)},
      {kCopyLine, [this] { QApplication::clipboard()->setText(text_of(encode_renju2002(document_.position.moves))); }},
      {kPasteLine, [this] { paste_line(); }},
      {kInputRenju2002, [this] { input_code(CodeKind::Renju2002); }},
      {kInputRena, [this] { input_code(CodeKind::Rena); }},
      {kInputNumbers, [this] { input_code(CodeKind::MoveNumbers); }},
  });
}

// The RENJU2002 and move-number forms both count rows from the top. In the examples J10 is column
// 10, row 6, so it is a6 in RENJU2002 and 6 × 16 + 10 = 106 as a move number.
QString MainWindow::code_prompt(CodeKind kind) {
  switch (kind) {
    case CodeKind::Renju2002:
      return tr("Paste or type a RENJU2002 code: per move a column and a row digit in hexadecimal "
                "(1-f, row 1 at the top), for example 8897a6 for H8 I9 J10.");
    case CodeKind::Rena:
      return tr("Paste a Rena code, the tree code of a Rena applet or UBB code: hexadecimal from the centre "
                "move 78 on, for example [rena]780069005a40[/rena] or 780069005a40 for H8 I9 J10.");
    case CodeKind::MoveNumbers:
      return tr("Paste or type move numbers: per move the number row × 16 + column (row 1 at the top), "
                "for example 136 121 106 for H8 I9 J10.");
  }
  // Reached only for a value outside the three kinds, and gives an empty prompt.
  return {};
}

void MainWindow::show_code(const std::string& code) { TextEditDialog(text_of(code), this).exec(); }

// The worker encodes the current node's subtree together with the line leading to it, and the
// finish handler shows the result. The shared Building lets both lambdas reach the result after
// this call returns. The moves are copied into the worker's capture, so the line it encodes is the
// one current when the command started.
void MainWindow::rena_ubb_code() {
  // The code of a large subtree takes seconds: the window stays live meanwhile.
  struct Building {
    std::string code;
    bool stopped = false;
  };
  auto building = std::make_shared<Building>();
  const tree* node = document_.position.current;
  run_over(node->subtree_size, tr("正在生成代码…"),
           [building, node, moves = document_.position.moves](Computation::Control& control) {
             building->code = rena_ubb(encode_tree_code(*node, moves));
             // A stop requested during encoding is recorded here, and then the finished code is
             // not shown.
             building->stopped = control.stop_all;
           },
           [this, building] {
             statusBar()->clearMessage();
             if (!building->stopped) show_code(building->code);
           });
}

// Empty Rena input is dropped without a message. An empty RENJU2002 code or number list reaches
// its reader and fails there with a message. Whether or not the code was read, the reader's report
// is shown and navigated() refreshes the view.
void MainWindow::input_code(CodeKind kind) {
  // The Rena code judges its own length, to tell a code too big for it.
  const int length = kind == CodeKind::Renju2002 ? int(kMaxRenju2002CodeLength)
                     : kind == CodeKind::Rena    ? 0
                                                 : int(kMaxMoveNumbersLength);
  TextEditDialog dialog(length, code_prompt(kind), this);
  if (dialog.exec() != QDialog::Accepted) return;
  const std::string code = dialog.text().toStdString();
  if (kind == CodeKind::Rena && code.empty()) return;
  std::string error;
  ReadReport report;
  PositionState& position = document_.position;
  const bool read = kind == CodeKind::Renju2002 ? input_renju2002(position, code, report, error)
                    : kind == CodeKind::Rena    ? input_tree_code(position, code, report, error)
                                                : input_move_numbers(position, code, report, error);
  if (read) library_edited();
  else if (kind == CodeKind::Rena) tell(tr("error"), core_text(error), {});
  else tell(tr("Info"), tr("The code was not read: %1").arg(core_text(error)), {});
  tell_report(tr("The code"), report);
  navigated();
}

// Works like input_code for RENJU2002, but the text comes straight from the clipboard, with no
// dialog and no length limit.
void MainWindow::paste_line() {
  std::string error;
  ReadReport report;
  if (input_renju2002(document_.position, QApplication::clipboard()->text().toStdString(), report, error))
    library_edited();
  else
    tell(tr("Info"), tr("The clipboard holds no RENJU2002 code: %1").arg(core_text(error)), {});
  tell_report(tr("The clipboard's code"), report);
  navigated();
}

// Cancelling the options dialog leaves both the stored options and the clipboard unchanged.
// Accepted options are kept in rena_options_, so the next dialog opens with them. Unlike the UBB
// code, the applet code is built here on the window's thread.
void MainWindow::rena_applet_code() {
  RenaCodeDialog dialog(rena_options_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  rena_options_ = dialog.options();
  const PositionState& p = document_.position;
  QApplication::clipboard()->setText(text_of(rena_applet(encode_tree_code(*p.current, p.moves), rena_options_)));
  tell(tr("Gorvane-Generate Rena Code"), tr("The code has copied to the Clipboard!"), {});
}

}  // namespace gorvane::app
