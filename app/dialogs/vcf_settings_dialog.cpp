#include "app/dialogs/vcf_settings_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {
namespace {

// A stepped number and the number it shows.
QHBoxLayout* stepped(QSpinBox* box, QLabel* shown) {
  auto* row = new QHBoxLayout;
  row->addWidget(shown);
  row->addWidget(box);
  return row;
}

QLabel* shown_value(QSpinBox* box) {
  auto* label = new QLabel;
  label->setObjectName(box->objectName() + "Shown");
  label->setNum(box->value());
  QObject::connect(box, &QSpinBox::valueChanged, label, qOverload<int>(&QLabel::setNum));
  return label;
}

}  // namespace

VcfSettingsDialog::VcfSettingsDialog(const Settings& settings, QWidget* parent) : QDialog(parent), controls_(settings) {
  setWindowTitle(tr("Gorvane-VCF Solver Settings"));
  auto* form = new QFormLayout(this);
  const auto ranged = [this](const char* name, std::int32_t Settings::*member, int maximum) {
    QSpinBox* box = controls_.number(name, member);
    box->setRange(0, maximum);
    box->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    return stepped(box, shown_value(box));
  };
  form->addRow(tr("Maximum Search Depth"), ranged("VCFMaxDepth", &Settings::VCFMaxDepth, 100));
  QLabel* table = nullptr;
  QSpinBox* table_box = controls_.table_size("VC4HashTableSize", &Settings::VC4HashTableSize, 16, table);
  form->addRow(tr("Hash Table size(K)"), stepped(table_box, table));
  form->addRow(tr("Minimum Attack Number Pruning"), ranged("VCFPruneNum", &Settings::VCFPruneNum, 15));
  form->addRow(tr("Max Distance of Continuous Two Attack Moves"),
               ranged("VCFAttackRadius", &Settings::VCFAttackRadius, 15));
  form->addRow(
      controls_.check("VCFSeriesPruneMethod", &Settings::VCFSeriesPruneMethod, tr("VCF Serial Attack Prune Method")));
  add_ok_cancel(*this, *form);
}

}  // namespace gorvane::app
