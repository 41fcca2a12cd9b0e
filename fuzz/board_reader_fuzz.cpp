// Fuzz target: the screen board readers. The input is a captured surface:
// two bytes each of width and height (at most 700), then the pixels, three
// bytes each, repeated as needed. Every stone read lies on the board, no
// square holds both colours, and the markers are board squares or none.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "clients/board_reader.h"

namespace {

using namespace gorvane;
using namespace gorvane::clients;

constexpr int kMaxSide = 700;

Image surface(const std::uint8_t* data, std::size_t size) {
  if (size < 7) return {};
  const int width = (data[0] << 8 | data[1]) % (kMaxSide + 1), height = (data[2] << 8 | data[3]) % (kMaxSide + 1);
  Image image(width, height);
  const std::size_t pixels = (size - 4) / 3;
  for (int y = 0, k = 0; y < height; ++y)
    for (int x = 0; x < width; ++x, ++k) {
      const std::uint8_t* p = data + 4 + 3 * (std::size_t(k) % pixels);
      image.set(x, y, std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16);
    }
  return image;
}

bool on_board_or_none(Square sq) { return sq == kNoSquare || on_board(sq); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Image image = surface(data, size);
  for (const CellGeometry& g : {kBlackStoneCells, kLargeGridCells}) {
    const BoardRead board = read_cells(image, g);
    for (const auto* stones : {&board.black, &board.white})
      if (!std::all_of(stones->begin(), stones->end(), [](Square sq) { return on_board(sq); })) std::abort();
    for (const Square sq : board.black)
      if (std::find(board.white.begin(), board.white.end(), sq) != board.white.end()) std::abort();
    for (const Scan scan : {Scan::Forward, Scan::Backward})
      if (!on_board_or_none(first_stone_off_line(board, board.black, scan))) std::abort();
  }
  for (const Scan scan : {Scan::Forward, Scan::Backward})
    if (!on_board_or_none(orc_marker(image, scan)) || !on_board_or_none(qq_marker(image, scan))) std::abort();
  if (size >= 7) {
    seat_average(image, data[4] * 3 - 20, data[5] * 3 - 20);
    probe_average(image, data[5] * 3 - 20, data[6] * 3 - 20);
  }
  return 0;
}
