#pragma once

// An in-memory desktop for the tests: windows with titles, rectangles and
// surfaces drawn by the test, a clock that sleeps advance, and a record of
// the pointer and key input the code under test sends.

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "clients/desktop.h"

namespace gorvane::clients::testing {

struct Click {
  MouseButton button;
  int x, y;
};

class MemoryDesktop final : public Desktop {
 public:
  struct Window {
    std::string title, class_name;
    Rect rect;
    WindowId parent = kNoWindow;
    Image surface;
  };

  // Windows added later lie on top.
  WindowId add(std::string title, Rect rect, WindowId parent = kNoWindow) {
    const WindowId id = next_id_++;
    windows_[id] = {std::move(title), "", rect, parent, Image(rect.width(), rect.height(), 0xB4A08C)};
    order_.push_back(id);
    return id;
  }
  void remove(WindowId id) {
    windows_.erase(id);
    std::erase(order_, id);
  }
  Image& surface(WindowId id) { return windows_.at(id).surface; }
  void set_class(WindowId id, std::string name) { windows_.at(id).class_name = std::move(name); }

  struct Ellipse {
    WindowId window;
    Rect box;
    std::uint32_t fill, outline;
  };

  std::vector<Click> clicks;     // one per button press
  std::vector<Ellipse> ellipses;
  std::vector<int> keys;
  int raises = 0;
  std::int64_t now_ms = 1'000'000;
  std::function<void(const Click&)> on_click;  // a client answering the press
  std::function<void(int)> on_sleep;           // the screen changing while the code under test waits

  std::vector<WindowId> top_level_windows(std::size_t limit) override {
    std::vector<WindowId> found;
    for (auto it = order_.rbegin(); it != order_.rend() && found.size() < limit; ++it)
      if (windows_.at(*it).parent == kNoWindow) found.push_back(*it);
    return found;
  }
  std::string title(WindowId id) override { return windows_.count(id) ? windows_.at(id).title : ""; }
  std::string class_name(WindowId id) override { return windows_.count(id) ? windows_.at(id).class_name : ""; }
  WindowId window_at(int x, int y) override {
    // The topmost window holding the point that has no child holding it.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
      const Rect& r = windows_.at(*it).rect;
      if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return *it;
    }
    return kNoWindow;
  }
  std::optional<Rect> rect(WindowId id) override {
    if (!windows_.count(id)) return std::nullopt;
    return windows_.at(id).rect;
  }
  std::optional<Rect> screen_rect() override { return Rect{0, 0, 1600, 1200}; }
  bool inside(WindowId id, WindowId top) override {
    for (WindowId w = id; windows_.count(w); w = windows_.at(w).parent)
      if (w == top) return true;
    return false;
  }
  // A top-level window above the window's own that overlaps the area.
  bool covered(WindowId id, const Rect& area) override {
    if (!windows_.count(id)) return false;
    const Rect& r = windows_.at(id).rect;
    const Rect a{r.left + area.left, r.top + area.top, r.left + area.right, r.top + area.bottom};
    const auto own = std::find(order_.begin(), order_.end(), top_of(id));
    for (auto it = own == order_.end() ? own : std::next(own); it != order_.end(); ++it) {
      const Window& w = windows_.at(*it);
      if (w.parent == kNoWindow && w.rect.left < a.right && a.left < w.rect.right && w.rect.top < a.bottom &&
          a.top < w.rect.bottom)
        return true;
    }
    return false;
  }
  void restore(WindowId) override {}
  void show_without_activating(WindowId) override {}
  // The window's top-level window, its children with it, goes on top,
  // unless it is pinned under the others.
  void raise(WindowId id) override {
    ++raises;
    const WindowId top = top_of(id);
    if (!windows_.count(top) || pinned_.count(top)) return;
    std::vector<WindowId> moved;
    for (WindowId w : order_)
      if (inside(w, top)) moved.push_back(w);
    std::erase_if(order_, [&](WindowId w) { return inside(w, top); });
    order_.insert(order_.end(), moved.begin(), moved.end());
  }
  void pin_under_others(WindowId id) { pinned_.insert(id); }
  // Children move with their window.
  void place_topmost(WindowId id, int x, int y, int width, int height) override {
    if (!windows_.count(id)) return;
    const Rect old = windows_.at(id).rect;
    windows_.at(id).rect = {x, y, x + width, y + height};
    for (auto& [child, w] : windows_)
      if (w.parent == id)
        w.rect = {w.rect.left + x - old.left, w.rect.top + y - old.top, w.rect.right + x - old.left,
                  w.rect.bottom + y - old.top};
  }
  std::optional<Image> capture(WindowId id, int x, int y, int width, int height) override {
    if (!windows_.count(id)) return std::nullopt;
    const Image& s = windows_.at(id).surface;
    Image out(width, height);
    for (int j = 0; j < height; ++j)
      for (int i = 0; i < width; ++i) out.set(i, j, s.at(x + i, y + j));
    return out;
  }
  void set_pixel(WindowId id, int x, int y, std::uint32_t rgb) override {
    if (windows_.count(id)) windows_.at(id).surface.set(x, y, rgb);
  }
  void draw_ellipse(WindowId id, const Rect& box, std::uint32_t fill, std::uint32_t outline, int) override {
    ellipses.push_back({id, box, fill, outline});
  }
  std::pair<int, int> pointer() override { return pointer_; }
  void move_pointer(int x, int y) override { pointer_ = {x, y}; }
  void button(MouseButton which, bool down) override {
    if (!down) return;
    clicks.push_back({which, pointer_.first, pointer_.second});
    if (on_click) on_click(clicks.back());
  }
  void key(int virtual_key) override { keys.push_back(virtual_key); }
  void sleep_ms(int ms) override {
    now_ms += ms;
    if (on_sleep) on_sleep(ms);
  }
  std::int64_t clock_ms() override { return now_ms; }

 private:
  WindowId top_of(WindowId id) const {
    while (windows_.count(id) && windows_.at(id).parent != kNoWindow) id = windows_.at(id).parent;
    return id;
  }

  std::map<WindowId, Window> windows_;
  std::vector<WindowId> order_;
  std::set<WindowId> pinned_;
  std::pair<int, int> pointer_{0, 0};
  WindowId next_id_ = 1;
};

// Fills a block so that its brightness sums to exactly `total`, spread as
// evenly as the pixels allow: the block averages of the readers can so be
// set to any value, edges included.
inline void paint_block_sum(Image& image, int x, int y, int width, int height, long total) {
  const long pixels = long(width) * height;
  long left = total;
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      const long remaining = pixels - (long(j) * width + i);
      const long b = std::clamp(left / remaining + (left % remaining ? 1 : 0), 0L, 765L);
      left -= b;
      const std::uint32_t c = std::uint32_t(b / 3), extra = std::uint32_t(b % 3);
      image.set(x + i, y + j, (c + (extra > 0)) << 16 | (c + (extra > 1)) << 8 | c);
    }
}

}  // namespace gorvane::clients::testing
