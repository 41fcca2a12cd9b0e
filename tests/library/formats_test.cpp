/*
 * Tests the readers and writers that turn outside text and files into a position or tree. These
 * are pasted Renju2002 and move-number codes, the .pos move list, SGF, tree codes, two game-log
 * kinds, and a parameterised pass over the shared corpus. Most cases pair an input with an
 * expected dump_tree text, so any change in a reader shows up as a changed dump. Readers that take
 * a ReadReport are also checked for whether the report stayed clean. The corpus test chains read,
 * write_library, read_library and a second write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/notation.h"
#include "library/describe.h"
#include "engine/file_io.h"
#include "library/game_logs.h"
#include "library/lib_format.h"
#include "library/pos_format.h"
#include "library/sgf_format.h"
#include "library/text_codes.h"
#include "library/tree_code.h"
#include "tests/library/fixtures.h"

namespace gorvane {
namespace {

// Joins move names with a blank after each, so an empty game gives "" and one move gives "h8 ";
// the case tables rely on that exact spacing.
std::string names(const std::vector<Square>& game) {
  std::string text;
  for (Square s : game) text += move_text(s) + " ";
  return text;
}

TEST(TextCodes, Renju2002) {
  struct Case {
    const char* code;
    const char* game;
  } cases[] = {
      {"8877", "h8 g9 "},      {"", ""},           {"88g7", "h8 "},        {"8800", "h8 "},
      {"880", "h8 "},          {"8888", "h8 "},    {"ff11", "o1 a15 "},    {"8A77", ""},
  };
  // Decoding stops at the first pair that is not a new square on the board but keeps the moves
  // before it. So "88g7", "8800", the odd-length "880" and the repeated "8888" all give h8 alone,
  // while "8A77" fails on its first pair and gives nothing.
  for (const auto& c : cases) EXPECT_EQ(names(decode_renju2002(c.code)), c.game) << c.code;

  MOVESET moves;
  EXPECT_EQ(encode_renju2002(moves), "");
  // Encoding the decoded moves must give the code back, so encoder and decoder agree pair for
  // pair.
  for (Square s : decode_renju2002("8877ff")) moves.push(s);
  EXPECT_EQ(encode_renju2002(moves), "8877ff");
}

TEST(TextCodes, MoveNumbers) {
  struct Case {
    const char* text;
    const char* game;
  } cases[] = {
      {"136,135", "h8 g8 "},
      {"136 135", "h8 g8 "},
      {R"({{""}, {136, 135}, {120}})", "h8 g8 h9 "},
      {"136,1350", "h8 "},
      {"136,99999999999999999999", "h8 "},
      {"136,256", "h8 "},
      {"136,16", "h8 "},  // row 1, column 0: off the board
      {"136,136", "h8 "},
      {"", ""},
  };
  // Digits are read in runs, so commas, blanks and the brace list all parse. As with the pair
  // code, the game ends at the first number that is too large, off the board or repeated; 136 and
  // 135 come out as h8 and g8.
  for (const auto& c : cases) EXPECT_EQ(names(decode_move_numbers(c.text)), c.game) << c.text;
}

TEST(TextCodes, PlayGameReplacesThePosition) {
  PositionState p;
  std::string error;
  // The second play_game replaces the current line rather than extending it: the count stays 2 and
  // the current move is the second game's, yet the tree keeps both lines as siblings under h8.
  ASSERT_TRUE(play_game(p, decode_renju2002("8877"), error));
  ASSERT_TRUE(play_game(p, decode_renju2002("8899"), error));
  EXPECT_EQ(p.moves.count, 2);
  EXPECT_EQ(p.current->move, 0x99);
  EXPECT_EQ(dump_tree(p.root()), "h8\n  g9\n  i7\n");

  ReadReport report;
  // Both over-long inputs are refused outright, although a short run of one digit such as "8888"
  // plays a move; the next call therefore still starts from the earlier position.
  EXPECT_FALSE(input_renju2002(p, std::string(1000, '8'), report, error));
  EXPECT_FALSE(input_move_numbers(p, std::string(4000, ','), report, error));
  EXPECT_TRUE(input_move_numbers(p, "136,135", report, error));
  EXPECT_EQ(p.current->move, 135);
  EXPECT_TRUE(report.clean());
}

// A pasted code that is not all moves is played as far as it goes and says
// where it stopped; one without a move changes nothing.
TEST(TextCodes, MalformedCodesAreReported) {
  struct Case {
    bool numbers;
    const char* text;
    int moves;         // -1: refused
    const char* note;  // expected problem, "" for none
  };
  // Positions in the notes count characters from 1: in "8877x9" the x is the fifth, and in "8888"
  // the repeated pair starts at the third. Surrounding blanks and a line end raise no problem.
  const Case cases[] = {
      {false, " 8877\r\n", 2, ""},
      {false, "8877x9", 2, "character 5"},
      {false, "88775", 2, "character 5"},
      {false, "8888", 1, "character 3"},
      {false, "hello", -1, ""},
      {false, "", -1, ""},
      {true, "136, 135", 2, ""},
      {true, "136,135,999", 2, "character 9"},
      {true, "136,136", 1, "character 5"},
      {true, "no moves", -1, ""},
  };
  // Each case starts from a position holding the centre stone, so a refused input shows as the
  // count staying at 1 rather than as 0.
  for (const Case& c : cases) {
    PositionState p;
    ASSERT_TRUE(p.play_square(kCentre));
    ReadReport report;
    std::string error;
    const bool read = c.numbers ? input_move_numbers(p, c.text, report, error) : input_renju2002(p, c.text, report, error);
    EXPECT_EQ(read, c.moves >= 0) << c.text;
    EXPECT_EQ(p.moves.count, c.moves >= 0 ? c.moves : 1) << c.text;
    // Only the first problem is checked. find("") matches any string, so the following check is
    // what ties a clean report to an empty note.
    const std::string problems = report.clean() ? "" : report.problems.front();
    EXPECT_NE(problems.find(c.note), std::string::npos) << c.text << ": " << problems;
    EXPECT_EQ(problems.empty(), std::string(c.note).empty()) << c.text;
  }
}

TEST(PosFormat, ReadAndWrite) {
  struct Case {
    std::string bytes;
    const char* dump;  // "" with ok false: refused
    bool ok, clean;
  } cases[] = {
      {std::string("\x02\x70\x71", 3), "h8\n  i8\n", true, true},
      {std::string("\x03\x70\x71", 3), "h8\n  i8\n", true, false},      // fewer moves than counted
      {std::string("\x03\x70\xF0\x71", 4), "h8\n", true, false},        // not a square: the line stops
      {std::string("\x02\x70\x70", 3), "h8\n", true, false},            // the same square twice
      {std::string("\xE2", 1), "", false, true},                        // 226 moves
      {std::string(), "", false, true},
  };
  // The first byte is the move count and one byte per move follows. A short or broken list is read
  // as far as it goes with an unclean report, while a count of 0xE2, that is 226, is more than the
  // 225 squares and the file is refused.
  for (const auto& c : cases) {
    PositionState p;
    ReadReport report;
    std::string error;
    EXPECT_EQ(read_pos(as_bytes(c.bytes), p, report, error), c.ok);
    EXPECT_EQ(dump_tree(p.root()), c.dump);
    EXPECT_EQ(report.clean(), c.clean);
    if (c.ok) {
      // After a read, the current node is the end of the moves read and the root's
      // remembered_child is null.
      EXPECT_EQ(p.current->depth, p.moves.count);
      EXPECT_EQ(p.root().remembered_child(), nullptr);
    }
  }

  PositionState p;
  ReadReport report;
  std::string error, out;
  const std::string bytes("\x02\x70\x71", 3);
  ASSERT_TRUE(read_pos(as_bytes(bytes), p, report, error));
  ASSERT_TRUE(write_pos(p.moves, out, error));
  EXPECT_EQ(out, bytes);
  // Square 16 is row 1, column 0, off the board, so write_pos must refuse the list it just wrote.
  p.moves.push(16);  // row 1, column 0
  EXPECT_FALSE(write_pos(p.moves, out, error));
}

// What write_pos writes, read_pos reads back whole; what it cannot, it refuses.
TEST(PosFormat, WritesOnlyWhatItsReaderTakesBack) {
  MOVESET full;  // every square once: 225 moves
  for (int row = 1; row <= kBoardSize; ++row)
    for (int column = 1; column <= kBoardSize; ++column) full.push(make_square(row, column));
  MOVESET repeated;
  for (const Square sq : {kCentre, Square(kCentre + 1), kCentre}) repeated.push(sq);
  MOVESET long_repeat;
  for (int i = 0; i < 255; ++i) long_repeat.push(i % 2 ? kCentre : Square(kCentre + 1));
  const struct {
    const char* name;
    MOVESET moves;
    bool written;
  } cases[] = {{"full board", full, true}, {"a square twice", repeated, false}, {"255 moves", long_repeat, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out, error;
    ASSERT_EQ(write_pos(c.moves, out, error), c.written) << error;
    if (!c.written) continue;
    PositionState p;
    ReadReport report;
    // Each list that was written is read back and compared move by move, so the writer and the
    // reader agree on every square of the board.
    ASSERT_TRUE(read_pos(as_bytes(out), p, report, error)) << error;
    EXPECT_TRUE(report.problems.empty());
    ASSERT_EQ(p.moves.count, c.moves.count);
    EXPECT_TRUE(std::equal(p.moves.begin(), p.moves.end(), c.moves.begin()));
  }
}

TEST(SgfFormat, GamesAndVariations) {
  struct Case {
    const char* text;
    const char* dump;
  } cases[] = {
      {"(;GM[1]SZ[19];B[hh];W[ig])", ""},
      {"(;SZ[15];B[hh];W[ig];B[jj])", "h8\n  i7\n    j10\n"},  // rows count from 'a' at the bottom
      {"(;SZ[15];B[hh](;W[ig])(;W[gg]C[a;B[aa] b];B[ff]))", "h8\n  i7\n  g7\n    f6\n"},
      {"(;SZ[15];B[hh];W[];B[ii])", "h8\n"},
      {"(;SZ[15];B[hh];W[zz])(;SZ[15];B[hh];W[hg])", "h8\n  h7\n"},
  };
  // Only the built tree is compared. A 19-line board gives no nodes, and an empty move ends its
  // line. Text inside C[...] is not parsed as nodes. A later game's moves join the earlier one's
  // under the same h8.
  for (const auto& c : cases) {
    tree root;
    ReadReport report;
    read_sgf(c.text, root, report);
    EXPECT_EQ(dump_tree(root), c.dump) << c.text;
  }
}

TEST(TreeCode, ExamplesOfTheLayout) {
  tree root;
  tree* h8 = root.add_child_plain(kCentre);
  tree* i8 = h8->add_child_plain(0x89);
  MOVESET moves;
  moves.push(kCentre);
  moves.push(0x89);
  // Each node is two hex bytes, move then info, and the move byte is the square less 16. So
  // kCentre (0x88) is written 78 and 0x89 is written 79. The path's moves come first, and the last
  // node carries the leaf info 40.
  EXPECT_EQ(encode_tree_code(*i8, moves), "7800" "7940");

  // A comment sets 0x08 in the info byte and is appended in hex, padded with zero bytes to an even
  // count with at least one zero: two bytes get "0000", three get "00".
  i8->set_comment("ab");  // even: "00" twice
  EXPECT_EQ(encode_tree_code(*i8, moves), "7800" "7948" "6162" "0000");
  i8->set_comment("abc");
  EXPECT_EQ(encode_tree_code(*i8, moves), "7800" "7948" "616263" "00");

  tree* a = i8->add_child_plain(0x77);
  i8->add_child_plain(0x78);
  tree* c = i8->add_child_plain(0x99);
  a->set_text("a");
  c->set_text("xy");
  // With children, the expected string is worked out by hand from the layout, so any change in the
  // order or padding of its parts fails here.
  EXPECT_EQ(encode_tree_code(*i8, moves), "7800" "790c" "616263" "00"
                                          "676100" "04" "676100" "04" "897879" "00"
                                          "67c0" "68c0" "8940");
}

TEST(TreeCode, RoundTripAndDecodingQuirks) {
  tree root;
  build_annotated_library(root);
  const std::string code = encode_tree_code(*root.first_child, [] {
    MOVESET m;
    m.push(kCentre);
    return m;
  }());
  tree decoded;
  ReadReport report;
  // Text before the code is passed over without a problem being reported.
  decode_tree_code("junk before it " + code, decoded, report);
  EXPECT_TRUE(report.clean());
  // Comments and the children's first two text bytes travel; flags do not.
  EXPECT_EQ(dump_tree(decoded), "h8 comment=\"Opening\\x08Played often.\\x0d\\x0aSecond line\"\n"
                                "  i9 text=\"a\"\n"
                                "    j9\n"
                                "  g7 text=\"ab\"\n"
                                "    f7 text=\"ab\"\n"
                                "    h7 text=\"ab\"\n"
                                "    f8 comment=\"even\"\n");

  tree upper;
  // With an upper-case digit in the second node's info byte, the decoder keeps only h8.
  decode_tree_code("7840" "78A0", upper, report);
  EXPECT_EQ(dump_tree(upper), "h8\n");
  tree wrong;
  decode_tree_code("7800" "7A40", wrong, report);  // 'A' counts as -22: another square
  // The 'A' is read as -22, so the move byte is 7 * 16 - 22 = 90 and the square is 90 + 16 = 106.
  EXPECT_EQ(wrong.first_child->first_child->move, Square(((7 * 16 - 22) & 0xFF) + 16));

  PositionState p;
  std::string error;
  // A code of 32768 characters is refused with the file-size message, while a short one loads into
  // the position.
  EXPECT_FALSE(input_tree_code(p, std::string(32768, '0'), report, error));
  EXPECT_EQ(error, "The file is too big");
  EXPECT_TRUE(input_tree_code(p, "7800" "7940", report, error));
  EXPECT_EQ(dump_tree(p.root()), "h8\n  i8\n");
}

TEST(TreeCode, MalformedCodesKeepWhatWasReadAndSaySo) {
  // Each string stops inside a node, a comment or its padding, or holds no code at all. The
  // decoder keeps the few nodes read before the break, at most three counting the root, and says
  // so in the report.
  for (const char* code : {"78", "788", "7808616263", "780c6161", "780c616100", "78c0", "7800790079", "no code"}) {
    tree root;
    ReadReport report;
    decode_tree_code(code, root, report);
    EXPECT_LE(count_nodes(root), 3u) << code;
    EXPECT_FALSE(report.clean()) << code;
  }
}

TEST(GameLogs, Orc) {
  // Columns 1-11 are a time stamp, the command stands at column 12.
  const std::string log =
      "00:00:00 : FIRST\n"
      "00:00:01 : MOVE {x}IH\n"
      "00:00:02 : MOVE {x}JI\n"
      "00:00:03 : BACK\n"
      "00:00:04 : MOVE {x}GG\n"
      "00:00:05 : TALK  GrandMaster>a fine move\n"
      "short\n"
      "00:00:05 : TALK\n"
      "00:00:06 : GOTO {x}001\n"
      "00:00:07 : NEXT\n";
  tree root;
  ReadReport report;
  // The command is read at column 12, so "short" is passed over without a problem. BACK steps to
  // the previous move, so GG becomes a sibling of JI. TALK's text after the '>' becomes the
  // comment, with 0x08 before it and CRLF after, while a bare TALK adds nothing.
  read_orc(log, root, report);
  EXPECT_EQ(dump_tree(root), "h8\n  i8\n    j9\n    g7 comment=\"\\x08a fine move\\x0d\\x0a\"\n");
  EXPECT_TRUE(report.clean());
}

TEST(GameLogs, ZjrReportsBrokenLines) {
  const std::string log =
      "xxxxxxxxxxx300 002000 HHIH\n"   // two moves, then back to move 0
      "xxxxxxxxxxx300 001001 ZZ\n"     // a letter off the board
      "xxxxxxxxxxx100 me> hello\n"
      "xxxxxxxxxxx999 what\n";
  tree root;
  ReadReport report;
  // Unknown lines and off-board letters are reported with the whole line, in the reader's own
  // wording. The chat line comes after the step back to move 0, so it lands in the root's comment.
  read_zjr(log, root, report);
  EXPECT_EQ(dump_tree(root), "h8\n  i8\n");
  ASSERT_EQ(report.problems.size(), 2u);
  EXPECT_EQ(report.problems[0], "unknow e2: xxxxxxxxxxx300 001001 ZZ");
  EXPECT_EQ(report.problems[1], "unknow command: xxxxxxxxxxx999 what");
  EXPECT_EQ(root.comment(), "\x08 hello\r\n");

  tree counted;
  ReadReport counted_report;
  // The 201 form carries a parenthesised tag and a count before its moves. A trailing word and a
  // line with no parenthesis each give a different error, and the moves read before them stay.
  read_zjr("xxxxxxxxxxx201 (a)002 HH IH\n"
           "xxxxxxxxxxx201 (a)001 JJ extra\n"
           "xxxxxxxxxxx201 no paren\n",
           counted, counted_report);
  EXPECT_EQ(dump_tree(counted), "h8\n  i8\n    j10\n");
  ASSERT_EQ(counted_report.problems.size(), 2u);
  EXPECT_EQ(counted_report.problems[0].substr(0, 14), "unknow error1:");
  EXPECT_EQ(counted_report.problems[1].substr(0, 14), "unknow error2:");
}

TEST(GameLogs, ZjrNumberedCommandsUseRawColumns) {
  // Builds eleven filler characters, a three-character command at columns 12 to 14, and the rest
  // from column 15 on.
  const auto line = [](const char* command, std::string columns_15_on) {
    return "xxxxxxxxxxx" + std::string(command) + columns_15_on + "\n";
  };
  // 02: column = the byte at column 19, row = 76 - the byte at column 20; 12:
  // the same at columns 21 and 22, and column 23 joins the board text.
  const std::string log = line("x02", "....\x08" "D") + line("x12", "......\x09" "Da") +
                          line("x07", "....") + line("x03", "....") + line("x06", "....") +
                          line("x08", "...001") + line("x12", "......\x07" "Cb");
  tree root;
  ReadReport report;
  read_zjr(log, root, report);
  EXPECT_EQ(dump_tree(root), "h8\n  i8 text=\"a\"\n  g7 text=\"b\"\n");
  ASSERT_EQ(report.problems.size(), 1u);  // the step up from the root
  EXPECT_EQ(report.problems[0], "unknow command: xxxxxxxxxxxx03....");
}

class CorpusRecords : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusRecords, ReadWithoutError) {
  const auto path = shared_corpus_dir() / GetParam();
  // corpus_files gives a placeholder name when no corpus file exists, so the suite is never empty
  // and that case skips here.
  if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is absent";
  std::vector<std::uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(read_whole_file(path, bytes, error)) << error;
  PositionState p;
  ReadReport report;
  if (path.extension() == ".pos") {
    ASSERT_TRUE(read_pos(bytes, p, report, error)) << error;
  } else {
    // Every file that is not .pos is read as SGF; the suite is built from those two extensions
    // only.
    read_sgf({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, p.root(), report);
  }
  EXPECT_GT(count_nodes(p.root()), 0u);

  // A game that does not start at the centre has no place in a library file.
  std::string saved;
  if (!p.root().find_child(kCentre)) {
    EXPECT_FALSE(write_library(p.root(), saved, error));
    return;
  }
  // Writing, reading and writing again must give identical bytes and the same node count, so a
  // library keeps all the structure a game record brings.
  ASSERT_TRUE(write_library(p.root(), saved, error)) << error;
  tree again;
  read_library(as_bytes(saved), again, report);
  EXPECT_EQ(count_nodes(again), count_nodes(p.root()));
  std::string resaved;
  ASSERT_TRUE(write_library(again, resaved, error));
  EXPECT_TRUE(resaved == saved);
}

// The .pos names come first, then the .sgf ones. test_name turns dots and other non-alphanumeric
// characters into underscores, the only characters allowed in a test name here.
INSTANTIATE_TEST_SUITE_P(Shared, CorpusRecords, ::testing::ValuesIn([] {
                           auto names = corpus_files(".pos");
                           for (auto& n : corpus_files(".sgf")) names.push_back(n);
                           return names;
                         }()),
                         [](const auto& param_info) { return test_name(param_info.param); });

}  // namespace
}  // namespace gorvane
