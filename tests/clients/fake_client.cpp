// A stand-in for one of the three game clients, for the end-to-end tests of
// the auto-play loops. It opens the windows the loops look for, with the
// titles, geometry and pixel colours they read, draws the board of a
// scripted game, places a stone wherever it is clicked when the script
// waits for the system's move, and plays the opponent's moves, swaps and
// offers from its script. When the script is through it writes the board
// and the longest time the system took to answer.
//
//   fake_client KIND SCRIPT RESULT [--vanish-after N]
//
// KIND is blackstone, orc or qq. The script is a list of steps:
//   system COLOUR  the colour the system plays at the start (QQ's seat indicators)
//   start SQ...    stones already on the board (BlackStone clears them with New)
//   O SQ           the opponent plays SQ
//   S              the system plays: the next click on an empty point
//   S2             the system offers two fifth moves: two clicks, both Black
//   OFFER SQ SQ    the opponent offers two fifth moves; the system's click chooses
//   REMOVE SQ      the opponent removes one of the system's two offered moves
//   SWAP           BlackStone: the opponent swaps (an "Information" dialog to confirm);
//                  QQ: the swap button is active until the system clicks it
// Squares are written as the loops' users write them: column letter a..o,
// row 1..15 from the bottom. With --vanish-after N the windows go away once
// N stones have been played in the game.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/select.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Point {
  int c = 0, r = 0;  // column from the left, row from the top, 1..15
  auto operator<=>(const Point&) const = default;
};

bool parse_point(const std::string& text, Point& p) {
  if (text.size() < 2 || text[0] < 'a' || text[0] > 'o') return false;
  const int row = std::atoi(text.c_str() + 1);
  if (row < 1 || row > 15) return false;
  p = {text[0] - 'a' + 1, 16 - row};
  return true;
}

std::string point_name(Point p) {
  std::string name(1, char('a' + p.c - 1));
  name += std::to_string(16 - p.r);
  return name;
}

enum class Kind { BlackStone, Orc, Qq };

struct Step {
  std::string op;
  std::vector<Point> points;
};

// Colours the readers classify: empty cells in the middle band of every
// threshold, stones at the ends.
constexpr unsigned long kBoard = 0xB4A08C;  // brightness 480
constexpr unsigned long kSeatIdle = 0x787878;  // between the seat thresholds
constexpr unsigned long kBlack = 0x000000;
constexpr unsigned long kWhite = 0xFFFFFF;
constexpr unsigned long kRed = 0xFF0000;
constexpr unsigned long kStartActive = 0xD6D6D6;  // 3 x 3 average exactly 214
constexpr unsigned long kSwapActive = 0xB4B4B4;   // exactly 180
constexpr unsigned long kButtonIdle = 0x646464;
constexpr auto kOpponentDelay = std::chrono::milliseconds(400);

class FakeClient {
 public:
  FakeClient(Display* display, Kind kind, const std::vector<Point>& start, std::vector<Step> steps,
             bool system_white, std::string result, int vanish_after)
      : display_(display), kind_(kind), steps_(std::move(steps)), result_(std::move(result)),
        vanish_after_(vanish_after), playing_(kind == Kind::Orc), system_white_(system_white) {
    create_windows();
    for (const Point& p : start) stones_[p] = stones_.size() % 2 == 0;
  }

  int run();

 private:
  struct Surface {
    Window window = 0;
    Pixmap pixmap = 0;
    int width = 0, height = 0;
  };

  // Every window is drawn into a pixmap first and copied in one request, so
  // that a reader never sees a half-drawn board.
  Surface make_window(Window parent, int x, int y, int w, int h, const char* title) {
    Window window = XCreateSimpleWindow(display_, parent, x, y, unsigned(w), unsigned(h), 0, 0, kBoard);
    XSelectInput(display_, window, ExposureMask | ButtonPressMask);
    if (title) Xutf8SetWMProperties(display_, window, title, title, nullptr, 0, nullptr, nullptr, nullptr);
    XMapWindow(display_, window);
    const int depth = DefaultDepth(display_, DefaultScreen(display_));
    return {window, XCreatePixmap(display_, window, unsigned(w), unsigned(h), unsigned(depth)), w, h};
  }

  void create_windows() {
    const Window root = DefaultRootWindow(display_);
    gc_ = XCreateGC(display_, root, 0, nullptr);
    XSetGraphicsExposures(display_, gc_, False);
    switch (kind_) {
      case Kind::BlackStone:
        top_ = make_window(root, 0, 0, 540, 440, "BlackStone 3.7");
        board_ = make_window(top_.window, 50, 60, 360, 360, nullptr);
        break;
      case Kind::Orc:
        top_ = make_window(root, 0, 0, 700, 640, "五子棋");
        orc_top_ = make_window(root, 720, 0, 600, 600, "ORC Game Center 1.0");
        board_ = make_window(orc_top_.window, 20, 20, 560, 560, nullptr);
        break;
      case Kind::Qq:
        top_ = make_window(root, 0, 0, 1000, 740, "五子棋");
        board_ = top_;
        break;
    }
    XFlush(display_);
  }

  void fill(const Surface& s, int x, int y, int width, int height, unsigned long rgb) {
    XSetForeground(display_, gc_, rgb);
    XFillRectangle(display_, s.pixmap, gc_, x, y, unsigned(width), unsigned(height));
  }
  void show(const Surface& s) {
    if (s.window) XCopyArea(display_, s.pixmap, s.window, gc_, 0, 0, unsigned(s.width), unsigned(s.height), 0, 0);
  }

  void draw();
  void draw_blackstone();
  void draw_orc();
  void draw_qq();

  void on_click(const XButtonEvent& event);
  bool board_point(const XButtonEvent& event, Point& p, int& rx, int& ry);
  void advance(Clock::time_point now);
  void place(Point p, bool black);
  void finish();
  const Step* current() const { return next_ < steps_.size() ? &steps_[next_] : nullptr; }
  void step_done() {
    ++next_;
    step_started_ = Clock::now();
  }

  Display* display_;
  Kind kind_;
  std::vector<Step> steps_;
  std::string result_;
  int vanish_after_;
  GC gc_{};
  Surface top_, orc_top_, board_;
  Window dialog_ = 0;
  bool dirty_ = true;

  std::map<Point, bool> stones_;  // true for Black
  std::set<Point> marked_;
  std::vector<Point> offered_;
  int offered_clicks_ = 0;
  bool playing_ = false;  // BlackStone after Play, QQ after START
  bool system_white_ = true;
  int placed_ = 0;
  std::size_t next_ = 0;
  Clock::time_point step_started_ = Clock::now();
  long long max_reply_ms_ = 0;
  bool done_ = false;
};

void FakeClient::draw() {
  switch (kind_) {
    case Kind::BlackStone: draw_blackstone(); break;
    case Kind::Orc: draw_orc(); break;
    case Kind::Qq: draw_qq(); break;
  }
  show(top_);
  if (board_.window != top_.window) show(board_);
  show(orc_top_);
  XFlush(display_);
  dirty_ = false;
}

void FakeClient::draw_blackstone() {
  fill(top_, 0, 0, 540, 440, kBoard);
  fill(board_, 0, 0, 360, 360, kBoard);
  for (const auto& [p, black] : stones_) fill(board_, 23 * (p.c - 1) + 5, 23 * (p.r - 1) + 5, 19, 19, black ? kBlack : kWhite);
}

void FakeClient::draw_orc() {
  fill(top_, 0, 0, 700, 640, kBoard);
  fill(board_, 0, 0, 560, 560, kBoard);
  for (const auto& [p, black] : stones_) {
    const unsigned long colour = black ? kBlack : kWhite;
    fill(top_, 107 + 35 * (p.c - 1), 90 + 35 * (p.r - 1) + 7, 21, 21, colour);
    const int x = 27 + 32 * (p.c - 1), y = 34 + 32 * (p.r - 1);
    fill(board_, x + 3, y + 3, 29, 29, colour);
    if (marked_.count(p)) fill(board_, x + 8, y + 8, 19, 19, black ? kWhite : kBlack);
  }
}

void FakeClient::draw_qq() {
  fill(top_, 0, 0, 1000, 740, kBoard);
  for (const auto& [p, black] : stones_) fill(top_, 107 + 35 * (p.c - 1), 90 + 35 * (p.r - 1) + 7, 21, 21, black ? kBlack : kWhite);
  for (Point p : marked_) {
    const int x = 118 + 35 * (p.c - 1), y = 109 + 35 * (p.r - 1);
    fill(top_, x - 6, y - 1, 11, 2, kRed);
    fill(top_, x - 1, y - 6, 2, 11, kRed);
  }
  // Seat indicators: bright for the system's colour, dark for the other,
  // grey while nobody plays.
  const unsigned long system_seat = playing_ ? kWhite : kSeatIdle, other_seat = playing_ ? kBlack : kSeatIdle;
  fill(top_, 670, 180, 15, 15, system_white_ ? system_seat : other_seat);
  fill(top_, 40, 180, 15, 15, system_white_ ? other_seat : system_seat);
  fill(top_, 346, 667, 3, 3, playing_ ? kButtonIdle : kStartActive);
  const bool swap_offered = current() && current()->op == "SWAP";
  fill(top_, 190, 646, 3, 3, swap_offered ? kSwapActive : kButtonIdle);
}

bool FakeClient::board_point(const XButtonEvent& event, Point& p, int& rx, int& ry) {
  Window child = 0;
  XTranslateCoordinates(display_, DefaultRootWindow(display_), board_.window, event.x_root, event.y_root, &rx, &ry, &child);
  double c = 0, r = 0;
  switch (kind_) {
    case Kind::BlackStone: c = (rx + 8) / 23.0, r = (ry + 8) / 23.0; break;
    case Kind::Orc: c = (rx - 45) / 32.0, r = (ry - 52) / 32.0; break;
    case Kind::Qq: c = (rx - 100) / 35.0, r = (ry - 90) / 35.0; break;
  }
  p = {int(std::lround(c)), int(std::lround(r))};
  return p.c >= 1 && p.c <= 15 && p.r >= 1 && p.r <= 15 && std::abs(c - p.c) < 0.3 && std::abs(r - p.r) < 0.3;
}

void FakeClient::place(Point p, bool black) {
  stones_[p] = black;
  marked_ = {p};
  if (playing_) ++placed_;
}

void FakeClient::on_click(const XButtonEvent& event) {
  if (event.window == dialog_ && dialog_) {
    XDestroyWindow(display_, dialog_);
    dialog_ = 0;
    system_white_ = !system_white_;
    step_done();
    return;
  }
  Point p;
  int rx = 0, ry = 0;
  const bool on_point = board_point(event, p, rx, ry);
  const auto near = [&](int x, int y) { return std::abs(rx - x) <= 6 && std::abs(ry - y) <= 6; };
  if (kind_ == Kind::BlackStone) {
    if (near(-31, -42)) stones_.clear(), marked_.clear(), playing_ = false;
    if (near(107, -42)) playing_ = true, step_started_ = Clock::now();
    if (event.button == 3 && on_point && !playing_ && !stones_.count(p)) {
      const long black = std::count_if(stones_.begin(), stones_.end(), [](const auto& s) { return s.second; });
      place(p, black == long(stones_.size()) - black);
    }
  }
  if (kind_ == Kind::Qq && near(380, 695) && !playing_) playing_ = true, step_started_ = Clock::now();
  if (kind_ == Kind::Qq && near(180, 671) && current() && current()->op == "SWAP") {
    system_white_ = !system_white_;
    step_done();
    return;
  }
  const Step* step = current();
  if (event.button != 1 || !on_point || !step || !playing_) return;
  if (step->op == "S" && !stones_.count(p)) {
    const long black = std::count_if(stones_.begin(), stones_.end(), [](const auto& s) { return s.second; });
    max_reply_ms_ = std::max<long long>(max_reply_ms_, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                           Clock::now() - step_started_).count());
    place(p, black == long(stones_.size()) - black);
    step_done();
  } else if (step->op == "S2" && !stones_.count(p)) {
    place(p, true);
    if (++offered_clicks_ == 2) {
      offered_clicks_ = 0;
      step_done();
    }
  } else if (step->op == "OFFER" && std::find(offered_.begin(), offered_.end(), p) != offered_.end()) {
    // BlackStone and QQ take the clicked move away; ORC keeps it.
    const Point other = offered_[0] == p ? offered_[1] : offered_[0];
    stones_.erase(kind_ == Kind::Orc ? other : p);
    marked_.clear();
    offered_.clear();
    step_done();
  }
}

void FakeClient::advance(Clock::time_point now) {
  dirty_ = true;
  const Step* step = current();
  if (!step) {
    if (!done_) finish();
    return;
  }
  if (!playing_ || now - step_started_ < kOpponentDelay) return;
  if (step->op == "O" && step->points.size() == 1) {
    const long black = std::count_if(stones_.begin(), stones_.end(), [](const auto& s) { return s.second; });
    place(step->points[0], black == long(stones_.size()) - black);
    step_done();
  } else if (step->op == "OFFER" && step->points.size() == 2 && offered_.empty()) {
    offered_ = step->points;
    place(offered_[0], true);
    place(offered_[1], true);
    marked_ = {offered_[0], offered_[1]};
  } else if (step->op == "REMOVE" && step->points.size() == 1) {
    stones_.erase(step->points[0]);
    marked_.clear();
    step_done();
  } else if (step->op == "SWAP" && kind_ == Kind::BlackStone && !dialog_) {
    dialog_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 600, 480, 200, 150, 0, 0, kBoard);
    XSelectInput(display_, dialog_, ButtonPressMask);
    Xutf8SetWMProperties(display_, dialog_, "Information", "Information", nullptr, 0, nullptr, nullptr, nullptr);
    XMapWindow(display_, dialog_);
  }
}

void FakeClient::finish() {
  done_ = true;
  std::ofstream out(result_);
  for (const bool black : {true, false}) {
    out << (black ? "black" : "white");
    for (const auto& [p, b] : stones_)
      if (b == black) out << ' ' << point_name(p);
    out << '\n';
  }
  out << "max_reply_ms " << max_reply_ms_ << '\n';
}

int FakeClient::run() {
  const int fd = ConnectionNumber(display_);
  for (;;) {
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == ButtonPress) on_click(event.xbutton);
      dirty_ = true;
    }
    advance(Clock::now());
    if (vanish_after_ > 0 && placed_ >= vanish_after_) {
      XDestroyWindow(display_, top_.window);
      if (orc_top_.window) XDestroyWindow(display_, orc_top_.window);
      XCloseDisplay(display_);
      return 0;
    }
    if (dirty_) draw();
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    timeval wait{0, 50'000};
    select(fd + 1, &fds, nullptr, nullptr, &wait);
  }
}

bool read_script(const std::string& path, std::vector<Step>& steps, std::vector<Point>& start, bool& system_white) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    Step step;
    if (!(words >> step.op) || step.op[0] == '#') continue;
    if (step.op == "system") {
      std::string colour;
      words >> colour;
      system_white = colour == "white";
      continue;
    }
    for (std::string word; words >> word;) {
      Point p;
      if (!parse_point(word, p)) {
        std::cerr << "fake_client: bad square " << word << '\n';
        return false;
      }
      step.points.push_back(p);
    }
    if (step.op == "start")
      start = step.points;
    else
      steps.push_back(step);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: fake_client blackstone|orc|qq SCRIPT RESULT [--vanish-after N]\n";
    return 2;
  }
  const std::map<std::string, Kind> kinds = {{"blackstone", Kind::BlackStone}, {"orc", Kind::Orc}, {"qq", Kind::Qq}};
  const auto kind = kinds.find(argv[1]);
  std::vector<Step> steps;
  std::vector<Point> start;
  bool system_white = true;
  if (kind == kinds.end() || !read_script(argv[2], steps, start, system_white)) {
    std::cerr << "fake_client: bad client or script\n";
    return 2;
  }
  const int vanish_after = argc >= 6 && std::string(argv[4]) == "--vanish-after" ? std::atoi(argv[5]) : 0;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::cerr << "fake_client: no display\n";
    return 2;
  }
  FakeClient client(display, kind->second, start, std::move(steps), system_white, argv[3], vanish_after);
  return client.run();
}
