/*
 * Edits the Rena applet options: a background colour picked through QColorDialog and four
 * switches. The colour lives in options_, and choose_colour changes it as soon as the user picks
 * one. The switches are read only when options() builds the result, and every other field passes
 * through from the options given.
 */
#include "app/dialogs/rena_code_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {
namespace {

// Check box with an object name and its starting state.
QCheckBox* switch_box(const char* name, const QString& text, bool on) {
  auto* box = new QCheckBox(text);
  box->setObjectName(name);
  box->setChecked(on);
  return box;
}

}  // namespace

RenaCodeDialog::RenaCodeDialog(const RenaAppletOptions& options, QWidget* parent) : QDialog(parent), options_(options) {
  setWindowTitle(tr("Gorvane-Get Forum Rena Code"));
  auto* layout = new QVBoxLayout(this);
  auto* colour_row = new QHBoxLayout;
  auto* colour = new QPushButton(tr("选择背景颜色"));
  colour->setObjectName("colour");
  connect(colour, &QPushButton::clicked, this, &RenaCodeDialog::choose_colour);
  swatch_ = new QLabel;
  swatch_->setObjectName("swatch");
  swatch_->setFixedSize(48, 24);
  // Without autofill, the label would not paint the Window colour that show_colour sets.
  swatch_->setAutoFillBackground(true);
  colour_row->addWidget(colour);
  colour_row->addWidget(swatch_);
  layout->addLayout(colour_row);
  update_ = switch_box("update", tr("更新"), options.update);
  show_numbers_ = switch_box("showNumbers", tr("显示序号"), options.show_numbers);
  new_position_ = switch_box("newPosition", tr("新的位置"), options.new_position);
  editor_ = switch_box("editor", tr("编辑"), options.editor);
  for (QCheckBox* box : {update_, show_numbers_, new_position_, editor_}) layout->addWidget(box);
  add_ok_cancel(*this, *layout);
  // Paints the swatch with the starting colour.
  show_colour();
}

void RenaCodeDialog::choose_colour() {
  const QColor chosen =
      QColorDialog::getColor(QColor(options_.red, options_.green, options_.blue), this, tr("选择背景颜色"));
  // Cancelling the colour picker yields an invalid colour, and the old colour is kept.
  if (!chosen.isValid()) return;
  // QColor channels are 0 to 255, so the casts lose nothing.
  options_.red = std::uint8_t(chosen.red());
  options_.green = std::uint8_t(chosen.green());
  options_.blue = std::uint8_t(chosen.blue());
  show_colour();
}

void RenaCodeDialog::show_colour() {
  QPalette palette = swatch_->palette();
  palette.setColor(QPalette::Window, QColor(options_.red, options_.green, options_.blue));
  swatch_->setPalette(palette);
}

RenaAppletOptions RenaCodeDialog::options() const {
  // Starts from options_ so that the colour and any fields without controls carry over.
  RenaAppletOptions chosen = options_;
  chosen.update = update_->isChecked();
  chosen.show_numbers = show_numbers_->isChecked();
  chosen.new_position = new_position_->isChecked();
  chosen.editor = editor_->isChecked();
  return chosen;
}

}  // namespace gorvane::app
