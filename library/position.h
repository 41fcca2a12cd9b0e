#pragma once

// The position the user looks at: the library tree, its current node, the
// move sequence that reaches it, and the symmetry through which tree squares
// are shown on the board. Board squares are view(tree square); tree squares
// are inverse_view(board square).

#include <memory>

#include "engine/moveset.h"
#include "library/state_list.h"
#include "library/transposition.h"
#include "library/tree.h"

namespace gorvane {

class PositionState {
 public:
  PositionState();

  tree& root() { return *root_; }
  const tree& root() const { return *root_; }

  tree* current;
  MOVESET moves;  // tree squares, Black first; equals the current node's line
  int view = 0;
  int inverse_view = 0;
  int direction = 0;  // 0 up, 1 right, 2 down, 3 left
  StateList history;  // the jump history
  TranspositionTable table;
  tree* last_search_node = nullptr;
  bool changed = false;

  // Empties the library and returns to the empty board; the view stays.
  void clear_tree();

  // --- Navigation -----------------------------------------------------------
  void first_move();
  bool previous_move();
  bool next_move();  // along the remembered line
  void next_branch();
  void previous_branch();
  void last_move();
  void go_to_last_search_node();
  void jump(int delta);  // through the jump history: +1 forward, -1 back

  void go_to_node(tree& node, int symmetry);
  void go_to_entry(const state& entry);

  // --- View -----------------------------------------------------------------
  void apply_view(int symmetry);  // view := compose(view, symmetry)
  void rotate(int symmetry);      // 2, 4 or 6: also turns the direction
  void face(int new_direction);   // 0 up .. 3 left
  // Moves every stone of the tree and the sequence by (rows, columns);
  // refused when a stone would leave the board.
  bool shift(int rows, int columns);

  // --- Play -----------------------------------------------------------------
  // A click on board square s: follows an existing child or a transposition
  // into the tree, or adds the move. False when the square is taken.
  bool play_square(Square board_square);

 private:
  void set_view(int v);
  void rebuild_moves();
  void clear_path_around_current();

  std::unique_ptr<tree> root_;
};

}  // namespace gorvane
