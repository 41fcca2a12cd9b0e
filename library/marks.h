#pragma once

// The meaning of board texts. A result is one character: the win or lose
// character of the side that made the node's move (Black at odd depth, White
// at even depth), so the same letter reads differently by depth. Search
// markers let interrupted automation runs resume.

#include <optional>
#include <array>

#include "engine/settings.h"
#include "library/tree.h"

namespace gorvane {

struct BoardMarks {
  char black_win = 'a';
  char black_lose = 'c';
  char black_foul = 'x';
  char white_win = 'a';
  char white_lose = 'c';
  char no_result = '\0';
  char draw = 'B';
  char not_search = 'T';
  char first_search = '!';
  char finish_search = 'e';
  char current_search = 'i';

  static BoardMarks from(const Settings& s);

  char win_for_mover(const tree& node) const { return node.depth % 2 ? black_win : white_win; }
  char lose_for_mover(const tree& node) const { return node.depth % 2 ? black_lose : white_lose; }

  void set_win_mark(tree& node) const { set_result(node, win_for_mover(node)); }
  void set_lose_mark(tree& node) const { set_result(node, lose_for_mover(node)); }
  bool has_win_mark(const tree& node) const { return node.has_char(win_for_mover(node)); }
  bool has_lose_mark(const tree& node) const { return node.has_char(lose_for_mover(node)); }
  bool has_first_search_mark(const tree& node) const { return node.has_char(first_search); }
  bool has_draw_mark(const tree& node) const;
  // The four text bytes when the mover's win or lose character stands before
  // the first zero.
  std::optional<std::array<char, 4>> result_mark(const tree& node) const;

 private:
  static void set_result(tree& node, char c);
};

// Reordering and pruning of one node's children.
void first_search_to_front(tree& node, const BoardMarks& marks);
void delete_not_winning(tree& node, const BoardMarks& marks);
void delete_losing(tree& node, const BoardMarks& marks);
void delete_unmarked(tree& node, bool whole_subtree);
void delete_small_branches(tree& node, std::uint32_t min_size);
void remove_marker_from_children(tree& node, char c);

}  // namespace gorvane
