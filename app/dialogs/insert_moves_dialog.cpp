/*
 * Takes a column letter and a row number for a move to insert and returns them as entered.
 */
#include "app/dialogs/insert_moves_dialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {

InsertMovesDialog::InsertMovesDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Gorvane-Insert Moves"));
  auto* form = new QFormLayout(this);
  // The column holds at most one character and starts at "A"; the row box starts at 15, with the
  // full int range from number_box.
  column_ = text_field("column", "A", 1);
  row_ = number_box("row", 15);
  form->addRow(tr("列(A-O)"), column_);
  form->addRow(tr("行(1-15)"), row_);
  add_ok_cancel(*this, *form);
}

QString InsertMovesDialog::column() const { return column_->text(); }

int InsertMovesDialog::row() const { return row_->value(); }

}  // namespace gorvane::app
