#pragma once

// "Gorvane-Insert Moves": the column letter and the row number (from the
// bottom) of a move to insert after the current node; "A" and 15 at the
// start.

#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace gorvane::app {

class InsertMovesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit InsertMovesDialog(QWidget* parent = nullptr);

  QString column() const;
  int row() const;

 private:
  QLineEdit* column_ = nullptr;
  QSpinBox* row_ = nullptr;
};

}  // namespace gorvane::app
