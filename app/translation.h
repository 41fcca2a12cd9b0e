#pragma once

// The interface language. The workbench's own texts are written in Chinese
// (the menus) or English (messages and the board's context menu); each is
// shown in the other language from the translations built into the program,
// Qt's own buttons and choosers too.

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QCoreApplication;

namespace gorvane::app {

enum class InterfaceLanguage { Chinese, English };

// The Language setting: "zh" or "en" chooses; empty follows the user's
// languages in order of preference (QLocale::uiLanguages: LANGUAGE, then
// LC_ALL, LC_MESSAGES, LANG): Chinese when a Chinese one comes before any
// English one, English otherwise. nullopt for any other setting.
std::optional<InterfaceLanguage> chosen_language(std::string_view setting, const QStringList& ui_languages);

// Installs the translation for the Language setting and the system's
// languages into the application, which owns it. An unknown setting adds a
// line to problems and goes by the system's languages.
InterfaceLanguage install_translation(QCoreApplication& application, std::string_view setting,
                                      std::vector<std::string>& problems);

// A text of the command table (a menu title, submenu or item) in the
// interface language.
QString menu_text(std::string_view text);
// A text of the board's context menu in the interface language.
QString context_menu_text(std::string_view text);

}  // namespace gorvane::app
