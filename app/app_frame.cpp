#include "app/app_frame.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>
#include <cstdio>

#include "app/command_table.h"
#include "app/main_window.h"

namespace gorvane::app {
namespace {

bool wants_screenshot(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).starts_with("--screenshot")) return true;
  return false;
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
  parser.addOptions({settings_option, code_page_option, screenshot_option, moves_option});
  parser.process(arguments);

  StartOptions options;
  if (!parser.positionalArguments().isEmpty()) options.file = parser.positionalArguments().front();
  options.settings_path = parser.isSet(settings_option)
                              ? std::filesystem::path(parser.value(settings_option).toStdString())
                              : default_settings_path();
  if (parser.isSet(code_page_option)) options.code_page = parser.value(code_page_option);
  options.screenshot = parser.value(screenshot_option);
  if (parser.isSet(moves_option)) options.moves = parser.value(moves_option);
  return options;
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

  Settings settings = load_settings(options.settings_path);
  const std::string code_page = options.code_page ? options.code_page->toStdString() : settings.CodePage;
  MainWindow window(settings, options.settings_path, TextEncoding(code_page));
  QString error;
  if (!start_window(window, options, error)) {
    std::fprintf(stderr, "gorvane: %s\n", qPrintable(error));
    return 1;
  }
  window.show();
  if (options.screenshot.isEmpty()) return QApplication::exec();

  QApplication::processEvents();
  if (!window.grab().save(options.screenshot, "PNG")) {
    std::fprintf(stderr, "gorvane: cannot write %s\n", qPrintable(options.screenshot));
    return 1;
  }
  return 0;
}

}  // namespace gorvane::app
