#pragma once

// The QQ game client: one "五子棋" window holds the board, the seat
// indicators, the START and swap buttons and the chat bar; the lobby
// "QQGame" window holds the tables. The client marks the last move (and
// both offered fifth moves) with red crosses.

#include "clients/desktop_ops.h"
#include "clients/game_client.h"
#include "engine/random.h"

namespace gorvane::clients {

class QqClient final : public GameClient {
 public:
  static constexpr std::string_view kTitle = "五子棋";
  static constexpr int kSeatMissing = 2;

  QqClient(Desktop& desktop, LcgRandom& random) : desktop_(desktop), random_(random) {}

  std::optional<BoardRead> read_board() override;
  Square last_move(Scan scan, const std::vector<Square>& line) override;
  bool click_point(Square display) override;
  bool swap_button_active() override { return probe_active(190, 646, 180); }
  void click_swap_button() override { click_window(180, 671); }
  bool present() override;
  bool pauses_before_reply() const override { return true; }
  void after_draw() override;

  // The seat indicators: {White flag, Black flag}, each 1, 0 or 20, or
  // kSeatMissing without a usable window.
  std::pair<int, int> seat_flags(bool right_side);
  bool start_active() { return probe_active(346, 667, 214); }
  void click_start() { click_window(380, 695); }

  // Housekeeping around the game window.
  void arrange();
  void close_popups();
  void dismiss_small_dialog();
  void close_game_window();
  void confirm_small_dialog();

  void chat();
  void emotion();
  void action(int n);
  // Takes a free seat in the lobby; the side it chose, when it found one.
  std::optional<bool> sit_down();

  // Diagnostics, changing no state of the loops.
  // "Check Moves": outlines every stone read on the board; then the lobby's
  // seat probe values (empty without the lobby).
  std::vector<std::int64_t> check_moves();
  // "Check Last Move": a grey circle with a white outline at each point the
  // two marker scans find.
  void mark_last_moves();
  // "Check Start(Swap)": the START and swap-colour probe averages, with the
  // probed pixels painted white; nothing without the window.
  std::optional<std::pair<int, int>> button_probes();

 private:
  std::optional<Image> capture_window(WindowId window);
  bool probe_active(int x, int y, int wanted);
  void click_window(int dx, int dy, int hold_ms = 0);
  void click_screen(int x, int y);
  // The lobby's table area and its surface; nothing without the lobby.
  std::optional<std::pair<Rect, Image>> lobby_tables(WindowId lobby);

  Desktop& desktop_;
  LcgRandom& random_;
};

}  // namespace gorvane::clients
