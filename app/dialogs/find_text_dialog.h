#pragma once

// "Gorvane-Find Comment or Board Text": up to 999 characters to find in the
// board texts (chosen at the start) or in the comments.

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace gorvane::app {

class FindTextDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kLength = 999;

  explicit FindTextDialog(QWidget* parent = nullptr);

  QString text() const;
  bool in_comment() const;

 private:
  QLineEdit* text_ = nullptr;
  QRadioButton* comment_ = nullptr;
};

}  // namespace gorvane::app
