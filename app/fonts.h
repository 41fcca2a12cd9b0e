#pragma once

// Fonts are kept in the settings as LOGFONT texts ("-13,0,0,0,700,...,Face").

#include <QFont>
#include <string>
#include <string_view>

namespace gorvane::app {

// A negative height is the character height in pixels, a positive one the
// cell height; "System" and unknown faces fall back to the default family.
QFont font_from_setting(std::string_view text);
std::string font_setting(const QFont& font);

}  // namespace gorvane::app
