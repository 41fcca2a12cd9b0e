#pragma once

// "Gorvane-Board Text": the eleven one-character board texts that mark
// results and search states. A board text is one byte in the library, so
// the boxes take one printable ASCII character or none.

#include <QDialog>
#include <array>

#include "engine/settings.h"

class QLineEdit;

namespace gorvane::app {

class BoardTextDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kTexts = 11;

  explicit BoardTextDialog(const Settings& settings, QWidget* parent = nullptr);

  void apply_to(Settings& settings) const;

 private:
  std::array<QLineEdit*, kTexts> boxes_{};
};

}  // namespace gorvane::app
