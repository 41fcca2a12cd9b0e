#include "engine/vcf_groups.h"

#include <bit>
#include <numeric>
#include <vector>

#include "engine/threats.h"

namespace gorvane {
namespace {

// A five-cell window of a line and the two cells past either end of it
// (kNoSquare past the edge).
struct Window {
  std::array<Square, 5> cells;
  std::array<Square, 4> beyond;
};

std::vector<Window> build_windows() {
  std::vector<Window> out;
  for (int start = 17; start < 256; ++start)
    for (int dir = 0; dir < 4; ++dir) {
      const int step = kStep[std::size_t(dir)];
      Window w{};
      bool whole = true;
      // A line leaving the board always meets an off-board cell first.
      for (int k = 0; k < 5 && whole; ++k) {
        whole = on_board(start + k * step);
        w.cells[std::size_t(k)] = Square(start + k * step);
      }
      if (!whole) continue;
      for (int side = 0; side < 2; ++side) {
        int at = side == 0 ? start : start + 4 * step;
        const int toward = side == 0 ? -step : step;
        for (int k = 0; k < 2; ++k) {
          at += toward;
          if (!on_board(at)) break;
          w.beyond[std::size_t(2 * side + k)] = Square(at);
        }
      }
      out.push_back(w);
    }
  return out;
}

const std::vector<Window>& windows() {
  static const std::vector<Window> all = build_windows();
  return all;
}

bool holds(const Board& board, const Window& w, Cell stone) {
  for (Square sq : w.cells)
    if (board.cell(sq) == stone) return true;
  return false;
}

// The cells of a window set in `cells`, leaving out those of the mask.
int count(const Window& w, const std::array<bool, 256>& cells, std::uint8_t mask = 0) {
  int n = 0;
  for (std::size_t k = 0; k < 5; ++k) n += cells[w.cells[k]] && !(mask >> k & 1);
  return n;
}

constexpr std::uint8_t kPairWindow = 0x80;
constexpr std::uint8_t kCellBits = 0x1F;

}  // namespace

int FourGroups::split(const Board& board, Color attacker, const MOVESET& fours) {
  // Black's pairs depend on the cells it may play, which depend on the
  // pairs: fewer pairs only add cells, so this ends.
  for (int sq = 0; sq < 256; ++sq) attacker_[std::size_t(sq)] = board.cell(sq) == Cell(attacker);
  for (std::size_t pairs = SIZE_MAX;;) {
    find_pairs(board, attacker);
    if (pairs_.size() == pairs) break;
    pairs = pairs_.size();
    grow_attacker_cells(board, attacker);
    if (attacker == White) break;
  }
  mark_defender_cells(board, attacker);
  join_read_cells(board, attacker);
  label_.fill(-1);
  int groups = 0;
  for (const std::uint32_t item : fours) {
    const Square sq = item_square(item);
    if (!board.is_empty(sq) || board.line_class(sq, item_direction(item), attacker) < kFour) continue;
    std::int16_t& label = label_[root(sq)];
    if (label < 0) label = std::int16_t(groups++);
  }
  return groups;
}

// The windows of three of the attacker's stones and two empty cells, and for
// every other window the cells of the pairs it holds whole. Black's window
// makes no pair when a cell next to it is or may become Black's (on the first
// call, only its stones are known).
void FourGroups::find_pairs(const Board& board, Color attacker) {
  const Cell own = Cell(attacker);
  pairs_.clear();
  paired_.assign(windows().size(), 0);
  for (std::size_t i = 0; i < windows().size(); ++i) {
    const Window& w = windows()[i];
    int stones = 0, empty = 0;
    std::array<Square, 5> cells{};
    for (Square sq : w.cells) {
      if (board.cell(sq) == own) ++stones;
      else if (board.is_empty(sq)) cells[std::size_t(empty++)] = sq;
    }
    if (stones != 3 || empty != 2) continue;  // else the fifth cell is the defender's
    if (attacker == Black && ((w.beyond[0] && attacker_[w.beyond[0]]) || (w.beyond[2] && attacker_[w.beyond[2]])))
      continue;
    paired_[i] = kPairWindow;
    pairs_.push_back({cells[0], cells[1]});
  }
  for (std::size_t i = 0; i < windows().size(); ++i) {
    if (paired_[i] == kPairWindow) continue;
    const Window& w = windows()[i];
    for (const Pair& pair : pairs_) {
      std::uint8_t bits = 0;
      for (std::size_t k = 0; k < 5; ++k)
        if (w.cells[k] == pair.first || w.cells[k] == pair.second) bits = std::uint8_t(bits | 1u << k);
      if (std::popcount(unsigned(bits)) == 2) paired_[i] = std::uint8_t(paired_[i] | bits);
    }
  }
}

// Every cell of a window free of the defender that holds three of the
// attacker's cells besides its pairs, until no window adds a cell.
void FourGroups::grow_attacker_cells(const Board& board, Color attacker) {
  const Cell defender = Cell(opponent(attacker));
  for (bool grown = true; grown;) {
    grown = false;
    for (std::size_t i = 0; i < windows().size(); ++i) {
      const Window& w = windows()[i];
      if (count(w, attacker_, paired_[i] & kCellBits) < 3 || holds(board, w, defender)) continue;
      for (Square sq : w.cells) {
        grown = grown || !attacker_[sq];
        attacker_[sq] = true;
      }
    }
  }
}

// The defender's stones and the five points of the fours the attacker may
// make: the empty cells of defender-free windows the attacker may fill.
void FourGroups::mark_defender_cells(const Board& board, Color attacker) {
  const Cell defender = Cell(opponent(attacker));
  for (int sq = 0; sq < 256; ++sq) defender_[std::size_t(sq)] = board.cell(sq) == defender;
  for (std::size_t i = 0; i < windows().size(); ++i) {
    const Window& w = windows()[i];
    if (count(w, attacker_, paired_[i] & kCellBits) < 5 || holds(board, w, defender)) continue;
    for (Square sq : w.cells)
      if (board.is_empty(sq)) defender_[sq] = true;
  }
}

// Every window that one colour may fill to three or more, free of the other
// colour's stones, is read as a whole, with the cells past its ends: the
// cells of it that may be played go into one group.
void FourGroups::join_read_cells(const Board& board, Color attacker) {
  std::iota(parent_.begin(), parent_.end(), std::uint8_t{0});
  const Cell own = Cell(attacker), other = Cell(opponent(attacker));
  for (std::size_t i = 0; i < windows().size(); ++i) {
    const Window& w = windows()[i];
    const std::uint8_t paired = paired_[i] & kCellBits;
    if (count(w, attacker_, paired) + (paired ? 1 : 0) >= 3 && !holds(board, w, other)) join_window(board, i, other);
    if (count(w, defender_) >= 3 && !holds(board, w, own)) join_window(board, i, own);
  }
}

// Joins the cells of window w that may be played, with those past its ends
// up to a stone of the colour that stops its lines.
void FourGroups::join_window(const Board& board, std::size_t w, Cell stop) {
  int first = -1;
  const auto join = [&](Square sq) {
    if (!board.is_empty(sq) || !(attacker_[sq] || defender_[sq])) return;
    if (first < 0) first = root(sq);
    else parent_[std::size_t(root(sq))] = std::uint8_t(first);
  };
  const Window& window = windows()[w];
  for (Square sq : window.cells) join(sq);
  for (std::size_t side = 0; side < 2; ++side)
    for (std::size_t k = 0; k < 2; ++k) {
      const Square sq = window.beyond[2 * side + k];
      if (!sq || board.cell(sq) == stop) break;
      join(sq);
    }
}

int FourGroups::root(int cell) {
  while (parent_[std::size_t(cell)] != cell) {
    parent_[std::size_t(cell)] = parent_[parent_[std::size_t(cell)]];
    cell = parent_[std::size_t(cell)];
  }
  return cell;
}

}  // namespace gorvane
