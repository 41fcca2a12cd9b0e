/*
 * Takes the board text to find and its replacement, each limited to kLength characters, and will
 * not close on OK while the find field is empty.
 */
#include "app/dialogs/replace_board_text_dialog.h"

#include <QFormLayout>
#include <QLineEdit>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {

ReplaceBoardTextDialog::ReplaceBoardTextDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Gorvane-Replace Board Text"));
  auto* form = new QFormLayout(this);
  find_ = text_field("find", {}, kLength);
  replacement_ = text_field("replacement", {}, kLength);
  form->addRow(tr("查找"), find_);
  form->addRow(tr("替换"), replacement_);
  add_ok_cancel(*this, *form);
}

QString ReplaceBoardTextDialog::find() const { return find_->text(); }

QString ReplaceBoardTextDialog::replacement() const { return replacement_->text(); }

void ReplaceBoardTextDialog::accept() {
  // Returning without calling QDialog::accept keeps the dialog open; an empty replacement is
  // allowed.
  if (find_->text().isEmpty()) return;
  QDialog::accept();
}

}  // namespace gorvane::app
