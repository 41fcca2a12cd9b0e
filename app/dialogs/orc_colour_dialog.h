#pragma once

// "ORC": which side the system plays in ORC's running game. ORC's window
// does not show whose turn is ours, so its loop plays only once this is
// chosen; Start(O) asks each time, with the last choice offered.

#include <QDialog>

#include "engine/square.h"

class QRadioButton;

namespace gorvane::app {

class OrcColourDialog : public QDialog {
  Q_OBJECT

 public:
  explicit OrcColourDialog(Color colour, QWidget* parent = nullptr);

  Color chosen() const;

 private:
  QRadioButton* white_ = nullptr;
};

}  // namespace gorvane::app
