/*
 * Helpers over Desktop for finding a client's windows by title, class or screen position, and for
 * making sure the part read or clicked is really the client's. The raising helpers raise a covered
 * window once, wait for the restack, then check again. click_at performs a complete press and
 * release, with the pauses and pointer restoring a ClickStyle asks for.
 */
#include "clients/desktop_ops.h"

namespace gorvane::clients {
namespace {

constexpr int kRaiseSettleMs = 150;  // for a window manager to restack the frame and the client to repaint

}  // namespace

WindowId find_titled(Desktop& desktop, std::string_view title, TitleMatch match, std::size_t limit) {
  // The windows come topmost first, so among several matching titles the topmost one is returned.
  for (WindowId window : desktop.top_level_windows(limit)) {
    const std::string name = desktop.title(window);
    if (match == TitleMatch::Exact ? name == title : std::string_view(name).starts_with(title)) return window;
  }
  return kNoWindow;
}

WindowId find_titled_if(Desktop& desktop, std::string_view title, const std::function<bool(const Rect&)>& fits) {
  for (WindowId window : desktop.top_level_windows(1000)) {
    if (desktop.title(window) != title) continue;
    if (const std::optional<Rect> r = desktop.rect(window); r && fits(*r)) return window;
  }
  return kNoWindow;
}

WindowId find_classed(Desktop& desktop, std::string_view class_name, std::string_view title) {
  for (WindowId window : desktop.top_level_windows(1000))
    if (desktop.title(window) == title && desktop.class_name(window) == class_name) return window;
  return kNoWindow;
}

WindowId window_under(Desktop& desktop, WindowId window, int dx, int dy) {
  const std::optional<Rect> r = desktop.rect(window);
  // The offsets are taken from the window's screen corner, and the deepest window there is
  // returned, which may belong to another application.
  return r ? desktop.window_at(r->left + dx, r->top + dy) : kNoWindow;
}

bool uncover(Desktop& desktop, WindowId window, const Rect& area) {
  if (!desktop.covered(window, area)) return true;
  desktop.raise(window);
  desktop.sleep_ms(kRaiseSettleMs);
  // False when the window is still covered after one raise.
  return !desktop.covered(window, area);
}

WindowId visible_window_under(Desktop& desktop, WindowId top, int dx, int dy, const Rect& area) {
  const auto own = [&] {
    const WindowId child = window_under(desktop, top, dx, dy);
    // A child that is not inside `top` belongs to a window lying over the point, so it is rejected
    // just like a covered one.
    return child != kNoWindow && desktop.inside(child, top) && !desktop.covered(child, area) ? child : kNoWindow;
  };
  if (const WindowId child = own(); child != kNoWindow) return child;
  desktop.raise(top);
  desktop.sleep_ms(kRaiseSettleMs);
  return own();
}

void click_at(Desktop& desktop, int x, int y, const ClickStyle& style) {
  // The pointer's place is taken before the move, so that restore_pointer returns it to where the
  // user left it.
  const auto [old_x, old_y] = desktop.pointer();
  desktop.move_pointer(x, y);
  desktop.sleep_ms(style.settle_ms);
  desktop.button(style.button, true);
  if (style.hold_ms > 0) desktop.sleep_ms(style.hold_ms);
  desktop.button(style.button, false);
  desktop.sleep_ms(style.settle_ms);
  if (style.restore_pointer) desktop.move_pointer(old_x, old_y);
}

}  // namespace gorvane::clients
