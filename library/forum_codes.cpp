/*
 * Builds text blocks to paste into forums: the moves as RenLib letters, wrapped in an applet or a
 * [lib] tag; a given Rena tree code, wrapped in an applet or a [rena] tag; and a brace list of
 * square numbers. Lines end in CRLF.
 */
#include "library/forum_codes.h"

#include <cstdio>

namespace gorvane {
namespace {

constexpr const char* kLineEnd = "\r\n";

std::string hex_byte(int b) {
  char text[3];
  // Masked to one byte, so the text is always two lowercase hex digits; the default colour DE BE
  // 9E gives debe9e.
  std::snprintf(text, sizeof text, "%02x", b & 0xFF);
  return text;
}

std::string padded_number(std::uint32_t value) {
  char text[16];
  // Right-aligned to width three: 7 becomes "  7", and 136 stays "136".
  std::snprintf(text, sizeof text, "%3u", unsigned(value));
  return text;
}

char flag(bool on) { return on ? 't' : 'f'; }

}  // namespace

std::string renlib_move_text(const MOVESET& moves) {
  std::string text;
  for (int i = 0; i < moves.count; ++i) {
    const auto sq = MOVESET::square_of(moves[i]);
    // Column 1 is 'a' and the row is printed as 16 minus row_of, so column 8 with row_of 8 reads
    // "h8".
    text += char('a' + column_of(int(sq)) - 1);
    text += std::to_string(16 - row_of(int(sq)));
    text += ' ';
  }
  return text;
}

std::string renlib_applet(const MOVESET& moves) {
  const std::string lines[] = {
      R"(<applet code="RenLibApplet.class" width=350 height=370>)",
      R"(<PARAM NAME="moves" VALUE=")" + renlib_move_text(moves) + R"(">)",
      R"(<PARAM NAME="size" VALUE="19">)",
      R"(<PARAM NAME="showOneLineComment" VALUE="0">)",
      R"(<PARAM NAME="showMultiLineComment" VALUE="0"> )",
      R"(<PARAM NAME="showCoordinates" VALUE="1">)",
      R"(<PARAM NAME="showNumbers" VALUE="1">)",
      R"(<PARAM NAME="showCommands" VALUE="1">)",
      R"(<PARAM NAME="backgroundColor" VALUE="225|225|225">)",
      R"(</applet>)",
  };
  std::string block;
  for (const std::string& line : lines) block += line + kLineEnd;
  return block;
}

std::string renlib_ubb(const MOVESET& moves) { return "[lib]" + renlib_move_text(moves) + "[/lib]" + kLineEnd; }

std::string rena_applet(const std::string& tree_code, const RenaAppletOptions& o) {
  std::string block;
  block += "<APPLET height=354 hspace=3 width=330 align=center code=Rena.class>";
  block += kLineEnd;
  block += R"(<param name="bgcolor" value=")" + hex_byte(o.red) + hex_byte(o.green) + hex_byte(o.blue) + R"(">)";
  block += kLineEnd;
  const std::pair<const char*, bool> boxes[] = {
      {"update", o.update}, {"shownum", o.show_numbers}, {"newpos", o.new_position}, {"editor", o.editor}};
  for (const auto& [name, on] : boxes) {
    block += std::string(R"(<param name=")") + name + R"(" value=")" + flag(on) + R"(">)";
    block += kLineEnd;
  }
  // The block ends after the closing tag with <br> and two blanks, and no line end.
  block += R"(<param name="data" value=")" + tree_code + "\">\r\n</APPLET><br>  ";
  return block;
}

std::string rena_ubb(const std::string& tree_code) { return "[rena]" + tree_code + "[/rena]" + kLineEnd; }

std::string move_number_list(const MOVESET& moves) {
  std::string list = R"({{""}, {)";
  // Every move but the last goes in the middle braces and the last goes alone in the third: 119
  // then 136 give {{""}, {119}, {136}}, and an empty set gives {{""}, {}, {}}.
  for (int i = 0; i + 1 < moves.count; ++i) {
    if (i > 0) list += ", ";
    list += padded_number(MOVESET::square_of(moves[i]));
  }
  list += "}, {";
  if (moves.count > 0) list += padded_number(MOVESET::square_of(moves.last()));
  list += "}}";
  return list;
}

}  // namespace gorvane
