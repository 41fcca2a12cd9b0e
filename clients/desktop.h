#pragma once

// The desktop the game clients live on, seen through the few operations the
// auto-play needs: windows by title, their rectangles and the window under a
// point, pixels of a window's surface, and synthetic pointer and key input.
// Everything above this interface is plain C++, so the readers and the
// loops run against an in-memory desktop in the tests and against X11 for
// real.
//
// Rectangles are in screen coordinates; image and capture coordinates are
// positions on a window's own drawing surface. A window that has gone away
// answers like a missing one (no rectangle, no image); nothing here throws.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gorvane::clients {

using WindowId = std::uint64_t;
constexpr WindowId kNoWindow = 0;

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

// Pixels as 0xRRGGBB; reads outside the image are black.
class Image {
 public:
  Image() = default;
  Image(int width, int height, std::uint32_t fill = 0)
      : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
        pixels_(std::size_t(width_) * std::size_t(height_), fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t at(int x, int y) const {
    return inside(x, y) ? pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] : 0;
  }
  void set(int x, int y, std::uint32_t rgb) {
    if (inside(x, y)) pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = rgb;
  }
  void fill(int x, int y, int w, int h, std::uint32_t rgb) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) set(i, j, rgb);
  }

 private:
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

enum class MouseButton { Left, Right };

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Top-level windows from the topmost down, at most limit of them.
  virtual std::vector<WindowId> top_level_windows(std::size_t limit) = 0;
  virtual std::string title(WindowId window) = 0;  // UTF-8
  virtual std::string class_name(WindowId window) = 0;
  // The deepest window under a screen point, or kNoWindow.
  virtual WindowId window_at(int x, int y) = 0;
  virtual std::optional<Rect> rect(WindowId window) = 0;
  virtual std::optional<Rect> screen_rect() = 0;

  // Whether `window` is `top` or lies inside it.
  virtual bool inside(WindowId window, WindowId top) = 0;
  // Whether another top-level window lies over the area (surface
  // coordinates) of the window: what is read there would be the other
  // window's pixels, and a click there would land in it.
  virtual bool covered(WindowId window, const Rect& area) = 0;

  virtual void restore(WindowId window) = 0;
  virtual void show_without_activating(WindowId window) = 0;
  // Brings the window's top-level frame above the other windows (through
  // the window manager where one runs).
  virtual void raise(WindowId window) = 0;
  virtual void place_topmost(WindowId window, int x, int y, int width, int height) = 0;

  // The area (x, y, width, height) of the window's surface; parts outside
  // the window read black. Nothing when the window is gone.
  virtual std::optional<Image> capture(WindowId window, int x, int y, int width, int height) = 0;

  // The diagnostics draw over a client's window: one pixel, or an ellipse
  // in the box with its outline of the given width.
  virtual void set_pixel(WindowId window, int x, int y, std::uint32_t rgb) = 0;
  virtual void draw_ellipse(WindowId window, const Rect& box, std::uint32_t fill, std::uint32_t outline,
                            int outline_width) = 0;

  virtual std::pair<int, int> pointer() = 0;
  virtual void move_pointer(int x, int y) = 0;
  virtual void button(MouseButton button, bool down) = 0;
  // One key stroke of a Windows virtual-key code (letters 'A'..'Z', digits,
  // space 32, slash 191); codes without a key are ignored.
  virtual void key(int virtual_key) = 0;

  virtual void sleep_ms(int ms) = 0;
  virtual std::int64_t clock_ms() = 0;
};

// A desktop with no windows, for a session without an X display: every
// client is missing, so the loops do nothing, and the reply step on demand,
// which needs no client, still works.
class EmptyDesktop final : public Desktop {
 public:
  std::vector<WindowId> top_level_windows(std::size_t) override { return {}; }
  std::string title(WindowId) override { return {}; }
  std::string class_name(WindowId) override { return {}; }
  WindowId window_at(int, int) override { return kNoWindow; }
  std::optional<Rect> rect(WindowId) override { return std::nullopt; }
  std::optional<Rect> screen_rect() override { return std::nullopt; }
  bool inside(WindowId, WindowId) override { return false; }
  bool covered(WindowId, const Rect&) override { return false; }
  void restore(WindowId) override {}
  void show_without_activating(WindowId) override {}
  void raise(WindowId) override {}
  void place_topmost(WindowId, int, int, int, int) override {}
  std::optional<Image> capture(WindowId, int, int, int, int) override { return std::nullopt; }
  void set_pixel(WindowId, int, int, std::uint32_t) override {}
  void draw_ellipse(WindowId, const Rect&, std::uint32_t, std::uint32_t, int) override {}
  std::pair<int, int> pointer() override { return {0, 0}; }
  void move_pointer(int, int) override {}
  void button(MouseButton, bool) override {}
  void key(int) override {}
  void sleep_ms(int) override {}
  std::int64_t clock_ms() override { return 0; }
};

}  // namespace gorvane::clients
