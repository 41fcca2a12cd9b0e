#pragma once

// "Gorvane-Add Board Text": one character for Black's moves and one for
// White's, written as board texts below the current node.

#include <QDialog>

class QLineEdit;

namespace gorvane::app {

class AddBoardTextDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AddBoardTextDialog(QWidget* parent = nullptr);

  QString black() const;
  QString white() const;

 private:
  QLineEdit* black_ = nullptr;
  QLineEdit* white_ = nullptr;
};

}  // namespace gorvane::app
