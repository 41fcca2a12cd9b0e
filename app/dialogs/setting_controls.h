#pragma once

// Controls bound to settings: each is made showing its setting's value and
// remembers how to store what it shows, so that a dialog's OK is one call
// and its Cancel none.

#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace gorvane::app {

class SettingControls {
 public:
  explicit SettingControls(const Settings& settings) : settings_(settings) {}

  // A number within the setting's range (the one its label prints, where
  // it prints one).
  QSpinBox* number(const char* name, std::int32_t Settings::*member);
  // On when the value is not 0; stores 1 or 0.
  QCheckBox* check(const char* name, std::int32_t Settings::*member, const QString& text);
  // The index of the item chosen.
  QComboBox* choice(const char* name, std::int32_t Settings::*member, const QStringList& items);
  // A table size exponent stepped within its range; shown is the label's
  // number, unit << exponent.
  QSpinBox* table_size(const char* name, std::int32_t Settings::*member, int unit, QLabel*& shown);

  void apply_to(Settings& settings) const;

 private:
  const Settings& settings_;
  std::vector<std::function<void(Settings&)>> stores_;
};

}  // namespace gorvane::app
