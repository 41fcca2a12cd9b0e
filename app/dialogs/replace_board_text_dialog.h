#pragma once

// "Gorvane-Replace Board Text": the board text to find and its replacement
// below the current node. OK with nothing to find keeps the dialog open.

#include <QDialog>

class QLineEdit;

namespace gorvane::app {

class ReplaceBoardTextDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kLength = 3;

  explicit ReplaceBoardTextDialog(QWidget* parent = nullptr);

  QString find() const;
  QString replacement() const;

  void accept() override;

 private:
  QLineEdit* find_ = nullptr;
  QLineEdit* replacement_ = nullptr;
};

}  // namespace gorvane::app
