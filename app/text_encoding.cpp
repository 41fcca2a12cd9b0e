/*
 * Converts between the code page's bytes and QString, going through UTF-8 both ways.
 */
#include "app/text_encoding.h"

namespace gorvane::app {
namespace {

CodePage gb18030() {
  std::string error;
  // When no GB18030 code page can be made, UTF-8 is used instead and the error text is dropped.
  return CodePage::named("GB18030", error).value_or(CodePage::utf8());
}

}  // namespace

TextEncoding::TextEncoding() : code_page_(gb18030()) {}

QString TextEncoding::decode(std::string_view bytes) const {
  const std::string utf8 = code_page_.decode(bytes);
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string TextEncoding::encode(const QString& text, std::size_t limit) const {
  const QByteArray utf8 = text.toUtf8();
  return code_page_.encode(std::string_view(utf8.data(), std::size_t(utf8.size())), limit);
}

}  // namespace gorvane::app
