#pragma once

// Makes the workbench the desktop's program for .lib files in the user's own
// data directory: the desktop entry, MIME type and icon that a system
// installation puts under share/, with the entry starting this program, and
// the entry set as the default with xdg-mime.

#include <filesystem>

namespace gorvane::app {

constexpr const char* kLibraryMimeType = "application/x-renlib";

// data_home: $XDG_DATA_HOME or ~/.local/share. False when a file cannot be
// written or the program's path cannot stand in a desktop entry (a control
// character); the desktop's own tools, when missing, are skipped.
bool associate_library_files(const std::filesystem::path& program, const std::filesystem::path& data_home);

std::filesystem::path user_data_home();

}  // namespace gorvane::app
