// The main window's game menu: the game clients' commands, reachable by
// their keys only, and the one-second tick that drives the client loops.
// The commands are the window's own: they act while a computation runs, and
// the loops wait for it to end. Only the two that read or change the
// library wait too: the worker holds it meanwhile.

#include <QGuiApplication>
#include <QStatusBar>

#include "app/command_table.h"
#include "app/core_text.h"
#include "app/dialogs/orc_colour_dialog.h"
#include "app/game_client_host.h"
#include "app/main_window.h"
#include "clients/game_menu.h"
#include "clients/x11_desktop.h"

namespace gorvane::app {
namespace {

using clients::ClientKind;

// The clients are X11 windows: a workbench drawn offscreen, or on a
// platform that is not X11's, has no desktop of theirs to reach.
std::unique_ptr<clients::Desktop> open_platform_desktop(std::string& error) {
  const QString platform = QGuiApplication::platformName();
  if (platform == "offscreen" || platform == "minimal") {
    error = "the workbench runs without a display";
    return nullptr;
  }
  return clients::open_x11_desktop(error);
}

}  // namespace

void MainWindow::build_game_handlers() {
  open_game_desktop = open_platform_desktop;
  // The game menu is the one off the menu bar: every command in it goes to
  // the loops.
  for (const MenuEntry& menu : menus())
    if (!menu.on_menu_bar)
      for (const CommandEntry& entry : menu.commands) {
        const int id = entry.id;
        const bool uses_library = id == clients::kBlackStoneAddInitMoves || id == clients::kBlackStoneSetInitMoves;
        (uses_library ? guarded_ : unguarded_)[id] = [this, id] { run_game_command(id); };
      }
}

clients::GameMenu& MainWindow::game_menu() {
  if (!game_menu_) {
    std::string error;
    std::unique_ptr<clients::Desktop> desktop = open_game_desktop(error);
    if (!desktop && !error.empty()) statusBar()->showMessage(core_text(error));
    game_host_ = std::make_unique<GameClientHost>(*this);
    game_menu_ =
        std::make_unique<clients::GameMenu>(std::move(desktop), solver(), document_.position, settings_, *game_host_);
  }
  return *game_menu_;
}

void MainWindow::run_game_command(int id) {
  clients::GameMenu& menu = game_menu();
  if (id == clients::kOrcStart && menu.has_display() && !choose_orc_colour()) return;
  const clients::GameCommandResult result = menu.run(id);
  if (id == clients::kQqSitDown && menu.has_display()) {
    // The side of the table decides how the seat indicators read next time.
    settings_.QQTableRightSide = menu.play().qq_right_side() ? 1 : 0;
    persist_settings();
  }
  show_game_result(result);
}

bool MainWindow::choose_orc_colour() {
  OrcColourDialog dialog(orc_colour_, this);
  if (dialog.exec() != QDialog::Accepted) return false;
  orc_colour_ = dialog.chosen();
  game_menu().play().set_colour(ClientKind::Orc, orc_colour_);
  return true;
}

void MainWindow::show_game_result(const clients::GameCommandResult& result) {
  if (const auto& place = result.place_main_window) {
    // Beside the client's board, at the stored size, above every window.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    move(place->first, place->second);
    resize(settings_.SizeX, settings_.SizeY);
    show();
  }
  if (result.restore_main_window) {
    showNormal();
    raise();
  }
  if (result.position_changed) game_host_->position_changed();
  for (const clients::MessageBox& box : result.messages) tell(core_text(box.caption), core_text(box.text), {});
}

}  // namespace gorvane::app
