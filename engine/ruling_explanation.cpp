#include "engine/ruling_explanation.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/forbidden_rules.h"

namespace gorvane {
namespace {

LineShape shape_of(int line_class) {
  switch (line_class) {
    case kOverline: return LineShape::Overline;
    case kFourFourInLine: return LineShape::FourFourInLine;
    case kFive: return LineShape::Five;
    case kStraightFour: return LineShape::StraightFour;
    case kFour: return LineShape::Four;
    default: return LineShape::Three;
  }
}

// Whether a line of this class is one the ruling rests on.
bool line_needed(int line_class, Ruling ruling) {
  switch (ruling) {
    case Ruling::Occupied: return false;
    case Ruling::Five: return line_class == kFive;
    case Ruling::Overline: return line_class == kOverline;
    case Ruling::FourFourInLine: return line_class == kFourFourInLine;
    case Ruling::DoubleFour: return line_class == kFour || line_class == kStraightFour;
    default: return line_class >= kThree && line_class <= kStraightFour;
  }
}

// Reading order: left to right, then bottom to top.
bool reads_before(Square a, Square b) {
  return column_of(a) != column_of(b) ? column_of(a) < column_of(b) : row_of(a) > row_of(b);
}

// The ends, in steps from sq, of the Black run along the line through sq,
// with sq and `extra` counted as Black.
std::pair<int, int> run_through(const Board& board, Square sq, int step, Square extra) {
  const auto black = [&](int i) { return i == sq || i == extra || board.cell(i) == BlackStone; };
  int lo = 0, hi = 0;
  while (black(sq + (lo - 1) * step)) --lo;
  while (black(sq + (hi + 1) * step)) ++hi;
  return {lo, hi};
}

// The stones of the shape: the run through the square for a five or an
// overline; for a four the runs that one more stone beside it makes a five
// (whose squares are the four's fives), for a three those it makes four long.
void find_stones(const Board& board, Square sq, LineExplanation& line) {
  const int step = kStep[std::size_t(line.direction)];
  const auto add_run = [&](std::pair<int, int> run, Square extra) {
    for (int k = run.first; k <= run.second; ++k) {
      const Square s = Square(sq + k * step);
      if (s != sq && s != extra) line.stones.push_back(s);
    }
  };
  const auto own = run_through(board, sq, step, kNoSquare);
  if (line.shape == LineShape::Five || line.shape == LineShape::Overline) {
    add_run(own, kNoSquare);
  } else {
    const int length = line.shape == LineShape::Three ? 4 : 5;
    for (int end : {own.second + 1, own.first - 1}) {
      const Square q = Square(sq + end * step);
      if (board.cell(q) != EmptyCell) continue;
      const auto run = run_through(board, sq, step, q);
      if (run.second - run.first + 1 != length) continue;
      add_run(run, q);
      if (length == 5) line.fives.push_back(q);
    }
  }
  std::sort(line.stones.begin(), line.stones.end(), reads_before);
  line.stones.erase(std::unique(line.stones.begin(), line.stones.end()), line.stones.end());
  std::sort(line.fives.begin(), line.fives.end(), reads_before);
}

// Notes for rules::decide that keep each three's straight-four squares and
// verdict, explaining the squares `depth` levels further down.
class Collector {
 public:
  static constexpr bool kExplains = true;

  explicit Collector(int depth) : depth_(depth) {}

  int rule(Board& board, Square q, const ClassSummary& s) {
    if (depth_ <= 0) {
      rules::Silent silent;
      return rules::decide(board, q, s, silent);
    }
    Collector deeper(depth_ - 1);
    const int code = rules::decide(board, q, s, deeper);
    explained_.push_back(deeper.explanation(board, q, s, code));
    return code;
  }
  // Only straight-four squares are shown: the others cannot count.
  void four_point(int dir, Square q, int shape, bool five, int code) {
    std::vector<RulingExplanation> why = std::exchange(explained_, {});
    if (shape == kStraightFour) points_[std::size_t(dir)].push_back(FourPoint{q, code, five, std::move(why)});
  }
  void three(int dir, bool real) { real_[std::size_t(dir)] = real; }

  RulingExplanation explanation(const Board& board, Square sq, const ClassSummary& black, int code) {
    RulingExplanation e;
    e.square = sq;
    e.code = code;
    e.ruling = board.is_empty(sq) ? ruling_of(code, black.has(kFive)) : Ruling::Occupied;
    for (int d = 0; d < 4; ++d) {
      const int line_class = board.line_class(sq, d, Black);
      if (!line_needed(line_class, e.ruling)) continue;
      LineExplanation line;
      line.direction = d;
      line.shape = shape_of(line_class);
      if (line.shape == LineShape::Three) {
        line.real = real_[std::size_t(d)];
        line.points = std::move(points_[std::size_t(d)]);
        std::sort(line.points.begin(), line.points.end(),
                  [](const FourPoint& a, const FourPoint& b) { return reads_before(a.square, b.square); });
      }
      find_stones(board, sq, line);
      e.lines.push_back(std::move(line));
    }
    return e;
  }

 private:
  int depth_;
  std::vector<RulingExplanation> explained_;  // the last square ruled, until it is filed
  std::array<std::vector<FourPoint>, 4> points_;
  std::array<bool, 4> real_{};
};

}  // namespace

RulingExplanation explain_forbidden(Board& board, Square sq, int depth) {
  const ClassSummary black = board.summary(sq, Black);
  Collector notes(depth);
  const int code = rules::decide(board, sq, black, notes);
  return notes.explanation(board, sq, black, code);
}

Ruling ruling_of(int code, bool five) {
  if (five) return Ruling::Five;
  switch (code) {
    case kForbiddenOverline: return Ruling::Overline;
    case kForbiddenFourFourInLine: return Ruling::FourFourInLine;
    case kForbiddenDoubleFour: return Ruling::DoubleFour;
    case kAllowed: return Ruling::None;
    default: return Ruling::DoubleThree;
  }
}

std::string_view ruling_name(Ruling ruling) {
  switch (ruling) {
    case Ruling::Occupied: return "occupied";
    case Ruling::Five: return "five";
    case Ruling::Overline: return "overline";
    case Ruling::FourFourInLine: return "four-four-in-line";
    case Ruling::DoubleFour: return "double-four";
    case Ruling::DoubleThree: return "double-three";
    default: return "none";
  }
}

std::string_view shape_name(LineShape shape) {
  switch (shape) {
    case LineShape::Three: return "three";
    case LineShape::Five: return "five";
    case LineShape::Overline: return "overline";
    default: return "four";
  }
}

std::string_view direction_name(int direction) {
  static constexpr std::array<std::string_view, 4> kNames = {"horizontal", "anti-diagonal", "vertical", "diagonal"};
  return kNames[std::size_t(direction & 3)];
}

}  // namespace gorvane
