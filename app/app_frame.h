#pragma once

// The application object: loads the settings, builds the main window, opens
// the library named on the command line and runs the event loop, or renders
// one picture of the window and exits (--screenshot).

namespace gorvane::app {

int run_app(int argc, char** argv);

}  // namespace gorvane::app
