#pragma once

// The VCF search's transposition table. Entries sit in buckets of four:
// three keep the entries with the most plies left below them, whose
// subtrees are the dearest to search again, and an entry of an older search
// before any; the fourth takes whatever those three turn away.
// Each search is a new generation, so nothing is cleared between searches:
// an entry says what it is good for instead.
//
// A win holds whatever search asks. A "none" holds for a question that
// allows no more plies than were left below the entry, and a "none" of the
// pruned search only for another pruned search: the search without prunes
// may find what the prunes dropped.

#include <cstdint>

#include "engine/hash_table.h"

namespace gorvane {

class VcfTable {
 public:
  // Results as the search reports them; 0 when the table holds no answer.
  static constexpr std::uint8_t kNone = 1;
  static constexpr std::uint8_t kWin = 2;

  // Clears the table and starts the generations again, so that what a job
  // keeps and replaces depends on the job alone.
  int prepare(int exponent) {
    generation_ = 1;
    return items_.prepare(exponent);
  }
  bool ready() const { return items_.ready(); }
  std::size_t size() const { return items_.size(); }
  int exponent() const { return items_.exponent(); }

  // Generations run 1 .. 127; 0 marks a cleared entry.
  void next_search() { generation_ = std::uint8_t(generation_ % kGenerationMask + 1); }

  struct Question {
    std::uint64_t key64;
    std::uint32_t key32;
    std::uint8_t stones;  // low byte of the stone counter
    int plies_left;
    bool exact;           // asked by the search without prunes
  };

  // Starts loading the bucket of a question asked soon, so that probing a
  // node's children waits on memory once, not once per child.
  void prefetch(std::uint32_t key32) { __builtin_prefetch(&items_.entry(key32 & ~(kWays - 1))); }

  std::uint8_t probe(const Question& q) {
    for (std::uint32_t i = 0; i < kWays; ++i) {
      const VC4HashItem* e = &items_.entry((q.key32 & ~(kWays - 1)) | i);
      if (!holds(*e, q)) continue;
      if (e->result == kWin) return kWin;
      const bool exact = e->info & kExactBit;
      return (exact || !q.exact) && e->depth >= clamp(q.plies_left) ? kNone : 0;
    }
    return 0;
  }

  // The entry of the position if it is there; else the least valuable of
  // the ways that keep the deeper entries, unless what it holds is worth
  // more than the new entry, which then takes the way that always yields.
  void store(const Question& q, std::uint8_t result) {
    const std::uint32_t bucket = q.key32 & ~(kWays - 1);
    VC4HashItem* slot = nullptr;
    for (std::uint32_t i = 0; i < kWays && !slot; ++i)
      if (holds(items_.entry(bucket | i), q)) slot = &items_.entry(bucket | i);
    if (!slot) {
      for (std::uint32_t i = 0; i < kWays - 1; ++i) {
        VC4HashItem* e = &items_.entry(bucket | i);
        if (!slot || worse(*e, *slot)) slot = e;
      }
      if (current(*slot) && slot->depth > clamp(q.plies_left)) slot = &items_.entry(bucket | (kWays - 1));
    }
    *slot = {std::uint32_t(q.key64), std::uint32_t(q.key64 >> 32), q.stones, result, clamp(q.plies_left),
             std::uint8_t(generation_ | (q.exact ? kExactBit : 0))};
  }

 private:
  static constexpr std::uint8_t kExactBit = 0x80;
  static constexpr std::uint32_t kWays = 4;
  static constexpr std::uint8_t kGenerationMask = 0x7F;

  static std::uint8_t clamp(int plies) { return std::uint8_t(plies < 0 ? 0 : plies > 255 ? 255 : plies); }
  static bool holds(const VC4HashItem& e, const Question& q) {
    return e.key_low == std::uint32_t(q.key64) && e.key_high == std::uint32_t(q.key64 >> 32) &&
           e.stone_count == q.stones;
  }
  bool current(const VC4HashItem& e) const { return (e.info & kGenerationMask) == generation_; }
  // Whether e is a better victim than v.
  bool worse(const VC4HashItem& e, const VC4HashItem& v) const {
    if (current(e) != current(v)) return !current(e);
    return e.depth < v.depth;
  }

  HashTable<VC4HashItem> items_;
  std::uint8_t generation_ = 1;
};

}  // namespace gorvane
