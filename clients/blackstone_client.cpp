/*
 * Drives the BlackStone window. Each operation finds the top-level window by title, then the board
 * child under (200, 200). Reads capture that child's surface and classify it with the BlackStone
 * cell geometry. Clicks turn grid coordinates into screen points from the child's rectangle, so a
 * moved window is followed on every call.
 */
#include "clients/blackstone_client.h"

namespace gorvane::clients {
namespace {

constexpr ClickStyle kPointClick{MouseButton::Left, true, 20, 20};
constexpr ClickStyle kButtonClick{MouseButton::Left, true, 0, 20};
constexpr ClickStyle kRightClick{MouseButton::Right, true, 0, 100};
// The exact title of the dialog through which the client offers the colour swap.
constexpr std::string_view kSwapDialog = "Information";

// Grid points, fractional ones for the buttons, relative to the board child.
int grid_offset(double coordinate) { return int(23 * coordinate) - 8; }

}  // namespace

WindowId BsClient::board(TitleMatch match, std::size_t limit) {
  const WindowId top = find_titled(desktop_, kTitle, match, limit);
  // The child counts only when it lies inside the client's window and no other top-level window
  // covers the area the cells are read from.
  return top == kNoWindow ? kNoWindow : visible_window_under(desktop_, top, 200, 200, kBlackStoneCells.area());
}

bool BsClient::present() { return find_titled(desktop_, kTitle, TitleMatch::Prefix) != kNoWindow; }

std::optional<BoardRead> BsClient::read(TitleMatch match, std::size_t limit) {
  const WindowId top = find_titled(desktop_, kTitle, match, limit);
  if (top == kNoWindow) return std::nullopt;
  // The window is restored and the child shown before the capture, so a minimised or hidden client
  // is not read as a blank board.
  desktop_.restore(top);
  const WindowId child = visible_window_under(desktop_, top, 200, 200, kBlackStoneCells.area());
  if (child == kNoWindow) return std::nullopt;
  desktop_.show_without_activating(child);
  // With block_x and block_y both 5, the read square of 23 * 18 + 5 + 19 = 438 pixels holds every
  // block in both directions.
  const int extent = kBlackStoneCells.extent();
  const std::optional<Image> image = desktop_.capture(child, 0, 0, extent, extent);
  if (!image) return std::nullopt;
  return read_cells(*image, kBlackStoneCells);
}

std::optional<BoardRead> BsClient::read_board() { return read(TitleMatch::Prefix, 1000); }

int BsClient::count_stones() {
  // Searches up to 10000 top-level windows, where read_board searches 1000.
  const std::optional<BoardRead> board = read(TitleMatch::Prefix, 10000);
  return board ? int(board->black.size() + board->white.size()) : kNotFound;
}

Square BsClient::last_move(Scan scan, const std::vector<Square>& line) {
  const std::optional<BoardRead> board = read(TitleMatch::Exact, 1000);
  // An exact title is required here, as for the clicks, while read_board accepts any title that
  // begins with the client's name.
  return board ? first_stone_off_line(*board, line, scan) : kNoSquare;
}

bool BsClient::click_point(Square display) {
  const WindowId child = board(TitleMatch::Exact);
  const std::optional<Rect> r = desktop_.rect(child);
  if (child == kNoWindow || !r) return false;
  // 23 * column - 8 lands at the middle of the cell's sampled block. Example: column 1 gives x =
  // 15, and that block spans pixels 5 to 23.
  click_at(desktop_, r->left + 23 * column_of(display) - 8, r->top + 23 * row_of(display) - 8, kPointClick);
  return true;
}

void BsClient::right_click_point(Square display) {
  const WindowId child = board(TitleMatch::Exact);
  const std::optional<Rect> r = desktop_.rect(child);
  if (child == kNoWindow || !r) return;
  click_at(desktop_, r->left + 23 * column_of(display) - 8, r->top + 23 * row_of(display) - 8, kRightClick);
}

void BsClient::click_button(double column, double row) {
  const WindowId child = board(TitleMatch::Exact);
  const std::optional<Rect> r = desktop_.rect(child);
  if (child == kNoWindow || !r) return;
  click_at(desktop_, r->left + grid_offset(column), r->top + grid_offset(row), kButtonClick);
}

void BsClient::click_swap_colour() {
  const WindowId child = board(TitleMatch::Exact);
  const std::optional<Rect> r = desktop_.rect(child);
  if (child == kNoWindow || !r) return;
  // Two clicks above the board, 65 and then 31 pixels over its top edge, with no check in between
  // of what the first one opened.
  click_at(desktop_, r->left + 15, r->top - 65, kButtonClick);
  click_at(desktop_, r->left + 15, r->top - 31, kButtonClick);
}

bool BsClient::swap_dialog_present() {
  return find_titled(desktop_, kSwapDialog, TitleMatch::Exact) != kNoWindow;
}

void BsClient::confirm_swap_dialog() {
  const WindowId dialog = find_titled(desktop_, kSwapDialog, TitleMatch::Exact);
  const std::optional<Rect> r = desktop_.rect(dialog);
  if (dialog == kNoWindow || !r) return;
  desktop_.restore(dialog);
  // The dialog's button is pressed at a fixed offset of (92, 92) from its corner, with half-second
  // pauses, and the pointer is left there.
  desktop_.move_pointer(r->left + 92, r->top + 92);
  desktop_.sleep_ms(500);
  desktop_.button(MouseButton::Left, true);
  desktop_.sleep_ms(500);
  desktop_.button(MouseButton::Left, false);
  desktop_.sleep_ms(500);
}

void BsClient::outline_stones() {
  const WindowId child = board(TitleMatch::Prefix);
  const std::optional<BoardRead> stones = read(TitleMatch::Prefix, 1000);
  // Both the child and a board read are needed: the outlines are drawn on the child's own surface
  // at the grid positions of the stones read.
  if (child == kNoWindow || !stones) return;
  const auto outline = [&](const std::vector<Square>& squares, std::uint32_t fill, std::uint32_t edge) {
    for (Square s : squares) {
      const int x0 = 23 * (column_of(s) - 1), y0 = 23 * (row_of(s) - 1);
      // The box spans x0 + 5 to x0 + 23 and y0 to y0 + 18 inside the stone's 23-pixel cell.
      desktop_.draw_ellipse(child, {x0 + 5, y0, x0 + 23, y0 + 18}, fill, edge, 3);
    }
  };
  outline(stones->white, 0xFFFFFF, 0x000000);
  outline(stones->black, 0x000000, 0xFFFFFF);
}

}  // namespace gorvane::clients
