/*
 * Reads and drives QQ through its large "五子棋" game window, found again on every call, and through
 * the QQGame lobby when taking a seat. Board reads, marker reads and probes all capture the same
 * 700-pixel square from the window's origin. Clicks are placed from the window's screen rectangle
 * plus fixed offsets, and the pointer goes back afterwards. Popups and small same-titled dialogs
 * are told apart only by title and size, and are clicked at fixed fractions of their rectangles.
 * The diagnostic commands draw outlines or pixels over the window to show what was read.
 */
#include "clients/qq_client.h"

#include <array>

#include "clients/orc_client.h"

namespace gorvane::clients {
namespace {

// kQuickClick differs only in having no settle pauses; only the chat box click uses it.
constexpr ClickStyle kQqClick{MouseButton::Left, true, 0, 20};
constexpr ClickStyle kQuickClick{MouseButton::Left, true, 0, 0};
constexpr int kSurfaceExtent = 700;  // covers the board, the seats and the buttons

// Too small for the probes, or lying wholly above or left of the screen origin.
bool small_window(const Rect& r) { return r.width() < 500 || r.height() < 500 || r.right < 0 || r.bottom < 0; }

// The chat's words; the list the client's users knew had an 80th entry that
// the draw below never reaches, so it is not kept.
constexpr std::array<std::string_view, 79> kChatWords = {
    "admire", "agree",  "ai",     "ah",        "angry",  "baobao", "bigman", "bored",   "bored1", "bow",
    "brag",   "brother", "buddhi", "careful",  "clap",   "colorlook", "cool", "courage", "crazy", "cry",
    "cu",     "cuo",    "di",     "die",       "doubt",  "drink",  "drunk",  "dunno",   "faint",  "find",
    "gf",     "gongxi", "haha",   "hammer",    "hand",   "happy",  "hehe",   "heihei",  "hero",   "hi",
    "hua",    "hug",    "humble", "jia",       "jump",   "kick",   "knife",  "kuqi",    "la",     "lag",
    "laugh",  "lazy",   "lick",   "life",      "lov",    "makeup", "meeting", "monkey", "nocloth", "nod",
    "nono",   "noway",  "oath",   "pain",      "pei",    "poem",   "poor1",  "tender",  "thank",  "touch",
    "trip",   "wake",   "wanfu",  "wizard",    "xiaoao", "xixi",   "yawn",   "yizi",    "zzz",
};

// Vertical offsets of the action menu's entries, indexed by action's n; 180 more on a wide screen.
constexpr std::array<int, 10> kActionOffsets = {550, 580, 685, 625, 700, 640, 670, 655, 610, 595};

// Searched in this order; close_popups handles at most one per call.
constexpr std::array<std::string_view, 6> kPopupTitles = {"开通超级玩家", "提示信息", "查找座位",
                                                           "查询他人游戏状态", "QQGame设置", "小喇叭"};

// The lobby's seats: tables in three columns 141 pixels apart from x 26,
// rows 167 pixels apart; a free seat's 10 x 10 probe block sums (as
// 0x00BBGGRR values) to 84 in units of ten million.
constexpr int kTableColumns = 3;
constexpr int kTableColumnStep = 141, kTableRowStep = 167, kFirstTableX = 26;
constexpr int kLeftSeatY = 44, kLeftSeatEnd = 545, kRightSeatY = 134, kRightSeatEnd = 635, kRightSeatDx = 91;
constexpr std::int64_t kFreeSeatUnits = 84;

// A seat's probe block: its colours summed as 0x00BBGGRR values, in units
// of ten million.
std::int64_t seat_units(const Image& lobby, int x, int y) {
  // The sum is divided with truncation, so the free test compares the whole number of units only.
  std::int64_t sum = 0;
  for (int j = y; j < y + 10; ++j)
    for (int i = x; i < x + 10; ++i) {
      const std::uint32_t rgb = lobby.at(i, j);
      sum += std::int64_t((rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF));
    }
  return sum / 10'000'000;
}

// Every seat probe of the lobby, left seats first in each table column.
template <class Visit>
void for_each_seat(Visit&& visit) {
  // For each column, left seats at y 44, 211 and 378, and right seats 91 to the right at y 134,
  // 301 and 468. That gives six seats per column and 18 in all.
  for (int k = 0; k < kTableColumns; ++k) {
    const int x = kFirstTableX + kTableColumnStep * k;
    for (int y = kLeftSeatY; y < kLeftSeatEnd; y += kTableRowStep) visit(x, y, false);
    for (int y = kRightSeatY; y < kRightSeatEnd; y += kTableRowStep) visit(x + kRightSeatDx, y, true);
  }
}

}  // namespace

std::optional<Image> QqClient::capture_window(WindowId window) {
  // Always this fixed square from the surface origin, whatever the window's size.
  return desktop_.capture(window, 0, 0, kSurfaceExtent, kSurfaceExtent);
}

bool QqClient::present() { return find_large_game_window(desktop_) != kNoWindow; }

std::optional<BoardRead> QqClient::read_board() {
  const WindowId window = find_large_game_window(desktop_);
  if (window == kNoWindow) return std::nullopt;
  // Shown without raising; uncover() raises the frame itself only when the grid is covered.
  desktop_.show_without_activating(window);
  if (!uncover(desktop_, window, kLargeGridCells.area())) return std::nullopt;
  const std::optional<Image> image = capture_window(window);
  if (!image) return std::nullopt;
  return read_cells(*image, kLargeGridCells);
}

Square QqClient::last_move(Scan scan, const std::vector<Square>&) {
  const WindowId window = find_large_game_window(desktop_);
  const std::optional<Image> image = window == kNoWindow ? std::nullopt : capture_window(window);
  return image ? qq_marker(*image, scan) : kNoSquare;
}

bool QqClient::click_point(Square display) {
  const WindowId window = find_large_game_window(desktop_);
  if (window == kNoWindow || !uncover(desktop_, window, kLargeGridCells.area())) return false;
  // Offsets on a 35-pixel grid from (100, 90) inside the window. For example, column 2, row 5 is
  // clicked 170 across and 265 down.
  click_window(35 * column_of(display) + 100, 35 * row_of(display) + 90);
  return true;
}

// The window is found again for every click so the offsets follow it wherever it moved; a missing
// window drops the click silently.
void QqClient::click_window(int dx, int dy, int hold_ms) {
  const WindowId window = find_large_game_window(desktop_);
  const std::optional<Rect> r = desktop_.rect(window);
  if (window == kNoWindow || !r) return;
  ClickStyle style = kQqClick;
  style.hold_ms = hold_ms;
  click_at(desktop_, r->left + dx, r->top + dy, style);
}

void QqClient::click_screen(int x, int y) { click_at(desktop_, x, y, kQqClick); }

bool QqClient::probe_active(int x, int y, int wanted) {
  const WindowId window = find_large_game_window(desktop_);
  const std::optional<Rect> r = desktop_.rect(window);
  if (window == kNoWindow || !r) return false;
  // A window too small to hold the probe answers "active", so that the
  // loop presses on rather than waiting for a button it cannot see.
  if (small_window(*r)) return true;
  // Active only when the probe average at (x, y) equals wanted exactly; a failed capture reads as
  // inactive.
  const std::optional<Image> image = capture_window(window);
  return image && probe_average(*image, x, y) == wanted;
}

std::pair<int, int> QqClient::seat_flags(bool right_side) {
  const WindowId window = find_large_game_window(desktop_);
  const std::optional<Rect> r = desktop_.rect(window);
  if (window == kNoWindow || !r || small_window(*r)) return {kSeatMissing, kSeatMissing};
  const std::optional<Image> image = capture_window(window);
  if (!image) return {kSeatMissing, kSeatMissing};
  // The probe at x 670 comes first and the one at x 40 second; both are kSeatMissing when the
  // window cannot be read.
  return {qq_seat_flag(seat_average(*image, 670, 180), right_side),
          qq_seat_flag(seat_average(*image, 40, 180), right_side)};
}

void QqClient::arrange() {
  const WindowId window = find_large_game_window(desktop_);
  const std::optional<Rect> r = desktop_.rect(window);
  if (window == kNoWindow || !r) return;
  // Moves the window to the screen's top left at its present size, topmost, before raising and
  // restoring it.
  desktop_.place_topmost(window, 0, 0, r->width(), r->height());
  desktop_.raise(window);
  desktop_.restore(window);
}

// Only the first popup found is closed, by a click 5 pixels in from its top right corner; others
// wait for later calls.
void QqClient::close_popups() {
  for (std::string_view title : kPopupTitles) {
    const WindowId popup = find_titled(desktop_, title, TitleMatch::Exact);
    if (const std::optional<Rect> r = desktop_.rect(popup); popup != kNoWindow && r) {
      click_screen(r->right - 5, r->top + 5);
      return;
    }
  }
}

// First clicks the middle, three quarters down, of a small on-screen dialog. A second later, it
// looks again with a looser size test and clicks three quarters across and down of any match.
void QqClient::dismiss_small_dialog() {
  const WindowId dialog = find_titled_if(desktop_, kTitle, [](const Rect& r) {
    return r.width() < 400 && r.height() < 400 && r.width() > 20 && r.height() > 20 && r.left >= 0 && r.top >= 0;
  });
  const std::optional<Rect> r = desktop_.rect(dialog);
  if (dialog == kNoWindow || !r) return;
  click_screen((r->left + r->right) / 2, r->top + 3 * r->height() / 4);
  desktop_.sleep_ms(1000);
  const WindowId still = find_titled_if(desktop_, kTitle, [](const Rect& s) { return s.width() < 500 && s.height() < 500; });
  if (const std::optional<Rect> s = desktop_.rect(still); still != kNoWindow && s)
    click_screen(s->left + 3 * s->width() / 4, s->top + 3 * s->height() / 4);
}

void QqClient::close_game_window() {
  const WindowId window = find_large_game_window(desktop_);
  if (const std::optional<Rect> r = desktop_.rect(window); window != kNoWindow && r)
    click_screen(r->right - 20, r->top + 10);
}

void QqClient::confirm_small_dialog() {
  const WindowId dialog = find_titled_if(desktop_, kTitle, [](const Rect& r) {
    return r.width() < 500 && r.height() < 500 && r.right >= 1 && r.bottom >= 1;
  });
  if (const std::optional<Rect> r = desktop_.rect(dialog); dialog != kNoWindow && r)
    click_screen((3 * r->left + r->right) / 4, (3 * r->bottom + r->top) / 4);
}

void QqClient::after_draw() {
  // The button click comes first, then a one-second pause before the dialog is confirmed.
  click_window(310, 695);
  desktop_.sleep_ms(1000);
  confirm_small_dialog();
}

void QqClient::chat() {
  const WindowId window = find_large_game_window(desktop_);
  const std::optional<Rect> r = desktop_.rect(window);
  if (window == kNoWindow || !r) return;
  // Opens the chat input; keys 191 twice, the word, then 32 follow in this order.
  click_at(desktop_, r->left + 800, r->top + 718, kQuickClick);
  desktop_.sleep_ms(1000);
  desktop_.key(191);
  desktop_.key(191);
  // Letters go as their upper-case key codes; the word ends at its first
  // character below 'a' (the digit of "bored1").
  const std::string_view word = kChatWords[std::size_t(random_.below(int(kChatWords.size())))];
  // At most 20 letters are typed, each moved from 'a'..'z' to 'A'..'Z', so "hi" sends the codes of
  // 'H' and 'I'.
  for (std::size_t i = 0; i < word.size() && i < 20 && word[i] >= 'a' && word[i] <= 'z'; ++i)
    desktop_.key(word[i] - 'a' + 'A');
  desktop_.key(32);
  desktop_.sleep_ms(1000);
  // The pointer rests over the send button for a moment before the click at the same offset.
  desktop_.move_pointer(r->left + 928, r->top + 718);
  desktop_.sleep_ms(200);
  click_window(928, 718);
  desktop_.sleep_ms(200);
}

void QqClient::emotion() {
  click_window(948, 718);
  desktop_.sleep_ms(100);
  int a = 0, b = 0;
  // Picks a cell of a 10 by 5 grid, drawing again while the pair is one of the four excluded ones.
  do {
    a = random_.below(10);
    b = random_.below(5);
  } while ((a == 2 && b == 0) || (a == 8 && b == 3) || (a == 4 && b == 1) || (a == 0 && b == 4));
  const std::optional<Rect> screen = desktop_.screen_rect();
  const int big = screen && screen->right > 1100 ? 1 : 0;
  // Cells count left and up from (933, 706), shifted a whole grid when the screen's right edge
  // passes 1100. For example, a = 3, b = 2 is clicked at 846, 656 on a narrow screen, and at
  // 933+7*29 = 1136, 706+3*25 = 781 on a wide one.
  click_window((10 * big - a) * 29 + 933, (5 * big - b) * 25 + 706);
  desktop_.sleep_ms(100);
  click_window(928, 718);
  desktop_.sleep_ms(100);
}

void QqClient::action(int n) {
  click_window(908, 718);
  desktop_.sleep_ms(200);
  const std::optional<Rect> screen = desktop_.screen_rect();
  const int big = screen && screen->right >= 1101 ? 1 : 0;
  // An n outside 0..9 clicks the menu button again instead of an entry; the check keeps the index
  // within kActionOffsets.
  if (n < 0 || n > 9) {
    click_window(908, 718);
    return;
  }
  click_window(908, kActionOffsets[std::size_t(n)] + 180 * big);
}

// Returns whether a right seat was taken; returns nothing when the lobby or its tables cannot be
// read or no seat is chosen.
std::optional<bool> QqClient::sit_down() {
  const WindowId lobby = find_classed(desktop_, "QQGame_MainFrame", "QQGame");
  if (lobby == kNoWindow) return std::nullopt;
  desktop_.sleep_ms(1000);
  std::optional<Rect> r = desktop_.rect(lobby);
  if (!r) return std::nullopt;
  // Placed topmost at x 728 with its size kept, so the tables are captured unobstructed.
  desktop_.place_topmost(lobby, 728, 0, r->width(), r->height());
  desktop_.restore(lobby);
  const std::optional<std::pair<Rect, Image>> tables = lobby_tables(lobby);
  if (!tables) return std::nullopt;
  const Rect& area = tables->first;
  const Image& image = tables->second;  // not a structured binding: clang 14 cannot capture one

  std::vector<std::pair<int, int>> left, right;
  for_each_seat([&](int x, int y, bool right_seat) {
    if (seat_units(image, x, y) == kFreeSeatUnits) (right_seat ? right : left).emplace_back(x, y);
  });
  bool right_side = false;
  std::pair<int, int> seat;
  // A coin toss chooses the free left seats when any exist; otherwise the free right seats are
  // used.
  if (random_.below(2) == 1 && !left.empty()) {
    seat = left[std::size_t(random_.below(int(left.size())))];
  } else if (!right.empty()) {
    right_side = true;
    seat = right[std::size_t(random_.below(int(right.size())))];
  } else {
    return std::nullopt;
  }
  // The seat is clicked twice, 20 ms apart, 5 pixels inside its probe block; two seconds later the
  // game window is arranged.
  click_screen(area.left + seat.first + 5, area.top + seat.second + 5);
  desktop_.sleep_ms(20);
  click_screen(area.left + seat.first + 5, area.top + seat.second + 5);
  desktop_.sleep_ms(2000);
  arrange();
  return right_side;
}

// The tables are the lobby child under (50, 200) from its top left. Its whole rectangle is
// captured and returned with the screen rectangle that seat offsets are added to.
std::optional<std::pair<Rect, Image>> QqClient::lobby_tables(WindowId lobby) {
  const WindowId tables = window_under(desktop_, lobby, 50, 200);
  const std::optional<Rect> area = desktop_.rect(tables);
  if (tables == kNoWindow || !area) return std::nullopt;
  std::optional<Image> image = desktop_.capture(tables, 0, 0, area->width(), area->height());
  if (!image) return std::nullopt;
  return std::pair{*area, std::move(*image)};
}

// Outlines each stone read with an ellipse of its own colour. Then returns the unit sums of every
// seat probe in for_each_seat order, or an empty list without a lobby.
std::vector<std::int64_t> QqClient::check_moves() {
  const WindowId window = find_large_game_window(desktop_);
  if (const std::optional<BoardRead> stones = read_board(); window != kNoWindow && stones) {
    const auto outline = [&](const std::vector<Square>& squares, std::uint32_t fill, std::uint32_t edge) {
      for (Square s : squares) {
        // Stones are outlined on a 35-pixel grid whose first point is at x 107, y 115.
        const int x0 = 107 + 35 * (column_of(s) - 1), y = 115 + 35 * (row_of(s) - 1);
        desktop_.draw_ellipse(window, {x0 + 3, y - 15, x0 + 18, y}, fill, edge, 1);
      }
    };
    outline(stones->white, 0xFFFFFF, 0x000000);
    outline(stones->black, 0x000000, 0xFFFFFF);
  }
  std::vector<std::int64_t> values;
  const WindowId lobby = find_classed(desktop_, "QQGame_MainFrame", "QQGame");
  const std::optional<std::pair<Rect, Image>> tables =
      lobby == kNoWindow ? std::nullopt : lobby_tables(lobby);
  if (tables) for_each_seat([&](int x, int y, bool) { values.push_back(seat_units(tables->second, x, y)); });
  return values;
}

void QqClient::mark_last_moves() {
  const WindowId window = find_large_game_window(desktop_);
  if (window == kNoWindow) return;
  // Both scan directions are tried, and each marker found gets its own grey circle.
  for (const Scan scan : {Scan::Forward, Scan::Backward}) {
    const Square s = last_move(scan, {});
    if (s == kNoSquare) continue;
    const int x = 118 + 35 * (column_of(s) - 1), y = 109 + 35 * (row_of(s) - 1);
    desktop_.draw_ellipse(window, {x - 8, y - 8, x + 8, y + 8}, 0x808080, 0xFFFFFF, 1);
  }
}

std::optional<std::pair<int, int>> QqClient::button_probes() {
  const WindowId window = find_large_game_window(desktop_);
  const std::optional<Image> image = window == kNoWindow ? std::nullopt : capture_window(window);
  if (!image) return std::nullopt;
  // The averages are read before the 3x3 white marks are painted over the probe points, so the
  // marks cannot change them.
  const std::pair averages{probe_average(*image, 346, 667), probe_average(*image, 190, 646)};
  for (const auto& [x, y] : {std::pair{346, 667}, std::pair{190, 646}})
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) desktop_.set_pixel(window, x + i, y + j, 0xFFFFFF);
  return averages;
}

}  // namespace gorvane::clients
