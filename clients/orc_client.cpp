/*
 * Reads and drives ORC through two windows. The large "五子棋" window holds the stones. The board
 * child under the "ORC Game Center " top window carries the last-move marker and takes clicks.
 * Every call looks both windows up again, so nothing is kept between calls. present() needs both
 * windows to be found.
 */
#include "clients/orc_client.h"

namespace gorvane::clients {
namespace {

// ORC clicks leave the pointer where the click put it.
constexpr ClickStyle kOrcClick{MouseButton::Left, false, 0, 20};

}  // namespace

// Shared with the QQ client, which finds its game window through this too; a window passes when
// either side reaches 500 pixels, so a wide but short window counts.
WindowId find_large_game_window(Desktop& desktop) {
  return find_titled_if(desktop, OrcClient::kStonesTitle,
                        [](const Rect& r) { return r.width() >= 500 || r.height() >= 500; });
}

bool OrcClient::present() {
  return find_large_game_window(desktop_) != kNoWindow && board_child() != kNoWindow;
}

WindowId OrcClient::board_child() {
  const WindowId top = find_titled(desktop_, kTitlePrefix, TitleMatch::Prefix);
  // Takes the child at (200, 200) inside the top window only if it belongs there and its marker
  // area is uncovered; the top window may be raised once to get there.
  return top == kNoWindow ? kNoWindow
                          : visible_window_under(desktop_, top, 200, 200, {0, 0, kOrcMarkerExtent, kOrcMarkerExtent});
}

std::optional<BoardRead> OrcClient::read_board() {
  const WindowId window = find_large_game_window(desktop_);
  if (window == kNoWindow) return std::nullopt;
  desktop_.raise(window);
  desktop_.show_without_activating(window);
  // A covered grid would read as the window on top of it, so a still-covered grid gives nothing
  // rather than a wrong board.
  if (!uncover(desktop_, window, kLargeGridCells.area())) return std::nullopt;
  const std::optional<Image> image =
      desktop_.capture(window, 0, 0, kLargeGridCells.extent(), kLargeGridCells.extent_y());
  if (!image) return std::nullopt;
  return read_cells(*image, kLargeGridCells);
}

Square OrcClient::last_move(Scan scan, const std::vector<Square>&) {
  const WindowId child = board_child();
  if (child == kNoWindow) return kNoSquare;
  const std::optional<Image> image = desktop_.capture(child, 0, 0, kOrcMarkerExtent, kOrcMarkerExtent);
  return image ? orc_marker(*image, scan) : kNoSquare;
}

bool OrcClient::click_point(Square display) {
  const WindowId child = board_child();
  const std::optional<Rect> r = desktop_.rect(child);
  if (child == kNoWindow || !r) return false;
  // Points sit on a 32-pixel grid offset (45, 52) from the child's top left. For example, column
  // 3, row 2 is clicked at 32*3+45 = 141 across and 32*2+52 = 116 down.
  click_at(desktop_, r->left + 32 * column_of(display) + 45, r->top + 32 * row_of(display) + 52, kOrcClick);
  return true;
}

std::vector<std::uint32_t> OrcClient::probe_colours() {
  const WindowId child = board_child();
  const std::optional<Image> image = child == kNoWindow ? std::nullopt : desktop_.capture(child, 621, 154, 5, 1);
  std::vector<std::uint32_t> colours;
  if (!image) return colours;
  for (int i = 0; i < 5; ++i) {
    const std::uint32_t rgb = image->at(i, 0);
    // Exchanges the low and third bytes and keeps the middle one, so 0x00112233 becomes
    // 0x00332211.
    colours.push_back((rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF));
  }
  return colours;
}

}  // namespace gorvane::clients
