#include "engine/patterns.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace gorvane {
namespace {

// A decoded line: cells at distances -5..+5, index distance + 5; the square
// itself (index 5) always holds the viewer's own stone.
enum LineCell : std::uint8_t { kEmpty, kOwn, kBlocked, kUnknown };
using Line = std::array<LineCell, 11>;
constexpr int kCentreCell = 5;

constexpr int digit_weight(int distance) {
  int w = distance < 0 ? 1 : 81;
  for (int k = 1; k < std::abs(distance); ++k) w *= 3;
  return w;
}

// One line code of one colour and the shapes derived from it. Additions only
// ever add own stones, so the class recursion always terminates.
class LineAnalyser {
 public:
  explicit LineAnalyser(Color c) : colour_(c), class_(std::size_t(kCodeCount[c]), -1) {}

  Line decode(unsigned code) const {
    Line line{};
    const unsigned own_digit = colour_ == Black ? 1 : 2;
    for (int k = 1; k <= 4; ++k) {
      const unsigned behind = code / unsigned(digit_weight(-k)) % 3;
      const unsigned ahead = code % 6561 / unsigned(digit_weight(k)) % 3;
      line[kCentreCell - k] = behind == 0 ? kEmpty : behind == own_digit ? kOwn : kBlocked;
      line[kCentreCell + k] = ahead == 0 ? kEmpty : ahead == own_digit ? kOwn : kBlocked;
    }
    const unsigned flags = colour_ == Black ? code / 6561 : 0;
    line[0] = flags & 1 ? kOwn : kUnknown;
    line[10] = flags & 2 ? kOwn : kUnknown;
    line[kCentreCell] = kOwn;
    return line;
  }

  unsigned with_stone(unsigned code, int distance, bool own) const {
    const unsigned digit = (colour_ == Black) == own ? 1 : 2;
    return code + digit * unsigned(digit_weight(distance));
  }

  // Run of own stones through the square: first and last index.
  static std::pair<int, int> run(const Line& line) {
    int lo = kCentreCell, hi = kCentreCell;
    while (lo > 0 && line[lo - 1] == kOwn) --lo;
    while (hi < 10 && line[hi + 1] == kOwn) ++hi;
    return {lo, hi};
  }

  bool is_five(int length) const { return colour_ == Black ? length == 5 : length >= 5; }

  // Empty cells at distance 1..4 not behind a blocked cell, nearer first and
  // the + side first on equal distance.
  static std::vector<int> reachable(const Line& line) {
    std::vector<int> cells;
    bool open_ahead = true, open_behind = true;
    for (int k = 1; k <= 4; ++k) {
      for (int sign : {+1, -1}) {
        bool& open = sign > 0 ? open_ahead : open_behind;
        const LineCell cell = line[kCentreCell + sign * k];
        if (cell == kBlocked || cell == kUnknown) open = false;
        if (open && cell == kEmpty) cells.push_back(sign * k);
      }
    }
    return cells;
  }

  // Distances of the empty cells where one more own stone makes a five.
  std::vector<int> five_points(const Line& line) const {
    std::vector<int> points;
    for (int k = -4; k <= 4; ++k) {
      if (line[kCentreCell + k] != kEmpty) continue;
      Line next = line;
      next[kCentreCell + k] = kOwn;
      const auto [lo, hi] = run(next);
      if (lo <= kCentreCell + k && kCentreCell + k <= hi && is_five(hi - lo + 1)) points.push_back(k);
    }
    return points;
  }

  int line_class(unsigned code) {
    if (class_[code] < 0) class_[code] = std::int8_t(classify(code));
    return class_[code];
  }

  // Class after one more own stone at the distance, with Black's forbidden
  // results counting as nothing gained.
  int raised_class(unsigned code, int distance) {
    const int c = line_class(with_stone(code, distance, true));
    return colour_ == Black && c >= kFourFourInLine ? kDead : c;
  }

  // What one more stone makes, as the weaker shapes count it: a White
  // X.XXX.X is two fours in one line but no straight four, so the line it
  // grows from is no three.
  int shape_step(unsigned code, int distance) {
    const int c = raised_class(code, distance);
    if (colour_ == Black || c != kStraightFour) return c;
    return is_straight(five_points(decode(with_stone(code, distance, true)))) ? c : kFour;
  }

  static bool is_straight(const std::vector<int>& fives) { return fives.size() == 2 && fives[1] - fives[0] == 5; }

  KeyCells key_cells(unsigned code) {
    const Line line = decode(code);
    const int own = line_class(code);
    std::vector<std::pair<int, int>> raising;  // (class given, distance)
    std::vector<int> others;
    for (int k : reachable(line)) {
      const int c = raised_class(code, k);
      if (c > own) raising.emplace_back(c, k);
      else others.push_back(k);
    }
    // Stable: reachable() already lists nearer first, + side first.
    std::stable_sort(raising.begin(), raising.end(), [](auto a, auto b) { return a.first > b.first; });
    KeyCells keys{};
    std::size_t n = 0;
    for (auto [c, k] : raising)
      if (n < 6) keys.offset[n++] = std::uint8_t(6 - k);
    for (int k : others)
      if (n < 6) keys.offset[n++] = std::uint8_t(6 - k);
    const auto outer = outer_cells(code, line, own);
    for (std::size_t i = 0; i < outer.size() && i < 2; ++i) keys.offset[6 + i] = std::uint8_t(6 - outer[i]);
    return keys;
  }

  int residual(unsigned code) {
    const Line line = decode(code);
    const auto cells = reachable(line);
    if (cells.empty())
      return colour_ == Black && line[0] == kOwn && line[10] == kOwn ? kDead : line_class(code);
    int lowest = kOverline;
    for (int k : cells) lowest = std::min(lowest, line_class(with_stone(code, k, false)));
    return lowest;
  }

  // Grows with the class inside the class's band, and with the room the line
  // has; only the ranking matters.
  int value(unsigned code) {
    struct Band { int lo, hi; };
    static constexpr std::array<Band, 12> kBlack = {{{0, 0}, {1, 2}, {3, 9}, {2, 8}, {10, 28}, {8, 40},
        {40, 88}, {32, 88}, {1088, 1120}, {2048, 3072}, {-96, -96}, {-256, -128}}};
    static constexpr std::array<Band, 10> kWhite = {{{0, 0}, {1, 2}, {3, 9}, {2, 10}, {10, 28}, {8, 40},
        {40, 88}, {32, 160}, {112, 1152}, {2048, 5120}}};
    const int c = line_class(code);
    const Band band = colour_ == Black ? kBlack[c] : kWhite[c];
    const int room = int(reachable(decode(code)).size());
    return band.lo + (band.hi - band.lo) * room / 8;
  }

 private:
  int classify(unsigned code) {
    const Line line = decode(code);
    const auto [lo, hi] = run(line);
    const int length = hi - lo + 1;
    if (colour_ == Black && length >= 6) return kOverline;
    if (is_five(length)) return kFive;

    const auto fives = five_points(line);
    if (fives.size() == 1) return kFour;
    if (fives.size() >= 2) {
      if (is_straight(fives)) return kStraightFour;
      if (colour_ == Black) return kFourFourInLine;
      // White X.XXX.X: a four from the end of the middle three, a double
      // four from its centre.
      const bool end_of_three = fives.size() == 2 && ((fives[0] == -3 && fives[1] == 1) ||
                                                      (fives[0] == -1 && fives[1] == 3));
      return end_of_three ? kFour : kStraightFour;
    }

    int best = kDead;
    for (int k : reachable(line)) best = std::max(best, shape_step(code, k));
    // Each weaker class is the one whose best further stone reaches the class two above.
    return best >= kClosedOne + 2 ? best - 2 : kDead;
  }

  // The union of the fives that each five point of the line completes.
  std::pair<int, int> fives_extent(const Line& line) const {
    int lo = 10, hi = 0;
    for (int k : five_points(line)) {
      Line next = line;
      next[kCentreCell + k] = kOwn;
      const auto [a, b] = run(next);
      lo = std::min(lo, a);
      hi = std::max(hi, b);
    }
    return {lo, hi};
  }

  // Distances of the empty cells just beyond the five or fives the line makes
  // or threatens (+ side first); for weak lines, the far ends of its room.
  std::vector<int> outer_cells(unsigned code, const Line& line, int own) {
    std::pair<int, int> extent{10, 0};
    if (own == kFive || own == kOverline) {
      extent = run(line);
    } else if (own >= kFour) {
      extent = fives_extent(line);
    } else if (own == kThree) {
      for (int k : reachable(line)) {
        if (raised_class(code, k) != kStraightFour) continue;
        Line next = line;
        next[kCentreCell + k] = kOwn;
        const auto [a, b] = fives_extent(next);
        extent = {std::min(extent.first, a), std::max(extent.second, b)};
      }
    } else {
      std::vector<int> ends;
      const auto cells = reachable(line);
      for (int sign : {+1, -1}) {
        int far = 0;
        for (int k : cells)
          if (k * sign > far * sign) far = k;
        if (far != 0) ends.push_back(far);
      }
      return ends;
    }
    std::vector<int> cells;
    for (int index : {extent.second + 1, extent.first - 1}) {
      const int k = index - kCentreCell;
      if (std::abs(k) <= 4 && line[index] == kEmpty) cells.push_back(k);
    }
    return cells;
  }

  Color colour_;
  std::vector<std::int8_t> class_;
};

template <int N>
void build(LineTables<N>& tables, Color colour) {
  LineAnalyser analyser(colour);
  for (unsigned code = 0; code < unsigned(N); ++code) tables.line_class[code] = std::uint8_t(analyser.line_class(code));
  for (unsigned code = 0; code < unsigned(N); ++code) {
    tables.key_cells[code] = analyser.key_cells(code);
    tables.residual[code] = std::uint8_t(analyser.residual(code));
    tables.value[code] = analyser.value(code);
  }
}

std::unique_ptr<PatternTables> build_tables() {
  auto tables = std::make_unique<PatternTables>();
  build(tables->black, Black);
  build(tables->white, White);
  return tables;
}

}  // namespace

const PatternTables& pattern_tables() {
  static const std::unique_ptr<PatternTables> tables = build_tables();
  return *tables;
}

}  // namespace gorvane
