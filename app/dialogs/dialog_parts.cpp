/*
 * Shared building blocks for the dialogs: named line edits, spin boxes and an OK/Cancel row wired
 * to accept and reject. The object names give each widget a stable name to be found by.
 */
#include "app/dialogs/dialog_parts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <limits>

namespace gorvane::app {

QDialogButtonBox* add_ok_cancel(QDialog& dialog, QLayout& layout) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // The buttons go in a row of their own, below everything else, whichever of the three layout
  // kinds is given.
  if (auto* form = qobject_cast<QFormLayout*>(&layout))
    form->addRow(buttons);
  else if (auto* grid = qobject_cast<QGridLayout*>(&layout))
    grid->addWidget(buttons, grid->rowCount(), 0, 1, -1);
  else
    layout.addWidget(buttons);
  return buttons;
}

QLineEdit* text_field(const QString& name, const QString& text, int max_length) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  // The maximum length is set before the text, so setText truncates an initial text that is too
  // long.
  edit->setMaxLength(max_length);
  edit->setText(text);
  return edit;
}

QSpinBox* number_box(const QString& name, int value, int minimum, int maximum) {
  auto* box = new QSpinBox;
  box->setObjectName(name);
  box->setRange(minimum, maximum);
  box->setValue(value);
  return box;
}

QSpinBox* number_box(const QString& name, int value) {
  // The full int range leaves range checks to the caller, and without the arrows the box can be
  // capped at 110 pixels wide.
  QSpinBox* box = number_box(name, value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  box->setButtonSymbols(QAbstractSpinBox::NoButtons);
  box->setMaximumWidth(110);
  return box;
}

}  // namespace gorvane::app
