/*
 * Implements the auto-play host by handing each request to the main window; position_changed drops
 * the solver's old result before it marks the library edited and redraws.
 */
#include "app/game_client_host.h"

#include <QStatusBar>

#include "app/core_text.h"
#include "app/main_window.h"

namespace gorvane::app {

bool GameClientHost::busy() const { return stepping_ || window_.computation().busy(); }

void GameClientHost::bring_to_top() { window_.raise(); }

void GameClientHost::save_library() {
  if (!window_.document().file.name.empty()) window_.save();
}

void GameClientHost::position_changed() {
  window_.document().clear_result();
  window_.library_edited();
  window_.refresh();
}

void GameClientHost::note(std::string_view text) { window_.statusBar()->showMessage(core_text(text)); }

}  // namespace gorvane::app
