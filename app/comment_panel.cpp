/*
 * Builds the comment panel's four text boxes and keeps the node's comment as raw code-page bytes
 * in title_bytes_ and body_bytes_; the boxes show only decoded copies of those bytes. show_comment
 * stores the bytes and calls redecode, which fills the boxes through set_text with showing_
 * raised, so the resulting textChanged is not taken for an edit. Typing in the title or body
 * reaches report_edit, which encodes again only the edited part within the room left under
 * kMaxCommentLength. It then writes back any trimmed text, updates the byte label and emits
 * commentEdited.
 */
#include "app/comment_panel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QSplitter>
#include <algorithm>

#include "app/setting_values.h"
#include "app/text_encoding.h"
#include "library/tree.h"

namespace gorvane::app {
CommentPanel::CommentPanel(const Settings& settings, const TextEncoding& encoding, QWidget* parent)
    : QWidget(parent), settings_(settings), encoding_(encoding) {
  setObjectName("SamplerComments");
  columns_ = new QSplitter(Qt::Horizontal, this);
  // boxes_ is indexed by column * 2 + row. Column 0 holds Title (0) above Body (1), and column 1
  // holds Info (2) above CommentBox (3), matching the Box enum.
  for (int column = 0; column < 2; ++column) {
    pairs_[std::size_t(column)] = new QSplitter(Qt::Vertical, columns_);
    for (int row = 0; row < 2; ++row) {
      auto* box = new QPlainTextEdit(pairs_[std::size_t(column)]);
      boxes_[std::size_t(column * 2 + row)] = box;
    }
    pairs_[std::size_t(column)]->setSizes(splitter_shares(settings.nSplitterPosRatioB));
  }
  columns_->setSizes(splitter_shares(settings.nSplitterPosRatioA));
  boxes_[Title]->setObjectName("title");
  boxes_[Body]->setObjectName("body");
  boxes_[Info]->setObjectName("info");
  boxes_[CommentBox]->setObjectName("comment");
  // Only the title and body report edits; text in the info box and the comment box never becomes
  // comment bytes here.
  for (Box box : {Title, Body})
    connect(boxes_[box], &QPlainTextEdit::textChanged, this, [this, box] { report_edit(box); });
  bytes_ = new QLabel;
  bytes_->setObjectName("commentBytes");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(columns_, 1);
  layout->addWidget(bytes_);
  apply_settings();
  show_byte_count();
}

void CommentPanel::apply_settings() {
  const QFont font = font_from_setting(settings_.FontEditBox);
  for (QPlainTextEdit* box : boxes_) box->setFont(font);
  boxes_[Title]->setVisible(settings_.ViewCommentTitle != 0);
  boxes_[Body]->setVisible(settings_.ViewCommentBody != 0);
  boxes_[Info]->setVisible(settings_.ViewCommentInfo != 0);
}

void CommentPanel::set_editable(bool editable) {
  for (Box box : {Title, Body}) boxes_[box]->setReadOnly(!editable);
}

void CommentPanel::show_byte_count() {
  const std::size_t bytes = comment_bytes(title_bytes_, body_bytes_).size();
  bytes_->setText(tr("注释 %1/%2 字节").arg(bytes).arg(kMaxCommentLength));
}

void CommentPanel::set_text(Box box, const QString& text) {
  // setPlainText emits textChanged before it returns, so the flag stays up for exactly that call
  // and report_edit returns early.
  showing_ = true;
  boxes_[box]->setPlainText(text);
  showing_ = false;
}

QString CommentPanel::text(Box box) const { return boxes_[box]->toPlainText(); }

void CommentPanel::show_comment(std::string_view title, std::string_view body) {
  title_bytes_ = title;
  body_bytes_ = body;
  redecode();
  show_byte_count();
}

void CommentPanel::redecode() {
  // The Windows programs that share these files break lines with CR LF.
  set_text(Title, encoding_.decode(title_bytes_).replace("\r\n", "\n"));
  set_text(Body, encoding_.decode(body_bytes_).replace("\r\n", "\n"));
}

std::string CommentPanel::comment_bytes(const std::string& title, const std::string& body) {
  return body.empty() ? title : title + kCommentBodySeparator + body;
}

void CommentPanel::report_edit(Box edited) {
  if (showing_) return;
  std::string& bytes = edited == Title ? title_bytes_ : body_bytes_;
  const std::string& other = edited == Title ? body_bytes_ : title_bytes_;
  // The separator byte is counted whenever the result will have a body: when the body is being
  // edited, or when the title is edited while a body exists. Example: with a 250-byte title and
  // the body being edited, room = 255 - min(255, 251) = 4. The min keeps the unsigned subtraction
  // from wrapping when the other part alone is already too long.
  const std::size_t separator = edited == Body || !body_bytes_.empty() ? 1 : 0;
  const std::size_t room = kMaxCommentLength - std::min(kMaxCommentLength, other.size() + separator);
  // The boxes use \n while the stored bytes use CR LF, so the conversion comes before encoding and
  // each line break counts as two bytes.
  const QString text = this->text(edited).replace("\n", "\r\n");
  bytes = encoding_.encode(text, room);
  // cut is found by comparing the kept bytes with an encode of the same text that has no limit.
  const bool cut = bytes.size() < encoding_.encode(text).size();
  // A line break is kept whole or not at all.
  if (cut && !bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  const QString kept = encoding_.decode(bytes).replace("\r\n", "\n");
  if (kept != this->text(edited)) {
    // The box shows what the comment keeps; the cursor stays where it was, or at the end.
    QPlainTextEdit* box = boxes_[edited];
    const int position = std::min(box->textCursor().position(), int(kept.size()));
    set_text(edited, kept);
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(position);
    box->setTextCursor(cursor);
  }
  show_byte_count();
  emit commentEdited(comment_bytes(title_bytes_, body_bytes_), cut);
}

}  // namespace gorvane::app
