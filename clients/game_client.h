#pragma once

// What the synchronisation and reply steps need from a game client: its
// board, the opponent's last move, clicks on its points and its swap
// button. The three clients answer these from their own windows.

#include <optional>
#include <vector>

#include "clients/board_reader.h"

namespace gorvane::clients {

class GameClient {
 public:
  virtual ~GameClient() = default;

  // Finds and shows the board and reads its stones; nothing when the
  // client's window is missing.
  virtual std::optional<BoardRead> read_board() = 0;
  // The opponent's last move as a display square (0 when none is seen);
  // line holds the current line's display squares.
  virtual Square last_move(Scan scan, const std::vector<Square>& line) = 0;
  // False when the click was held back: the board was covered, or gone.
  virtual bool click_point(Square display) = 0;
  virtual bool swap_button_active() = 0;
  virtual void click_swap_button() = 0;

  // Whether the client window is there at all.
  virtual bool present() = 0;
  // The client shows its moves late when the system plays Black: the step
  // waits while the counts say so.
  virtual bool waits_as_black(int black, int white) const { return black != white; }
  // Of two offered fifth moves, the click takes the one that goes (or, for
  // ORC, the one that stays).
  virtual bool fifth_click_removes() const { return true; }
  // ORC and QQ keep the user's commands out while they read and search.
  virtual bool holds_busy() const { return true; }
  // QQ pauses a few seconds before some replies, as a person would.
  virtual bool pauses_before_reply() const { return false; }
  // QQ clicks its after-draw button and confirms the dialog after a drawn game.
  virtual void after_draw() {}
};

}  // namespace gorvane::clients
