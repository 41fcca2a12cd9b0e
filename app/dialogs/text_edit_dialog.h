#pragma once

// "Gorvane - Text Edit": the window of the text codes. As an output it shows
// a code selected for copying; as an input it takes a code typed or pasted,
// cut to the input's length as it is typed, under a line saying what it
// takes.

#include <QDialog>

class QPlainTextEdit;

namespace gorvane::app {

class TextEditDialog : public QDialog {
  Q_OBJECT

 public:
  // An output window.
  explicit TextEditDialog(const QString& text, QWidget* parent = nullptr);
  // An input window under the prompt; max_length 0 takes any length, for
  // inputs that judge the length themselves.
  TextEditDialog(int max_length, const QString& prompt, QWidget* parent = nullptr);

  QString text() const;

 private:
  void build(const QString& prompt);
  void cut_to_length();

  QPlainTextEdit* edit_ = nullptr;
  int max_length_ = 0;
};

}  // namespace gorvane::app
