#include "app/text_encoding.h"

#include <iconv.h>

#include <QList>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <utility>

namespace gorvane::app {
namespace {

bool is_utf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || (extra == 1 && lead < 0xC2) || i + std::size_t(extra) >= bytes.size()) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(bytes[i + std::size_t(k)]) & 0xC0) != 0x80) return false;
    i += std::size_t(extra) + 1;
  }
  return true;
}

// Converts with iconv; an unconvertible input byte or character is replaced
// by `replacement` (already in the target encoding) and skipped.
std::string convert(std::string_view input, const char* to, const char* from, std::string_view replacement,
                    std::size_t input_step) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(input);
  std::string out;
  char buffer[1024];
  char* in = const_cast<char*>(input.data());
  std::size_t in_left = input.size();
  while (in_left > 0) {
    char* dst = buffer;
    std::size_t dst_left = sizeof buffer;
    const std::size_t r = iconv(cd, &in, &in_left, &dst, &dst_left);
    out.append(buffer, std::size_t(dst - buffer));
    if (r == std::size_t(-1) && errno != E2BIG) {
      out.append(replacement);
      const std::size_t skip = std::min(input_step, in_left);
      in += skip;
      in_left -= skip;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

TextEncoding::TextEncoding(std::string code_page) : code_page_(std::move(code_page)) {}

QString TextEncoding::decode(std::string_view bytes) const {
  if (is_utf8(bytes)) return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
  const std::string utf8 = convert(bytes, "UTF-8", code_page_.c_str(), "\xEF\xBF\xBD", 1);
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string TextEncoding::encode(const QString& text) const {
  const QByteArray utf32 = [&] {
    const QList<uint> points = text.toUcs4();
    return QByteArray(reinterpret_cast<const char*>(points.data()), qsizetype(points.size() * 4));
  }();
  // UTF-32 in the machine's order steps one character at a time on failure.
  const char* from = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-32LE" : "UTF-32BE";
  return convert(std::string_view(utf32.data(), std::size_t(utf32.size())), code_page_.c_str(), from, "?", 4);
}

}  // namespace gorvane::app
