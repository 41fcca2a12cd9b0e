/*
 * Builds text views of a tree. tree_stats gathers counts in one recursive pass over the root's
 * descendants. dump_tree writes each descendant on its own line, indented by depth, with its move,
 * its marks, and its board text and comment quoted by put_quoted. put_quoted either escapes text
 * byte by byte or first decodes it in a code page.
 */
#include "library/describe.h"

#include <algorithm>

#include "engine/notation.h"

namespace gorvane {
namespace {

// The root itself is not counted; a node without first_child is a leaf.
void collect(const tree& node, TreeStats& s) {
  for (const tree* c : node.children()) {
    ++s.nodes;
    if (!c->first_child) ++s.leaves;
    s.deepest = std::max(s.deepest, int(c->depth));
    if (c->has_comment()) ++s.comments;
    if (!c->board_text().empty()) ++s.board_texts;
    if (c->has(kMarkFlag)) ++s.marks;
    if (c->has(kStartFlag)) ++s.starts;
    collect(*c, s);
  }
}

// Text read in a code page is shown as UTF-8; without one, every byte
// outside printable ASCII is escaped.
void put_quoted(std::string& out, std::string_view bytes, const CodePage* code_page) {
  static constexpr char kHex[] = "0123456789abcdef";
  // decoded lives to the end of the call, so bytes may view it; bytes from 0x80 up are then parts
  // of UTF-8 characters and pass as they are.
  const std::string decoded = code_page ? code_page->decode(bytes) : std::string();
  if (code_page) bytes = decoded;
  out += '"';
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    // Control bytes, DEL, the quote and the backslash are always escaped: byte 0x08 becomes \x08.
    if ((b >= 0x20 && b != 0x7F && ch != '"' && ch != '\\') && (code_page || b < 0x80)) {
      out += ch;
    } else {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  out += '"';
}

void put_node(std::string& out, const tree& node, const CodePage* code_page) {
  // The root's children have depth 1 and no indent; each level below adds two blanks.
  out.append(std::size_t(2 * (node.depth - 1)), ' ');
  out += move_text(node.move);
  if (node.has(kMarkFlag) || node.has(kStartFlag)) {
    out += node.has(kMarkFlag) && node.has(kStartFlag) ? " [mark,start]" : node.has(kMarkFlag) ? " [mark]" : " [start]";
  }
  if (!node.board_text().empty()) {
    out += " text=";
    put_quoted(out, node.board_text(), code_page);
  }
  if (node.has_comment()) {
    out += " comment=";
    put_quoted(out, node.comment(), code_page);
  }
  out += '\n';
  for (const tree* c : node.children()) put_node(out, *c, code_page);
}

std::string dump_children(const tree& root, const CodePage* code_page) {
  std::string out;
  // The root has no move and is not printed.
  for (const tree* c : root.children()) put_node(out, *c, code_page);
  return out;
}

}  // namespace

std::string move_text(Square sq) {
  if (on_board(sq)) return square_name(sq);
  std::string text(1, '#');
  text += std::to_string(int(sq));
  return text;
}

TreeStats tree_stats(const tree& root) {
  TreeStats s;
  collect(root, s);
  return s;
}

std::string dump_tree(const tree& root) { return dump_children(root, nullptr); }

std::string dump_tree(const tree& root, const CodePage& code_page) { return dump_children(root, &code_page); }

}  // namespace gorvane
