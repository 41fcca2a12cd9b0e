#include "app/translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace gorvane::app {
namespace {

// The context lupdate files the command table's texts under.
constexpr const char* kMenuContext = "Menu";

InterfaceLanguage by_preference(const QStringList& ui_languages) {
  for (const QString& language : ui_languages) {
    if (language.startsWith("zh", Qt::CaseInsensitive)) return InterfaceLanguage::Chinese;
    if (language.startsWith("en", Qt::CaseInsensitive)) return InterfaceLanguage::English;
  }
  return InterfaceLanguage::English;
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
  if (*language == InterfaceLanguage::Chinese) return *language;
  auto translator = std::make_unique<QTranslator>();
  if (translator->load(":/i18n/gorvane_en.qm") && QCoreApplication::installTranslator(translator.get())) {
    translator.release()->setParent(&application);  // lives as long as the application
    return InterfaceLanguage::English;
  }
  problems.push_back("Language: the English translation is missing from this build; the menus stay in Chinese");
  return InterfaceLanguage::Chinese;
}

QString menu_text(std::string_view text) {
  return QCoreApplication::translate(kMenuContext, QByteArray(text.data(), qsizetype(text.size())).constData());
}

}  // namespace gorvane::app
