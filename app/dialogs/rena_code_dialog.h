#pragma once

// "Gorvane-Get Forum Rena Code": the Rena applet's background colour and
// its four switches. The window keeps the choice for the next code.

#include <QDialog>

#include "library/forum_codes.h"

class QCheckBox;
class QLabel;

namespace gorvane::app {

class RenaCodeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit RenaCodeDialog(const RenaAppletOptions& options, QWidget* parent = nullptr);

  RenaAppletOptions options() const;

 private:
  void choose_colour();
  void show_colour();

  RenaAppletOptions options_;
  QLabel* swatch_ = nullptr;
  QCheckBox* update_ = nullptr;
  QCheckBox* show_numbers_ = nullptr;
  QCheckBox* new_position_ = nullptr;
  QCheckBox* editor_ = nullptr;
};

}  // namespace gorvane::app
