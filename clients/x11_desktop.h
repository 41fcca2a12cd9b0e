#pragma once

// The desktop of an X11 display (Xorg or Xwayland): windows through Xlib,
// pixels through XGetImage, pointer and keys through the XTest extension.

#include <memory>
#include <string>

#include "clients/desktop.h"

namespace gorvane::clients {

// The display named by DISPLAY; nullptr, with the reason in error, when
// there is none or it lacks XTest.
std::unique_ptr<Desktop> open_x11_desktop(std::string& error);

}  // namespace gorvane::clients
