#pragma once

// "Gorvane-View Setting": what the board shows and how the right button
// acts. OK stores them; the caller saves and redraws.

#include <QDialog>

#include "app/dialogs/setting_controls.h"

namespace gorvane::app {

class ViewSettingDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ViewSettingDialog(const Settings& settings, QWidget* parent = nullptr);

  void apply_to(Settings& settings) const { controls_.apply_to(settings); }

 private:
  SettingControls controls_;
};

}  // namespace gorvane::app
