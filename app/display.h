#pragma once

// Whether the workbench can open its window. Qt's platform plugins end the
// process when they find no display, so the start asks first, from the
// environment and with one connection to the X server, before Qt is set up.

#include <optional>
#include <string>

namespace gorvane::app {

// nullopt when a window can be shown (or the platform is chosen by
// QT_QPA_PLATFORM, which Qt then answers for); else what is missing, in a
// few words ("no X or Wayland display (DISPLAY and WAYLAND_DISPLAY are not
// set)"). May set QT_QPA_PLATFORM to wayland when only a Wayland display
// serves, so that Qt does not try X first.
std::optional<std::string> missing_display();

}  // namespace gorvane::app
