#pragma once

// The pixels of the stand-in clients: a surface held in memory and painted
// either flat (one colour per cell block, the readers' clean picture) or as
// a real client paints: a wooden board with a light gradient, grid lines and
// star points, and anti-aliased shaded stones.

#include <cstdint>
#include <vector>

namespace stand_in {

struct Canvas {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB

  Canvas() = default;
  Canvas(int w, int h, std::uint32_t fill) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), fill) {}

  std::uint32_t at(int x, int y) const;
  void set(int x, int y, std::uint32_t rgb);
  void fill(int x, int y, int w, int h, std::uint32_t rgb);
};

// How a board is painted: its look, and how much darker than the usual
// colour (in percent) the wood is.
struct Look {
  bool realistic = false;
  int darker_percent = 0;
};

// A board grid on a surface: the centre of point (1, 1) in surface
// coordinates (a pixel's centre is at +0.5), the distance between points,
// half the side of a flat stone's square and a realistic stone's radius.
struct Grid {
  double x, y, step, half, radius;
  double cx(int column) const { return x + step * (column - 1); }
  double cy(int row) const { return y + step * (row - 1); }
};

// The wood under the area (x, y, w, h): flat or with grain, gradient, grid
// lines and star points.
void paint_board(Canvas& canvas, const Look& look, const Grid& grid, int x, int y, int w, int h);
// A stone at the grid point: flat, the square the reader samples in one
// colour; realistic, a shaded disc.
void paint_stone(Canvas& canvas, const Look& look, const Grid& grid, int column, int row, bool black);
// A disc of one colour, anti-aliased against what is below it.
void paint_disc(Canvas& canvas, double cx, double cy, double radius, std::uint32_t rgb);

}  // namespace stand_in
