/*
 * Decides, before Qt starts, whether a window can be shown, trying X first and Wayland second. X
 * is tested with one real connection; Wayland is tested by finding the compositor's socket and a
 * Qt Wayland plugin, and neither test starts Qt. When X fails but Wayland passes, the platform is
 * set to wayland so that Qt skips X.
 */
#include "app/display.h"

#include <xcb/xcb.h>

#include <QDir>
#include <QLibraryInfo>
#include <filesystem>

namespace gorvane::app {
namespace {

std::string environment(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// Why the X server named by display refuses a connection, or nullopt when it
// takes one.
std::optional<std::string> x_server_refusal(const std::string& display) {
  // xcb_connect returns a connection object even on failure, so the error is read from that
  // object, and the connection is dropped in every case before the code is turned into words.
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const int error = xcb_connection_has_error(connection);
  xcb_disconnect(connection);
  switch (error) {
    case 0: return std::nullopt;
    case XCB_CONN_CLOSED_PARSE_ERR:
    case XCB_CONN_CLOSED_INVALID_SCREEN: return "DISPLAY=" + display + " names no X display";
    case XCB_CONN_ERROR: return "cannot reach the X server of DISPLAY=" + display;
    default: return "the X server of DISPLAY=" + display + " refused the connection";
  }
}

// The compositor's socket: WAYLAND_DISPLAY itself when absolute, else under
// XDG_RUNTIME_DIR.
bool wayland_socket_exists(const std::string& display) {
  std::filesystem::path socket(display);
  if (socket.is_relative()) {
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return false;
    socket = std::filesystem::path(runtime) / socket;
  }
  // The error_code form makes a missing path or an unreadable directory give false instead of
  // throwing.
  std::error_code ignored;
  return std::filesystem::is_socket(socket, ignored);
}

bool wayland_plugin_installed() {
  // Looks only in Qt's own plugin directory, for a file whose name starts with libqwayland.
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
  return !platforms.entryList({"libqwayland*"}, QDir::Files).isEmpty();
}

}  // namespace

std::optional<std::string> missing_display() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return std::nullopt;
  const std::string x_display = environment("DISPLAY");
  const std::string wayland_display = environment("WAYLAND_DISPLAY");
  if (x_display.empty() && wayland_display.empty())
    return "no X or Wayland display (DISPLAY and WAYLAND_DISPLAY are not set)";
  const std::optional<std::string> x_missing =
      x_display.empty() ? std::optional<std::string>("DISPLAY is not set") : x_server_refusal(x_display);
  // A reachable X server answers at once, and without a Wayland display the X reason is final.
  if (!x_missing || wayland_display.empty()) return x_missing;
  if (!wayland_socket_exists(wayland_display))
    return *x_missing + ", and WAYLAND_DISPLAY=" + wayland_display + " names no Wayland socket";
  if (!wayland_plugin_installed())
    return *x_missing + ", and Qt has no Wayland platform plugin (Debian package qt6-wayland)";
  qputenv("QT_QPA_PLATFORM", "wayland");
  return std::nullopt;
}

}  // namespace gorvane::app
