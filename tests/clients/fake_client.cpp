// A stand-in for one of the three game clients, for the end-to-end tests of
// the auto-play loops. It opens the windows the loops look for, with the
// titles, geometry and pixel colours they read, draws the board of a
// scripted game, places a stone wherever it is clicked when the script
// waits for the system's move, and plays the opponent's moves, swaps and
// offers from its script. Every click on the board is judged as the client
// would (ok, occupied, off the board, not its turn, forbidden) and logged;
// only an ok click places a stone. When the games are through it writes
// the last board, every game's stones and the longest time the system took
// to answer.
//
//   fake_client KIND SCRIPT RESULT [--vanish-after N] [--realistic] [--darker PERCENT]
//               [--noise] [--echo-ms MS] [--games N]
//
// KIND is blackstone, orc or qq. The script is a list of steps:
//   system COLOUR  the colour the system plays at the start (QQ's seat indicators)
//   start SQ...    stones already on the board (BlackStone clears them with New)
//   O SQ           the opponent plays SQ
//   O*             the opponent plays the first free point of a list along the edges,
//                  which never makes a line
//   S              the system plays: the next click on an empty point
//   S2             the system offers two fifth moves: two clicks, both Black
//   OFFER SQ SQ    the opponent offers two fifth moves; the system's click chooses
//   REMOVE SQ      the opponent removes one of the system's two offered moves
//   SWAP           BlackStone: the opponent swaps (an "Information" dialog to confirm);
//                  QQ: the swap button is active until the system clicks it
// Squares are written as the loops' users write them: column letter a..o,
// row 1..15 from the bottom. A game ends with the script or with a five;
// with --games N the script is played N times, each game started as the
// client starts one (BlackStone: New and Play, QQ: START, ORC: the board is
// cleared). The clicks go to RESULT.clicks as they come, one "VERDICT SQ"
// a line.
//
// --realistic paints as a real client: wood with a gradient, grid lines,
// star points, shaded anti-aliased stones; --darker makes the wood darker.
// --noise sets, in every game, a small dark window over an empty point for
// three seconds (one that keeps itself on top), then a plain window over the
// board for three seconds, then moves the client's window; the opponent
// waits while they are up.
// --echo-ms draws the system's stones that long after the click, as an
// online client draws them when its server answers. With --vanish-after N
// the windows go away once N stones have been played in the game.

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
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/forbidden.h"
#include "tests/clients/stand_in_paint.h"

namespace {

using Clock = std::chrono::steady_clock;
using stand_in::Canvas;
using stand_in::Grid;
using stand_in::Look;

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

struct Options {
  int vanish_after = 0;
  Look look;
  bool noise = false;
  int echo_ms = 0;
  int games = 1;
};

// Colours of the buttons and seats the readers probe.
constexpr unsigned long kBoard = 0xB4A08C;
constexpr unsigned long kSeatIdle = 0x787878;  // between the seat thresholds
constexpr unsigned long kBlack = 0x000000;
constexpr unsigned long kWhite = 0xFFFFFF;
constexpr unsigned long kRed = 0xFF0000;
constexpr unsigned long kStartActive = 0xD6D6D6;  // 3 x 3 average exactly 214
constexpr unsigned long kSwapActive = 0xB4B4B4;   // exactly 180
constexpr unsigned long kButtonIdle = 0x646464;
constexpr unsigned long kPopup = 0x202020;
constexpr unsigned long kCover = 0xA0A0A0;  // a plain grey window: reads as empty points
constexpr auto kOpponentDelay = std::chrono::milliseconds(400);
constexpr auto kNoiseTime = std::chrono::seconds(3);
constexpr auto kOrcNextGame = std::chrono::milliseconds(1500);

// The grids: the BlackStone board child, the "五子棋" window of ORC and QQ,
// and ORC's board child with its last-move marker.
constexpr Grid kBlackStoneGrid{14.5, 14.5, 23, 9.5, 10};
constexpr Grid kLargeGrid{117.5, 107.5, 35, 10.5, 15};
constexpr Grid kOrcChildGrid{44.5, 51.5, 32, 14.5, 15.5};

// The passive opponent's points: spread along the edges, no two of them
// ever on one line of five.
constexpr const char* kEdgePoints[] = {"a1", "o15", "a15", "o1", "c1", "m15", "a13", "o3", "e1", "k15",
                                       "a11", "o5", "g1", "i15", "a9", "o7", "i1", "g15", "a7", "o9"};

// Five or more in a row through p for White, exactly five for Black.
bool makes_five(const std::map<Point, bool>& stones, Point p, bool black) {
  for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{1, -1}}) {
    int run = 1;
    for (const int sign : {1, -1})
      for (Point q{p.c + sign * dc, p.r + sign * dr};; q = {q.c + sign * dc, q.r + sign * dr}) {
        const auto it = stones.find(q);
        if (it == stones.end() || it->second != black) break;
        ++run;
      }
    if (black ? run == 5 : run >= 5) return true;
  }
  return false;
}

bool forbidden_for_black(const std::map<Point, bool>& stones, Point p) {
  gorvane::Board board;
  for (const auto& [q, black] : stones) board.place(black ? gorvane::Black : gorvane::White, gorvane::make_square(q.r, q.c));
  return gorvane::forbidden(board, gorvane::make_square(p.r, p.c)) != gorvane::kAllowed;
}

class FakeClient {
 public:
  FakeClient(Display* display, Kind kind, const std::vector<Point>& start, std::vector<Step> steps,
             bool system_white, std::string result, const Options& options)
      : display_(display), kind_(kind), steps_(std::move(steps)), result_(std::move(result)), options_(options),
        clicks_(result_ + ".clicks"), playing_(kind == Kind::Orc), system_white_(system_white) {
    create_windows();
    for (const Point& p : start) stones_[p] = stones_.size() % 2 == 0;
  }

  int run();

 private:
  struct Surface {
    Window window = 0;
    Pixmap pixmap = 0;
    Canvas canvas;
  };

  // Every window is painted in memory and copied in one request, so that a
  // reader never sees a half-drawn board.
  Surface make_window(Window parent, int x, int y, int w, int h, const char* title) {
    Window window = XCreateSimpleWindow(display_, parent, x, y, unsigned(w), unsigned(h), 0, 0, kBoard);
    XSelectInput(display_, window, ExposureMask | ButtonPressMask);
    if (title) {
      Xutf8SetWMProperties(display_, window, title, title, nullptr, 0, nullptr, nullptr, nullptr);
      place_as_asked(window, x, y, w, h);
    }
    XMapWindow(display_, window);
    const int depth = DefaultDepth(display_, DefaultScreen(display_));
    return {window, XCreatePixmap(display_, window, unsigned(w), unsigned(h), unsigned(depth)), Canvas(w, h, kBoard)};
  }

  // A window manager keeps the position a program gives as the user's.
  void place_as_asked(Window window, int x, int y, int w, int h) {
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = x, hints.y = y, hints.width = w, hints.height = h;
    XSetWMNormalHints(display_, window, &hints);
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
        break;
    }
    XFlush(display_);
  }

  void fill(Surface& s, int x, int y, int width, int height, unsigned long rgb) {
    s.canvas.fill(x, y, width, height, std::uint32_t(rgb));
  }
  void show(Surface& s);
  // The surface the stones are read from, and its grid.
  Surface& stones_surface() { return kind_ == Kind::BlackStone ? board_ : top_; }
  const Grid& stones_grid() const { return kind_ == Kind::BlackStone ? kBlackStoneGrid : kLargeGrid; }

  void draw();
  void draw_blackstone();
  void draw_orc();
  void draw_qq();
  void draw_stones(Surface& s, const Grid& grid);

  void on_click(const XButtonEvent& event);
  // The board point under a click on the client's board (clicks are placed
  // as the system places them); nothing for a click beside the grid.
  std::optional<std::pair<Point, bool>> clicked_point(const XButtonEvent& event, int& rx, int& ry);
  std::string judge(Point p, const Step* step, bool black) const;
  void log_click(const std::string& verdict, Point p);
  void play_click(Point p);
  void advance(Clock::time_point now);
  void opponent_moves(Clock::time_point now);
  void place(Point p, bool black, bool echoed);
  void start_noise(Clock::time_point now);
  void end_noise();
  void end_game();
  void next_game();
  void finish();
  bool black_to_move() const {
    const long black = std::count_if(stones_.begin(), stones_.end(), [](const auto& s) { return s.second; });
    return black == long(stones_.size()) - black;
  }
  const Step* current() const { return !game_over_ && next_ < steps_.size() ? &steps_[next_] : nullptr; }
  void step_done() {
    ++next_;
    step_started_ = Clock::now();
  }

  Display* display_;
  Kind kind_;
  std::vector<Step> steps_;
  std::string result_;
  Options options_;
  std::ofstream clicks_;
  GC gc_{};
  Surface top_, orc_top_, board_;
  Window dialog_ = 0, popup_ = 0, cover_ = 0;
  bool dirty_ = true;

  std::map<Point, bool> stones_;                // true for Black; the system's too while they wait to be drawn
  std::map<Point, Clock::time_point> pending_;  // the system's stones not drawn yet
  std::vector<Point> moves_;                    // of the game, in order
  std::set<Point> marked_;
  std::vector<Point> offered_;
  int offered_clicks_ = 0;
  bool playing_ = false;  // BlackStone after Play, QQ after START
  bool system_white_ = true;
  int placed_ = 0;
  std::size_t next_ = 0;
  Clock::time_point step_started_ = Clock::now();
  Clock::time_point noise_until_{};
  Clock::time_point game_over_at_{};
  std::set<int> noise_done_;  // the noises of the game, by the stone count that set them off
  bool game_over_ = false;
  std::vector<std::string> games_;  // each finished game's stones
  long long max_reply_ms_ = 0;
  bool done_ = false;
};

void FakeClient::show(Surface& s) {
  if (!s.window) return;
  Visual* visual = DefaultVisual(display_, DefaultScreen(display_));
  const int depth = DefaultDepth(display_, DefaultScreen(display_));
  XImage* image = XCreateImage(display_, visual, unsigned(depth), ZPixmap, 0,
                               reinterpret_cast<char*>(s.canvas.pixels.data()), unsigned(s.canvas.width),
                               unsigned(s.canvas.height), 32, 0);
  if (!image) return;
  XPutImage(display_, s.pixmap, gc_, image, 0, 0, 0, 0, unsigned(s.canvas.width), unsigned(s.canvas.height));
  image->data = nullptr;  // the canvas owns the pixels
  XDestroyImage(image);
  XCopyArea(display_, s.pixmap, s.window, gc_, 0, 0, unsigned(s.canvas.width), unsigned(s.canvas.height), 0, 0);
}

void FakeClient::draw() {
  switch (kind_) {
    case Kind::BlackStone: draw_blackstone(); break;
    case Kind::Orc: draw_orc(); break;
    case Kind::Qq: draw_qq(); break;
  }
  show(top_);
  show(board_);
  show(orc_top_);
  XFlush(display_);
  dirty_ = false;
}

void FakeClient::draw_stones(Surface& s, const Grid& grid) {
  for (const auto& [p, black] : stones_)
    if (!pending_.count(p)) stand_in::paint_stone(s.canvas, options_.look, grid, p.c, p.r, black);
}

void FakeClient::draw_blackstone() {
  fill(top_, 0, 0, 540, 440, kBoard);
  stand_in::paint_board(board_.canvas, options_.look, kBlackStoneGrid, 0, 0, 360, 360);
  draw_stones(board_, kBlackStoneGrid);
}

void FakeClient::draw_orc() {
  stand_in::paint_board(top_.canvas, options_.look, kLargeGrid, 0, 0, 700, 640);
  fill(orc_top_, 0, 0, 600, 600, kBoard);
  stand_in::paint_board(board_.canvas, options_.look, kOrcChildGrid, 0, 0, 560, 560);
  draw_stones(top_, kLargeGrid);
  draw_stones(board_, kOrcChildGrid);
  for (const Point p : marked_) {
    if (!stones_.count(p) || pending_.count(p)) continue;
    const std::uint32_t centre = stones_.at(p) ? 0xF0F0F0 : 0x282828;
    if (options_.look.realistic)
      stand_in::paint_disc(board_.canvas, kOrcChildGrid.cx(p.c), kOrcChildGrid.cy(p.r), 7, centre);
    else
      fill(board_, 27 + 32 * (p.c - 1) + 8, 34 + 32 * (p.r - 1) + 8, 19, 19, stones_.at(p) ? kWhite : kBlack);
  }
}

void FakeClient::draw_qq() {
  stand_in::paint_board(top_.canvas, options_.look, kLargeGrid, 0, 0, 1000, 740);
  draw_stones(top_, kLargeGrid);
  for (Point p : marked_) {
    if (pending_.count(p)) continue;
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

std::optional<std::pair<Point, bool>> FakeClient::clicked_point(const XButtonEvent& event, int& rx, int& ry) {
  const Window surface = kind_ == Kind::Qq ? top_.window : board_.window;
  Window child = 0;
  XTranslateCoordinates(display_, DefaultRootWindow(display_), surface, event.x_root, event.y_root, &rx, &ry, &child);
  double c = 0, r = 0;
  switch (kind_) {
    case Kind::BlackStone: c = (rx + 8) / 23.0, r = (ry + 8) / 23.0; break;
    case Kind::Orc: c = (rx - 45) / 32.0, r = (ry - 52) / 32.0; break;
    case Kind::Qq: c = (rx - 100) / 35.0, r = (ry - 90) / 35.0; break;
  }
  if (c < 0.5 || c > 15.5 || r < 0.5 || r > 15.5) return std::nullopt;
  const Point p{int(std::lround(c)), int(std::lround(r))};
  return std::pair{p, std::abs(c - p.c) < 0.3 && std::abs(r - p.r) < 0.3};
}

// What the client says to a click on point p while the script is at step.
std::string FakeClient::judge(Point p, const Step* step, bool black) const {
  if (step && step->op == "OFFER")
    return std::find(offered_.begin(), offered_.end(), p) != offered_.end() ? "ok" : "not-its-turn";
  if (stones_.count(p)) return "occupied";
  if (!playing_ || !step || (step->op != "S" && step->op != "S2")) return "not-its-turn";
  if (black && forbidden_for_black(stones_, p)) return "forbidden";
  return "ok";
}

void FakeClient::log_click(const std::string& verdict, Point p) {
  clicks_ << verdict << ' ' << point_name(p) << std::endl;
}

void FakeClient::on_click(const XButtonEvent& event) {
  if (event.window == dialog_ && dialog_) {
    XDestroyWindow(display_, dialog_);
    dialog_ = 0;
    system_white_ = !system_white_;
    step_done();
    return;
  }
  int rx = 0, ry = 0;
  const std::optional<std::pair<Point, bool>> point = clicked_point(event, rx, ry);
  const auto near = [&](int x, int y) { return std::abs(rx - x) <= 6 && std::abs(ry - y) <= 6; };
  if (kind_ == Kind::BlackStone) {
    if (near(-31, -42)) {
      if (!moves_.empty() && !game_over_) end_game();
      stones_.clear(), pending_.clear(), marked_.clear(), playing_ = false;
    }
    if (near(107, -42) && !playing_) next_game();
    if (event.button == 3 && point) {
      const std::string verdict = !point->second              ? "off-board"
                                  : stones_.count(point->first) ? "occupied"
                                  : playing_                    ? "not-its-turn"
                                                                : "ok";
      log_click(verdict, point->first);
      if (verdict == "ok") place(point->first, black_to_move(), false);
      return;
    }
  }
  if (kind_ == Kind::Qq && near(380, 695) && !playing_) {
    stones_.clear(), pending_.clear(), marked_.clear();
    next_game();
  }
  if (kind_ == Kind::Qq && near(180, 671) && current() && current()->op == "SWAP") {
    system_white_ = !system_white_;
    step_done();
    return;
  }
  if (event.button != 1 || !point) return;
  if (!point->second) {
    log_click("off-board", point->first);
    return;
  }
  const Step* step = current();
  const bool black = step && step->op == "S2" ? true : black_to_move();
  const std::string verdict = judge(point->first, step, black);
  log_click(verdict, point->first);
  if (verdict == "ok") play_click(point->first);
}

void FakeClient::play_click(Point p) {
  const Step* step = current();
  if (step->op == "S") {
    max_reply_ms_ = std::max<long long>(max_reply_ms_, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                           Clock::now() - step_started_).count());
    place(p, black_to_move(), true);
    step_done();
  } else if (step->op == "S2") {
    place(p, true, true);
    if (++offered_clicks_ == 2) {
      offered_clicks_ = 0;
      step_done();
    }
  } else if (step->op == "OFFER") {
    // BlackStone and QQ take the clicked move away; ORC keeps it.
    const Point other = offered_[0] == p ? offered_[1] : offered_[0];
    stones_.erase(kind_ == Kind::Orc ? other : p);
    std::erase(moves_, kind_ == Kind::Orc ? other : p);
    marked_.clear();
    offered_.clear();
    step_done();
  }
}

void FakeClient::place(Point p, bool black, bool echoed) {
  stones_[p] = black;
  marked_ = {p};
  moves_.push_back(p);
  if (echoed && options_.echo_ms > 0) pending_[p] = Clock::now() + std::chrono::milliseconds(options_.echo_ms);
  if (playing_) ++placed_;
  if (playing_ && makes_five(stones_, p, black)) end_game();
}

void FakeClient::start_noise(Clock::time_point now) {
  const int count = int(moves_.size());
  if (!options_.noise || !pending_.empty() || noise_done_.count(count) || (count != 2 && count != 3 && count != 5))
    return;
  noise_done_.insert(count);
  const Window root = DefaultRootWindow(display_);
  Window surface = kind_ == Kind::BlackStone ? board_.window : top_.window;
  int sx = 0, sy = 0;
  Window child = 0;
  XTranslateCoordinates(display_, surface, root, 0, 0, &sx, &sy, &child);
  if (count == 2) {
    // A one-point popup beside the last move, over an empty point.
    const Point last = moves_.back();
    for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{1, 1}}) {
      const Point p{last.c + dc, last.r + dr};
      if (p.c < 1 || p.c > 15 || p.r < 1 || p.r > 15 || stones_.count(p)) continue;
      const Grid& grid = stones_grid();
      XSetWindowAttributes attributes{};
      attributes.override_redirect = True;
      attributes.background_pixel = kPopup;
      popup_ = XCreateWindow(display_, root, sx + int(grid.cx(p.c)) - 13, sy + int(grid.cy(p.r)) - 13, 26, 26, 0,
                             CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
      XMapRaised(display_, popup_);
      break;
    }
  } else if (count == 3) {
    // A plain window over the whole board, as another program opens one.
    cover_ = XCreateSimpleWindow(display_, root, sx - 10, sy - 10, 380, 380, 0, 0, kCover);
    Xutf8SetWMProperties(display_, cover_, "Notes", "Notes", nullptr, 0, nullptr, nullptr, nullptr);
    place_as_asked(cover_, sx - 10, sy - 10, 380, 380);
    XMapRaised(display_, cover_);
  } else {
    // The user drags the client's window a little.
    XMoveWindow(display_, top_.window, 37, 23);
    XFlush(display_);
    return;
  }
  noise_until_ = now + kNoiseTime;
  XFlush(display_);
}

void FakeClient::end_noise() {
  for (Window* w : {&popup_, &cover_})
    if (*w) {
      XDestroyWindow(display_, *w);
      *w = 0;
    }
}

void FakeClient::end_game() {
  if (game_over_) return;
  game_over_ = true;
  game_over_at_ = Clock::now();
  std::string stones;
  for (const bool black : {true, false}) {
    stones += black ? " B" : " W";
    for (const auto& [p, b] : stones_)
      if (b == black) stones += ',' + point_name(p);
  }
  games_.push_back(stones);
  if (kind_ == Kind::Qq) playing_ = false;
  if (int(games_.size()) >= options_.games) finish();
}

void FakeClient::next_game() {
  playing_ = true;
  game_over_ = false;
  next_ = 0;
  moves_.clear();
  noise_done_.clear();
  step_started_ = Clock::now();
}

void FakeClient::opponent_moves(Clock::time_point now) {
  const Step* step = current();
  if (!step || !playing_ || now - step_started_ < kOpponentDelay || !pending_.empty() || now < noise_until_) return;
  if (step->op == "O*") {
    for (const char* name : kEdgePoints) {
      Point p;
      if (parse_point(name, p) && !stones_.count(p) && !(black_to_move() && forbidden_for_black(stones_, p))) {
        place(p, black_to_move(), false);
        break;
      }
    }
    step_done();
  } else if (step->op == "O" && step->points.size() == 1) {
    place(step->points[0], black_to_move(), false);
    step_done();
  } else if (step->op == "OFFER" && step->points.size() == 2 && offered_.empty()) {
    offered_ = step->points;
    place(offered_[0], true, false);
    place(offered_[1], true, false);
    marked_ = {offered_[0], offered_[1]};
  } else if (step->op == "REMOVE" && step->points.size() == 1) {
    stones_.erase(step->points[0]);
    std::erase(moves_, step->points[0]);
    marked_.clear();
    step_done();
  } else if (step->op == "SWAP" && kind_ == Kind::BlackStone && !dialog_) {
    dialog_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 600, 480, 200, 150, 0, 0, kBoard);
    XSelectInput(display_, dialog_, ButtonPressMask);
    Xutf8SetWMProperties(display_, dialog_, "Information", "Information", nullptr, 0, nullptr, nullptr, nullptr);
    place_as_asked(dialog_, 600, 480, 200, 150);
    XMapWindow(display_, dialog_);
  }
}

void FakeClient::advance(Clock::time_point now) {
  dirty_ = true;
  std::erase_if(pending_, [&](const auto& p) { return p.second <= now; });
  if (now >= noise_until_)
    end_noise();
  else if (popup_)
    XRaiseWindow(display_, popup_);  // a notification that keeps itself on top
  if (playing_ && !game_over_ && next_ >= steps_.size() && pending_.empty()) end_game();
  if (game_over_ && kind_ == Kind::Orc && !done_ && now - game_over_at_ >= kOrcNextGame) {
    stones_.clear(), marked_.clear();
    next_game();
  }
  start_noise(now);
  opponent_moves(now);
}

void FakeClient::finish() {
  done_ = true;
  std::ofstream out(result_ + ".part");
  for (const bool black : {true, false}) {
    out << (black ? "black" : "white");
    for (const auto& [p, b] : stones_)
      if (b == black) out << ' ' << point_name(p);
    out << '\n';
  }
  out << "max_reply_ms " << max_reply_ms_ << '\n';
  for (std::size_t i = 0; i < games_.size(); ++i) out << "game" << i + 1 << games_[i] << '\n';
  out.close();
  std::rename((result_ + ".part").c_str(), result_.c_str());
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
    if (options_.vanish_after > 0 && placed_ >= options_.vanish_after) {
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

bool read_options(int argc, char** argv, Options& options) {
  for (int i = 4; i < argc; ++i) {
    const std::string name = argv[i];
    const auto number = [&](int& out) {
      if (i + 1 >= argc) return false;
      out = std::atoi(argv[++i]);
      return true;
    };
    if (name == "--realistic")
      options.look.realistic = true;
    else if (name == "--noise")
      options.noise = true;
    else if (!((name == "--vanish-after" && number(options.vanish_after)) ||
               (name == "--darker" && number(options.look.darker_percent)) ||
               (name == "--echo-ms" && number(options.echo_ms)) || (name == "--games" && number(options.games))))
      return false;
  }
  return options.games >= 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, Kind> kinds = {{"blackstone", Kind::BlackStone}, {"orc", Kind::Orc}, {"qq", Kind::Qq}};
  Options options;
  if (argc < 4 || !kinds.count(argv[1]) || !read_options(argc, argv, options)) {
    std::cerr << "usage: fake_client blackstone|orc|qq SCRIPT RESULT [--vanish-after N] [--realistic] "
                 "[--darker PERCENT] [--noise] [--echo-ms MS] [--games N]\n";
    return 2;
  }
  std::vector<Step> steps;
  std::vector<Point> start;
  bool system_white = true;
  if (!read_script(argv[2], steps, start, system_white)) {
    std::cerr << "fake_client: bad script\n";
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::cerr << "fake_client: no display\n";
    return 2;
  }
  FakeClient client(display, kinds.at(argv[1]), start, std::move(steps), system_white, argv[3], options);
  return client.run();
}
