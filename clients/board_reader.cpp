/*
 * Turns a capture of a client's board into stones, into the last-move square and into QQ's seat
 * states. Every measure is a brightness or redness sum over a block of pixels, divided down to a
 * per-channel average of 0 to 255 and compared with fixed thresholds. One column-major walker,
 * forward or backward, sets the order of the stone lists and the order in which the marker
 * searches meet the points.
 */
#include "clients/board_reader.h"

#include <algorithm>

namespace gorvane::clients {
namespace {

int block_sum(const Image& image, int x, int y, int width, int height) {
  int sum = 0;
  for (int j = y; j < y + height; ++j)
    for (int i = x; i < x + width; ++i) sum += brightness(image.at(i, j));
  return sum;
}

// The board's points in the scan's order, as (column, row).
template <class Visit>
void for_each_point(Scan scan, Visit&& visit) {
  for (int k = 0; k < kBoardSize; ++k) {
    const int column = scan == Scan::Forward ? 1 + k : kBoardSize - k;
    for (int l = 0; l < kBoardSize; ++l) {
      const int row = scan == Scan::Forward ? 1 + l : kBoardSize - l;
      // A visitor that returns false ends the whole walk, which lets a search stop at its first
      // hit.
      if (!visit(column, row)) return;
    }
  }
}

// ORC marks the last move by a centre that contrasts with the stone's ring.
bool orc_marked(const Image& image, int x, int y) {
  constexpr int kRingPixels = 480, kCentrePixels = 361;
  const int outer = block_sum(image, x + 3, y + 3, 29, 29);
  const int centre = block_sum(image, x + 8, y + 8, 19, 19);
  // The 29 x 29 block holds 841 pixels, and the inner 19 x 19 block 361, so the ring is 480
  // pixels; dividing by 3 gives a channel average.
  const int ring = (outer - centre) / kRingPixels / 3;
  const int centre_average = centre / kCentrePixels / 3;
  // A light ring (a white stone) is marked by a darker centre, and a dark ring (a black stone) by
  // a lighter one. A ring between 100 and 190 is no stone, so it is never marked.
  if (ring > 190) return centre_average < 190;
  if (ring < 100) return centre_average > 100;
  return false;
}

bool qq_marked(const Image& image, int x, int y) {
  int sum = 0;
  // Sums redness along a two-pixel horizontal bar and a two-pixel vertical bar, each 11 pixels
  // long, through the point. Redness goes negative on grey or white, so only strongly red pixels
  // push the sum over 80.
  for (int i = x - 6; i <= x + 4; ++i) sum += redness(image.at(i, y - 1)) + redness(image.at(i, y));
  for (int j = y - 6; j <= y + 4; ++j) sum += redness(image.at(x - 1, j)) + redness(image.at(x, j));
  return sum > 80;
}

}  // namespace

int brightness(std::uint32_t rgb) { return int(rgb >> 16 & 0xFF) + int(rgb >> 8 & 0xFF) + int(rgb & 0xFF); }
int redness(std::uint32_t rgb) { return int(rgb >> 16 & 0xFF) - int(rgb >> 8 & 0xFF) - int(rgb & 0xFF); }

int block_average(const Image& image, const CellGeometry& g, int column, int row) {
  const int x = g.x0 + g.step * (column - 1) + g.block_x;
  const int y = g.y0 + g.step * (row - 1) + g.block_y;
  // Example for BlackStone: a 19 x 19 block with divisor 361 yields 0 to 255, and above 170 reads
  // White, below 145 reads Black.
  return block_sum(image, x, y, g.block_size, g.block_size) / g.divisor / 3;
}

CellState classify(int average, const CellGeometry& g) {
  if (average > g.white_above) return CellState::White;
  if (average < g.black_below) return CellState::Black;
  return CellState::Empty;
}

bool BoardRead::holds(Square s) const {
  return std::find(black.begin(), black.end(), s) != black.end() ||
         std::find(white.begin(), white.end(), s) != white.end();
}

BoardRead read_cells(const Image& image, const CellGeometry& g) {
  BoardRead board;
  for_each_point(Scan::Forward, [&](int column, int row) {
    const CellState cell = classify(block_average(image, g, column, row), g);
    // Squares are made as (row, column), and they are pushed in forward scan order, which keeps
    // each list column-major.
    if (cell != CellState::Empty) (cell == CellState::Black ? board.black : board.white).push_back(make_square(row, column));
    return true;
  });
  return board;
}

Square first_stone_off_line(const BoardRead& board, const std::vector<Square>& line, Scan scan) {
  std::vector<bool> stone(256), on_line(256);
  for (Square s : board.black) stone[s] = true;
  for (Square s : board.white) stone[s] = true;
  for (Square s : line) on_line[s] = true;
  Square found = kNoSquare;
  for_each_point(scan, [&](int column, int row) {
    const Square s = make_square(row, column);
    // Returns kNoSquare when every stone read lies on the line.
    if (stone[s] && !on_line[s]) found = s;
    return found == kNoSquare;
  });
  return found;
}

Square orc_marker(const Image& image, Scan scan) {
  Square found = kNoSquare;
  for_each_point(scan, [&](int column, int row) {
    if (orc_marked(image, 27 + 32 * (column - 1), 34 + 32 * (row - 1))) found = make_square(row, column);
    return found == kNoSquare;
  });
  return found;
}

Square qq_marker(const Image& image, Scan scan) {
  Square found = kNoSquare;
  for_each_point(scan, [&](int column, int row) {
    if (qq_marked(image, 118 + 35 * (column - 1), 109 + 35 * (row - 1))) found = make_square(row, column);
    // Never stops the walk, so the last marked point in the scan's order wins.
    return true;
  });
  return found;
}

int qq_seat_flag(int average, bool right_side) {
  // Above 160 is a bright indicator, 85 to 160 is an empty seat (20), and below 85 is a dark
  // indicator. The table side swaps which of the two bright or dark states is the system's colour.
  if (average > 160) return right_side ? 0 : 1;
  if (average >= 85) return 20;
  return right_side ? 1 : 0;
}

int seat_average(const Image& image, int x, int y) { return block_sum(image, x, y, 15, 15) / 225 / 3; }
int probe_average(const Image& image, int x, int y) { return block_sum(image, x, y, 3, 3) / 9 / 3; }

}  // namespace gorvane::clients
