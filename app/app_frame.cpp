#include "app/app_frame.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>
#include <cstdio>

#include "app/command_table.h"
#include "app/dialogs/dialog_registry.h"
#include "app/main_window.h"

namespace gorvane::app {
namespace {

bool wants_screenshot(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).starts_with("--screenshot")) return true;
  return false;
}

// A picture of one dialog over the window, as it opens.
int screenshot_dialog(const StartOptions& options, const Settings& settings, QWidget& window) {
  const std::unique_ptr<QDialog> dialog = make_dialog(options.dialog, settings, &window);
  if (!dialog) {
    std::fprintf(stderr, "gorvane: --dialog: no dialog %s; the dialogs are %s\n", qPrintable(options.dialog),
                 qPrintable(dialog_names().join(", ")));
    return 2;
  }
  dialog->show();
  QApplication::processEvents();
  if (!dialog->grab().save(options.screenshot, "PNG")) {
    std::fprintf(stderr, "gorvane: cannot write %s\n", qPrintable(options.screenshot));
    return 1;
  }
  return 0;
}

}  // namespace

StartOptions parse_command_line(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Gorvane, a Renju workbench");
  parser.addHelpOption();
  parser.addPositionalArgument("file", "Library file to open", "[FILE]");
  const QCommandLineOption settings_option("settings", "Settings file to use instead of the user's own", "FILE");
  const QCommandLineOption code_page_option(
      "code-page", "Code page of comments and board texts that are not UTF-8, for this run (default: the CodePage setting)",
      "NAME");
  const QCommandLineOption screenshot_option("screenshot", "Render the window to a PNG file and exit", "OUT.png");
  const QCommandLineOption moves_option(
      "moves", "Moves from the empty board to play before the screenshot (\"h8 i9 ...\")", "MOVES");
  const QCommandLineOption dialog_option(
      "dialog", "With --screenshot: render the dialog NAME instead of the window (" + dialog_names().join(", ") + ")",
      "NAME");
  parser.addOptions({settings_option, code_page_option, screenshot_option, moves_option, dialog_option});
  parser.process(arguments);

  StartOptions options;
  if (!parser.positionalArguments().isEmpty()) options.file = parser.positionalArguments().front();
  options.settings_path = parser.isSet(settings_option)
                              ? std::filesystem::path(parser.value(settings_option).toStdString())
                              : default_settings_path();
  if (parser.isSet(code_page_option)) options.code_page = parser.value(code_page_option);
  options.screenshot = parser.value(screenshot_option);
  if (parser.isSet(moves_option)) options.moves = parser.value(moves_option);
  options.dialog = parser.value(dialog_option);
  return options;
}

std::optional<TextEncoding> start_encoding(const StartOptions& options, const Settings& settings,
                                           std::vector<std::string>& problems, QString& error) {
  std::string why;
  if (options.code_page) {
    const std::optional<CodePage> named = CodePage::named(options.code_page->toStdString(), why);
    if (!named) error = QString("--code-page: %1").arg(QString::fromStdString(why));
    return named ? std::optional(TextEncoding(*named)) : std::nullopt;
  }
  if (const std::optional<CodePage> named = CodePage::named(settings.CodePage, why)) return TextEncoding(*named);
  problems.push_back("CodePage: " + why + "; GB18030 is used");
  return TextEncoding();
}

bool start_window(MainWindow& window, const StartOptions& options, QString& error) {
  // A picture is taken unattended: the reason goes back to the caller.
  const bool unattended = !options.screenshot.isEmpty();
  if (!options.file.isEmpty() && !window.open_library(options.file, unattended ? &error : nullptr) && unattended)
    return false;
  if (!options.moves) return true;
  // The moves are a game from the empty board, followed through the library.
  window.dispatch(kFirstMove);
  if (window.play_moves(*options.moves)) return true;
  error = "cannot play all of the moves";
  return false;
}

int run_app(int argc, char** argv) {
  // A picture needs no display.
  if (wants_screenshot(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setApplicationName("Gorvane");
  const StartOptions options = parse_command_line(QApplication::arguments());

  std::vector<std::string> problems;
  Settings settings = load_settings(options.settings_path, problems);
  QString error;
  const std::optional<TextEncoding> encoding = start_encoding(options, settings, problems, error);
  if (!encoding) {
    std::fprintf(stderr, "gorvane: %s\n", qPrintable(error));
    return 2;
  }
  MainWindow window(settings, options.settings_path, *encoding);
  const bool interactive = options.screenshot.isEmpty();
  if (interactive) {
    // The window first, so that what the start has to tell stands on it.
    window.show();
    if (!problems.empty()) {
      QStringList lines;
      for (const std::string& problem : problems) lines << QString::fromStdString(problem);
      window.tell("Info", "Some settings could not be read; they keep their defaults (see the details).",
                  lines.join('\n'));
    }
  } else {
    for (const std::string& problem : problems) std::fprintf(stderr, "gorvane: settings: %s\n", problem.c_str());
  }
  if (!start_window(window, options, error)) {
    std::fprintf(stderr, "gorvane: %s\n", qPrintable(error));
    return 1;
  }
  if (interactive) return QApplication::exec();
  window.show();
  QApplication::processEvents();
  if (!options.dialog.isEmpty()) return screenshot_dialog(options, settings, window);
  if (!window.grab().save(options.screenshot, "PNG")) {
    std::fprintf(stderr, "gorvane: cannot write %s\n", qPrintable(options.screenshot));
    return 1;
  }
  return 0;
}

}  // namespace gorvane::app
