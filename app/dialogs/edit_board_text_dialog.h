#pragma once

// "Gorvane-Edit Board Text": a node's board text, shown selected; OK takes
// the first four characters typed.

#include <QDialog>

class QLineEdit;

namespace gorvane::app {

class EditBoardTextDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kLength = 4;

  explicit EditBoardTextDialog(const QString& text, QWidget* parent = nullptr);

  QString text() const;

 private:
  QLineEdit* text_ = nullptr;
};

}  // namespace gorvane::app
