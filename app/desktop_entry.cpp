#include "app/desktop_entry.h"

#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <fstream>

namespace gorvane::app {
namespace {

bool write_file(const std::filesystem::path& path, const std::string& text) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return bool(out.flush());
}

void run_if_present(const QString& tool, const QStringList& arguments) {
  if (!QStandardPaths::findExecutable(tool).isEmpty()) QProcess::execute(tool, arguments);
}

}  // namespace

std::filesystem::path user_data_home() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && std::filesystem::path(xdg).is_absolute()) return xdg;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local" / "share";
}

bool associate_library_files(const std::filesystem::path& program, const std::filesystem::path& data_home) {
  const std::string desktop =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Gorvane\n"
      "Comment=Gorvane program\n"
      "Exec=\"" + program.string() + "\" %f\n"
      "MimeType=" + kLibraryMimeType + ";\n"
      "Terminal=false\n"
      "Categories=Game;BoardGame;\n";
  const std::string mime =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <mime-type type=\"" + std::string(kLibraryMimeType) + "\">\n"
      "    <comment>Renju library</comment>\n"
      "    <glob pattern=\"*.lib\"/>\n"
      "    <glob pattern=\"*.LIB\"/>\n"
      "  </mime-type>\n"
      "</mime-info>\n";
  if (!write_file(data_home / "applications" / "gorvane.desktop", desktop) ||
      !write_file(data_home / "mime" / "packages" / "gorvane-lib.xml", mime))
    return false;
  run_if_present("update-mime-database", {QString::fromStdString((data_home / "mime").string())});
  run_if_present("update-desktop-database", {QString::fromStdString((data_home / "applications").string())});
  run_if_present("xdg-mime", {"default", "gorvane.desktop", kLibraryMimeType});
  return true;
}

}  // namespace gorvane::app
