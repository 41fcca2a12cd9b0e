#pragma once

// "Gorvane-Change Moves": two move numbers of the line to exchange, 2 and 4
// at the start. Whether they can be exchanged is the library's to decide.

#include <QDialog>

class QSpinBox;

namespace gorvane::app {

class ChangeMovesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ChangeMovesDialog(QWidget* parent = nullptr);

  int first() const;
  int second() const;

 private:
  QSpinBox* first_ = nullptr;
  QSpinBox* second_ = nullptr;
};

}  // namespace gorvane::app
