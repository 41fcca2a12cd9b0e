/*
 * Asks which side the system plays, with the given colour preselected.
 */
#include "app/dialogs/orc_colour_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {

OrcColourDialog::OrcColourDialog(Color colour, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Gorvane-ORC"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("The system plays:")));
  auto* sides = new QHBoxLayout;
  auto* black = new QRadioButton(tr("黑"));
  black->setObjectName("black");
  white_ = new QRadioButton(tr("白"));
  white_->setObjectName("white");
  (colour == White ? white_ : black)->setChecked(true);
  sides->addWidget(black);
  sides->addWidget(white_);
  layout->addLayout(sides);
  add_ok_cancel(*this, *layout);
}

// Only white_ is kept: the two buttons are mutually exclusive, so white unchecked means black.
Color OrcColourDialog::chosen() const { return white_->isChecked() ? White : Black; }

}  // namespace gorvane::app
