#pragma once

// The open library's code page, for the widgets that show and edit its
// comments and board texts.

#include <QString>
#include <string>
#include <string_view>

#include "library/code_page.h"

namespace gorvane::app {

// The program's own UTF-8 strings as Qt text.
inline QString text_of(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

class TextEncoding {
 public:
  TextEncoding();  // GB18030, the code page of most libraries users share
  explicit TextEncoding(CodePage code_page) : code_page_(std::move(code_page)) {}

  const CodePage& code_page() const { return code_page_; }
  void set_code_page(CodePage code_page) { code_page_ = std::move(code_page); }

  QString decode(std::string_view bytes) const;
  // At most limit bytes, never ending inside a character.
  std::string encode(const QString& text, std::size_t limit = std::string::npos) const;

 private:
  CodePage code_page_;
};

}  // namespace gorvane::app
