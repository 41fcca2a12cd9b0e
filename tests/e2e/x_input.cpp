// Drives a program's windows on an X display the way a user would: keys
// typed through XTest into a window found by its title. The end-to-end
// tests run it against the workbench in a virtual X server.
//
//   x_input wait TITLE SECONDS   until a shown top-level window's title holds TITLE
//   x_input gone TITLE SECONDS   until none does
//   x_input keys TITLE KEY...    focus that window and type each key: "ctrl+s", "Return", "ctrl+End"
//
// Exit status 0 on success, 1 on a timeout or an unknown key, 2 on misuse.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

std::string title_of(Display* display, Window window) {
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom net_name = XInternAtom(display, "_NET_WM_NAME", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, net_name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return title;
}

bool shown(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The first shown top-level window whose title holds text.
std::optional<Window> find_window(Display* display, std::string_view text) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return std::nullopt;
  std::optional<Window> found;
  for (unsigned int i = count; i-- > 0 && !found;)  // topmost first
    if (shown(display, children[i]) && title_of(display, children[i]).find(text) != std::string::npos)
      found = children[i];
  if (children) XFree(children);
  return found;
}

std::optional<Window> wait_for(Display* display, std::string_view text, double seconds, bool present) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    const std::optional<Window> window = find_window(display, text);
    if (window.has_value() == present) return present ? window : std::optional<Window>(DefaultRootWindow(display));
    pause(100);
  }
  return std::nullopt;
}

// "ctrl+shift+End": the modifiers' key codes, then the key's.
std::optional<std::vector<KeyCode>> key_codes(Display* display, std::string_view chord) {
  std::vector<KeyCode> codes;
  while (true) {
    const std::size_t plus = chord.find('+');
    const std::string part(chord.substr(0, plus));
    KeySym sym = part == "ctrl"    ? XK_Control_L
                 : part == "shift" ? XK_Shift_L
                 : part == "alt"   ? XK_Alt_L
                                   : XStringToKeysym(part.c_str());
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (code == 0) return std::nullopt;
    codes.push_back(code);
    if (plus == std::string_view::npos) return codes;
    chord.remove_prefix(plus + 1);
  }
}

void focus(Display* display, Window window) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  XRaiseWindow(display, window);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), attributes.width / 2, attributes.height / 2, &x,
                        &y, &child);
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XSync(display, False);
  pause(300);
}

void type(Display* display, const std::vector<KeyCode>& codes) {
  for (KeyCode code : codes) XTestFakeKeyEvent(display, code, True, CurrentTime);
  for (auto it = codes.rbegin(); it != codes.rend(); ++it) XTestFakeKeyEvent(display, *it, False, CurrentTime);
  XSync(display, False);
  pause(300);
}

int usage() {
  std::fprintf(stderr, "usage: x_input wait|gone TITLE SECONDS | x_input keys TITLE KEY...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return usage();
  // A server busy with a client that is going away may refuse a moment.
  Display* opened = XOpenDisplay(nullptr);
  for (int tries = 0; !opened && tries < 50; ++tries) {
    pause(100);
    opened = XOpenDisplay(nullptr);
  }
  const std::unique_ptr<Display, int (*)(Display*)> display(opened, XCloseDisplay);
  if (!display) {
    std::fprintf(stderr, "x_input: cannot open the display\n");
    return 2;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display.get(), &event, &error, &major, &minor)) {
    std::fprintf(stderr, "x_input: the display has no XTest\n");
    return 2;
  }
  const std::string_view command = argv[1], title = argv[2];
  if (command == "wait" || command == "gone") {
    if (wait_for(display.get(), title, std::atof(argv[3]), command == "wait")) return 0;
    std::fprintf(stderr, "x_input: %s \"%s\": timed out\n", argv[1], argv[2]);
    return 1;
  }
  if (command != "keys") return usage();
  const std::optional<Window> window = wait_for(display.get(), title, 10, true);
  if (!window) {
    std::fprintf(stderr, "x_input: no window \"%s\"\n", argv[2]);
    return 1;
  }
  focus(display.get(), *window);
  for (int i = 3; i < argc; ++i) {
    const auto codes = key_codes(display.get(), argv[i]);
    if (!codes) {
      std::fprintf(stderr, "x_input: unknown key %s\n", argv[i]);
      return 1;
    }
    type(display.get(), *codes);
  }
  return 0;
}
