#pragma once

// The ORC Game Center client: the stones are read from its "五子棋" window,
// the last-move marker and the clicks use the board child of its "ORC Game
// Center " window. It has no swap button the loops could see.

#include "clients/desktop_ops.h"
#include "clients/game_client.h"

namespace gorvane::clients {

class OrcClient final : public GameClient {
 public:
  static constexpr std::string_view kStonesTitle = "五子棋";
  static constexpr std::string_view kTitlePrefix = "ORC Game Center ";

  explicit OrcClient(Desktop& desktop) : desktop_(desktop) {}

  std::optional<BoardRead> read_board() override;
  Square last_move(Scan scan, const std::vector<Square>& line) override;
  bool click_point(Square display) override;
  bool swap_button_active() override { return false; }
  void click_swap_button() override {}
  bool present() override;
  bool fifth_click_removes() const override { return false; }

  // "CheckMoves": the colours (as 0x00BBGGRR values) of the pixels (621 ...
  // 625, 154) of the board child; empty without the window.
  std::vector<std::uint32_t> probe_colours();

 private:
  WindowId board_child();

  Desktop& desktop_;
};

// The "五子棋" window of ORC and QQ: the large one, at least 500 pixels wide
// or high, so that a small dialog of the same title is not taken for it.
WindowId find_large_game_window(Desktop& desktop);

}  // namespace gorvane::clients
