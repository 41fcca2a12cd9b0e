/*
 * Checks the text blocks made for posting a game or a tree code on a forum: the [lib] board code,
 * the Renju2002 pair code, the numbered brace list and the applet HTML, each against its exact
 * expected string.
 */
#include "library/forum_codes.h"

#include <gtest/gtest.h>

#include "engine/notation.h"
#include "library/text_codes.h"

namespace gorvane {
namespace {

// Builds a move list from notation text through parse_moves.
MOVESET game(const char* text) {
  MOVESET moves;
  for (Square s : parse_moves(text).moves) moves.push(s);
  return moves;
}

TEST(ForumCodes, MoveCodes) {
  struct Case {
    const char* moves;
    const char* ubb;
    const char* renju2002;
    const char* numbers;
  } cases[] = {
      {"", "[lib][/lib]\r\n", "", R"({{""}, {}, {}})"},
      {"h8", "[lib]h8 [/lib]\r\n", "88", R"({{""}, {}, {136}})"},
      {"h8 i9", "[lib]h8 i9 [/lib]\r\n", "8897", R"({{""}, {136}, {121}})"},
      {"h8 i9 a1 o15", "[lib]h8 i9 a1 o15 [/lib]\r\n", "88971ff1", R"({{""}, {136, 121, 241}, { 31}})"},
  };
  // The numbered list puts every move but the last in its second braces and the last in the third,
  // padded to three characters, so o15 shows as " 31". An empty game leaves both empty.
  for (const auto& c : cases) {
    const MOVESET moves = game(c.moves);
    EXPECT_EQ(renlib_ubb(moves), c.ubb);
    EXPECT_EQ(encode_renju2002(moves), c.renju2002);
    EXPECT_EQ(move_number_list(moves), c.numbers);
  }
}

TEST(ForumCodes, RenLibApplet) {
  EXPECT_EQ(renlib_applet(game("h8 i9")),
            "<applet code=\"RenLibApplet.class\" width=350 height=370>\r\n"
            "<PARAM NAME=\"moves\" VALUE=\"h8 i9 \">\r\n"
            "<PARAM NAME=\"size\" VALUE=\"19\">\r\n"
            "<PARAM NAME=\"showOneLineComment\" VALUE=\"0\">\r\n"
            "<PARAM NAME=\"showMultiLineComment\" VALUE=\"0\"> \r\n"
            "<PARAM NAME=\"showCoordinates\" VALUE=\"1\">\r\n"
            "<PARAM NAME=\"showNumbers\" VALUE=\"1\">\r\n"
            "<PARAM NAME=\"showCommands\" VALUE=\"1\">\r\n"
            "<PARAM NAME=\"backgroundColor\" VALUE=\"225|225|225\">\r\n"
            "</applet>\r\n");
}

TEST(ForumCodes, RenaCodes) {
  EXPECT_EQ(rena_ubb("7840"), "[rena]7840[/rena]\r\n");
  EXPECT_EQ(rena_applet("7840", {}),
            "<APPLET height=354 hspace=3 width=330 align=center code=Rena.class>\r\n"
            "<param name=\"bgcolor\" value=\"debe9e\">\r\n"
            "<param name=\"update\" value=\"f\">\r\n"
            "<param name=\"shownum\" value=\"f\">\r\n"
            "<param name=\"newpos\" value=\"t\">\r\n"
            "<param name=\"editor\" value=\"f\">\r\n"
            "<param name=\"data\" value=\"7840\">\r\n</APPLET><br>  ");
  // Each option switches its parameter between "t" and "f". The three colour parts are written as
  // two lower-case hex digits each, so 0x01, 0xAB and 0xFF give "01abff".
  RenaAppletOptions options;
  options.update = options.show_numbers = options.editor = true;
  options.new_position = false;
  options.red = 0x01;
  options.green = 0xAB;
  options.blue = 0xFF;
  const std::string block = rena_applet("", options);
  EXPECT_NE(block.find("value=\"01abff\""), std::string::npos);
  EXPECT_NE(block.find("\"update\" value=\"t\""), std::string::npos);
  EXPECT_NE(block.find("\"newpos\" value=\"f\""), std::string::npos);
}

}  // namespace
}  // namespace gorvane
