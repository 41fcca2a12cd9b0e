#pragma once

// "Gorvane-Edit Board Text": a node's board text, shown selected; OK takes
// what the field shows. The field counts the text's bytes in the library's
// code page and stops typing at the four a board text holds, never inside a
// character.

#include <QDialog>

#include "app/text_encoding.h"

class QLabel;
class QLineEdit;

namespace gorvane::app {

class EditBoardTextDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kLength = 4;

  EditBoardTextDialog(const QString& text, TextEncoding encoding, QWidget* parent = nullptr);

  QString text() const;

 private:
  void keep_within_limit();

  TextEncoding encoding_;
  QLineEdit* text_ = nullptr;
  QLabel* bytes_ = nullptr;
};

}  // namespace gorvane::app
