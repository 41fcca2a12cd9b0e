#include "app/dialogs/edit_board_text_dialog.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {

EditBoardTextDialog::EditBoardTextDialog(const QString& text, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Gorvane-Edit Board Text"));
  auto* layout = new QVBoxLayout(this);
  text_ = text_field("text", text, kLength);
  text_->selectAll();
  layout->addWidget(text_);
  add_ok_cancel(*this, *layout);
}

QString EditBoardTextDialog::text() const { return text_->text(); }

}  // namespace gorvane::app
