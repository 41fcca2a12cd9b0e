#pragma once

// Transposition tables: 1024 * 2^k entries, indexed by the 32-bit position
// key. Kept between searches and cleared, not reallocated, while the size
// stays the same.

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace gorvane {

// Returned when a table's memory cannot be had.
constexpr int kTableAllocationFailed = -20001;

// One entry of the VCF table. Clearing forgets the key words and what the
// replacement reads (stone count and result stay): generation 0 is never a
// search's own, so a cleared entry is the first to be replaced.
struct VC4HashItem {
  std::uint32_t key_low;
  std::uint32_t key_high;
  std::uint8_t stone_count;
  std::uint8_t result;  // 1 no VCF, 2 VCF found
  std::uint8_t depth = 0;  // plies that were left below the position
  std::uint8_t info = 0;   // the search's generation; the top bit when it had no prunes

  void forget() {
    key_low = key_high = 0;
    depth = info = 0;
  }
};

template <class Item>
class HashTable {
 public:
  // Exponents beyond this ask for more memory than any machine has.
  static constexpr int kMaxExponent = 24;

  // 0, or kTableAllocationFailed with no table left.
  int prepare(int exponent) {
    if (items_ && exponent == exponent_) {
      for (std::size_t i = 0; i <= mask_; ++i) items_[i].forget();
      return 0;
    }
    release();
    if (exponent < 0 || exponent > kMaxExponent) return kTableAllocationFailed;
    const std::size_t size = std::size_t(1024) << exponent;
    // calloc: zeroed pages straight from the system, nothing touched yet.
    items_.reset(static_cast<Item*>(std::calloc(size, sizeof(Item))));
    if (!items_) return kTableAllocationFailed;
    mask_ = size - 1;
    exponent_ = exponent;
    return 0;
  }

  void release() {
    items_.reset();
    mask_ = 0;
    exponent_ = -1;
  }

  bool ready() const { return items_ != nullptr; }
  std::size_t size() const { return items_ ? mask_ + 1 : 0; }
  int exponent() const { return exponent_; }
  Item& entry(std::uint32_t key32) { return items_[key32 & mask_]; }

 private:
  struct Free {
    void operator()(Item* p) const { std::free(p); }
  };
  std::unique_ptr<Item[], Free> items_;
  std::size_t mask_ = 0;
  int exponent_ = -1;
};

}  // namespace gorvane
