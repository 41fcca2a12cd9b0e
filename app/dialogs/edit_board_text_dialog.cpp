/*
 * Edits one board text, holding it to what the encoding keeps within kLength bytes and showing the
 * byte count while the user types. Each change runs keep_within_limit, which round-trips the text
 * through encode and decode and writes the result back when it differs.
 */
#include "app/dialogs/edit_board_text_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {

EditBoardTextDialog::EditBoardTextDialog(const QString& text, TextEncoding encoding, QWidget* parent)
    : QDialog(parent), encoding_(std::move(encoding)) {
  setWindowTitle(tr("Gorvane-Edit Board Text"));
  auto* layout = new QVBoxLayout(this);
  text_ = text_field("text", text, kLength);
  // Selected so that typing replaces the given text.
  text_->selectAll();
  layout->addWidget(text_);
  bytes_ = new QLabel;
  bytes_->setObjectName("bytes");
  layout->addWidget(bytes_);
  connect(text_, &QLineEdit::textChanged, this, &EditBoardTextDialog::keep_within_limit);
  // Run once here so that a given text over the limit is cut, and the count label is filled,
  // before the dialog shows.
  keep_within_limit();
  add_ok_cancel(*this, *layout);
}

void EditBoardTextDialog::keep_within_limit() {
  const std::string bytes = encoding_.encode(text_->text(), kLength);
  const QString kept = encoding_.decode(bytes);
  if (kept != text_->text()) text_->setText(kept);  // comes back here once, with the kept text
  // Counts encoded bytes, not characters.
  bytes_->setText(tr("%1/%2 字节").arg(bytes.size()).arg(kLength));
}

QString EditBoardTextDialog::text() const { return text_->text(); }

}  // namespace gorvane::app
