/*
 * Converts fonts and colours between Qt types and the settings file's forms. The font text is
 * parsed by parse_font; a text it cannot parse yields a default QFont.
 */
#include "app/setting_values.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/settings.h"

namespace gorvane::app {

QFont font_from_setting(std::string_view text) {
  QFont font;
  const auto description = parse_font(text);
  if (!description) return font;
  if (description->face_name != "System" && !description->face_name.empty())
    font.setFamily(QString::fromStdString(description->face_name));
  // abs makes either sign a pixel size and max keeps it at least 1; a height of 0 keeps the
  // default size.
  if (description->height != 0) font.setPixelSize(std::max(1, std::abs(description->height)));
  // Weights of 600 and above read as bold; font_setting writes 700 or 400.
  font.setBold(description->weight >= 600);
  font.setItalic(description->italic != 0);
  font.setUnderline(description->underline != 0);
  font.setStrikeOut(description->strike_out != 0);
  return font;
}

std::string font_setting(const QFont& font) {
  // Point sizes are converted at 96 pixels per inch: 10 pt gives 10*96/72 = 13.33, rounded to 13
  // and written as -13.
  const int height = font.pixelSize() > 0 ? font.pixelSize() : int(font.pointSizeF() * 96 / 72 + 0.5);
  return std::to_string(-height) + ",0,0,0," + (font.bold() ? "700" : "400") + "," + (font.italic() ? "1" : "0") + "," +
         (font.underline() ? "1" : "0") + "," + (font.strikeOut() ? "1" : "0") + ",0,1,2,1,34," +
         font.family().toStdString();
}

QColor colour_from_setting(std::uint32_t colorref) {
  return QColor(int(colorref & 0xFF), int((colorref >> 8) & 0xFF), int((colorref >> 16) & 0xFF));
}

std::uint32_t colour_setting(const QColor& colour) {
  return std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8 | std::uint32_t(colour.blue()) << 16;
}

QList<int> splitter_shares(int ratio) {
  // Out-of-range ratios are clamped: 1200 gives {1024, 0}, -5 gives {0, 1024}.
  const int first = std::clamp(ratio, 0, 1024);
  return {first, 1024 - first};
}

}  // namespace gorvane::app
