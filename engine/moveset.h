#pragma once

// MOVESET: the engine's one list type, a counted list of up to 1024 32-bit
// items (a Square in bits 0..7, sometimes a direction in bits 8..15). It
// serves as an ordered list and as a set. Lists are often consumed from the
// last item to the first, so the copying operations reverse what they take:
// a list passed through two of them comes back in its first order.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

#include "engine/square.h"

namespace gorvane {

class Board;

struct MOVESET {
  static constexpr int kCapacity = 1024;

  int count = 0;
  std::array<std::uint32_t, kCapacity> items;  // items[0] is the first

  // Copies move the counted items only: lists are copied on the search's
  // hot paths, and the rest of the array is never read.
  MOVESET() = default;
  MOVESET(const MOVESET& other) { *this = other; }
  MOVESET& operator=(const MOVESET& other) {
    count = other.count;
    std::copy_n(other.items.data(), count, items.data());
    return *this;
  }

  static constexpr std::uint32_t square_of(std::uint32_t item) { return item & 0xFF; }

  void clear() { count = 0; }
  bool empty() const { return count == 0; }
  std::uint32_t operator[](int i) const { return items[std::size_t(i)]; }
  std::uint32_t& operator[](int i) { return items[std::size_t(i)]; }
  std::uint32_t last() const { return items[std::size_t(count - 1)]; }
  const std::uint32_t* begin() const { return items.data(); }
  const std::uint32_t* end() const { return items.data() + count; }

  // Producers keep their lists within the capacity; debug builds check.
  void push(std::uint32_t item) {
    assert(count < kCapacity);
    items[std::size_t(count++)] = item;
  }
  void pop() { --count; }

  bool contains(std::uint32_t x) const {
    for (int i = count; i-- > 0;)
      if (items[std::size_t(i)] == x) return true;
    return false;
  }
  bool contains_either(std::uint32_t x, std::uint32_t y) const {
    for (int i = count; i-- > 0;)
      if (items[std::size_t(i)] == x || items[std::size_t(i)] == y) return true;
    return false;
  }
  void add_if_absent(std::uint32_t x) {
    if (!contains(x)) push(x);
  }
  void add_square_if_absent(std::uint32_t x) { add_if_absent(square_of(x)); }

  // Appends other's items, last to first.
  void append_all(const MOVESET& other) {
    for (int i = other.count; i-- > 0;) push(other[i]);
  }
  void append_all_squares(const MOVESET& other) {
    for (int i = other.count; i-- > 0;) push(square_of(other[i]));
  }
  // Appends other's items that are not present yet, last to first.
  void unite(const MOVESET& other) {
    for (int i = other.count; i-- > 0;) add_if_absent(other[i]);
  }
  // As unite, for the items whose square is an empty cell, as bare squares.
  void unite_empty_squares(const MOVESET& other, const Board& board);

  // Writes the items last to first into out, then a 0 item.
  void export_to(std::uint32_t* out) const {
    for (int i = count; i-- > 0;) *out++ = items[std::size_t(i)];
    *out = 0;
  }
  // Takes the first n - 1 entries in order, then the n-th when it is not 0.
  void import_from(const std::uint32_t* in, int n) {
    count = 0;
    for (int i = 0; i + 1 < n; ++i) push(in[i]);
    if (n > 0 && in[n - 1] != 0) push(in[n - 1]);
  }
};

}  // namespace gorvane
