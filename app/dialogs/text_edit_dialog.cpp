/*
 * Builds one plain-text window in two roles: the output constructor fills the edit with a code and
 * selects all of it for copying, and the input constructor puts an optional prompt above it and,
 * for a positive length, trims it as it changes. Both constructors go through build first, since
 * build creates edit_, which every later call uses.
 */
#include "app/dialogs/text_edit_dialog.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {

TextEditDialog::TextEditDialog(const QString& text, QWidget* parent) : QDialog(parent) {
  build({});
  // A code is one long line: wrapping it would lay out every break on the
  // interface thread, for seconds on a large library.
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit_->setPlainText(text);
  edit_->selectAll();
}

TextEditDialog::TextEditDialog(int max_length, const QString& prompt, QWidget* parent)
    : QDialog(parent), max_length_(max_length) {
  build(prompt);
  // Cutting inside textChanged sets the text again, which fires textChanged once more; that second
  // call finds the text within the limit and returns, so the trimming does not loop.
  if (max_length_ > 0) connect(edit_, &QPlainTextEdit::textChanged, this, &TextEditDialog::cut_to_length);
}

void TextEditDialog::build(const QString& prompt) {
  setWindowTitle(tr("Gorvane - Text Edit"));
  auto* layout = new QVBoxLayout(this);
  if (!prompt.isEmpty()) {
    auto* label = new QLabel(prompt);
    label->setObjectName("prompt");
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
  }
  edit_ = new QPlainTextEdit;
  edit_->setObjectName("text");
  edit_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  edit_->setMinimumSize(480, 240);
  layout->addWidget(edit_);
  add_ok_cancel(*this, *layout);
}

void TextEditDialog::cut_to_length() {
  const QString text = edit_->toPlainText();
  if (text.size() <= max_length_) return;
  edit_->setPlainText(text.left(max_length_));
  // Moving the cursor to the end after the text is replaced lets typing go on after the kept text.
  edit_->moveCursor(QTextCursor::End);
}

QString TextEditDialog::text() const { return edit_->toPlainText(); }

}  // namespace gorvane::app
