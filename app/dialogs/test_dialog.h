#pragma once

// "Gorvane-Test ": the computation worker's priority, slowest to fastest.
// A stored value outside the eight shows none checked, and OK without a
// choice keeps it.

#include <QDialog>

#include "engine/settings.h"

class QButtonGroup;

namespace gorvane::app {

class TestDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TestDialog(const Settings& settings, QWidget* parent = nullptr);

  void apply_to(Settings& settings) const;

 private:
  QButtonGroup* priorities_ = nullptr;
};

}  // namespace gorvane::app
