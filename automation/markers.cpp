#include "automation/markers.h"

#include <algorithm>
#include <array>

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

void tidy_text(tree& node) { keep_visible_except(node, '\0'); }

void set_mark(tree& node, char c) {
  node.text = {};
  node.text[0] = c;
}

bool shows_win(const BoardMarks& marks, const tree& node) { return shows(node, marks.win_for_mover(node)); }
bool shows_lose(const BoardMarks& marks, const tree& node) { return shows(node, marks.lose_for_mover(node)); }

void clear_answered(tree& node) {
  node.set(kAnsweredFlag, false);
  for (tree* c : node.children()) clear_answered(*c);
}

}  // namespace gorvane
