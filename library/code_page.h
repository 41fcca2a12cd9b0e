#pragma once

// Comments and board texts are kept as their writer's bytes: GBK/GB18030 in
// most Chinese libraries, Windows-1252 in many European ones, UTF-8 in newer
// ones. A library's text is read in one code page, chosen once per file, so
// that no string is read one way and its neighbour another; text that is not
// edited is written back byte for byte.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "library/read_report.h"
#include "library/tree.h"

namespace gorvane {

// Strict UTF-8: no overlong forms, surrogates or code points past U+10FFFF.
bool is_utf8(std::string_view bytes);
// The length of the well-formed UTF-8 sequence bytes starts with; 0 when it
// starts with none.
std::size_t utf8_sequence_length(std::string_view bytes);

class CodePage {
 public:
  // Any name iconv knows ("GB18030", "WINDOWS-1252", "UTF-8", ...), as long
  // as it keeps ASCII as ASCII: the library format ends and splits its
  // strings with ASCII control bytes. nullopt, with error set, otherwise.
  static std::optional<CodePage> named(std::string_view name, std::string& error);
  static CodePage utf8();

  const std::string& name() const { return name_; }
  bool is_utf8() const { return utf8_; }

  // UTF-8 text of the bytes; a byte sequence the code page cannot read
  // becomes U+FFFD.
  std::string decode(std::string_view bytes) const;
  // The bytes of UTF-8 text, stopping before the first character that would
  // go past limit bytes; a character the code page cannot hold becomes '?'.
  std::string encode(std::string_view utf8, std::size_t limit = std::string::npos) const;

  bool operator==(const CodePage& other) const { return name_ == other.name_; }

 private:
  explicit CodePage(std::string name);

  std::string name_;
  bool utf8_ = false;
};

// The longest start of bytes, at most limit long, that does not end inside a
// character of the code page (read from the first byte on): what an editor
// or a reader keeps of a text that is too long.
std::string_view cut_on_character(std::string_view bytes, std::size_t limit, const CodePage& page);
// The same where the code page is not known yet: UTF-8 when the bytes kept
// read as UTF-8, else GB18030 (which cuts GBK text right as well).
std::string_view cut_on_character(std::string_view bytes, std::size_t limit);

// The code page a library's comments and board texts read in: UTF-8 when
// every one of them is valid UTF-8 and the code page does not read them more
// plausibly, else the code page. A library without text outside ASCII keeps
// the code page, so that new text is written the way its other readers
// expect.
CodePage detect_code_page(const tree& root, const CodePage& code_page);

// Writes every comment and board text below root, read in from, in to
// instead, so that text merged into a library reads in the library's code
// page. Text that to cannot hold whole keeps its bytes, noted in report.
void recode_texts(tree& root, const CodePage& from, const CodePage& to, ReadReport& report);

}  // namespace gorvane
