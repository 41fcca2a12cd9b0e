#pragma once

// The pieces every dialog of the workbench is built from: OK and Cancel
// under the controls, one-line fields with the length their setting or
// record can hold, and number boxes.

#include <QString>

class QDialog;
class QDialogButtonBox;
class QLayout;
class QLineEdit;
class QSpinBox;

namespace gorvane::app {

// OK accepts, Cancel rejects; the box is added at the end of layout.
QDialogButtonBox* add_ok_cancel(QDialog& dialog, QLayout& layout);

QLineEdit* text_field(const QString& name, const QString& text, int max_length);

QSpinBox* number_box(const QString& name, int value, int minimum, int maximum);
// Any 32-bit number.
QSpinBox* number_box(const QString& name, int value);

}  // namespace gorvane::app
