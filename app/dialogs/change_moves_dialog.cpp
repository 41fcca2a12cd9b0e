/*
 * Asks for two move numbers, 2 and 4 to start with, in bare integer boxes. first() and second()
 * return them without any range check.
 */
#include "app/dialogs/change_moves_dialog.h"

#include <QFormLayout>
#include <QSpinBox>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {

ChangeMovesDialog::ChangeMovesDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Gorvane-Change Moves"));
  auto* form = new QFormLayout(this);
  // The two-argument number_box allows any int and has no arrows, so an out-of-range number only
  // fails where it is used.
  first_ = number_box("first", 2);
  second_ = number_box("second", 4);
  form->addRow(tr("着法序号"), first_);
  form->addRow(tr("与着法序号"), second_);
  add_ok_cancel(*this, *form);
}

int ChangeMovesDialog::first() const { return first_->value(); }

int ChangeMovesDialog::second() const { return second_->value(); }

}  // namespace gorvane::app
