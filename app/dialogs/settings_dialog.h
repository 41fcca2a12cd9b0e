#pragma once

// "Gorvane-Settings": the solver's, the library automation's and the game
// play's settings, each control showing its setting's value. OK stores
// every control; the caller saves.

#include <QDialog>

#include "app/dialogs/setting_controls.h"

namespace gorvane::app {

class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SettingsDialog(const Settings& settings, QWidget* parent = nullptr);

  void apply_to(Settings& settings) const { controls_.apply_to(settings); }

 private:
  SettingControls controls_;
};

}  // namespace gorvane::app
