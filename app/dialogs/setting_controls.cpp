/*
 * Builds controls that start from a setting's value, and records for each one a closure that
 * writes the control's value back into a Settings. apply_to runs the closures in creation order,
 * so it must run while the controls still exist. settings_ is a reference, so the settings given
 * must outlive the calls that make controls.
 */
#include "app/dialogs/setting_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {

QSpinBox* SettingControls::number(const char* name, std::int32_t Settings::*member) {
  const SettingRange range = setting_range(member);
  // The limits come from setting_range, so the box holds only values within that member's range.
  QSpinBox* box = number_box(name, settings_.*member, int(range.min), int(range.max));
  stores_.push_back([box, member](Settings& s) { s.*member = box->value(); });
  return box;
}

QCheckBox* SettingControls::check(const char* name, std::int32_t Settings::*member, const QString& text) {
  auto* box = new QCheckBox(text);
  box->setObjectName(name);
  box->setChecked(settings_.*member != 0);
  // Stores 1 or 0, whatever non-zero value was there before.
  stores_.push_back([box, member](Settings& s) { s.*member = box->isChecked() ? 1 : 0; });
  return box;
}

QComboBox* SettingControls::choice(const char* name, std::int32_t Settings::*member, const QStringList& items) {
  auto* box = new QComboBox;
  box->setObjectName(name);
  box->addItems(items);
  // A value out of range, for example 5 with four items, selects index -1.
  box->setCurrentIndex(settings_.*member >= 0 && settings_.*member < items.size() ? settings_.*member : -1);
  // A value outside the list shows no item and is kept.
  stores_.push_back([box, member](Settings& s) {
    if (box->currentIndex() >= 0) s.*member = box->currentIndex();
  });
  return box;
}

QSpinBox* SettingControls::table_size(const char* name, std::int32_t Settings::*member, int unit, QLabel*& shown) {
  const SettingRange range = setting_range(member);
  QSpinBox* box = number_box(name, settings_.*member, int(range.min), int(range.max));
  auto* label = new QLabel;
  label->setObjectName(QString(name) + "Shown");
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance("0000000"));
  // Shows the size for an exponent and updates on every step; for example, unit 64 and exponent 10
  // give 65536.
  const auto show = [label, unit](int exponent) { label->setNum(unit << exponent); };
  show(box->value());
  QObject::connect(box, &QSpinBox::valueChanged, label, show);
  shown = label;
  stores_.push_back([box, member](Settings& s) { s.*member = box->value(); });
  return box;
}

void SettingControls::apply_to(Settings& settings) const {
  for (const auto& store : stores_) store(settings);
}

}  // namespace gorvane::app
