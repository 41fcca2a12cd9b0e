#pragma once

// The BlackStone client: a top-level window "BlackStone 3.7" whose board is
// the child under (200, 200). It marks no last move, so the last move is
// the stone that is not on the current line. Buttons sit above the board.

#include "clients/desktop_ops.h"
#include "clients/game_client.h"

namespace gorvane::clients {

class BsClient final : public GameClient {
 public:
  static constexpr std::string_view kTitle = "BlackStone 3.7";
  static constexpr int kNotFound = 256;

  explicit BsClient(Desktop& desktop) : desktop_(desktop) {}

  std::optional<BoardRead> read_board() override;
  Square last_move(Scan scan, const std::vector<Square>& line) override;
  bool click_point(Square display) override;
  bool swap_button_active() override { return false; }  // the swap comes as the "Information" dialog
  void click_swap_button() override { click_swap_colour(); }
  bool present() override;
  bool waits_as_black(int black, int white) const override {
    return black < white || (black > white && !(black == 4 && white == 2));
  }
  bool holds_busy() const override { return false; }

  int count_stones();  // kNotFound without a window
  void right_click_point(Square display);
  void click_new() { click_button(-1, -1.5); }
  void click_play() { click_button(5, -1.5); }
  void click_take_move() { click_button(19, -1.5); }
  void click_centre() { click_point(make_square(8, 8)); }
  void click_swap_colour();
  bool swap_dialog_present();
  void confirm_swap_dialog();

  // "CheckMoves": every stone read is drawn over again in the client, white
  // ones white with a black outline, black ones black with a white one.
  void outline_stones();

 private:
  // The board child, found by a title that begins with the client's name
  // (reading) or is exactly it (clicks); kNoWindow unless it is the
  // client's own and uncovered.
  WindowId board(TitleMatch match, std::size_t limit = 1000);
  std::optional<BoardRead> read(TitleMatch match, std::size_t limit);
  void click_button(double column, double row);

  Desktop& desktop_;
};

}  // namespace gorvane::clients
