#pragma once

// "Gorvane-Find Move": the move number to find; empty finds the ends of the
// lines (256), 0 the moves off the board.

#include <QDialog>

class QLineEdit;

namespace gorvane::app {

class FindMoveDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FindMoveDialog(QWidget* parent = nullptr);

  int move_number() const;

 private:
  QLineEdit* number_ = nullptr;
};

}  // namespace gorvane::app
