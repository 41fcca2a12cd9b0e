#include "engine/vcf_groups.h"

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

int count(const Window& w, const std::array<bool, 256>& cells) {
  int n = 0;
  for (Square sq : w.cells) n += cells[sq];
  return n;
}

}  // namespace

int FourGroups::split(const Board& board, Color attacker, const MOVESET& fours) {
  grow_attacker_cells(board, attacker);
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

// The attacker's stones, then every cell of a window free of the defender
// that holds three of them, until no window adds a cell.
void FourGroups::grow_attacker_cells(const Board& board, Color attacker) {
  for (int sq = 0; sq < 256; ++sq) attacker_[std::size_t(sq)] = board.cell(sq) == Cell(attacker);
  const Cell defender = Cell(opponent(attacker));
  for (bool grown = true; grown;) {
    grown = false;
    for (const Window& w : windows()) {
      if (count(w, attacker_) < 3 || count(w, attacker_) == 5 || holds(board, w, defender)) continue;
      for (Square sq : w.cells) attacker_[sq] = true;
      grown = true;
    }
  }
}

// The defender's stones and the five points of the fours the attacker may
// make: the empty cells of defender-free windows the attacker may fill.
void FourGroups::mark_defender_cells(const Board& board, Color attacker) {
  const Cell defender = Cell(opponent(attacker));
  for (int sq = 0; sq < 256; ++sq) defender_[std::size_t(sq)] = board.cell(sq) == defender;
  for (const Window& w : windows()) {
    if (count(w, attacker_) < 5 || holds(board, w, defender)) continue;
    for (Square sq : w.cells)
      if (board.is_empty(sq)) defender_[sq] = true;
  }
}

// Every window that one colour may fill to three or more, free of the other
// colour's stones, is read as a whole, with the cells past its ends: its
// empty cells go into one group.
void FourGroups::join_read_cells(const Board& board, Color attacker) {
  std::iota(parent_.begin(), parent_.end(), std::uint8_t{0});
  const Cell own = Cell(attacker), other = Cell(opponent(attacker));
  for (const Window& w : windows()) {
    const bool read = (count(w, attacker_) >= 3 && !holds(board, w, other)) ||
                      (count(w, defender_) >= 3 && !holds(board, w, own));
    if (!read) continue;
    int first = -1;
    const auto join = [&](Square sq) {
      if (!sq || !board.is_empty(sq)) return;
      if (first < 0) first = root(sq);
      else parent_[std::size_t(root(sq))] = std::uint8_t(first);
    };
    for (Square sq : w.cells) join(sq);
    for (Square sq : w.beyond) join(sq);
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
