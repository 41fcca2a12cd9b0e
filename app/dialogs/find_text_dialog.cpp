/*
 * Takes the text to find and whether to look in comments or in board texts; text and in_comment
 * read the choice once the dialog closes.
 */
#include "app/dialogs/find_text_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {

FindTextDialog::FindTextDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Gorvane-Find Comment or Board Text"));
  auto* layout = new QVBoxLayout(this);
  text_ = text_field("text", {}, kLength);
  // Wide enough for about 40 average characters, since the field can hold up to 999.
  text_->setMinimumWidth(text_->fontMetrics().averageCharWidth() * 40);
  layout->addWidget(text_);
  auto* where = new QHBoxLayout;
  comment_ = new QRadioButton(tr("注释"));
  comment_->setObjectName("comment");
  auto* board_text = new QRadioButton(tr("盘面标记"));
  board_text->setObjectName("boardText");
  // Board text starts checked. Once laid out, both buttons share a parent, so Qt's auto-exclusive
  // radio buttons keep exactly one checked, and in_comment needs only comment_.
  board_text->setChecked(true);
  where->addWidget(comment_);
  where->addWidget(board_text);
  layout->addLayout(where);
  add_ok_cancel(*this, *layout);
}

QString FindTextDialog::text() const { return text_->text(); }

bool FindTextDialog::in_comment() const { return comment_->isChecked(); }

}  // namespace gorvane::app
