#pragma once

// Comments and board texts are stored as their writer's bytes: GBK/GB18030
// in most Chinese libraries, Windows-1252 in many European ones. The
// workbench shows them decoded and writes edits back in the same code page,
// so the files stay readable by the other programs that share them.

#include <QString>
#include <string>
#include <string_view>

namespace gorvane::app {

class TextEncoding {
 public:
  // code_page: an iconv name such as "GB18030" or "WINDOWS-1252".
  explicit TextEncoding(std::string code_page = "GB18030");

  const std::string& code_page() const { return code_page_; }

  // Valid UTF-8 is taken as UTF-8; anything else is read in the code page
  // (bytes it cannot read show as U+FFFD).
  QString decode(std::string_view bytes) const;
  // The text in the code page; characters it cannot hold become '?'.
  std::string encode(const QString& text) const;

 private:
  std::string code_page_;
};

}  // namespace gorvane::app
