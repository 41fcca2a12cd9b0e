/*
 * Writes a subtree as a hexadecimal tree code and reads such a code back under a parent. Each node
 * is written as its move byte, a structure digit and a content digit, then its comment and child
 * texts, then its children in pre-order. The reader finds the code at its first "78". It rebuilds
 * nodes with plain adds under the parent LevelStack gives from each node's structure flags, and
 * recounts at the end.
 */
#include "library/tree_code.h"

#include "library/level_stack.h"

namespace gorvane {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void put_byte(std::string& out, int b) {
  out += kHex[(b >> 4) & 15];
  out += kHex[b & 15];
}

// Squares are stored less 16 and read back plus 16: square 136 is byte 120, written "78", the
// centre move the reader looks for.
int move_byte(Square sq) { return (sq - 16) & 0xFF; }

const tree* first_child_with_text(const tree& node) {
  for (const tree* c : node.children())
    if (!c->board_text().empty()) return c;
  return nullptr;
}

void put_child_text(std::string& out, const tree& child) {
  put_byte(out, move_byte(child.move));
  put_byte(out, static_cast<unsigned char>(child.text[0]));
  put_byte(out, static_cast<unsigned char>(child.text[1]));
}

void put_node(std::string& out, const tree& node, bool sibling_follows) {
  const tree* texted = first_child_with_text(node);
  put_byte(out, move_byte(node.move));
  // '8' means children and a sibling, '0' children only, 'c' a sibling only and '4' neither; the
  // reader tests h for 0 or 8 and for 8 or 12.
  out += node.first_child ? (sibling_follows ? '8' : '0') : (sibling_follows ? 'c' : '4');
  out += node.has_comment() ? (texted ? 'c' : '8') : (texted ? '4' : '0');
  if (node.has_comment()) {
    for (char c : node.comment()) put_byte(out, static_cast<unsigned char>(c));
    // One zero byte after an odd-length comment and two after an even one keep comment plus
    // terminator at an even byte count, which read_comment relies on.
    out += node.comment().size() % 2 ? "00" : "0000";
  }
  // Only a child's first two text bytes are written. The entries written in the loop are each
  // introduced by 04, and 00 closes the list.
  if (texted) {
    put_child_text(out, *texted);
    for (const tree* c : node.children())
      if (!c->board_text().empty()) {
        out += "04";
        put_child_text(out, *c);
      }
    out += "00";
  }
  for (const tree* c : node.children()) put_node(out, *c, c->next_sibling != nullptr);
}

// Any character is a digit: '0'..'9' by value, everything else as a
// lower-case letter would be (character code - 87).
int digit_value(char c) { return c >= '0' && c <= '9' ? c - '0' : c - 87; }

class HexReader {
 public:
  explicit HexReader(std::string_view text) : text_(text) {}

  bool start_at_centre() {
    const auto at = text_.find("78");
    if (at == std::string_view::npos) return false;
    at_ = at;
    return true;
  }
  bool byte(int& value) {
    char a, b;
    if (!chars(a, b)) return false;
    value = (digit_value(a) * 16 + digit_value(b)) & 0xFF;
    return true;
  }
  bool chars(char& a, char& b) {
    if (text_.size() - at_ < 2) return false;
    a = text_[at_++];
    b = text_[at_++];
    return true;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

bool read_comment(HexReader& in, tree* node, ReadReport& report) {
  std::string comment;
  for (int b; in.byte(b) && b != 0;) comment += char(b);
  if (comment.size() > kMaxCommentLength && node) report.comment_cut(line_name(*node));
  if (node && !node->has_comment()) node->set_comment(comment);
  int padding;
  // After an odd length the terminator has already made the count even; otherwise one padding byte
  // is read.
  return comment.size() % 2 || in.byte(padding);
}

bool read_child_text(HexReader& in, tree* node) {
  int move, t0, t1;
  if (!in.byte(move) || !in.byte(t0) || !in.byte(t1)) return false;
  if (tree* child = node ? node->add_child_plain(Square(move + 16)) : nullptr) {
    child->text[0] = char(t0);
    child->text[1] = char(t1);
  }
  return true;
}

bool read_child_texts(HexReader& in, tree* node) {
  if (!read_child_text(in, node)) return false;
  for (int b;;) {
    if (!in.byte(b)) return false;
    // Any byte other than 04, normally the closing 00, ends the list.
    if (b != 0x04) return true;
    if (!read_child_text(in, node)) return false;
  }
}

}  // namespace

std::string encode_tree_code(const tree& node, const MOVESET& moves) {
  std::string out;
  if (!node.parent) {
    for (const tree* c : node.children()) put_node(out, *c, c->next_sibling != nullptr);
    return out;
  }
  // Each move but the last of moves is written as a single-child node with no comment or text
  // ("00"); node follows through put_node, which writes its own move.
  for (int i = 0; i + 1 < moves.count; ++i) {
    put_byte(out, move_byte(Square(MOVESET::square_of(moves[i]))));
    out += "00";
  }
  put_node(out, node, false);
  return out;
}

void decode_tree_code(std::string_view text, tree& parent, ReadReport& report) {
  HexReader in(text);
  if (!in.start_at_centre()) {
    report.note("no tree code found: it starts with 78, the centre move");
    return;
  }
  LevelStack levels(parent);
  for (;;) {
    int move;
    char first, second;
    if (!in.byte(move) || !in.chars(first, second)) {
      report.note("the code ends inside its tree");
      break;
    }
    tree* at = levels.parent();
    tree* node = at ? at->add_child_plain(Square(move + 16)) : nullptr;
    // A refused add leaves node null, but its comment and texts are still read so that reading
    // stays in step.
    if (at && !node) report.note("lines deeper than 255 moves were cut");
    const int h = digit_value(first) & 15, info = digit_value(second);
    if (((info & 8) && !read_comment(in, node, report)) || ((info & 4) && !read_child_texts(in, node))) {
      report.note("the code ends inside its tree");
      break;
    }
    if (!levels.after_node(node, h == 0 || h == 8, h == 8 || h == 12)) break;
  }
  // The plain adds leave subtree sizes alone, so they are recounted once here.
  parent.recount();
}

bool input_tree_code(PositionState& position, std::string_view text, ReadReport& report, std::string& error) {
  if (text.size() > kMaxTreeCodeInputLength) {
    error = "The file is too big";
    return false;
  }
  position.first_move();
  position.history.clear();
  decode_tree_code(text, position.root(), report);
  position.changed = true;
  return true;
}

}  // namespace gorvane
