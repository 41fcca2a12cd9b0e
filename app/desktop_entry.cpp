#include "app/desktop_entry.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace gorvane::app {
namespace {

bool write_file(const std::filesystem::path& path, const QByteArray& text) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.constData(), text.size());
  return bool(out.flush());
}

QByteArray resource(const QString& name) {
  QFile file(":/desktop/" + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program as the Exec key's first argument: quoted, with the quoting's
// own characters escaped by a backslash, every backslash escaped once more
// for the string value, and % doubled for the field codes. A literal
// backslash thus takes four, a dollar sign "\\$".
std::optional<std::string> exec_argument(const std::string& program) {
  std::string quoted = "\"";
  for (const char c : program) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
    if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
    if (c == '\\') quoted += "\\\\\\";
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + '"';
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
  const std::optional<std::string> exec = exec_argument(program.string());
  if (!exec) return false;
  // The installed entry starts "gorvane" from the PATH; this one, the program itself.
  QByteArrayList lines = resource("gorvane.desktop").split('\n');
  for (QByteArray& line : lines)
    if (line.startsWith("Exec=")) line = "Exec=" + QByteArray::fromStdString(*exec) + " %f";
  if (!write_file(data_home / "applications" / "gorvane.desktop", lines.join('\n')) ||
      !write_file(data_home / "mime" / "packages" / "gorvane.xml", resource("gorvane.xml")) ||
      !write_file(data_home / "icons" / "hicolor" / "scalable" / "apps" / "gorvane.svg", resource("gorvane.svg")))
    return false;
  run_if_present("update-mime-database", {QString::fromStdString((data_home / "mime").string())});
  run_if_present("update-desktop-database", {QString::fromStdString((data_home / "applications").string())});
  run_if_present("xdg-mime", {"default", "gorvane.desktop", kLibraryMimeType});
  return true;
}

}  // namespace gorvane::app
