#pragma once

// Window look-ups and click sequences shared by the three clients.

#include <functional>
#include <string_view>

#include "clients/desktop.h"

namespace gorvane::clients {

enum class TitleMatch { Exact, Prefix };

// The topmost top-level window whose title matches, looking at no more than
// limit windows; kNoWindow when none does.
WindowId find_titled(Desktop& desktop, std::string_view title, TitleMatch match, std::size_t limit = 1000);

// The topmost window with exactly this title whose rectangle passes fits.
WindowId find_titled_if(Desktop& desktop, std::string_view title, const std::function<bool(const Rect&)>& fits);

// As find_titled_if, for a window of the class as well.
WindowId find_classed(Desktop& desktop, std::string_view class_name, std::string_view title);

// The window under (window left + dx, window top + dy).
WindowId window_under(Desktop& desktop, WindowId window, int dx, int dy);

// Whether the area (surface coordinates) of the window shows the window's
// own pixels, raising its top-level frame once when another window covers
// it. A covered board reads as whatever covers it, so it is not read then.
bool uncover(Desktop& desktop, WindowId window, const Rect& area);

// The window under (top left + dx, top top + dy) when it is top's own and
// its area is not covered, raising top once when needed; kNoWindow when a
// read or a click there would meet another window.
WindowId visible_window_under(Desktop& desktop, WindowId top, int dx, int dy, const Rect& area);

// How a client wants its clicks: whether the pointer goes back where it was,
// the pause between button down and up, and the pauses around the press.
struct ClickStyle {
  MouseButton button = MouseButton::Left;
  bool restore_pointer = true;
  int hold_ms = 0;
  int settle_ms = 20;  // after moving the pointer, and after the release
};

void click_at(Desktop& desktop, int x, int y, const ClickStyle& style);

}  // namespace gorvane::clients
