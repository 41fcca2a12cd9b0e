#pragma once

// The comment panel: title and body of the current node's comment on the
// left, the info box and the comment box on the right, each pair split
// horizontally and the two columns split vertically. Under them the count of
// the comment's bytes in the library's code page: typing stops at the 255 a
// comment holds, never inside a character, so what the boxes show is what
// the library keeps.

#include <QWidget>
#include <array>
#include <string>

#include "engine/settings.h"

class QLabel;
class QPlainTextEdit;
class QSplitter;

namespace gorvane::app {

class TextEncoding;

class CommentPanel : public QWidget {
  Q_OBJECT

 public:
  enum Box { Title = 0, Body = 1, Info = 2, CommentBox = 3 };

  CommentPanel(const Settings& settings, const TextEncoding& encoding, QWidget* parent = nullptr);

  // Shows a text without reporting it as an edit.
  void set_text(Box box, const QString& text);
  QString text(Box box) const;
  // Shows the node's comment bytes (title, then the 0x08 byte and the body).
  void show_comment(std::string_view title, std::string_view body);
  // Shows the comment again, read in the encoding as it is now.
  void redecode();
  // Box visibility and fonts from the settings.
  void apply_settings();
  // Title and body take typing or not (not while a computation uses the library).
  void set_editable(bool editable);

  // The comment the title and body make, in the library's bytes: the title,
  // then the 0x08 byte and the body when there is one. Empty when both are
  // empty.
  static std::string comment_bytes(const std::string& title, const std::string& body);

 signals:
  // The title or body was edited; bytes is the comment to store (empty: none).
  // cut: the edit went past what a comment holds, and its end was not kept.
  void commentEdited(const std::string& bytes, bool cut);

 private:
  // Only the edited part is encoded again; the other keeps its bytes as read,
  // even where the code page cannot read them.
  void report_edit(Box edited);
  void show_byte_count();

  const Settings& settings_;
  const TextEncoding& encoding_;
  std::array<QPlainTextEdit*, 4> boxes_{};
  QSplitter* columns_ = nullptr;
  std::array<QSplitter*, 2> pairs_{};
  QLabel* bytes_ = nullptr;
  std::string title_bytes_;
  std::string body_bytes_;
  bool showing_ = false;
};

}  // namespace gorvane::app
