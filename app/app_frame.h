#pragma once

// The application object: loads the settings, installs the interface
// language, builds the main window, opens the library named on the command
// line and runs the event loop, or renders one picture of the window
// (--screenshot) or lists its menu commands (--list-commands) and exits.
// Without a display the window is not tried: the start says what is missing
// and ends with status 2.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/text_encoding.h"
#include "engine/settings.h"
#include "engine/square.h"

namespace gorvane::app {

class MainWindow;

struct StartOptions {
  QString file;  // empty: start with an empty library
  std::filesystem::path settings_path;
  std::optional<QString> code_page;  // overrides the CodePage setting for this run
  QString screenshot;            // empty: run the window
  std::optional<QString> moves;  // a game from the empty board
  bool list_commands = false;    // print the menu commands instead of running the window
  bool json = false;             // ... as JSON
  QString dialog;                // with screenshot: the dialog to render
  std::optional<Square> explain;  // with screenshot: the square whose ruling is shown
};

// Reads the command line; --help and malformed options end the program with
// the usage, as command-line programs do.
StartOptions parse_command_line(const QStringList& arguments);

// The code page of the run: --code-page, which must name one, else the
// CodePage setting, else (noted in problems) GB18030. nullopt, with the
// reason in error, for an unknown --code-page.
std::optional<TextEncoding> start_encoding(const StartOptions& options, const Settings& settings,
                                           std::vector<std::string>& problems, QString& error);

// The start order after the window is built: open the file, walk its
// remembered line, play the moves. False, with the reason in error, when the
// file cannot be read or a move cannot be played; an interactive start shows
// the reason in a message box instead and goes on with an empty library.
bool start_window(MainWindow& window, const StartOptions& options, QString& error);

int run_app(int argc, char** argv);

}  // namespace gorvane::app
