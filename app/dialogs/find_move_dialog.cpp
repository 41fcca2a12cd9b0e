/*
 * Asks for a move number and returns the value the find code expects, with an empty field meaning
 * kFindLeaves.
 */
#include "app/dialogs/find_move_dialog.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/dialogs/dialog_parts.h"
#include "library/find.h"

namespace gorvane::app {

FindMoveDialog::FindMoveDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Gorvane-Find Move"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("输入着法序号")));
  number_ = text_field("number", {}, 4);
  // Digits only, 0 to 9999, matching the four-character limit; the field owns the validator.
  number_->setValidator(new QIntValidator(0, 9999, number_));
  layout->addWidget(number_);
  layout->addWidget(new QLabel(tr("序号为空查找所有结束局面")));
  layout->addWidget(new QLabel(tr("序号为0查找所有非法着法")));
  add_ok_cancel(*this, *layout);
}

// Empty text maps to kFindLeaves; otherwise the text goes through toInt, and the validator keeps
// it a number from 0 to 9999.
int FindMoveDialog::move_number() const { return number_->text().isEmpty() ? kFindLeaves : number_->text().toInt(); }

}  // namespace gorvane::app
