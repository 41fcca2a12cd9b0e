/*
 * Lays out the VCF solver's settings in a form, taking each row's control from SettingControls.
 * SettingControls is built from the current settings and later writes the chosen values back
 * through apply_to. The number settings are spin boxes with arrows, and the table size row pairs a
 * label showing the resulting size with the spin box for its exponent.
 */
#include "app/dialogs/vcf_settings_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {

VcfSettingsDialog::VcfSettingsDialog(const Settings& settings, QWidget* parent)
    : QDialog(parent), controls_(settings) {
  setWindowTitle(tr("Gorvane-VCF Solver Settings"));
  auto* form = new QFormLayout(this);
  // A spin box is its own display; the table size shows the size its
  // exponent gives.
  const auto stepped = [this](const char* name, std::int32_t Settings::*member) {
    QSpinBox* box = controls_.number(name, member);
    box->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    return box;
  };
  form->addRow(tr("Maximum Search Depth"), stepped("VCFMaxDepth", &Settings::VCFMaxDepth));
  QLabel* table = nullptr;
  // table_size creates the size label and hands it back through table, so it must run before the
  // label is added to the row.
  QSpinBox* table_box = controls_.table_size("VC4HashTableSize", &Settings::VC4HashTableSize, 16, table);
  auto* table_row = new QHBoxLayout;
  table_row->addWidget(table);
  table_row->addWidget(table_box);
  form->addRow(tr("Hash Table size(K)"), table_row);
  form->addRow(tr("Minimum Attack Number Pruning"), stepped("VCFPruneNum", &Settings::VCFPruneNum));
  form->addRow(tr("Max Distance of Continuous Two Attack Moves"),
               stepped("VCFAttackRadius", &Settings::VCFAttackRadius));
  form->addRow(controls_.check("VCFSeriesPruneMethod", &Settings::VCFSeriesPruneMethod,
                               tr("VCF Serial Attack Prune Method")));
  add_ok_cancel(*this, *form);
}

}  // namespace gorvane::app
