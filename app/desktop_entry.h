#pragma once

// Makes the workbench the desktop's program for .lib files: a desktop entry
// and a MIME type in the user's data directory, set as the default with
// xdg-mime.

#include <filesystem>

namespace gorvane::app {

constexpr const char* kLibraryMimeType = "application/x-gorvane-library";

// data_home: $XDG_DATA_HOME or ~/.local/share. False when a file cannot be
// written; the desktop's own tools, when missing, are skipped.
bool associate_library_files(const std::filesystem::path& program, const std::filesystem::path& data_home);

std::filesystem::path user_data_home();

}  // namespace gorvane::app
