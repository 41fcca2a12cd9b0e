/*
 * Turns the menu tables into a flat list of commands as the given window now shows them, and
 * prints that list either as tab-separated lines or as an indented JSON array. Both printers call
 * listed_commands, which walks menus() in table order and looks up each id in the window, so the
 * two outputs hold the same commands in the same order.
 */
#include "app/command_listing.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/command_table.h"
#include "app/main_window.h"
#include "app/translation.h"

namespace gorvane::app {
namespace {

// One row of the listing. menu and submenu are already in the interface language, and submenu is
// empty for a command placed directly in its menu.
struct ListedCommand {
  int id;
  QString menu;
  QString submenu;
  QString text;
  QStringList keys;
  bool enabled;
};

// The commands in menu order, read from the window's own actions.
QList<ListedCommand> listed_commands(const MainWindow& window) {
  QList<ListedCommand> commands;
  for (const MenuEntry& menu : menus()) {
    for (const CommandEntry& entry : menu.commands) {
      const QAction* action = window.action(entry.id);
      QStringList keys;
      bool enabled = false;
      QString text = menu_text(entry.text);
      // With no action for the id, the row keeps the table text, no keys and enabled false, so an
      // id the window never built still appears.
      if (action) {
        for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::PortableText);
        enabled = action->isEnabled();
        text = action->text();
      }
      commands.append({entry.id, menu_text(menu.title), entry.submenu.empty() ? QString() : menu_text(entry.submenu),
                       text, keys, enabled});
    }
  }
  return commands;
}

}  // namespace

QString command_list_text(const MainWindow& window) {
  QString text;
  for (const ListedCommand& command : listed_commands(window)) {
    // A command placed directly in its menu prints the menu alone; otherwise the path is menu and
    // submenu joined by a slash, e.g. "menu/submenu".
    const QString path = command.submenu.isEmpty() ? command.menu : command.menu + '/' + command.submenu;
    text += QString("%1\t%2\t%3\t%4\t%5\n")
                .arg(command.id)
                .arg(path, command.text, command.keys.join(", "), command.enabled ? "enabled" : "disabled");
  }
  return text;
}

QString command_list_json(const MainWindow& window) {
  QJsonArray array;
  for (const ListedCommand& command : listed_commands(window))
    array.append(QJsonObject{{"id", command.id},
                             {"menu", command.menu},
                             {"submenu", command.submenu},
                             {"text", command.text},
                             {"keys", QJsonArray::fromStringList(command.keys)},
                             {"enabled", command.enabled}});
  return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

}  // namespace gorvane::app
