#include "tests/clients/stand_in_paint.h"

#include <algorithm>
#include <cmath>

namespace stand_in {
namespace {

constexpr std::uint32_t kFlatBoard = 0xB4A08C;  // brightness 480, mid-band of every reader
constexpr std::uint32_t kWood = 0xD0A870;       // brightness 488
constexpr std::uint32_t kLine = 0x604830;
constexpr double kGradient = 0.02;  // the wood is 2 % lighter at the top, 2 % darker at the bottom

int channel(std::uint32_t rgb, int shift) { return int(rgb >> shift & 0xFF); }

// Each channel is multiplied, rounded and clamped: kFlatBoard at 10 % darker turns 180, 160, 140
// into 162, 144, 126.
std::uint32_t scaled(std::uint32_t rgb, double factor) {
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0})
    out |= std::uint32_t(std::clamp(int(std::lround(channel(rgb, shift) * factor)), 0, 255)) << shift;
  return out;
}

std::uint32_t grey(double level) {
  const auto v = std::uint32_t(std::clamp(int(std::lround(level)), 0, 255));
  return v << 16 | v << 8 | v;
}

// Linear per channel: coverage 0.5 between 0x000000 and 0xFFFFFF gives 127.5, rounded to 128.
std::uint32_t blend(std::uint32_t below, std::uint32_t above, double coverage) {
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const double v = channel(below, shift) * (1 - coverage) + channel(above, shift) * coverage;
    out |= std::uint32_t(std::clamp(int(std::lround(v)), 0, 255)) << shift;
  }
  return out;
}

// Runs from 1.02 on the canvas's top row to 0.98 on its bottom row, times the darkening; a canvas
// one pixel high gets 1. With darker_percent 10 the top row gets 1.02 × 0.9 = 0.918.
double wood_factor(const Look& look, int y, int height) {
  const double along = height > 1 ? double(y) / (height - 1) : 0.5;
  return (1 + kGradient * (1 - 2 * along)) * (1 - look.darker_percent / 100.0);
}

bool star_point(int column, int row) {
  return (column == 8 && row == 8) || ((column == 4 || column == 12) && (row == 4 || row == 12));
}

}  // namespace

std::uint32_t Canvas::at(int x, int y) const {
  return x >= 0 && y >= 0 && x < width && y < height ? pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] : 0;
}

void Canvas::set(int x, int y, std::uint32_t rgb) {
  if (x >= 0 && y >= 0 && x < width && y < height) pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = rgb;
}

// The rectangle is clipped first, so a zero or negative width or height paints nothing.
void Canvas::fill(int x, int y, int w, int h, std::uint32_t rgb) {
  for (int j = std::max(y, 0); j < std::min(y + h, height); ++j)
    for (int i = std::max(x, 0); i < std::min(x + w, width); ++i) set(i, j, rgb);
}

void paint_disc(Canvas& canvas, double cx, double cy, double radius, std::uint32_t rgb) {
  for (int j = int(cy - radius) - 1; j <= int(cy + radius) + 1; ++j)
    for (int i = int(cx - radius) - 1; i <= int(cx + radius) + 1; ++i) {
      // Coverage ramps linearly over one pixel across the edge: a pixel centre at radius − 0.5 or
      // closer is fully covered, one at radius + 0.5 or farther is untouched; at radius 1.6, a
      // centre 1.6 away gets 0.5.
      const double coverage = std::clamp(radius + 0.5 - std::hypot(i + 0.5 - cx, j + 0.5 - cy), 0.0, 1.0);
      if (coverage > 0) canvas.set(i, j, blend(canvas.at(i, j), rgb, coverage));
    }
}

void paint_board(Canvas& canvas, const Look& look, const Grid& grid, int x, int y, int w, int h) {
  if (!look.realistic) {
    canvas.fill(x, y, w, h, scaled(kFlatBoard, 1 - look.darker_percent / 100.0));
    return;
  }
  for (int j = y; j < y + h; ++j) {
    // The gradient follows canvas rows, not the area's, so areas painted separately share one
    // gradient.
    const double factor = wood_factor(look, j, canvas.height);
    for (int i = x; i < x + w; ++i) canvas.set(i, j, scaled(kWood, factor));
  }
  const double shade = 1 - look.darker_percent / 100.0;
  // Point centres are truncated to whole pixels, and the lines span the first point to the last
  // whatever area was given.
  const int first_x = int(grid.cx(1)), last_x = int(grid.cx(15));
  const int first_y = int(grid.cy(1)), last_y = int(grid.cy(15));
  for (int k = 1; k <= 15; ++k) {
    canvas.fill(int(grid.cx(k)), first_y, 1, last_y - first_y + 1, scaled(kLine, shade));
    canvas.fill(first_x, int(grid.cy(k)), last_x - first_x + 1, 1, scaled(kLine, shade));
  }
  for (int column = 1; column <= 15; ++column)
    for (int row = 1; row <= 15; ++row)
      if (star_point(column, row)) paint_disc(canvas, grid.cx(column), grid.cy(row), 1.6, scaled(kLine, shade));
}

void paint_stone(Canvas& canvas, const Look& look, const Grid& grid, int column, int row, bool black) {
  const double cx = grid.cx(column), cy = grid.cy(row);
  if (!look.realistic) {
    canvas.fill(int(std::lround(cx - grid.half)), int(std::lround(cy - grid.half)), int(2 * grid.half),
                int(2 * grid.half), black ? 0x000000 : 0xFFFFFF);
    return;
  }
  // Lit from the upper left: a highlight there, the far side darker.
  const double r = grid.radius, hx = cx - 0.3 * r, hy = cy - 0.3 * r;
  for (int j = int(cy - r) - 1; j <= int(cy + r) + 1; ++j)
    for (int i = int(cx - r) - 1; i <= int(cx + r) + 1; ++i) {
      const double coverage = std::clamp(r + 0.5 - std::hypot(i + 0.5 - cx, j + 0.5 - cy), 0.0, 1.0);
      if (coverage <= 0) continue;
      const double light = std::hypot(i + 0.5 - hx, j + 0.5 - hy) / r;
      // A black stone reaches 125 at the highlight and falls to 25 at 0.7 radius from it; a white
      // one falls from 255 to 178.5 where light squared reaches 1.7.
      const double level = black ? 25 + 100 * std::pow(std::max(0.0, 1 - light / 0.7), 2)
                                 : 255 - 45 * std::min(light * light, 1.7);
      canvas.set(i, j, blend(canvas.at(i, j), grey(level), coverage));
    }
}

}  // namespace stand_in
