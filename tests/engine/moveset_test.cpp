/*
 * Checks MOVESET lists of 32-bit items whose low byte is a square and whose higher byte is a
 * direction: adds that skip duplicates, union, copies that reverse the order, export and import
 * through arrays, and a union that keeps only empty squares.
 */
#include "engine/moveset.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/board.h"
#include "tests/engine/diagram.h"

namespace gorvane {
namespace {

using test::sq;

MOVESET list_of(std::initializer_list<std::uint32_t> items) {
  MOVESET list;
  for (std::uint32_t item : items) list.push(item);
  return list;
}

std::vector<std::uint32_t> items_of(const MOVESET& list) { return {list.begin(), list.end()}; }

TEST(Moveset, SetOperationsAddOnlyWhatIsAbsent) {
  MOVESET list = list_of({5, 7});
  list.add_if_absent(7);
  EXPECT_EQ(items_of(list), (std::vector<std::uint32_t>{5, 7}));
  list.add_square_if_absent(0x0205);  // direction byte stripped: 5 is there
  EXPECT_EQ(list.count, 2);
  const MOVESET same = list;
  list.unite(same);
  EXPECT_EQ(items_of(list), (std::vector<std::uint32_t>{5, 7}));
  EXPECT_TRUE(list.contains_either(9, 7));
  EXPECT_FALSE(list.contains_either(9, 8));
}

TEST(Moveset, CopiesReverseWhatTheyTake) {
  MOVESET reversed;
  reversed.append_all(list_of({1, 2, 3}));
  EXPECT_EQ(items_of(reversed), (std::vector<std::uint32_t>{3, 2, 1}));

  MOVESET squares;
  // 0x0101 and 0x0302 lose their direction bytes, giving 1 and 2, and the copy reverses them to 2,
  // 1.
  squares.append_all_squares(list_of({0x0101, 0x0302}));
  EXPECT_EQ(items_of(squares), (std::vector<std::uint32_t>{2, 1}));

  std::uint32_t out[4];
  // Export reverses the order again, giving 1 2 3, and writes a 0 into the fourth slot.
  reversed.export_to(out);
  EXPECT_EQ(std::vector<std::uint32_t>(out, out + 4), (std::vector<std::uint32_t>{1, 2, 3, 0}));

  MOVESET imported;
  imported.import_from(out, 4);
  EXPECT_EQ(items_of(imported), (std::vector<std::uint32_t>{1, 2, 3})) << "a last 0 entry is not taken";
  const std::uint32_t full[] = {4, 5, 6};
  // With no 0 entry, all three items are taken.
  imported.import_from(full, 3);
  EXPECT_EQ(items_of(imported), (std::vector<std::uint32_t>{4, 5, 6}));
}

TEST(Moveset, UnionOfEmptySquaresSkipsStonesAndTheEdge) {
  const Board board = test::diagram("h8", "i9");
  const std::uint32_t g7 = sq("g7");
  MOVESET list;
  // g7 arrives twice, once with direction 2, and is kept once; h8 and i9 hold stones and 0 is off
  // the board, so all three are dropped.
  list.unite_empty_squares(list_of({2u << 8 | g7, sq("h8"), sq("i9"), 0 /* off the board */, g7}), board);
  EXPECT_EQ(items_of(list), (std::vector<std::uint32_t>{g7}));
}

}  // namespace
}  // namespace gorvane
