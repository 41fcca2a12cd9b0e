#pragma once

// Setting values in the forms the settings file keeps them: fonts as LOGFONT
// texts ("-13,0,0,0,700,...,Face"), colours as COLORREFs (red in the lowest
// byte), splitter positions as the first pane's share in 1/1024.

#include <QColor>
#include <QFont>
#include <QList>
#include <cstdint>
#include <string>
#include <string_view>

namespace gorvane::app {

// A negative height is the character height in pixels, a positive one the
// cell height; "System" and unknown faces fall back to the default family.
QFont font_from_setting(std::string_view text);
std::string font_setting(const QFont& font);

QColor colour_from_setting(std::uint32_t colorref);
std::uint32_t colour_setting(const QColor& colour);

// Splitter sizes for a first pane that takes ratio/1024 of the length.
QList<int> splitter_shares(int ratio);

}  // namespace gorvane::app
