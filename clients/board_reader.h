#pragma once

// Reading a client's board from its pixels. Each client draws its grid at a
// fixed place on a window surface; a cell is classified from the average
// brightness of a block of pixels, and the clients that mark the last move
// do it with a marker that is found by scanning the grid. All functions take
// an image of the surface starting at its top-left corner.

#include <cstdint>
#include <vector>

#include "clients/desktop.h"
#include "engine/square.h"

namespace gorvane::clients {

// Where the cells lie and how their block averages are classified.
struct CellGeometry {
  int x0, y0, step;                          // the cell (1, 1) and the distance between cells
  int block_x, block_y, block_size;          // sampled block, relative to the cell's corner
  int divisor;                               // of the block's brightness sum, before the division by 3
  int white_above, black_below;              // block average thresholds
  // The surface width and height that hold every block.
  int extent() const { return x0 + step * (kBoardSize - 1) + block_x + block_size; }
  int extent_y() const { return y0 + step * (kBoardSize - 1) + block_y + block_size; }
  // The part of the surface the blocks lie in.
  Rect area() const { return {0, 0, extent(), extent_y()}; }
};

// BlackStone: 19 x 19 blocks on a 23-pixel grid.
inline constexpr CellGeometry kBlackStoneCells{0, 0, 23, 5, 5, 19, 361, 170, 145};
// ORC's "五子棋" window and QQ: 21 x 21 blocks on a 35-pixel grid. The
// divisor is larger than the pixel count, which is part of the thresholds.
inline constexpr CellGeometry kLargeGridCells{107, 90, 35, 0, 7, 21, 484, 180, 70};

enum class CellState { Empty, Black, White };

int brightness(std::uint32_t rgb);
int redness(std::uint32_t rgb);

int block_average(const Image& image, const CellGeometry& g, int column, int row);
CellState classify(int average, const CellGeometry& g);

// The stones on a client's board as display squares, each list in
// column-major order (columns from the left, rows from the top in each).
struct BoardRead {
  std::vector<Square> black, white;

  bool operator==(const BoardRead&) const = default;
  bool holds(Square s) const;
  bool empty() const { return black.empty() && white.empty(); }
};

BoardRead read_cells(const Image& image, const CellGeometry& g);

enum class Scan { Forward, Backward };

// BlackStone shows no marker: the first stone, in the scan's order, that is
// not on the current line (display squares).
Square first_stone_off_line(const BoardRead& board, const std::vector<Square>& line, Scan scan);

// ORC's board child: the stone whose centre contrasts with its ring.
inline constexpr int kOrcMarkerExtent = 514;
Square orc_marker(const Image& image, Scan scan);

// QQ: the point under a red cross. The forward scan keeps the last marker
// it meets, the backward scan likewise, so two markers give both points.
inline constexpr int kQqMarkerExtent = 613;
Square qq_marker(const Image& image, Scan scan);

// QQ's seat indicators: 1 for the system's colour, 0 for the opponent's, 20
// when nobody sits; which side is which depends on the table side.
int qq_seat_flag(int average, bool right_side);
// The 15 x 15 average of a seat indicator whose block starts at (x, y).
int seat_average(const Image& image, int x, int y);
// The 3 x 3 average of a button probe whose block starts at (x, y).
int probe_average(const Image& image, int x, int y);

}  // namespace gorvane::clients
