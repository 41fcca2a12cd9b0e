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

int run_app(int argc, char** argv) {
  // A picture needs no display.
  if (wants_screenshot(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setApplicationName("Gorvane");

  QCommandLineParser parser;
  parser.setApplicationDescription("Gorvane, a Renju workbench");
  parser.addHelpOption();
  parser.addPositionalArgument("file", "Library file to open", "[FILE]");
  const QCommandLineOption settings_option("settings", "Settings file to use instead of the user's own", "FILE");
  const QCommandLineOption code_page_option(
      "code-page", "Code page of comments and board texts that are not UTF-8 (default GB18030)", "NAME", "GB18030");
  const QCommandLineOption screenshot_option("screenshot", "Render the window to a PNG file and exit", "OUT.png");
  const QCommandLineOption moves_option("moves", "Moves from the empty board to play before the screenshot (\"h8 i9 ...\")", "MOVES");
  parser.addOptions({settings_option, code_page_option, screenshot_option, moves_option});
  parser.process(application);

  const std::filesystem::path settings_path =
      parser.isSet(settings_option) ? std::filesystem::path(parser.value(settings_option).toStdString())
                                    : default_settings_path();
  Settings settings = load_settings(settings_path);
  MainWindow window(settings, settings_path, TextEncoding(parser.value(code_page_option).toStdString()));
  const bool screenshot = parser.isSet(screenshot_option);
  if (!parser.positionalArguments().isEmpty()) {
    // A picture is taken unattended: the reason goes to the terminal. The
    // window, after its message box, starts with an empty library.
    QString error;
    if (!window.open_library(parser.positionalArguments().front(), screenshot ? &error : nullptr) && screenshot) {
      std::fprintf(stderr, "gorvane: %s\n", qPrintable(error));
      return 1;
    }
  }
  // The moves are a game from the empty board, followed through the library.
  if (parser.isSet(moves_option)) window.dispatch(kFirstMove);
  if (parser.isSet(moves_option) && !window.play_moves(parser.value(moves_option))) {
    std::fprintf(stderr, "gorvane: cannot play all of the moves\n");
    return 1;
  }
  window.show();
  if (!screenshot) return QApplication::exec();

  QApplication::processEvents();
  if (!window.grab().save(parser.value(screenshot_option), "PNG")) {
    std::fprintf(stderr, "gorvane: cannot write %s\n", qPrintable(parser.value(screenshot_option)));
    return 1;
  }
  return 0;
}

}  // namespace gorvane::app
