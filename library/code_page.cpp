/*
 * Converts library text between code pages with iconv and checks UTF-8 by hand. CodePage::decode
 * and encode open a fresh Converter on each call, and they take a byte-wise UTF-8 path when the
 * page is UTF-8 or, for decode, when the text is ASCII. detect_code_page reads the same texts as
 * UTF-8 and in the given page, and scores each reading against the common_characters table.
 * recode_texts walks the tree and rewrites only strings that survive a round trip. The
 * cut_on_character pair find where a byte limit can fall without splitting a character.
 */
#include "library/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <bitset>
#include <cctype>
#include <cerrno>
#include <optional>
#include <vector>

namespace gorvane {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// sequence must be one whole, well-formed sequence as utf8_sequence_length measures it. The lead
// byte keeps 7 - size payload bits (mask 0x7F >> size), and each continuation byte adds six: C3 A9
// gives (0xC3 & 0x1F) << 6 | 0x29 = 0xE9.
char32_t code_point(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  if (sequence.size() == 1) return lead;
  char32_t c = lead & (0x7F >> sequence.size());
  for (std::size_t i = 1; i < sequence.size(); ++i) c = (c << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
  return c;
}

// Owns one iconv descriptor from one encoding to another and closes it only when it opened;
// copying is deleted so it is closed once. Each method resets the conversion state first, so one
// Converter serves many independent pieces.
class Converter {
 public:
  Converter(const std::string& to, const std::string& from) : cd_(iconv_open(to.c_str(), from.c_str())) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // iconv_open signals failure with (iconv_t)-1.
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts one piece whole; false when any of it does not convert.
  bool convert(std::string_view input, std::string& out) {
    // Resets the shift state so nothing carries over from an earlier piece.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    std::size_t in_left = input.size();
    char buffer[256];
    for (;;) {
      char* dst = buffer;
      std::size_t dst_left = sizeof buffer;
      // E2BIG means only that the 256-byte buffer filled; the loop goes on from where iconv
      // stopped. With empty input only the state-flushing form runs.
      const std::size_t r = in_left ? iconv(cd_, &in, &in_left, &dst, &dst_left) : iconv(cd_, nullptr, nullptr, &dst, &dst_left);
      // Output from each round is appended, a failing round's included.
      out.append(buffer, std::size_t(dst - buffer));
      if (r != std::size_t(-1)) {
        if (in_left == 0) return true;
      } else if (errno != E2BIG) {
        // An unreadable or cut-off sequence: the piece does not convert whole, and the bytes
        // already appended stay in out.
        return false;
      }
    }
  }

  // The length of input without a character cut off at its end: all of it
  // when it ends on a character boundary. Bytes that start no character
  // count as characters of their own.
  std::size_t complete_length(std::string_view input) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    std::size_t in_left = input.size();
    char buffer[1024];
    while (in_left > 0) {
      char* dst = buffer;
      std::size_t dst_left = sizeof buffer;
      // Output is thrown away, because only how far iconv got matters. A full buffer is no error.
      if (iconv(cd_, &in, &in_left, &dst, &dst_left) != std::size_t(-1) || errno == E2BIG) continue;
      // EINVAL is a sequence cut off at the end of input, so the consumed length is where it
      // begins: for 5 bytes whose last byte opens a two-byte character, 4 are consumed and 4
      // returned.
      if (errno == EINVAL) return input.size() - in_left;
      // EILSEQ: this byte starts no character, so it is stepped over as a character of its own and
      // the state is reset before the next try.
      ++in;
      --in_left;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return input.size();
  }

  // Converts as much as reads; each byte that does not start a readable
  // sequence becomes U+FFFD.
  std::string decode(std::string_view input) {
    std::string out;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    std::size_t in_left = input.size();
    char buffer[1024];
    while (in_left > 0) {
      char* dst = buffer;
      std::size_t dst_left = sizeof buffer;
      const std::size_t r = iconv(cd_, &in, &in_left, &dst, &dst_left);
      out.append(buffer, std::size_t(dst - buffer));
      // Any error but a full buffer costs exactly one byte: it becomes U+FFFD and reading restarts
      // at the next byte with a fresh state, so a cut-off tail is retried byte by byte.
      if (r == std::size_t(-1) && errno != E2BIG) {
        out += kReplacement;
        ++in;
        --in_left;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
    return out;
  }

 private:
  iconv_t cd_;
};

// Copies each well-formed sequence and writes U+FFFD for each byte that starts none, stepping one
// byte so the next lead is found: 41 FF 42 gives A, U+FFFD, B.
std::string decode_utf8(std::string_view bytes) {
  std::string out;
  while (!bytes.empty()) {
    const std::size_t n = utf8_sequence_length(bytes);
    if (n) out += bytes.substr(0, n);
    else out += kReplacement;
    bytes.remove_prefix(std::max<std::size_t>(n, 1));
  }
  return out;
}

// Characters that ordinary annotation text is made of: printable ASCII, the
// Latin letters of Western European languages, and what GB2312 holds (the
// common Chinese characters, punctuation, full-width forms, kana, Greek and
// Cyrillic). Text read in the wrong code page is mostly made of other
// characters: rare ideographs, private-use points, symbols and marks.
const std::bitset<0x10000>& common_characters() {
  // Built once on first use and shared by later calls. The Latin range 0xC0 to 0x24F is kept
  // without the multiplication and division signs. Without iconv's GB2312 the table holds only
  // these ASCII and Latin entries.
  static const std::bitset<0x10000> table = [] {
    std::bitset<0x10000> t;
    for (char32_t c = 0x20; c < 0x7F; ++c) t.set(c);
    for (char32_t c : {U'\t', U'\r', U'\n'}) t.set(c);
    for (char32_t c = 0xC0; c <= 0x24F; ++c) t.set(c);
    t.reset(0xD7);
    t.reset(0xF7);
    Converter gb2312("UTF-8", "GB2312");
    if (!gb2312.ok()) return t;
    // Tries every code with both bytes in the high range, 87 rows of 94; a code that fails to
    // convert or gives more than one character adds nothing, and only code points below 0x10000
    // fit the bitset.
    for (int high = 0xA1; high <= 0xF7; ++high) {
      for (int low = 0xA1; low <= 0xFE; ++low) {
        const char code[2] = {char(high), char(low)};
        std::string utf8;
        if (gb2312.convert(std::string_view(code, 2), utf8) && utf8_sequence_length(utf8) == utf8.size()) {
          if (const char32_t c = code_point(utf8); c < 0x10000) t.set(c);
        }
      }
    }
    return t;
  }();
  return table;
}

// Tallies the characters outside ASCII in UTF-8 text and how many of them the common_characters
// table holds; detect_code_page compares the share common/characters between two readings.
struct Plausibility {
  std::size_t common = 0;
  std::size_t characters = 0;  // outside ASCII

  void count(std::string_view utf8) {
    while (!utf8.empty()) {
      // Bytes that start no well-formed sequence are stepped over one at a time and counted
      // nowhere; ASCII (length 1) is skipped as well.
      const std::size_t n = std::max<std::size_t>(utf8_sequence_length(utf8), 1);
      if (n > 1) {
        const char32_t c = code_point(utf8.substr(0, n));
        ++characters;
        if (c < 0x10000 && common_characters().test(c)) ++common;
      }
      utf8.remove_prefix(n);
    }
  }
  // At least as large a share of common characters as other's.
  bool at_least(const Plausibility& other) const { return common * other.characters >= other.common * characters; }
};

bool is_ascii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Every comment and board text that is not plain ASCII.
void collect_texts(const tree& node, std::vector<std::string_view>& texts) {
  // Visits the root's descendants depth first; the root's own comment and text are not looked at.
  // An empty board text counts as ASCII and is skipped.
  for (const tree* c : node.children()) {
    if (c->has_comment() && !is_ascii(c->comment())) texts.push_back(c->comment());
    if (!is_ascii(c->board_text())) texts.push_back(c->board_text());
    collect_texts(*c, texts);
  }
}

// The bytes of text in to, when to holds all of it within limit bytes.
std::optional<std::string> recoded(std::string_view bytes, const CodePage& from, const CodePage& to,
                                   std::size_t limit) {
  // ASCII passes through as it is, since named admits only pages that keep ASCII byte for byte.
  if (is_ascii(bytes)) return std::string(bytes);
  const std::string text = from.decode(bytes);
  std::string out = to.encode(text, limit);
  // The round trip is the test: a character that to writes as '?', or one dropped at the limit,
  // makes the decoded text differ, and the caller keeps the old bytes.
  if (to.decode(out) != text) return std::nullopt;
  return out;
}

void recode_below(tree& node, const CodePage& from, const CodePage& to, ReadReport& report) {
  // One note is added for each string that keeps its old bytes.
  const auto kept = [&](const char* what) {
    report.note(std::string("some ") + what + " cannot be written in " + to.name() + " and keep their " + from.name() +
                " bytes");
  };
  for (tree* c : node.children()) {
    // A comment that was short enough to be read back whole stays so.
    const std::string_view comment = c->comment();
    const auto new_comment = recoded(comment, from, to, std::max(comment.size(), kMaxCommentLength));
    if (!new_comment) {
      kept("comments");
    } else if (*new_comment != comment) {
      c->clear_comment();
      c->append_comment(*new_comment);
    }
    // The limit is the size of the node's text array, not the current text's length.
    const auto new_text = recoded(c->board_text(), from, to, c->text.size());
    if (!new_text) kept("board texts");
    else if (*new_text != c->board_text()) c->set_text(*new_text);
    recode_below(*c, from, to, report);
  }
}

// The length of bytes without a UTF-8 sequence cut off at its end.
std::size_t utf8_complete_length(std::string_view bytes) {
  // Steps back over at most three continuation bytes to the lead byte: for a E4 B8, lead stops at
  // 2 with E4 as its byte.
  std::size_t lead = bytes.size();
  while (lead > 0 && bytes.size() - lead < 3 && (static_cast<unsigned char>(bytes[lead - 1]) & 0xC0) == 0x80) --lead;
  // Text made only of continuation bytes is returned whole.
  if (lead == 0) return bytes.size();
  const auto first = static_cast<unsigned char>(bytes[lead - 1]);
  const std::size_t wanted = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  // A sequence shorter than its lead asks for is cut off: E4 wants 3 bytes, only 2 are there, so a
  // E4 B8 gives 1, while a E4 B8 AD keeps all 4.
  return bytes.size() - (lead - 1) < wanted ? lead - 1 : bytes.size();
}

// Enough text to tell the readings apart; a huge library need not be read twice over.
constexpr std::size_t kSampleBytes = std::size_t(1) << 20;

}  // namespace

// bytes must not be empty, because the lead byte is read unconditionally. The second-byte bounds
// do the strict checks: E0 needs at least A0 and F0 at least 90 (overlong forms), ED allows at
// most 9F (surrogates), F4 at most 8F (past U+10FFFF). C0, C1 and F5 up start nothing, and ED A0
// 80 gives 0.
std::size_t utf8_sequence_length(std::string_view bytes) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) return 1;
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
  else return 0;
  if (bytes.size() < length || at(1) < low || at(1) > high) return 0;
  // Bytes after the second need only be continuation bytes, 10xxxxxx.
  for (std::size_t i = 2; i < length; ++i)
    if ((at(i) & 0xC0) != 0x80) return 0;
  return length;
}

// Empty text counts as UTF-8.
bool is_utf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t n = utf8_sequence_length(bytes);
    if (n == 0) return false;
    bytes.remove_prefix(n);
  }
  return true;
}

// The UTF-8 test ignores case and accepts UTF8 too, while name_ keeps the spelling given, which
// operator== compares.
CodePage::CodePage(std::string name) : name_(std::move(name)) {
  std::string upper = name_;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  utf8_ = upper == "UTF-8" || upper == "UTF8";
}

CodePage CodePage::utf8() { return CodePage("UTF-8"); }

// Both directions must open, so a page that can be read but not written is refused; an empty name
// is refused whether or not iconv opened it.
std::optional<CodePage> CodePage::named(std::string_view name, std::string& error) {
  const std::string text(name);
  Converter reading("UTF-8", text), writing(text, "UTF-8");
  if (name.empty() || !reading.ok() || !writing.ok()) {
    error = "unknown code page \"" + text + "\" (try GB18030, WINDOWS-1252 or UTF-8)";
    return std::nullopt;
  }
  std::string ascii;
  // Bytes 1 to 0x7E must come back unchanged both ways; NUL and DEL are not tried.
  for (char c = 1; c < 0x7F; ++c) ascii += c;
  std::string read, written;
  if (!reading.convert(ascii, read) || read != ascii || !writing.convert(ascii, written) || written != ascii) {
    error = "code page \"" + text + "\" does not keep ASCII as it is, as library files need";
    return std::nullopt;
  }
  return CodePage(text);
}

std::string CodePage::decode(std::string_view bytes) const {
  // UTF-8 pages and ASCII text are read without iconv; a page iconv cannot open is read as UTF-8.
  if (utf8_ || is_ascii(bytes)) return decode_utf8(bytes);
  Converter converter("UTF-8", name_);
  return converter.ok() ? converter.decode(bytes) : decode_utf8(bytes);
}

std::string CodePage::encode(std::string_view utf8, std::size_t limit) const {
  Converter converter(name_, "UTF-8");
  std::string out, piece;
  while (!utf8.empty()) {
    // Each character is converted on its own, so a failure replaces only that character.
    const std::size_t n = std::max<std::size_t>(utf8_sequence_length(utf8), 1);
    piece.clear();
    const std::string_view character = utf8.substr(0, n);
    if (n == 1 && static_cast<unsigned char>(character[0]) >= 0x80) piece = "?";  // not UTF-8 at all
    else if (utf8_) piece = character;
    else if (!converter.convert(character, piece)) piece = "?";
    // The first piece that would pass limit ends the output, even if later pieces are shorter:
    // with limit 4, ab followed by a two-byte character fills 4 bytes and anything after is
    // dropped.
    if (out.size() + piece.size() > limit) break;
    out += piece;
    utf8.remove_prefix(n);
  }
  return out;
}

void recode_texts(tree& root, const CodePage& from, const CodePage& to, ReadReport& report) {
  // Pages are compared by name, and equal names skip the walk.
  if (!(from == to)) recode_below(root, from, to, report);
}

CodePage detect_code_page(const tree& root, const CodePage& code_page) {
  // A UTF-8 page is kept without looking at the text.
  if (code_page.is_utf8()) return code_page;
  std::vector<std::string_view> texts;
  collect_texts(root, texts);
  // One text that is not valid UTF-8 decides for the given page, and so does a library with no
  // text outside ASCII.
  if (texts.empty() || !std::all_of(texts.begin(), texts.end(), is_utf8)) return code_page;
  Plausibility as_utf8, as_code_page;
  std::size_t sampled = 0;
  for (std::string_view text : texts) {
    as_utf8.count(text);
    as_code_page.count(code_page.decode(text));
    // Counting stops once the texts seen reach kSampleBytes; the text that crosses the bound is
    // counted whole.
    if ((sampled += text.size()) >= kSampleBytes) break;
  }
  // Ties go to UTF-8 because at_least holds on equal shares: 6 common of 6 in both readings picks
  // UTF-8.
  return as_utf8.at_least(as_code_page) ? CodePage::utf8() : code_page;
}

std::string_view cut_on_character(std::string_view bytes, std::size_t limit, const CodePage& page) {
  const std::string_view kept = bytes.substr(0, limit);
  // A limit at or past the end keeps all of bytes.
  if (kept.size() == bytes.size()) return kept;
  if (page.is_utf8()) return kept.substr(0, utf8_complete_length(kept));
  Converter converter("UTF-8", page.name());
  // Other pages ask iconv where the last whole character ends; a page iconv cannot open keeps the
  // plain byte cut.
  return converter.ok() ? kept.substr(0, converter.complete_length(kept)) : kept;
}

std::string_view cut_on_character(std::string_view bytes, std::size_t limit) {
  const std::string_view kept = bytes.substr(0, limit);
  if (kept.size() == bytes.size()) return kept;
  // The UTF-8 cut drops only a partial sequence at the end, so UTF-8 text cut mid-character still
  // passes is_utf8; anything else is cut as GB18030.
  const std::string_view as_utf8 = kept.substr(0, utf8_complete_length(kept));
  if (is_utf8(as_utf8)) return as_utf8;
  std::string error;
  return cut_on_character(bytes, limit, *CodePage::named("GB18030", error));
}

}  // namespace gorvane
