// Code pages: which names are taken, reading and writing text, and the one
// reading chosen for a whole library.

#include <gtest/gtest.h>

#include <vector>

#include "fixtures.h"
#include "library/code_page.h"
#include "library/lib_format.h"
#include "engine/file_io.h"

namespace gorvane {
namespace {

CodePage page(const char* name) {
  std::string error;
  const auto named = CodePage::named(name, error);
  EXPECT_TRUE(named) << error;
  return named.value_or(CodePage::utf8());
}

TEST(CodePage, NamesThatCannotHoldLibraryTextAreRefused) {
  for (const char* name : {"", "NO-SUCH-PAGE", "UTF-16", "UTF-32", "UCS-2"}) {
    std::string error;
    EXPECT_FALSE(CodePage::named(name, error)) << name;
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
  for (const char* name : {"GB18030", "gbk", "WINDOWS-1252", "UTF-8", "BIG5"}) EXPECT_EQ(page(name).name(), name);
  EXPECT_TRUE(page("utf-8").is_utf8());
}

TEST(CodePage, DecodesAndEncodes) {
  struct Case {
    const char* code_page;
    std::string bytes;
    std::string utf8;
  };
  const Case cases[] = {
      {"GB18030", "VCF 5", "VCF 5"},
      {"GB18030", "\xC6\xE5\xC6\xD7", "棋谱"},
      {"GB18030", "\xD6\xB1", "直"},  // also valid UTF-8, as U+05B1
      {"GB18030", "\xD0\xB1", "斜"},  // also valid UTF-8, as U+0431
      {"WINDOWS-1252", "Fen\xEAtre", "Fenêtre"},
      {"UTF-8", "\xE6\xA3\x8B", "棋"},
  };
  for (const Case& c : cases) {
    const CodePage cp = page(c.code_page);
    EXPECT_EQ(cp.decode(c.bytes), c.utf8) << c.code_page;
    EXPECT_EQ(cp.encode(c.utf8), c.bytes) << c.code_page;
  }
}

TEST(CodePage, UnreadableBytesAndUnwritableCharactersAreMarked) {
  EXPECT_EQ(page("UTF-8").decode("a\xFF" "b\xC0\x80"), "a\uFFFD" "b\uFFFD\uFFFD");
  EXPECT_EQ(page("GB18030").decode("a\xFF"), "a\uFFFD");
  EXPECT_EQ(page("WINDOWS-1252").encode("a棋b"), "a?b");
  // A limit never ends inside a character.
  EXPECT_EQ(page("GB18030").encode("棋谱", 3), "\xC6\xE5");
  EXPECT_EQ(page("UTF-8").encode("a棋", 3), "a");
  EXPECT_EQ(page("GB18030").encode("abcdef", 4), "abcd");
}

// What an editor or a reader keeps of a text over its limit ends on a
// character of the text's code page.
TEST(CodePage, CutsEndOnACharacter) {
  const struct {
    const char* code_page;  // nullptr: not known
    std::string bytes;
    std::size_t limit, kept;
  } cases[] = {
      {"UTF-8", "\xE4\xB8\xAD\xE6\x96\x87", 4, 3},   // 中文
      {"UTF-8", "\xE4\xB8\xAD\xE6\x96\x87", 6, 6},
      {"UTF-8", "a\xE4\xB8\xAD", 2, 1},
      {"GB18030", "\xD6\xD0\xCE\xC4", 3, 2},           // 中文 in GBK
      {"GB18030", "a\xD6\xD0\xCE\xC4", 4, 3},
      {"GB18030", "\x81\x30\x81\x30z", 3, 0},          // a four-byte character
      {"GB18030", "\x81\x30\x81\x30z", 4, 4},
      {"WINDOWS-1252", "caf\xE9s", 4, 4},
      {nullptr, "a\xD6\xD0\xCE\xC4", 4, 3},            // read as GB18030
      {nullptr, "a\xE4\xB8\xAD\xE6\x96\x87", 6, 4},  // read as UTF-8
      {nullptr, "abc", 10, 3},
  };
  for (const auto& c : cases) {
    const std::string_view kept = c.code_page ? cut_on_character(c.bytes, c.limit, page(c.code_page))
                                              : cut_on_character(c.bytes, c.limit);
    EXPECT_EQ(kept, std::string_view(c.bytes).substr(0, c.kept)) << (c.code_page ? c.code_page : "unknown") << ' '
                                                                  << c.bytes.size() << " cut to " << c.limit;
  }
}

TEST(CodePage, StrictUtf8) {
  for (const char* valid : {"", "abc", "\xC2\x80", "\xE6\xA3\x8B", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF"})
    EXPECT_TRUE(is_utf8(valid)) << valid;
  for (const char* invalid : {"\x80", "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                              "\xF5\x80\x80\x80", "\xE6\xA3", "\xC6\xE5\xC6\xD7"})
    EXPECT_FALSE(is_utf8(invalid)) << invalid;
}

// One reading for the whole library, whatever single strings look like.
TEST(CodePage, OneReadingPerLibrary) {
  struct Case {
    const char* name;
    std::vector<std::string> texts;
    const char* code_page;  // the configured one
    const char* chosen;
  };
  const Case cases[] = {
      {"ascii keeps the configured page", {"VCF", "a"}, "GB18030", "GB18030"},
      {"GBK that happens to be UTF-8", {"\xD6\xB1", "\xD0\xB1"}, "GB18030", "GB18030"},
      {"one GBK string decides", {"\xE6\xA3\x8B", "\xC6\xE5\xC6\xD7"}, "GB18030", "GB18030"},
      {"UTF-8 Chinese", {"\xE6\xA3\x8B\xE8\xB0\xB1", "\xE7\x9B\xB4\xE6\x96\x9C"}, "GB18030", "UTF-8"},
      {"UTF-8 French", {"Fen\xC3\xAAtre"}, "WINDOWS-1252", "UTF-8"},
      {"Windows-1252 French", {"Fen\xEAtre", "ok"}, "WINDOWS-1252", "WINDOWS-1252"},
  };
  for (const Case& c : cases) {
    tree root;
    tree* node = root.add_child(kCentre);
    for (const std::string& text : c.texts) {
      node = node->add_child(Square(node->move + 1));
      node->set_comment(text);
    }
    EXPECT_EQ(detect_code_page(root, page(c.code_page)).name(), c.chosen) << c.name;
  }
}

// A Chinese opening guide written on Windows: a quarter of its GBK texts are
// also valid UTF-8, and must read as GBK all the same.
TEST(CodePage, ChineseCorpusReadsAsGb18030) {
  const auto path = shared_corpus_dir() / "shuxingge_opening_guide.lib";
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!read_whole_file(path, bytes, error)) GTEST_SKIP() << error;
  tree root;
  ReadReport report;
  read_library(bytes, root, report);
  EXPECT_EQ(detect_code_page(root, page("GB18030")).name(), "GB18030");
  EXPECT_EQ(detect_code_page(root, page("WINDOWS-1252")).name(), "WINDOWS-1252");
  // The first move's two replies: 直 (straight) and 斜 (diagonal).
  std::vector<std::string> replies;
  for (const tree* c : root.first_child->children()) replies.push_back(page("GB18030").decode(c->board_text()));
  EXPECT_EQ(replies, (std::vector<std::string>{"直", "斜"}));
}

}  // namespace
}  // namespace gorvane
