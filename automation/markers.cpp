#include "automation/markers.h"

#include <algorithm>
#include <array>
#include <string>

#include "library/code_page.h"

namespace gorvane {
namespace {

// The visible text without c (nothing left out for a zero), nothing hidden.
void keep_visible_except(tree& node, char c) {
  std::array<char, 4> kept{};
  std::size_t n = 0;
  for (char ch : node.board_text())
    if (ch != c) kept[n++] = ch;
  node.text = kept;
}

// What a mark may replace: what runs write.
bool is_run_character(char c, const BoardMarks& marks) {
  for (char own : {marks.black_win, marks.black_lose, marks.black_foul, marks.white_win, marks.white_lose, marks.draw,
                   marks.current_search, marks.finish_search})
    if (c == own) return true;
  return false;
}

// The board text's room beside a mark for a name, keeping one byte for a marker.
constexpr std::size_t kNameRoom = 2;

// The name goes first in the comment's title; a comment that then runs past
// the limit loses its end, on a character boundary.
void move_name_to_comment(tree& node, const std::string& name) {
  const std::string comment = node.has_comment() ? name + ' ' + std::string(node.comment()) : name;
  node.set_comment(cut_on_character(comment, kMaxCommentLength));
}

}  // namespace

bool shows(const tree& node, char c) { return c != '\0' && node.board_text().find(c) != std::string_view::npos; }

int times_shown(const tree& node, char c) {
  const std::string_view text = node.board_text();
  return c == '\0' ? 0 : int(std::count(text.begin(), text.end(), c));
}

bool add_marker_visibly(tree& node, char c) {
  const std::size_t length = node.board_text().size();
  if (length == node.text.size()) return false;
  node.text[length] = c;
  std::fill(node.text.begin() + std::ptrdiff_t(length) + 1, node.text.end(), '\0');
  return true;
}

void strip_marker(tree& node, char c) { keep_visible_except(node, c); }

void strip_marker_from_children(tree& node, char c) {
  for (tree* child : node.children()) strip_marker(*child, c);
}


void set_mark(tree& node, char c, const BoardMarks& marks) {
  std::string name;
  for (char ch : node.board_text())
    if (!is_run_character(ch, marks)) name += ch;
  node.text = {};
  node.text[0] = c;
  if (name.size() <= kNameRoom) std::copy(name.begin(), name.end(), node.text.begin() + 1);
  else move_name_to_comment(node, name);
}

bool shows_win(const BoardMarks& marks, const tree& node) { return shows(node, marks.win_for_mover(node)); }
bool shows_lose(const BoardMarks& marks, const tree& node) { return shows(node, marks.lose_for_mover(node)); }

void clear_answered(tree& node) {
  node.set(kAnsweredFlag, false);
  for (tree* c : node.children()) clear_answered(*c);
}

}  // namespace gorvane
