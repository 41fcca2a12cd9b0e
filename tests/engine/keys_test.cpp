/*
 * Checks the random key tables, the position keys that Board keeps from them, and how HashTable is
 * sized and cleared.
 */
#include "engine/keys.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/board.h"
#include "engine/hash_table.h"
#include "tests/engine/diagram.h"

namespace gorvane {
namespace {

using test::sq;

TEST(Keys, FixedSeedAndDistinctKeys) {
  KeyGenerator a, b;
  // Two fresh generators must draw the same sequence, so the keys are the same on every run.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.draw(), b.draw());
  std::set<std::uint64_t> seen;
  for (Color c : {Black, White})
    for (int p = 0; p < 256; ++p) seen.insert(keys().k64[c][std::size_t(p)]);
  // 2 colours times 256 squares gives 512 keys, and all of them must differ.
  EXPECT_EQ(seen.size(), 512u);
  EXPECT_NE(keys().attacker64[Black], keys().attacker64[White]);
}

TEST(Keys, PositionKeyDependsOnTheStonesOnly) {
  Board a, b;
  a.place(Black, sq("h8"));
  a.place(White, sq("i9"));
  a.place(Black, sq("j10"));
  b.place(Black, sq("j10"));
  b.place(White, sq("i9"));
  b.place(Black, sq("h8"));
  // The same stones placed in a different order give the same keys; placing a stone and removing
  // it restores the key, and an empty board's keys are zero.
  EXPECT_EQ(a.key64(), b.key64());
  EXPECT_EQ(a.key32(), b.key32());

  const auto key64 = a.key64();
  a.place(White, sq("g7"));
  EXPECT_NE(a.key64(), key64);
  a.remove(White, sq("g7"));
  EXPECT_EQ(a.key64(), key64);

  a.reset();
  EXPECT_EQ(a.key64(), 0u);
  EXPECT_EQ(a.key32(), 0u);
}

TEST(HashTable, SizedByExponentClearedWhenReused) {
  HashTable<VC4HashItem> table;
  ASSERT_EQ(table.prepare(0), 0);
  // prepare(n) gives 1024 << n entries: 1024 at 0 and 4096 at 2.
  EXPECT_EQ(table.size(), 1024u);
  // 0x12345678 & 0x3ff = 0x278.
  EXPECT_EQ(&table.entry(0x12345678), &table.entry(0x278)) << "the index is the low 10 bits";
  table.entry(7) = {1, 2, 3, 2};
  ASSERT_EQ(table.prepare(0), 0);
  const VC4HashItem& kept = table.entry(7);
  EXPECT_EQ(kept.key_low, 0u);
  EXPECT_EQ(kept.key_high, 0u);
  EXPECT_EQ(kept.result, 2) << "clearing forgets the keys, not the result";
  ASSERT_EQ(table.prepare(2), 0);
  EXPECT_EQ(table.size(), 4096u);
  EXPECT_EQ(table.entry(7).result, 0) << "a new size is a new, zeroed table";
  // An exponent this large cannot be allocated; prepare reports the failure and the table is then
  // not ready.
  EXPECT_EQ(table.prepare(40), kTableAllocationFailed);
  EXPECT_FALSE(table.ready());
}

}  // namespace
}  // namespace gorvane
