/*
 * Starts the program and runs it in one of three ways: as the interactive window, as a listing of
 * menu commands on stdout, or as one PNG picture of the window or of a dialog. Before QApplication
 * exists, run_app picks the offscreen platform for unattended runs, or checks that a display is
 * present. After that it follows a fixed order: parse_command_line, load_settings,
 * install_translation, start_encoding, building the MainWindow, start_window, and then the chosen
 * output. Settings problems go into one vector. An interactive run shows them in a message box;
 * any other run prints them to stderr.
 */
#include "app/app_frame.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "app/board_view.h"
#include "app/command_listing.h"
#include "app/command_table.h"
#include "app/core_text.h"
#include "app/display.h"
#include "app/dialogs/dialog_registry.h"
#include "app/main_window.h"
#include "app/translation.h"
#include "engine/notation.h"

namespace gorvane::app {
namespace {

// A picture, a command list and the help need no display: they run on the
// offscreen platform.
bool runs_offscreen(int argc, char** argv) {
  // Index 0 is the program name.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    // Long options also match in their "--option=value" form, so "--screenshot=out.png" counts.
    // The short "-h" and "-?" match only exactly.
    for (const std::string_view option : {"--screenshot", "--list-commands", "--help", "--help-all", "-h", "-?"})
      if (argument == option || (option.starts_with("--") && argument.starts_with(std::string(option) + "=")))
        return true;
  }
  return false;
}

// Qt's own -platform option chooses the platform as QT_QPA_PLATFORM does.
bool platform_named(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "-platform") return true;
  return false;
}

// Used for option combinations that QCommandLineParser cannot check itself. It prints the message,
// a blank line and the full help, then ends with status 1.
[[noreturn]] void usage_error(const QCommandLineParser& parser, const char* message) {
  std::fprintf(stderr, "gorvane: %s\n\n%s", message, qPrintable(parser.helpText()));
  std::exit(1);
}

// Writes the UTF-8 bytes to stdout as they are. No newline is added.
void print_utf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

// A picture of one dialog over the window, as it opens.
int screenshot_dialog(const StartOptions& options, const Settings& settings, QWidget& window) {
  // make_dialog returns null for a name it does not know. The window is the parent, so the dialog
  // opens over it.
  const std::unique_ptr<QDialog> dialog = make_dialog(options.dialog, settings, &window);
  if (!dialog) {
    std::fprintf(stderr, "gorvane: --dialog: no dialog %s; the dialogs are %s\n", qPrintable(options.dialog),
                 qPrintable(dialog_names().join(", ")));
    return 2;
  }
  // The pending events are processed after show, so the dialog is laid out before grab renders it.
  dialog->show();
  QApplication::processEvents();
  if (!dialog->grab().save(options.screenshot, "PNG")) {
    std::fprintf(stderr, "gorvane: cannot write %s\n", qPrintable(options.screenshot));
    return 1;
  }
  return 0;
}

}  // namespace

// parser.process handles --help and unknown options itself: it prints and exits, as
// QCommandLineParser does. The checks that follow cover pairings that the parser cannot express.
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
  const QCommandLineOption list_option(
      "list-commands", "Print every menu command (id, menu, text, keys, enabled with FILE open) and exit");
  const QCommandLineOption json_option("json", "With --list-commands: print a JSON array");
  const QCommandLineOption dialog_option(
      "dialog", "With --screenshot: render the dialog NAME instead of the window (" + dialog_names().join(", ") + ")",
      "NAME");
  const QCommandLineOption explain_option(
      "explain", "With --screenshot: mark Black's forbidden points and explain SQUARE as the mouse resting on it does",
      "SQUARE");
  parser.addOptions({settings_option, code_page_option, screenshot_option, moves_option, dialog_option,
                     explain_option, list_option, json_option});
  parser.process(arguments);
  if (parser.isSet(json_option) && !parser.isSet(list_option)) usage_error(parser, "--json goes with --list-commands");
  if (parser.isSet(list_option) && parser.isSet(screenshot_option))
    usage_error(parser, "--list-commands and --screenshot cannot be given together");

  StartOptions options;
  // Only the first positional argument is used.
  if (!parser.positionalArguments().isEmpty()) options.file = parser.positionalArguments().front();
  options.settings_path = parser.isSet(settings_option)
                              ? std::filesystem::path(parser.value(settings_option).toStdString())
                              : default_settings_path();
  // code_page stays nullopt when the option is absent, so start_encoding falls back to the
  // setting.
  if (parser.isSet(code_page_option)) options.code_page = parser.value(code_page_option);
  // value() is empty when the option is absent, and an empty screenshot means an interactive run.
  options.screenshot = parser.value(screenshot_option);
  // moves is an optional so that an absent option differs from an empty one. A given but empty
  // value still leads start_window to replay from the empty board.
  if (parser.isSet(moves_option)) options.moves = parser.value(moves_option);
  options.list_commands = parser.isSet(list_option);
  options.json = parser.isSet(json_option);
  options.dialog = parser.value(dialog_option);
  // A bad square is reported before a missing --screenshot.
  if (parser.isSet(explain_option)) {
    options.explain = parse_square(parser.value(explain_option).toStdString());
    if (!options.explain) usage_error(parser, "--explain needs a square of the board, such as h8");
    if (options.screenshot.isEmpty()) usage_error(parser, "--explain goes with --screenshot");
  }
  return options;
}

// The three tiers differ in how they fail. An unusable --code-page is fatal (nullopt plus error).
// An unusable CodePage setting is only a problem, and the default TextEncoding is used.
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
  // A picture or a list is made unattended: the reason goes back to the caller.
  const bool unattended = !options.screenshot.isEmpty() || options.list_commands;
  // In an interactive run, open_library receives no error string and a failed open does not stop
  // the start. Only unattended runs return false here.
  if (!options.file.isEmpty() && !window.open_library(options.file, unattended ? &error : nullptr) && unattended)
    return false;
  // Without --moves, the position left by opening the file stands.
  if (!options.moves) return true;
  // The moves are a game from the empty board, followed through the library.
  window.dispatch(kFirstMove);
  if (window.play_moves(*options.moves)) return true;
  // This failure also applies to interactive runs, so run_app then ends with status 1 instead of
  // entering the event loop.
  error = "cannot play all of the moves";
  return false;
}

int run_app(int argc, char** argv) {
  // A QT_QPA_PLATFORM the user has already set is left alone.
  if (runs_offscreen(argc, argv)) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  } else if (!platform_named(argc, argv)) {
    // This is checked before QApplication is constructed, so the message and status 2 replace Qt's
    // own failure to connect.
    if (const std::optional<std::string> missing = missing_display()) {
      std::fprintf(stderr,
                   "gorvane: %s; the window needs a display (gorvane --screenshot and gorvane-cli work without one)\n",
                   missing->c_str());
      return 2;
    }
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName("Gorvane");
  QGuiApplication::setDesktopFileName("gorvane");
  const StartOptions options = parse_command_line(QApplication::arguments());

  std::vector<std::string> problems;
  // problems collects complaints from the settings, the translation and the encoding, in that
  // order.
  Settings settings = load_settings(options.settings_path, problems);
  install_translation(application, settings.Language, problems);
  QString error;
  const std::optional<TextEncoding> encoding = start_encoding(options, settings, problems, error);
  if (!encoding) {
    std::fprintf(stderr, "gorvane: %s\n", qPrintable(error));
    return 2;
  }
  MainWindow window(settings, options.settings_path, *encoding);
  const bool interactive = options.screenshot.isEmpty() && !options.list_commands;
  if (interactive) {
    // The window first, so that what the start has to tell stands on it.
    window.show();
    if (!problems.empty()) {
      QStringList lines;
      // Each problem line goes through core_text before it is shown.
      for (const std::string& problem : problems) lines << core_text(problem);
      window.tell(MainWindow::tr("Info"),
                  MainWindow::tr("Some settings could not be read; they keep their defaults (see the details)."),
                  lines.join('\n'));
    }
  } else {
    for (const std::string& problem : problems) std::fprintf(stderr, "gorvane: settings: %s\n", problem.c_str());
  }
  if (!start_window(window, options, error)) {
    std::fprintf(stderr, "gorvane: %s\n", qPrintable(error));
    return 1;
  }
  // A command listing never shows the window. A picture shows it first, and processes events so
  // that the window has its size and layout before grab.
  if (interactive) return QApplication::exec();
  if (options.list_commands) {
    print_utf8(options.json ? command_list_json(window) : command_list_text(window));
    return 0;
  }
  window.show();
  QApplication::processEvents();
  // A dialog picture replaces the window picture. --explain is then not applied.
  if (!options.dialog.isEmpty()) return screenshot_dialog(options, settings, window);
  if (options.explain) {
    // The forbidden marks are switched on before explain, so the picture shows both.
    window.board().set_show_forbidden(true);
    window.board().explain(*options.explain);
  }
  if (!window.grab().save(options.screenshot, "PNG")) {
    std::fprintf(stderr, "gorvane: cannot write %s\n", qPrintable(options.screenshot));
    return 1;
  }
  return 0;
}

}  // namespace gorvane::app
