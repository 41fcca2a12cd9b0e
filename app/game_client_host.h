#pragma once

// What the game-client loops borrow from the main window: its busy flag,
// raising it, saving the library under its name and redrawing the board.
// The loops run on the window's thread, inside its one-second tick.

#include "clients/auto_play.h"

namespace gorvane::app {

class MainWindow;

class GameClientHost final : public clients::AutoPlayHost {
 public:
  explicit GameClientHost(MainWindow& window) : window_(window) {}

  // A computation of the window, or a loop's own step, holds the flag.
  bool busy() const override;
  void set_busy(bool busy) override { stepping_ = busy; }
  bool stepping() const { return stepping_; }

  void bring_to_top() override;
  // Under the library's current name only: a loop never asks for one.
  void save_library() override;
  void position_changed() override;
  void note(std::string_view text) override;

 private:
  MainWindow& window_;
  bool stepping_ = false;
};

}  // namespace gorvane::app
