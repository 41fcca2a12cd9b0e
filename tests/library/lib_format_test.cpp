/*
 * Tests the binary library reader and writer. The cases cover byte-exact streams for small trees,
 * round trips of an annotated library, the reader's handling of each info-byte pattern, cut
 * comments, depth and width bounds, merging, root children and branch saving, plus every .lib file
 * in the shared corpus. Streams are the 20-byte header followed by move and info bytes. saved()
 * and read_into() wrap the writer and reader, so each case can compare bytes, a dump or the
 * report.
 */
#include "library/lib_format.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library/describe.h"
#include "engine/file_io.h"
#include "tests/library/fixtures.h"

namespace gorvane {
namespace {

// The 20 bytes the writer puts first; hand-made streams below start with them so the reader gets
// past the header check.
const std::string kHeader("\xFFRenLib\xFF\x03\x00\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 20);

// A refusal by the writer fails the running test rather than the caller, and whatever was written
// is still returned.
std::string saved(const tree& root) {
  std::string out, error;
  EXPECT_TRUE(write_library(root, out, error)) << error;
  return out;
}

ReadReport read_into(tree& root, const std::string& bytes) {
  ReadReport report;
  read_library(as_bytes(bytes), root, report);
  return report;
}

TEST(LibFormat, ByteExamples) {
  struct Case {
    const char* name;
    void (*build)(tree& centre);
    std::string stream;  // after the header
  };
  const Case cases[] = {
      {"one node", [](tree&) {}, std::string("\x78\x40", 2)},
      {"text a", [](tree& c) { c.set_text("a"); }, std::string("\x78\x41\x00\x01" "a\x00", 6)},
      {"text ab", [](tree& c) { c.set_text("ab"); }, std::string("\x78\x41\x00\x01" "ab\x00\x00", 8)},
      {"text abcd", [](tree& c) { c.set_text("abcd"); }, std::string("\x78\x41\x00\x01" "abcd\x00\x00", 10)},
      {"comment of 4", [](tree& c) { c.set_comment("abcd"); }, std::string("\x78\x48" "abcd\x00\x00", 8)},
      {"comment of 5", [](tree& c) { c.set_comment("abcde"); }, std::string("\x78\x48" "abcde\x00", 8)},
      {"mark and start", [](tree& c) { c.flags |= kMarkFlag | kStartFlag; }, std::string("\x78\x54", 2)},
      {"children", [](tree& c) {
         c.add_child_plain(0x89)->add_child_plain(0x77);
         c.add_child_plain(0x67);
       }, std::string("\x78\x00\x79\x80\x67\x40\x57\x40", 8)},
  };
  // Each node is its square less 16 plus an info byte: 0x40 is a leaf, 0x00 has children, 0x80 is
  // followed by a sibling, 0x01 has text after two extension bytes, 0x08 has a comment, 0x10 marks
  // and 0x04 starts. Text and comments end in zero padding to an even length, so "a" takes one
  // zero and "abcd" two. In the children case, 0x89 is written 79 80 and its child 0x77 is written
  // 67 40.
  for (const auto& c : cases) {
    tree root;
    c.build(*root.add_child_plain(kCentre));
    const std::string bytes = saved(root);
    EXPECT_EQ(bytes, kHeader + c.stream) << c.name;
    tree again;
    EXPECT_TRUE(read_into(again, bytes).clean()) << c.name;
    EXPECT_EQ(saved(again), bytes) << c.name;
  }
}

TEST(LibFormat, RoundTripIsByteIdentical) {
  tree root;
  build_annotated_library(root);
  const std::string first = saved(root);
  tree again;
  EXPECT_TRUE(read_into(again, first).clean());
  EXPECT_EQ(dump_tree(again), dump_tree(root));
  EXPECT_EQ(saved(again), first);
}

TEST(LibFormat, ReaderQuirks) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* dump;
    bool clean;
  };
  // Bytes before the first centre stone are skipped in pairs, and a stream with no centre yields
  // an empty tree with a clean report. Only data cut short makes the report unclean; a text longer
  // than four bytes is cut without a problem.
  const Case cases[] = {
      {"stones before the centre are skipped", kHeader + std::string("\x00\x00\x01\x40\x78\x40", 6), "h8\n", true},
      {"no centre: nothing", kHeader + std::string("\x01\x40", 2), "", true},
      {"bit 0x20 ends the level", kHeader + std::string("\x78\x00\x79\xA0\x7A\x40", 6), "h8\n  i8\n", true},
      {"a comment that starts with a zero byte is none", kHeader + std::string("\x78\x48\x00" "AB\x00", 6), "h8\n",
       true},
      {"old board-text bit 0x02", kHeader + std::string("\x78\x42" "ab\x00\x00", 6), "h8 text=\"ab\"\n", true},
      {"truncated comment keeps the node", kHeader + std::string("\x78\x48" "abc", 5), "h8\n", false},
      {"truncated after a node", kHeader + std::string("\x78\x00\x79\x00", 4), "h8\n  i8\n", false},
      {"over-long text is cut", kHeader + std::string("\x78\x41\x00\x01" "abcdefgh\x00\x00", 14),
       "h8 text=\"abcd\"\n", true},
  };
  for (const auto& c : cases) {
    tree root;
    const ReadReport report = read_into(root, c.bytes);
    EXPECT_EQ(dump_tree(root), c.dump) << c.name;
    EXPECT_EQ(report.clean(), c.clean) << c.name;
  }
}

// Nodes depth-first as move[flags]{text}<comment>(children), siblings
// separated by a blank; M marks, S starts.
std::string render(const tree& parent) {
  std::string out;
  for (const tree* c : parent.children()) {
    if (!out.empty()) out += ' ';
    out += move_text(c->move);
    if (c->has(kMarkFlag) || c->has(kStartFlag))
      out += std::string("[") + (c->has(kMarkFlag) ? "M" : "") + (c->has(kStartFlag) ? "S" : "") + "]";
    if (!c->board_text().empty()) out += "{" + std::string(c->board_text()) + "}";
    if (c->has_comment()) out += "<" + std::string(c->comment()) + ">";
    if (c->first_child) out += "(" + render(*c) + ")";
  }
  return out;
}

// Hand-made streams, one per step of reading a node's info byte; each
// expected tree is worked out from the format by hand, not from the writer.
TEST(LibFormat, InfoByteRulesOnHandMadeStreams) {
  struct Case {
    const char* name;
    std::vector<int> stream;  // after the header
    const char* tree;
  };
  const Case cases[] = {
      {"0x10 marks and leaves the high nibble", {0x78, 0x10, 0x79, 0xD0, 0x7A, 0x40}, "h8[M](i8[M] j8)"},
      {"0x30 is no mark and ends the level", {0x78, 0x00, 0x79, 0x30, 0x7A, 0x40}, "h8(i8)"},
      {"start, low nibble 4", {0x78, 0x44}, "h8[S]"},
      {"start, low nibble 5: extension bytes and text", {0x78, 0x45, 0, 1, 'a', 0}, "h8[S]{a}"},
      {"start, low nibble C: comment only", {0x78, 0x0C, 'c', 'd', 0, 0, 0x79, 0x40}, "h8[S]<cd>(i8)"},
      {"start, low nibble D: extension, comment, text",
       {0x78, 0x0D, 0, 1, 'c', 0, 't', 0, 0x79, 0x40},
       "h8[S]{t}<c>(i8)"},
      {"0x06: no start, text without extension", {0x78, 0x46, 'a', 'b', 'c', 0}, "h8{abc}"},
      {"0x02: text without extension", {0x78, 0x02, 'x', 0, 0x79, 0x40}, "h8{x}(i8)"},
      {"0x01: extension bytes then text", {0x78, 0x01, 0xAA, 0xBB, 'a', 0, 0x79, 0x40}, "h8{a}(i8)"},
      {"0x03: extension bytes then a 4-char text", {0x78, 0x43, 0, 0, 'a', 'b', 'c', 'd', 0, 0}, "h8{abcd}"},
      {"0x09: extension, even comment, text", {0x78, 0x49, 1, 2, 'h', 'i', 0, 0, 'z', 0}, "h8{z}<hi>"},
      {"0x0B: odd comment then text, no extension", {0x78, 0x4B, 'o', 'k', '!', 0, 'q', 0}, "h8{q}<ok!>"},
      {"children 0x00, sibling 0x80, leaf 0x40, leaf with sibling 0xC0",
       {0x78, 0x00, 0x79, 0xC0, 0x7A, 0x80, 0x68, 0x40, 0x88, 0x00, 0x87, 0x40, 0x69, 0x40},
       "h8(i8 j8(h9) h7(g7))"},
      {"0x20 drops the siblings; the outer level goes on",
       {0x78, 0x00, 0x79, 0x80, 0x7A, 0xA0, 0x68, 0x40, 0x69, 0x40},
       "h8(i8(j8) h9)"},
      {"the header is skipped by pairs", {0x01, 0x78, 0x78, 0xC0, 0x79, 0x40}, "h8 i8"},
      {"an end inside the extension bytes keeps the node", {0x78, 0x00, 0x79, 0x01, 0x00}, "h8(i8)"},
      {"a node met again keeps its comment and text and gains flags",
       {0x78, 0x88, 'o', 'l', 'd', 0, 0x79, 0x42, 'a', 0, 0x78, 0x18, 'n', 'e', 'w', 0, 0x79, 0x52, 'b', 0},
       "h8[M]<old>(i8[M]{a})"},
  };
  // The report is ignored; each case checks only the tree the reader built.
  for (const auto& c : cases) {
    std::string bytes = kHeader;
    for (int b : c.stream) bytes += char(b);
    tree root;
    read_into(root, bytes);
    EXPECT_EQ(render(root), c.tree) << c.name;
  }
}

TEST(LibFormat, OverLongCommentIsCutAndTheStreamStaysInStep) {
  const std::string comment(400, 'x');
  std::string bytes = kHeader + std::string("\x78\x08", 2) + comment + std::string("\x00\x00", 2) + "\x79\x40";
  tree root;
  const ReadReport report = read_into(root, bytes);
  // The 400 bytes are kept to 255. The reader still skips the rest and its padding, so the next
  // pair is read as i8 rather than as comment bytes.
  EXPECT_EQ(report.cut_comments, std::vector<std::string>{"h8"});
  EXPECT_EQ(report.problems, std::vector<std::string>{"the comment of h8 was longer than 255 bytes: its end is not "
                                                      "kept and will not be saved"});
  ASSERT_NE(root.first_child, nullptr);
  EXPECT_EQ(root.first_child->comment().size(), 255u);
  ASSERT_NE(root.first_child->first_child, nullptr);
  EXPECT_EQ(root.first_child->first_child->move, 0x89);
}

// A cut never leaves half a character at the end of a Chinese comment.
TEST(LibFormat, OverLongChineseCommentIsCutOnACharacter) {
  std::string gbk, utf8 = "a";
  for (int i = 0; i < 130; ++i) gbk += "\xD6\xD0";  // 中 in GBK, 260 bytes
  for (int i = 0; i < 90; ++i) utf8 += "\xE4\xB8\xAD";  // 中 in UTF-8, 271 bytes
  const struct {
    const std::string& comment;
    std::size_t kept;
  } cases[] = {{gbk, 254}, {utf8, 253}};
  for (const auto& c : cases) {
    tree root;
    // Pads to an even length with at least one zero: 260 bytes get two zeros, 271 get one. The cut
    // keeps the longest whole-character prefix within 255 bytes: 127 two-byte characters make 254
    // bytes, and "a" plus 84 three-byte characters make 253.
    read_into(root, kHeader + std::string("\x78\x48", 2) + c.comment + std::string(2 - c.comment.size() % 2, '\0'));
    ASSERT_NE(root.first_child, nullptr);
    EXPECT_EQ(root.first_child->comment(), c.comment.substr(0, c.kept));
  }
}

TEST(LibFormat, DeepAndWideStreamsAreBounded) {
  // 100,000 nested nodes: the tree keeps kMaxDepth of them, the rest is read and dropped.
  std::string deep = kHeader;
  // Only the first node is the centre; every later one has a single child, so the nesting grows by
  // one with each pair.
  for (int i = 0; i < 100000; ++i) deep += std::string(i == 0 ? "\x78\x00" : "\x79\x00", 2);
  deep += std::string("\x7A\x40", 2);
  tree root;
  const ReadReport report = read_into(root, deep);
  EXPECT_FALSE(report.clean());
  EXPECT_EQ(tree_stats(root).deepest, kMaxDepth);

  // Every byte value as a child of the centre: 256 children, all distinct.
  std::string wide = kHeader + std::string("\x78\x00", 2);
  // Info 0xC0 is a leaf with a sibling after it and 0x40 the last leaf, so each byte value from 0
  // to 255 becomes one child of the centre. Saving must give back the input exactly.
  for (int m = 0; m < 256; ++m) wide += std::string{char(m), m == 255 ? '\x40' : '\xC0'};
  tree w;
  EXPECT_TRUE(read_into(w, wide).clean());
  EXPECT_EQ(w.first_child->child_count, 256);
  EXPECT_EQ(saved(w), wide);
}

TEST(LibFormat, MergingAddsOnlyNewNodesAndKeepsAnnotations) {
  tree root;
  build_annotated_library(root);
  const std::string bytes = saved(root);
  const auto before = count_nodes(root);
  root.first_child->set_comment("kept");
  // Reading into a tree that already holds the same nodes merges into it. No node is added, the
  // changed comment is not overwritten, and subtree_size still matches the count.
  read_into(root, bytes);
  EXPECT_EQ(count_nodes(root), before);
  EXPECT_EQ(root.first_child->comment(), "kept");
  EXPECT_EQ(root.subtree_size, before);
}

TEST(LibFormat, AllRootChildrenAreWrittenCentreFirst) {
  tree root;
  root.add_child_plain(0x11);
  root.add_child_plain(kCentre)->add_child_plain(0x89);
  tree again;
  // The centre is written first even though 0x11 was added first, so the reread dump lists h8
  // before a15.
  read_into(again, saved(root));
  EXPECT_EQ(dump_tree(again), "h8\n  i8\na15\n");

  tree no_centre;
  no_centre.add_child_plain(0x11);
  std::string out, error;
  EXPECT_FALSE(write_library(no_centre, out, error));
  EXPECT_NE(error.find("centre"), std::string::npos);
}

TEST(LibFormat, BranchWritesTheLineAsSingleNodes) {
  tree root;
  tree* n = &root;
  // Each step also adds a sibling two squares along, which write_branch must leave out.
  for (Square m : {kCentre, Square(0x89), Square(0x77), Square(0x99), Square(0x67)}) {
    n = n->add_child_plain(m);
    n->parent->add_child_plain(Square(m + 2));  // a sibling that the branch leaves out
  }
  n->add_child_plain(0x55);
  std::string out, error;
  ASSERT_TRUE(write_branch(*n, out, error)) << error;
  // Six nodes, each with info 0x00 and the last with 0x40. They are the five moves from the root
  // to n, then n's own child, with none of the siblings.
  EXPECT_EQ(out, kHeader + std::string("\x78\x00\x79\x00\x67\x00\x89\x00\x57\x00\x45\x40", 12));
}

class CorpusLibrary : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusLibrary, ReadsAndSettlesAfterOneResave) {
  const auto path = shared_corpus_dir() / GetParam();
  if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is absent";
  std::vector<std::uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(read_whole_file(path, bytes, error)) << error;
  EXPECT_TRUE(has_library_header(bytes));
  tree root;
  ReadReport report;
  read_library(bytes, root, report);
  // Problems become test properties rather than failures, since a corpus file may hold a comment
  // that has to be cut.
  for (const std::string& problem : report.problems) RecordProperty("problem", problem);  // e.g. a long comment cut
  EXPECT_GT(count_nodes(root), 0u);

  // The first resave may differ from the file on disk, for example after a cut comment, but from
  // then on reading and writing must not change the bytes.
  const std::string first = saved(root);
  tree again;
  EXPECT_TRUE(read_into(again, first).clean());
  EXPECT_EQ(dump_tree(again), dump_tree(root));
  EXPECT_EQ(saved(again), first);

  const auto nodes = count_nodes(root);
  read_into(root, first);
  EXPECT_EQ(count_nodes(root), nodes) << "merging a file into itself adds no node";
}

INSTANTIATE_TEST_SUITE_P(Shared, CorpusLibrary, ::testing::ValuesIn(corpus_files(".lib")),
                         [](const auto& param_info) { return test_name(param_info.param); });

}  // namespace
}  // namespace gorvane
