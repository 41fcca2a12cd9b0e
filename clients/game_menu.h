#pragma once

// The game menu of the workbench, without the window: its command ids,
// what each does to the loops, and what the window has to show or do
// afterwards. The window owns one GameMenu, calls tick() from its
// one-second timer and run() with the id of every game command.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clients/auto_play.h"

namespace gorvane::clients {

// The command ids of the game menu (and of "最好走法测试", which runs the
// reply step on the current position and needs no client).
enum GameCommandId : int {
  kQqStart = 33050,
  kQqStop = 33056,
  kQqCheckMoves = 33057,
  kQqCheckLastMove = 33058,
  kQqCheckStart = 33059,
  kCompute = 33051,
  kQqSitDown = 33067,
  kQqKillOtherWindow = 33069,
  kQqChat = 33092,
  kQqEmotion = 33093,
  kQqAction = 33095,
  kOrcStart = 33077,
  kOrcStop = 33078,
  kOrcCheckMoves = 33075,
  kBlackStoneStart = 33087,
  kBlackStoneStop = 33088,
  kBlackStoneCheckMoves = 33082,
  kBlackStoneClickNew = 33083,
  kBlackStoneClickPlay = 33084,
  kBlackStoneClickCenter = 33085,
  kBlackStoneClickSwapColor = 33086,
  kBlackStoneSwapDialogOk = 33091,
  kBlackStoneAddInitMoves = 33096,
  kBlackStoneSetInitMoves = 33097,
  kBlackStoneTakeMove = 33098,
  kBestMoveTest = 33062,
};

struct MessageBox {
  std::string caption, text;
};

// What the window does after a command.
struct GameCommandResult {
  bool handled = false;  // the id is a game command
  // Move the main window here, keeping its size, topmost and shown.
  std::optional<std::pair<int, int>> place_main_window;
  bool restore_main_window = false;  // bring it to the top and restore it
  bool position_changed = false;     // redraw the board
  std::vector<MessageBox> messages;  // shown one after another
};

class GameMenu {
 public:
  // Without a desktop (no X display) the clients are never found; the
  // first game command says so once, and the reply on demand still works.
  GameMenu(std::unique_ptr<Desktop> desktop, GVVC3& solver, PositionState& position, const Settings& settings,
           AutoPlayHost& host);

  GameCommandResult run(int id);
  void tick() { play_.tick(); }
  AutoPlay& play() { return play_; }
  // False without an X display: the client commands then do nothing.
  bool has_display() const { return has_display_; }

 private:
  GameCommandResult run_qq(int id);
  GameCommandResult run_orc(int id);
  GameCommandResult run_blackstone(int id);

  bool has_display_;
  std::unique_ptr<Desktop> desktop_;
  bool told_no_display_ = false;
  AutoPlay play_;
};

}  // namespace gorvane::clients
