/*
 * Implements the Desktop interface on an X11 display through Xlib and the XTest extension.
 * open_x11_desktop opens the display, refuses it without XTest, installs a silent error handler
 * and hands the connection to X11Desktop, which owns it and one graphics context until it is
 * destroyed. Window queries walk the window tree top-most first, going down through window-manager
 * frames to the window that carries WM_STATE, and report geometry in root coordinates. Captures
 * turn the visual's pixels into 0xRRGGBB, and drawing turns 0xRRGGBB back into pixels with the
 * channel masks read at construction. Synthesized pointer and key events are flushed at once, so
 * they reach the server before any wait.
 */
#include "clients/x11_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace gorvane::clients {
namespace {

// Xlib reports a request on a window that has just gone away through a
// process-wide handler, and its default handler ends the process. The
// clients' windows come and go as they please, so such errors only mean
// "no answer": the calls that can meet them check their results.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// Also marks the top call of client_window: only at this depth does a named window without
// WM_STATE count as an application window.
constexpr int kSearchDepth = 3;  // a window manager's frames hold the client window a level or two down

// Windows virtual-key codes to X key symbols.
KeySym keysym_of(int virtual_key) {
  // Letters map to the lowercase symbols, so no Shift is pressed: 'C' (67) gives XK_a + 2, which
  // is XK_c. Codes not handled here give NoSymbol, and key() then sends nothing.
  if (virtual_key >= 'A' && virtual_key <= 'Z') return XK_a + KeySym(virtual_key - 'A');
  if (virtual_key >= '0' && virtual_key <= '9') return XK_0 + KeySym(virtual_key - '0');
  if (virtual_key == 32) return XK_space;
  if (virtual_key == 191) return XK_slash;
  if (virtual_key == 13) return XK_Return;
  return NoSymbol;
}

// Owns the display connection and the GC. Copying is deleted because two copies would free the GC
// and close the display twice.
class X11Desktop final : public Desktop {
 public:
  // The atoms are interned once with only_if_exists False, so each one is valid even before any
  // window uses it. The visual's masks are kept for pixel_of.
  explicit X11Desktop(Display* display)
      : display_(display), root_(DefaultRootWindow(display)),
        net_wm_name_(XInternAtom(display, "_NET_WM_NAME", False)),
        utf8_string_(XInternAtom(display, "UTF8_STRING", False)),
        wm_state_(XInternAtom(display, "WM_STATE", False)),
        net_wm_state_(XInternAtom(display, "_NET_WM_STATE", False)),
        net_wm_state_above_(XInternAtom(display, "_NET_WM_STATE_ABOVE", False)),
        net_restack_window_(XInternAtom(display, "_NET_RESTACK_WINDOW", False)),
        net_supporting_wm_check_(XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False)),
        gc_(XCreateGC(display, DefaultRootWindow(display), 0, nullptr)) {
    const Visual* visual = DefaultVisual(display, DefaultScreen(display));
    masks_ = {visual->red_mask, visual->green_mask, visual->blue_mask};
  }
  ~X11Desktop() override {
    // The GC belongs to the connection, so it is freed before the display is closed.
    XFreeGC(display_, gc_);
    XCloseDisplay(display_);
  }
  X11Desktop(const X11Desktop&) = delete;
  X11Desktop& operator=(const X11Desktop&) = delete;

  // Frames come in stacking order, top first. A frame is skipped when it holds no client window,
  // or when it is neither viewable nor minimised. The result has at most limit entries, and a
  // limit of 0 gives none.
  std::vector<WindowId> top_level_windows(std::size_t limit) override {
    std::vector<WindowId> found;
    for (Window frame : children_top_first(root_)) {
      if (found.size() >= limit) break;
      const Window client = client_window(frame, kSearchDepth);
      if (client != None && shown_or_iconic(client, frame)) found.push_back(client);
    }
    return found;
  }

  std::string title(WindowId window) override {
    const Window w = Window(window);
    // _NET_WM_NAME in UTF-8 is preferred. WM_NAME is converted only when that property is empty or
    // absent.
    if (std::string name = utf8_property(w, net_wm_name_); !name.empty()) return name;
    XTextProperty property{};
    std::string name;
    if (XGetWMName(display_, w, &property) && property.value) {
      char** list = nullptr;
      int count = 0;
      // A result above Success counts characters that could not be converted, so a partly
      // converted title is still taken. Only the first string of the list is kept.
      if (Xutf8TextPropertyToTextList(display_, &property, &list, &count) >= Success && count > 0 && list) name = list[0];
      if (list) XFreeStringList(list);
      XFree(property.value);
    }
    return name;
  }

  std::string class_name(WindowId window) override {
    XClassHint hint{};
    std::string name;
    if (XGetClassHint(display_, Window(window), &hint)) {
      // Only res_class, the second WM_CLASS string, is returned; the result is empty when the hint
      // is absent.
      if (hint.res_class) name = hint.res_class;
      XFree(hint.res_name);
      XFree(hint.res_class);
    }
    return name;
  }

  WindowId window_at(int x, int y) override {
    Window current = root_;
    // Each step maps the same root point into the current window and moves to the child that holds
    // it. The loop stops at the deepest window, or after 32 levels.
    for (int depth = 0; depth < 32; ++depth) {
      Window child = None;
      int cx = 0, cy = 0;
      if (!XTranslateCoordinates(display_, root_, current, x, y, &cx, &cy, &child) || child == None) break;
      current = child;
    }
    // A point that lands on no child of the root gives kNoWindow.
    return current == root_ ? kNoWindow : WindowId(current);
  }

  std::optional<Rect> rect(WindowId window) override {
    if (window == kNoWindow) return std::nullopt;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, Window(window), &attributes)) return std::nullopt;
    int x = 0, y = 0;
    Window child = None;
    if (!XTranslateCoordinates(display_, Window(window), root_, 0, 0, &x, &y, &child)) return std::nullopt;
    // The origin is the window's inside corner in root coordinates, and right and bottom are
    // exclusive: x 10 and width 100 give right 110.
    return Rect{x, y, x + attributes.width, y + attributes.height};
  }

  std::optional<Rect> screen_rect() override { return rect(WindowId(root_)); }

  bool inside(WindowId window, WindowId top) override {
    // A window counts as inside itself. The walk ends at the root or when parent_of fails.
    for (Window w = Window(window); w != None && w != root_; w = parent_of(w))
      if (w == Window(top)) return true;
    return false;
  }

  // Any mapped top-level window stacked above the window's own frame that
  // overlaps the area on the screen.
  bool covered(WindowId window, const Rect& area) override {
    const std::optional<Rect> r = rect(window);
    const Window frame = frame_of(Window(window));
    if (!r || frame == None) return false;
    // area is relative to the window's origin and is moved here into root coordinates.
    const Rect a{r->left + area.left, r->top + area.top, r->left + area.right, r->top + area.bottom};
    for (Window above : children_top_first(root_)) {
      // Windows below the window's own frame cannot cover it, so the walk stops once it reaches
      // that frame.
      if (above == frame) return false;
      XWindowAttributes attributes{};
      if (!XGetWindowAttributes(display_, above, &attributes) || attributes.map_state != IsViewable ||
          attributes.c_class == InputOnly)
        continue;
      // The extent includes both borders: x 0, width 100 and border 1 give right 102, which is
      // exclusive.
      const int right = attributes.x + attributes.width + 2 * attributes.border_width;
      const int bottom = attributes.y + attributes.height + 2 * attributes.border_width;
      if (attributes.x < a.right && a.left < right && attributes.y < a.bottom && a.top < bottom) return true;
    }
    return false;
  }

  // Both calls map the window; mapping a window that is already mapped changes nothing.
  void restore(WindowId window) override { map(window); }
  void show_without_activating(WindowId window) override { map(window); }
  // Without a window manager the top-level window is its own frame and is
  // raised directly; a reparenting manager restacks only its frames, so it
  // is asked to restack the application's window on top, as a pager asks
  // (which takes no focus from the user).
  void raise(WindowId window) override {
    if (window == kNoWindow) return;
    const Window managed = managed_ancestor(Window(window));
    const Window frame = frame_of(Window(window));
    if (managed != None && manager_running()) {
      XEvent event{};
      event.xclient.type = ClientMessage;
      event.xclient.window = managed;
      event.xclient.message_type = net_restack_window_;
      event.xclient.format = 32;
      event.xclient.data.l[0] = 2;  // from a pager: the manager does as asked
      event.xclient.data.l[1] = None;
      event.xclient.data.l[2] = Above;
      XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
      XRaiseWindow(display_, managed);
    } else if (frame != None) {
      XRaiseWindow(display_, frame);
    }
    // XSync waits until the server has handled the requests, so later queries see the new
    // stacking. Errors go to the silent handler.
    XSync(display_, False);
  }

  void place_topmost(WindowId window, int x, int y, int width, int height) override {
    if (window == kNoWindow || width <= 0 || height <= 0) return;
    const Window w = Window(window);
    // Position and size are taken in the coordinates of the window's parent, which is the root for
    // a window without a frame.
    XMoveResizeWindow(display_, w, x, y, unsigned(width), unsigned(height));
    // A window manager keeps the window above the others when asked so.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = net_wm_state_;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // add
    event.xclient.data.l[1] = long(net_wm_state_above_);
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XRaiseWindow(display_, w);
    XSync(display_, False);
  }

  std::optional<Image> capture(WindowId window, int x, int y, int width, int height) override {
    // A missing window, a zero or negative size, or an unmapped window gives nothing.
    if (window == kNoWindow || width <= 0 || height <= 0) return std::nullopt;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, Window(window), &attributes) || attributes.map_state != IsViewable)
      return std::nullopt;
    const std::optional<Rect> on_screen = rect(window);
    const std::optional<Rect> screen = screen_rect();
    if (!on_screen || !screen) return std::nullopt;
    // XGetImage refuses any part outside the window or the screen; those
    // parts stay black.
    const int left = std::max({x, 0, screen->left - on_screen->left});
    const int top = std::max({y, 0, screen->top - on_screen->top});
    const int right = std::min({x + width, attributes.width, screen->right - on_screen->left});
    const int bottom = std::min({y + height, attributes.height, screen->bottom - on_screen->top});
    Image image(width, height);
    // A region wholly outside the window or the screen gives an all-black image, not nothing.
    if (right <= left || bottom <= top) return image;
    XImage* pixels = XGetImage(display_, Window(window), left, top, unsigned(right - left), unsigned(bottom - top),
                               AllPlanes, ZPixmap);
    if (!pixels) return std::nullopt;
    // Scales the field under the mask to 0..255. For a 5-bit red mask 0xF800 the shift is 11 and
    // the top value 31, so 16 becomes 16*255/31 = 131.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
      if (mask == 0) return 0u;
      int shift = 0;
      while (!(mask >> shift & 1)) ++shift;
      const unsigned long value = (pixel & mask) >> shift, top_value = mask >> shift;
      return unsigned(value * 255 / top_value);
    };
    for (int j = top; j < bottom; ++j)
      for (int i = left; i < right; ++i) {
        const unsigned long p = XGetPixel(pixels, i - left, j - top);
        // i - x and j - y put each pixel back at its place in the requested region.
        image.set(i - x, j - y,
                  channel(p, pixels->red_mask) << 16 | channel(p, pixels->green_mask) << 8 | channel(p, pixels->blue_mask));
      }
    XDestroyImage(pixels);
    return image;
  }

  void set_pixel(WindowId window, int x, int y, std::uint32_t rgb) override {
    if (window == kNoWindow) return;
    // Flushing makes the point appear at once, without waiting for the next request.
    XSetForeground(display_, gc_, pixel_of(rgb));
    XDrawPoint(display_, Window(window), gc_, x, y);
    XFlush(display_);
  }

  void draw_ellipse(WindowId window, const Rect& box, std::uint32_t fill, std::uint32_t outline,
                    int outline_width) override {
    if (window == kNoWindow || box.width() <= 0 || box.height() <= 0) return;
    const unsigned w = unsigned(box.width()), h = unsigned(box.height());
    XSetForeground(display_, gc_, pixel_of(fill));
    // Arc angles are in 64ths of a degree, so 360*64 is a full ellipse. The outline is drawn after
    // the fill, in the same box, so it lies on top.
    XFillArc(display_, Window(window), gc_, box.left, box.top, w, h, 0, 360 * 64);
    XSetForeground(display_, gc_, pixel_of(outline));
    // The line width stays set on the shared GC. In this class only XDrawArc draws lines with it.
    XSetLineAttributes(display_, gc_, unsigned(outline_width), LineSolid, CapButt, JoinMiter);
    XDrawArc(display_, Window(window), gc_, box.left, box.top, w, h, 0, 360 * 64);
    XFlush(display_);
  }

  std::pair<int, int> pointer() override {
    Window root = None, child = None;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    // The position is in root coordinates, and stays 0,0 if the query fails.
    XQueryPointer(display_, root_, &root, &child, &x, &y, &wx, &wy, &mask);
    return {x, y};
  }

  void move_pointer(int x, int y) override {
    // Screen -1 tells XTest to use the screen the pointer is on.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XFlush(display_);
  }

  void button(MouseButton which, bool down) override {
    // X button 1 is the left button and 3 the right.
    XTestFakeButtonEvent(display_, which == MouseButton::Left ? 1 : 3, down ? True : False, CurrentTime);
    XFlush(display_);
  }

  // The key goes down and up again: a key left down on an X server stays
  // down for every program of the session.
  void key(int virtual_key) override {
    const KeySym symbol = keysym_of(virtual_key);
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display_, symbol);
    // A code with no symbol, or a symbol with no key on the current keyboard map, sends nothing.
    if (code == 0) return;
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
  }

  void sleep_ms(int ms) override {
    // Flushing first sends any queued requests before the thread sleeps.
    XFlush(display_);
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }

  std::int64_t clock_ms() override {
    // The steady clock never goes backward, so differences between readings are safe, but its
    // values are not wall time.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

 private:
  Window parent_of(Window w) {
    Window root = None, parent = None;
    Window* list = nullptr;
    unsigned count = 0;
    // A window that has just gone away fails here and gives None.
    if (!XQueryTree(display_, w, &root, &parent, &list, &count)) return None;
    if (list) XFree(list);
    return parent;
  }

  // The window's ancestor that is a child of the root: the manager's frame,
  // or the top-level window itself without a manager.
  Window frame_of(Window w) {
    // The walk stops after 64 levels, and gives None when a parent cannot be read.
    for (int depth = 0; w != None && depth < 64; ++depth) {
      const Window parent = parent_of(w);
      if (parent == root_) return w;
      w = parent;
    }
    return None;
  }

  // The nearest ancestor (or the window) that a window manager knows as an
  // application window.
  Window managed_ancestor(Window w) {
    // WM_STATE marks the windows a manager handles; None when no ancestor below the root has it.
    for (int depth = 0; w != None && w != root_ && depth < 64; ++depth, w = parent_of(w))
      if (has_property(w, wm_state_)) return w;
    return None;
  }

  // True when the root holds _NET_SUPPORTING_WM_CHECK at all; the value is not read.
  bool manager_running() { return has_property(root_, net_supporting_wm_check_); }

  std::vector<Window> children_top_first(Window parent) {
    Window root = None, up = None;
    Window* list = nullptr;
    unsigned count = 0;
    std::vector<Window> children;
    if (XQueryTree(display_, parent, &root, &up, &list, &count) && list) {
      children.assign(list, list + count);
      XFree(list);
    }
    std::reverse(children.begin(), children.end());  // XQueryTree lists bottom to top
    return children;
  }

  bool has_property(Window w, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // At most two longs are read, because only presence matters; a type of None means the property
    // is absent.
    const bool found = XGetWindowProperty(display_, w, property, 0, 2, False, AnyPropertyType, &type, &format, &items,
                                          &after, &data) == Success && type != None;
    if (data) XFree(data);
    return found;
  }

  // The application's window in a top-level frame: the frame itself when
  // no window manager put it there, else the first descendant the manager
  // gave a WM_STATE.
  Window client_window(Window frame, int depth) {
    // Children are searched top first, and the first WM_STATE window found wins.
    if (has_property(frame, wm_state_)) return frame;
    if (depth > 0)
      for (Window child : children_top_first(frame))
        if (const Window found = client_window(child, depth - 1); found != None) return found;
    const bool named = has_property(frame, XA_WM_NAME) || has_property(frame, net_wm_name_);
    // Only a direct child of the root, which has no WM_STATE below it within the search depth, can
    // be taken by name alone.
    return depth == kSearchDepth && named ? frame : None;
  }

  bool shown_or_iconic(Window client, Window frame) {
    XWindowAttributes attributes{};
    // A viewable frame counts as shown. Otherwise only a client whose WM_STATE says iconic counts,
    // because a minimised window's frame is unmapped.
    if (XGetWindowAttributes(display_, frame, &attributes) && attributes.map_state == IsViewable) return true;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    bool iconic = false;
    if (XGetWindowProperty(display_, client, wm_state_, 0, 1, False, wm_state_, &type, &format, &items, &after,
                           &data) == Success && data && items > 0 && format == 32)
      iconic = reinterpret_cast<long*>(data)[0] == IconicState;
    if (data) XFree(data);
    return iconic;
  }

  std::string utf8_property(Window w, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    // At most 256 longs (1024 bytes) are read, so a longer value is cut short. A value that is not
    // UTF8_STRING of 8-bit format gives an empty string.
    if (XGetWindowProperty(display_, w, property, 0, 256, False, utf8_string_, &type, &format, &items, &after, &data) ==
            Success && data && format == 8)
      text.assign(reinterpret_cast<char*>(data), items);
    if (data) XFree(data);
    return text;
  }

  // A 0xRRGGBB colour as a pixel of the screen's (true-colour) visual.
  unsigned long pixel_of(std::uint32_t rgb) const {
    unsigned long pixel = 0;
    for (int k = 0; k < 3; ++k) {
      const unsigned long mask = masks_[std::size_t(k)];
      if (mask == 0) continue;
      int shift = 0;
      while (!(mask >> shift & 1)) ++shift;
      // k 0, 1 and 2 take red, green and blue from bits 16, 8 and 0. With a mask of 0xF800, 255
      // scales to 31 and lands at 0xF800.
      const unsigned long value = rgb >> (16 - 8 * k) & 0xFF;
      pixel |= (value * (mask >> shift) / 255) << shift & mask;
    }
    return pixel;
  }

  void map(WindowId window) {
    if (window == kNoWindow) return;
    XMapWindow(display_, Window(window));
    XFlush(display_);
  }

  Display* display_;
  Window root_;
  Atom net_wm_name_, utf8_string_, wm_state_, net_wm_state_, net_wm_state_above_, net_restack_window_,
      net_supporting_wm_check_;
  GC gc_;
  // Red, green and blue masks, in the order pixel_of reads them.
  std::array<unsigned long, 3> masks_{};
};

}  // namespace

std::unique_ptr<Desktop> open_x11_desktop(std::string& error) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    error = "cannot open the X display (DISPLAY is unset or the display is unreachable)";
    return nullptr;
  }
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  // The XTest check comes before the handler is installed, so a display that fails here is closed
  // unchanged.
  if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    XCloseDisplay(display);
    error = "the X display has no XTest extension, which input synthesis needs";
    return nullptr;
  }
  // The handler is process-wide: from here on, every failed X request on any display returns
  // quietly, and callers must check what they get back.
  XSetErrorHandler(ignore_x_error);
  return std::make_unique<X11Desktop>(display);
}

}  // namespace gorvane::clients
