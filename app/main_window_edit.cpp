// The main window's own editing commands: Undo and Redo, the pass, the
// writable switch, the start and mark flags of the current node and the
// shifts of the whole library. The finds, deletions and board-text edits are LibraryCommands'.

#include "app/command_table.h"
#include "app/main_window.h"

namespace gorvane::app {

void MainWindow::build_edit_handlers() {
  auto shift = [this](int rows, int columns) {
    return [this, rows, columns] {
      if (document_.position.shift(rows, columns)) {
        document_.position.changed = true;
        library_edited();
      }
      navigated();
    };
  };
  guarded_.insert({
      {kUndo, [this] { step_history(true); }},
      {kRedo, [this] { step_history(false); }},
      {kPass, [this] { if (document_.pass()) library_edited(); navigated(); }},
      {kWritableToggle, [this] { set_writable(actions_.at(kWritableToggle)->isChecked()); }},
      {kStartToggle, [this] {
         document_.position.current->set(kStartFlag, actions_.at(kStartToggle)->isChecked());
         library_edited();
       }},
      {kMarkToggle, [this] {
         document_.position.current->set(kMarkFlag, actions_.at(kMarkToggle)->isChecked());
         library_edited();
       }},
      {kShiftLeft, shift(0, -1)},
      {kShiftRight, shift(0, 1)},
      {kShiftUp, shift(-1, 0)},
      {kShiftDown, shift(1, 0)},
  });
}

}  // namespace gorvane::app
