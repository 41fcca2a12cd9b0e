#include "app/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace gorvane::app {
namespace {

// The context lupdate files the command table's texts under.
constexpr const char* kMenuContext = "Menu";
constexpr const char* kContextMenuContext = "ContextMenu";

QString translated(const char* context, std::string_view text) {
  return QCoreApplication::translate(context, QByteArray(text.data(), qsizetype(text.size())).constData());
}

InterfaceLanguage by_preference(const QStringList& ui_languages) {
  for (const QString& language : ui_languages) {
    if (language.startsWith("zh", Qt::CaseInsensitive)) return InterfaceLanguage::Chinese;
    if (language.startsWith("en", Qt::CaseInsensitive)) return InterfaceLanguage::English;
  }
  return InterfaceLanguage::English;
}

// Installs the translation file into the application, which owns it; false
// when the file cannot be read. The last one installed is asked first.
bool install(QCoreApplication& application, const QString& file, const QString& directory = {}) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, directory) || !QCoreApplication::installTranslator(translator.get())) return false;
  translator.release()->setParent(&application);  // lives as long as the application
  return true;
}

}  // namespace

std::optional<InterfaceLanguage> chosen_language(std::string_view setting, const QStringList& ui_languages) {
  if (setting.empty()) return by_preference(ui_languages);
  if (setting == "zh") return InterfaceLanguage::Chinese;
  if (setting == "en") return InterfaceLanguage::English;
  return std::nullopt;
}

InterfaceLanguage install_translation(QCoreApplication& application, std::string_view setting,
                                      std::vector<std::string>& problems) {
  const QStringList preferred = QLocale::system().uiLanguages();
  std::optional<InterfaceLanguage> language = chosen_language(setting, preferred);
  if (!language) {
    problems.push_back("Language: \"" + std::string(setting) +
                       "\" is neither zh nor en (nor empty, for the system's language); the system's language is used");
    language = by_preference(preferred);
  }
  if (*language == InterfaceLanguage::Chinese) {
    // Qt's own texts: the system's catalogue where one is installed, under
    // ours for the buttons and choosers the workbench shows; then the
    // workbench's texts written in English.
    install(application, "qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!install(application, ":/i18n/qt_zh.qm") || !install(application, ":/i18n/gorvane_zh.qm"))
      problems.push_back("Language: the Chinese translation is missing from this build; some texts stay in English");
    return InterfaceLanguage::Chinese;
  }
  if (install(application, ":/i18n/gorvane_en.qm")) return InterfaceLanguage::English;
  problems.push_back("Language: the English translation is missing from this build; the menus stay in Chinese");
  return InterfaceLanguage::Chinese;
}

QString menu_text(std::string_view text) { return translated(kMenuContext, text); }

QString context_menu_text(std::string_view text) { return translated(kContextMenuContext, text); }

}  // namespace gorvane::app
