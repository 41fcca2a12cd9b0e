#pragma once

// "Gorvane-VCF Solver Settings": the VCF search's depth, table size, pruning
// count and attack radius, each stepped within its range, and its series
// pruning. OK stores them; the caller saves and resizes the VCF table.

#include <QDialog>

#include "app/dialogs/setting_controls.h"

namespace gorvane::app {

class VcfSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit VcfSettingsDialog(const Settings& settings, QWidget* parent = nullptr);

  void apply_to(Settings& settings) const { controls_.apply_to(settings); }

 private:
  SettingControls controls_;
};

}  // namespace gorvane::app
