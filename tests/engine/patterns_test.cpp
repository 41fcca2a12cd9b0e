/*
 * Checks the precomputed pattern tables indexed by a cell's line code: the class of each code for
 * both colours, the key cells and residuals of Black codes, and the value band of each class.
 * code_of turns each test line into a code with the same digits and weights the board uses, so
 * each case names a shape instead of a number. The Black table covers 4 * 6561 = 26244 codes,
 * counting both overline flags, and the White table covers 6561.
 */
#include "engine/patterns.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace gorvane {
namespace {

// Builds a Black or White code from a line drawn as text: nine cells for
// distances -4..+4 with the square in the middle written as '*'; 'X' own,
// 'O' opponent or edge, '.' empty. Black codes take an optional flag suffix
// "<" (Black stone at -5) and ">" (at +5).
unsigned code_of(Color c, std::string_view line) {
  unsigned code = 0;
  // A Black stone is digit 1 and a White stone digit 2 in both codes, so own and opponent swap
  // between the colours.
  const unsigned own = c == Black ? 1 : 2, opp = c == Black ? 2 : 1;
  for (int k = 1; k <= 4; ++k) {
    const char behind = line[4 - k], ahead = line[4 + k];
    // code_delta for a Black stone is the digit-1 weight at that distance, so multiplying it by a
    // cell's digit gives that cell's share of the code.
    const unsigned wb = code_delta(c, Black, -k), wa = code_delta(c, Black, k);
    code += (behind == 'X' ? own : behind == 'O' ? opp : 0) * wb;
    code += (ahead == 'X' ? own : ahead == 'O' ? opp : 0) * wa;
  }
  if (line.find('<') != std::string_view::npos) code += 6561;
  if (line.find('>') != std::string_view::npos) code += 13122;
  return code;
}

std::vector<int> distances(const KeyCells& keys, int first, int last) {
  std::vector<int> out;
  // Offsets are read until a zero entry or the end of the range.
  for (int i = first; i <= last && keys.offset[i] != 0; ++i) out.push_back(offset_distance(keys.offset[i]));
  return out;
}

TEST(PatternTables, ClassCountsOfBothTables) {
  const auto& t = pattern_tables();
  const std::map<int, int> black_counts = {{0, 17331}, {1, 273}, {2, 110}, {3, 1408}, {4, 403}, {5, 2692},
                                           {6, 464},   {7, 2158}, {8, 168}, {9, 648},  {10, 49}, {11, 540}};
  const std::map<int, int> white_counts = {{0, 3537}, {1, 81}, {2, 34},  {3, 426}, {4, 149},
                                           {5, 877},  {6, 222}, {7, 814}, {8, 124}, {9, 297}};
  // The counts add up to 26244 for Black and 6561 for White, one class per code.
  std::map<int, int> black, white;
  for (auto c : t.black.line_class) ++black[c];
  for (auto c : t.white.line_class) ++white[c];
  // Exact fives: five windows of five through the square, 108 + 3 * 144 + 108 codes.
  EXPECT_EQ(black, black_counts);
  EXPECT_EQ(white, white_counts);
}

TEST(PatternTables, TellingCodes) {
  const auto& black = pattern_tables().black.line_class;
  // 82 = 1 + 81 is Black at -1 and +1; 162 is White at +1; 40 = 1 + 3 + 9 + 27 fills -1..-4;
  // adding the -5 flag (6601) makes that an overline, but the +5 flag (13162) does not, because
  // +1..+4 are empty.
  const std::vector<std::pair<unsigned, int>> rows = {
      {0, kOne}, {1, kTwo}, {82, kThree}, {162, kClosedOne}, {40, kFive}, {6601, kOverline}, {13162, kFive}};
  for (auto [code, cls] : rows) EXPECT_EQ(black[code], cls) << "code " << code;
}

TEST(PatternTables, LineShapes) {
  struct Case {
    Color colour;
    const char* line;
    int cls;
  };
  const std::vector<Case> cases = {
      {Black, "XXXX*....<", kOverline},      {Black, "XXXX*....", kFive},
      {White, "XXXX*XXXX", kFive},           {Black, ".X.X*X.X.", kFourFourInLine},
      {Black, "XXX.*.XXX", kFourFourInLine}, {White, ".X.X*X.X.", kStraightFour},
      {White, "...X*X.X.", kFour},           {White, "X.XX*.X..", kFour},
      {Black, "...X*X...", kThree},          {Black, "..OX*XX..", kFour},
      {Black, "..X.*X...", kThree},          {Black, "O..X*X...", kThree},
      {Black, ".X..*X.X.", kThree},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pattern_tables().line_class(c.colour, code_of(c.colour, c.line)), c.cls)
        << (c.colour == Black ? "black " : "white ") << c.line;
}

TEST(PatternTables, ClassBounds) {
  // Only Black has classes beyond kFive.
  for (auto c : pattern_tables().black.line_class) ASSERT_LE(c, kOverline);
  for (auto c : pattern_tables().white.line_class) ASSERT_LE(c, kFive);
}

TEST(PatternTables, KeyCells) {
  struct Case {
    const char* line;
    std::vector<int> reach, outer;
  };
  const std::vector<Case> cases = {
      {"...X*X...", {2, -2, 3, -3, 4, -4}, {4, -4}},
      {".OXX*X...", {2, 3, 4}, {3}},
      {"XXXX*....", {1, 2, 3, 4}, {1}},
      {"....*....", {1, -1, 2, -2, 3, -3}, {4, -4}},
  };
  for (const auto& c : cases) {
    // Entries 0..5 hold the reach offsets and 6..7 the outer ones, and each list ends at its first
    // zero.
    const KeyCells& keys = pattern_tables().black.key_cells[code_of(Black, c.line)];
    EXPECT_EQ(distances(keys, 0, 5), c.reach) << c.line;
    EXPECT_EQ(distances(keys, 6, 7), c.outer) << c.line;
  }
}

TEST(PatternTables, Residuals) {
  const std::vector<std::pair<const char*, int>> cases = {
      {"..XX*.X..", kClosedThree},  // XXX.X, the square in the three
      {"...X*.XX.", kClosedTwo},    // XX.XX
      {"....*.XXX", kClosedOne},    // X.XXX, the square alone
      {"...X*XX..", kFour},         // straight four
      {"XXXX*....", kFive},
      {"XXXX*XXXX<>", kDead},       // nowhere to block, overline both ways
  };
  for (auto [line, residual] : cases)
    EXPECT_EQ(pattern_tables().black.residual[code_of(Black, line)], residual) << line;
  for (auto r : pattern_tables().black.residual) ASSERT_TRUE(r == 0 || r % 2 == 1) << int(r);
}

TEST(PatternTables, ValuesStayInTheirClassBands) {
  const auto& t = pattern_tables();
  // The array index is the class; Black classes 10 and 11, which White never has, lie in negative
  // bands.
  const int black_lo[] = {0, 1, 3, 2, 10, 8, 40, 32, 1088, 2048, -96, -256};
  const int black_hi[] = {0, 2, 9, 8, 28, 40, 88, 88, 1120, 3072, -96, -128};
  const int white_lo[] = {0, 1, 3, 2, 10, 8, 40, 32, 112, 2048};
  const int white_hi[] = {0, 2, 9, 10, 28, 40, 88, 160, 1152, 5120};
  for (std::size_t code = 0; code < t.black.value.size(); ++code) {
    const int c = t.black.line_class[code];
    ASSERT_GE(t.black.value[code], black_lo[c]);
    ASSERT_LE(t.black.value[code], black_hi[c]);
  }
  for (std::size_t code = 0; code < t.white.value.size(); ++code) {
    const int c = t.white.line_class[code];
    ASSERT_GE(t.white.value[code], white_lo[c]);
    ASSERT_LE(t.white.value[code], white_hi[c]);
  }
}

}  // namespace
}  // namespace gorvane
