#pragma once

// Every menu command as the window has built it: id, menu and submenu, text
// in the interface language, accelerators, and whether its action is
// enabled. A debugging aid that also lets scripts check the menus.

#include <QString>

namespace gorvane::app {

class MainWindow;

// One line per command: id, menu path ("menu/submenu"), text, keys
// (", " between them) and "enabled" or "disabled", separated by tabs.
QString command_list_text(const MainWindow& window);

// A JSON array of {id, menu, submenu, text, keys, enabled}; keys is an array
// of accelerators in Qt's portable form, submenu is "" for a command directly
// in its menu.
QString command_list_json(const MainWindow& window);

}  // namespace gorvane::app
