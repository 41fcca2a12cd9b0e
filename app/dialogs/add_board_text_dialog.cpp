/*
 * Asks for two texts of at most one character each, one for Black and one for White. The caller
 * reads them with black() and white() after the dialog is accepted.
 */
#include "app/dialogs/add_board_text_dialog.h"

#include <QFormLayout>
#include <QLineEdit>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {

AddBoardTextDialog::AddBoardTextDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Gorvane-Add Board Text"));
  auto* form = new QFormLayout(this);
  black_ = text_field("black", {}, 1);
  white_ = text_field("white", {}, 1);
  form->addRow(tr("黑盘面标记"), black_);
  form->addRow(tr("白盘面标记"), white_);
  add_ok_cancel(*this, *form);
}

QString AddBoardTextDialog::black() const { return black_->text(); }

QString AddBoardTextDialog::white() const { return white_->text(); }

}  // namespace gorvane::app
