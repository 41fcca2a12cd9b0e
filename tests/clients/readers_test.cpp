// The board readers on synthetic screenshots: cell blocks painted to exact
// averages at the thresholds' edges, last-move markers, seat indicators and
// button probes, and the clients' answers when their window is missing.

#include <gtest/gtest.h>

#include "clients/blackstone_client.h"
#include "clients/orc_client.h"
#include "clients/qq_client.h"
#include "tests/clients/memory_desktop.h"

namespace gorvane::clients {
namespace {

using testing::MemoryDesktop;
using testing::paint_block_sum;

// Paints the cell (column, row) so that its block average is exactly
// `average` (the lowest sum that gives it).
void paint_cell(Image& image, const CellGeometry& g, int column, int row, int average) {
  // Cells count from 1, so cell (1, 1)'s block starts at (x0 + block_x, y0 + block_y). The sum
  // handed over is average × 3 × divisor, three channels per pixel.
  paint_block_sum(image, g.x0 + g.step * (column - 1) + g.block_x, g.y0 + g.step * (row - 1) + g.block_y,
                  g.block_size, g.block_size, long(average) * 3 * g.divisor);
}

// The fill has brightness 480, an average of 160, inside the empty band of both geometries tested
// below, so unpainted cells read as empty.
Image board_image(const CellGeometry& g) { return Image(g.extent(), g.extent_y(), 0xB4A08C); }

struct ThresholdCase {
  const char* name;
  const CellGeometry* geometry;
  int average;
  CellState expected;
};

// Each pair straddles one threshold: BlackStone turns black between 145 and 144 and white between
// 170 and 171, the larger grid between 70 and 69 and between 180 and 181.
TEST(CellClassification, ThresholdsAtTheirEdges) {
  const ThresholdCase cases[] = {
      {"BlackStone 144", &kBlackStoneCells, 144, CellState::Black},
      {"BlackStone 145", &kBlackStoneCells, 145, CellState::Empty},
      {"BlackStone 170", &kBlackStoneCells, 170, CellState::Empty},
      {"BlackStone 171", &kBlackStoneCells, 171, CellState::White},
      {"ORC/QQ 69", &kLargeGridCells, 69, CellState::Black},
      {"ORC/QQ 70", &kLargeGridCells, 70, CellState::Empty},
      {"ORC/QQ 180", &kLargeGridCells, 180, CellState::Empty},
      {"ORC/QQ 181", &kLargeGridCells, 181, CellState::White},
  };
  for (const ThresholdCase& c : cases) {
    Image image = board_image(*c.geometry);
    paint_cell(image, *c.geometry, 4, 9, c.average);
    // Reading the average back first tells a painting error from a classification error.
    EXPECT_EQ(block_average(image, *c.geometry, 4, 9), c.average) << c.name;
    const BoardRead board = read_cells(image, *c.geometry);
    const std::size_t stones = board.black.size() + board.white.size();
    EXPECT_EQ(stones, c.expected == CellState::Empty ? 0u : 1u) << c.name;
    if (c.expected != CellState::Empty) {
      // The expected square puts the row first: cell (column 4, row 9) is make_square(9, 4).
      EXPECT_EQ((c.expected == CellState::Black ? board.black : board.white).at(0), make_square(9, 4)) << c.name;
    }
  }
}

TEST(CellClassification, StonesAreListedColumnByColumn) {
  Image image = board_image(kBlackStoneCells);
  // Painted out of order at average 0, which reads black. The expected list runs by column, then
  // by row: column 2 rows 3 and 14, then column 9, then column 15.
  for (auto [column, row] : {std::pair{9, 2}, {2, 14}, {2, 3}, {15, 15}}) paint_cell(image, kBlackStoneCells, column, row, 0);
  const BoardRead board = read_cells(image, kBlackStoneCells);
  EXPECT_EQ(board.black, (std::vector<Square>{make_square(3, 2), make_square(14, 2), make_square(2, 9), make_square(15, 15)}));
  EXPECT_TRUE(board.white.empty());
}

// ORC marks the last move by a centre of the other brightness than the ring.
void paint_orc_stone(Image& image, int column, int row, int ring, int centre) {
  // Cells are 32 pixels apart from (27, 34). The ring fills a 29-pixel square at offset 3; the 19
  // × 19 centre at offset 8 gets the sum centre × 3 × 361, 361 being its pixel count, so it
  // averages exactly `centre`.
  const int x = 27 + 32 * (column - 1), y = 34 + 32 * (row - 1);
  const std::uint32_t grey = std::uint32_t(ring) * 0x010101;
  image.fill(x + 3, y + 3, 29, 29, grey);
  paint_block_sum(image, x + 8, y + 8, 19, 19, long(centre) * 3 * 361);
}

// A white ring's centre counts as a marker at 189 but not at 190, a black ring's at 101 but not at
// 100; a ring of 150 gives no marker even with a black centre.
TEST(LastMoveMarkers, OrcRingAndCentre) {
  struct Case {
    int ring, centre;
    bool marked;
  } const cases[] = {
      {255, 189, true},  {255, 190, false},  // a white stone with a darker centre
      {0, 101, true},    {0, 100, false},    // a black stone with a lighter centre
      {150, 0, false},                       // neither a white nor a black ring
  };
  for (const Case& c : cases) {
    Image image(kOrcMarkerExtent, kOrcMarkerExtent, 0xB4A08C);
    paint_orc_stone(image, 6, 11, c.ring, c.centre);
    EXPECT_EQ(orc_marker(image, Scan::Forward), c.marked ? make_square(11, 6) : kNoSquare)
        << "ring " << c.ring << " centre " << c.centre;
  }
}

// Cells are 35 pixels apart from (118, 109). The cross is an 11 × 2 horizontal bar and a 2 × 11
// vertical bar, each starting 6 pixels before the centre and overlapping in a 2 × 2 square.
void paint_red_cross(Image& image, int column, int row, std::uint32_t red = 0xFF0000) {
  const int x = 118 + 35 * (column - 1), y = 109 + 35 * (row - 1);
  image.fill(x - 6, y - 1, 11, 2, red);
  image.fill(x - 1, y - 6, 2, 11, red);
}

// For the same two positions the QQ reader's forward scan yields the marker in row 2 and the ORC
// reader's the one in column 3; Backward yields the other marker in each.
TEST(LastMoveMarkers, TwoMarkersGiveTwoPointsForwardAndBackward) {
  Image qq(kQqMarkerExtent, kQqMarkerExtent, 0xB4A08C);
  paint_red_cross(qq, 3, 12);
  paint_red_cross(qq, 13, 2);
  EXPECT_EQ(qq_marker(qq, Scan::Forward), make_square(2, 13));
  EXPECT_EQ(qq_marker(qq, Scan::Backward), make_square(12, 3));

  Image orc(kOrcMarkerExtent, kOrcMarkerExtent, 0xB4A08C);
  paint_orc_stone(orc, 3, 12, 0, 255);
  paint_orc_stone(orc, 13, 2, 0, 255);
  EXPECT_EQ(orc_marker(orc, Scan::Forward), make_square(12, 3));
  EXPECT_EQ(orc_marker(orc, Scan::Backward), make_square(2, 13));
}

TEST(LastMoveMarkers, QqRednessMustExceedEighty) {
  // 44 pixels of redness 2 sum to 88; four of them taken back to 0 leave 80.
  Image image(kQqMarkerExtent, kQqMarkerExtent, 0x000000);
  paint_red_cross(image, 8, 8, 0x020000);
  EXPECT_EQ(qq_marker(image, Scan::Forward), make_square(8, 8));
  const int x = 118 + 35 * 7, y = 109 + 35 * 7;
  // Zeroes the four leftmost pixels of the horizontal bar's upper row, away from the overlap with
  // the vertical bar.
  for (int i = 0; i < 4; ++i) image.set(x - 6 + i, y - 1, 0);
  EXPECT_EQ(qq_marker(image, Scan::Forward), kNoSquare);
}

TEST(LastMoveMarkers, BlackStoneTakesTheStoneOffTheLine) {
  // Black holds (8, 8) and (3, 12), white holds (7, 2) and (9, 9); the line covers one stone of
  // each colour, leaving one stone of each off it.
  const BoardRead board{{make_square(8, 8), make_square(3, 12)}, {make_square(7, 2), make_square(9, 9)}};
  const std::vector<Square> line = {make_square(8, 8), make_square(9, 9)};
  EXPECT_EQ(first_stone_off_line(board, line, Scan::Forward), make_square(7, 2));
  EXPECT_EQ(first_stone_off_line(board, line, Scan::Backward), make_square(3, 12));
  EXPECT_EQ(first_stone_off_line({{make_square(8, 8)}, {make_square(9, 9)}}, line, Scan::Forward), kNoSquare);
}

// At 161 the left side gives 1 and the right 0, at 84 the reverse; at 85 and 160 both sides give
// 20.
TEST(QqProbes, SeatIndicatorsAndButtons) {
  struct Seat {
    int average, left_side, right_side;
  } const seats[] = {{161, 1, 0}, {160, 20, 20}, {85, 20, 20}, {84, 0, 1}};
  for (const Seat& s : seats) {
    EXPECT_EQ(qq_seat_flag(s.average, false), s.left_side) << s.average;
    EXPECT_EQ(qq_seat_flag(s.average, true), s.right_side) << s.average;
  }

  MemoryDesktop desktop;
  LcgRandom random;
  QqClient qq(desktop, random);
  EXPECT_FALSE(qq.start_active()) << "no window";
  EXPECT_EQ(qq.seat_flags(false), std::make_pair(QqClient::kSeatMissing, QqClient::kSeatMissing));
  const WindowId window = desktop.add("五子棋", {0, 0, 1000, 740});
  for (int average : {213, 214, 215}) {
    // A 3 × 3 block has 27 channel values, so average × 27 sets its average exactly; only 214
    // counts as active, 213 and 215 do not.
    paint_block_sum(desktop.surface(window), 346, 667, 3, 3, long(average) * 27);
    EXPECT_EQ(qq.start_active(), average == 214) << average;
  }
  desktop.surface(window).fill(670, 180, 15, 15, 0xFFFFFF);
  desktop.surface(window).fill(40, 180, 15, 15, 0x000000);
  // With one patch white and one black, flipping the side argument flips the pair.
  EXPECT_EQ(qq.seat_flags(false), std::make_pair(1, 0));
  EXPECT_EQ(qq.seat_flags(true), std::make_pair(0, 1));
}

// The start probe used above sits at row 667, below this 480-pixel-high window; both start_active
// and swap_button_active then report true.
TEST(QqProbes, AWindowTooSmallForTheProbeCountsAsActive) {
  MemoryDesktop desktop;
  LcgRandom random;
  QqClient qq(desktop, random);
  desktop.add("五子棋", {0, 0, 520, 480});
  EXPECT_TRUE(qq.start_active());
  EXPECT_TRUE(qq.swap_button_active());
}

// Each client must neither find nor read the board, must return kNoSquare for the last move, and
// must click nothing; the empty click list shows no click_point reached the desktop.
TEST(MissingWindow, ClientsAnswerQuietly) {
  MemoryDesktop desktop;
  LcgRandom random;
  desktop.add("五子棋", {0, 0, 300, 200});  // a small dialog is not the board
  BsClient blackstone(desktop);
  OrcClient orc(desktop);
  QqClient qq(desktop, random);
  for (GameClient* client : std::initializer_list<GameClient*>{&blackstone, &orc, &qq}) {
    EXPECT_FALSE(client->present());
    EXPECT_FALSE(client->read_board());
    EXPECT_EQ(client->last_move(Scan::Forward, {}), kNoSquare);
    client->click_point(make_square(8, 8));
  }
  EXPECT_EQ(blackstone.count_stones(), BsClient::kNotFound);
  EXPECT_TRUE(desktop.clicks.empty());
}

// The board child starts at (150, 110). Averages 0, 255 and 171 give one black and two white
// stones, 171 being the lowest white average tested for BlackStone.
TEST(BlackStone, CountsStonesOfTheBoardChildAndClicksItsGrid) {
  MemoryDesktop desktop;
  const WindowId top = desktop.add("BlackStone 3.7", {100, 50, 640, 490});
  const WindowId board = desktop.add("", {150, 110, 510, 470}, top);
  paint_cell(desktop.surface(board), kBlackStoneCells, 1, 1, 0);
  paint_cell(desktop.surface(board), kBlackStoneCells, 15, 15, 255);
  paint_cell(desktop.surface(board), kBlackStoneCells, 8, 3, 171);
  BsClient client(desktop);
  EXPECT_EQ(client.count_stones(), 3);
  client.click_point(make_square(3, 8));
  client.click_new();
  client.right_click_point(make_square(1, 1));
  ASSERT_EQ(desktop.clicks.size(), 3u);
  // Column 8 of make_square(3, 8) gives 150 + 23 × 8 − 8 = 326; row 3 gives 110 + 23 × 3 − 8 =
  // 171.
  EXPECT_EQ(desktop.clicks[0].x, 150 + 23 * 8 - 8);
  EXPECT_EQ(desktop.clicks[0].y, 110 + 23 * 3 - 8);
  // The new-game click lands 31 pixels left of and 42 above the board child's corner, at (119,
  // 68), inside the top-level window.
  EXPECT_EQ(desktop.clicks[1].x, 150 - 31);
  EXPECT_EQ(desktop.clicks[1].y, 110 - 42);
  EXPECT_EQ(desktop.clicks[2].button, MouseButton::Right);
  EXPECT_EQ(desktop.pointer(), std::make_pair(0, 0)) << "the pointer goes back";
}

TEST(QqChat, TypesOneListedWordAsUpperCaseKeys) {
  // Fifty seeds vary the random choice; every run must type two 191 codes, capital letters only,
  // then 32.
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    MemoryDesktop desktop;
    LcgRandom random(seed);
    QqClient qq(desktop, random);
    desktop.add("五子棋", {0, 0, 1000, 740});
    qq.chat();
    ASSERT_GE(desktop.keys.size(), 3u);
    EXPECT_EQ(desktop.keys[0], 191);
    EXPECT_EQ(desktop.keys[1], 191);
    EXPECT_EQ(desktop.keys.back(), 32);
    for (std::size_t i = 2; i + 1 < desktop.keys.size(); ++i) EXPECT_TRUE(desktop.keys[i] >= 'A' && desktop.keys[i] <= 'Z');
  }
}

TEST(QqLobby, SitsOnAFreeSeatAndTellsItsSide) {
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    MemoryDesktop desktop;
    LcgRandom random(seed);
    QqClient qq(desktop, random);
    const WindowId lobby = desktop.add("QQGame", {0, 0, 600, 700});
    desktop.set_class(lobby, "QQGame_MainFrame");
    const WindowId tables = desktop.add("", {10, 100, 590, 690}, lobby);
    // 0x00802C80 as a Windows colour value: a hundred of them sum to 84
    // units of ten million.
    desktop.surface(tables).fill(26, 44, 10, 10, 0x802C80);
    desktop.surface(tables).fill(26 + 91, 134, 10, 10, 0x802C80);
    const std::optional<bool> right_side = qq.sit_down();
    ASSERT_TRUE(right_side) << seed;
    ASSERT_EQ(desktop.clicks.size(), 2u);
    const Rect area = *desktop.rect(tables);
    // Whichever side sit_down reports, the first click lands 5 pixels into that side's 10 × 10
    // patch, at its centre.
    EXPECT_EQ(desktop.clicks[0].x, area.left + (*right_side ? 26 + 91 : 26) + 5) << seed;
    EXPECT_EQ(desktop.clicks[0].y, area.top + (*right_side ? 134 : 44) + 5) << seed;
  }
}

TEST(Diagnostics, DrawAndReportWithoutChangingTheGame) {
  MemoryDesktop desktop;
  LcgRandom random;
  const WindowId top = desktop.add("BlackStone 3.7", {0, 0, 540, 440});
  const WindowId board = desktop.add("", {50, 60, 410, 420}, top);
  paint_cell(desktop.surface(board), kBlackStoneCells, 2, 3, 0);
  paint_cell(desktop.surface(board), kBlackStoneCells, 4, 5, 255);
  BsClient blackstone(desktop);
  blackstone.outline_stones();
  ASSERT_EQ(desktop.ellipses.size(), 2u);
  // Ellipse boxes are in the board child's coordinates: column 4 gives left 23 × 3 + 5 = 74 and
  // row 3 gives top 23 × 2 = 46, with no 50 or 60 offset.
  EXPECT_EQ(desktop.ellipses[0].fill, 0xFFFFFFu) << "white stones first";
  EXPECT_EQ(desktop.ellipses[0].box.left, 23 * 3 + 5);
  EXPECT_EQ(desktop.ellipses[1].fill, 0x000000u);
  EXPECT_EQ(desktop.ellipses[1].box.top, 23 * 2);

  const WindowId game = desktop.add("五子棋", {0, 0, 1000, 740});
  QqClient qq(desktop, random);
  paint_red_cross(desktop.surface(game), 3, 12);
  paint_red_cross(desktop.surface(game), 13, 2);
  qq.mark_last_moves();
  EXPECT_EQ(desktop.ellipses.size(), 4u);
  paint_block_sum(desktop.surface(game), 346, 667, 3, 3, 214L * 27);
  // The first probe reads the painted 214; the second reads 160, the average of the untouched
  // background fill.
  EXPECT_EQ(qq.button_probes(), std::make_pair(214, 160));
  EXPECT_FALSE(qq.start_active()) << "the probed pixels are painted white";
  EXPECT_TRUE(desktop.clicks.empty());

  const WindowId orc_top = desktop.add("ORC Game Center 2.1", {1000, 0, 1600, 600});
  const WindowId orc_board = desktop.add("", {1020, 20, 1700, 700}, orc_top);
  desktop.surface(orc_board).set(623, 154, 0x102030);
  OrcClient orc(desktop);
  const std::vector<std::uint32_t> colours = orc.probe_colours();
  ASSERT_EQ(colours.size(), 5u);
  // The pixel set as 0x102030 in 0xRRGGBB comes back with red in the low byte.
  EXPECT_EQ(colours[2], 0x302010u) << "as a Windows colour value";
}

}  // namespace
}  // namespace gorvane::clients
