// The slot pool behind tree's operator new. A library can hold millions of
// nodes; taking them from large blocks saves the allocator's per-object
// header and keeps a node at exactly sizeof(tree) bytes.

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "library/tree.h"

namespace gorvane {
namespace {

// A library of millions of nodes must stay within 64 bytes a node, comments aside.
static_assert(sizeof(tree) <= 48);

class NodePool {
 public:
  void* take() {
    std::lock_guard lock(mutex_);
    if (free_) {
      Slot* s = free_;
      free_ = s->next;
      return s;
    }
    if (used_in_block_ == kBlockSlots) {
      blocks_.push_back(std::make_unique_for_overwrite<Slot[]>(kBlockSlots));
      used_in_block_ = 0;
    }
    return &blocks_.back()[used_in_block_++];
  }

  void give_back(void* p) {
    std::lock_guard lock(mutex_);
    Slot* s = static_cast<Slot*>(p);
    s->next = free_;
    free_ = s;
  }

 private:
  union Slot {
    Slot* next;
    alignas(tree) std::byte storage[sizeof(tree)];
  };
  static constexpr std::size_t kBlockSlots = 1 << 14;

  std::mutex mutex_;
  std::vector<std::unique_ptr<Slot[]>> blocks_;
  std::size_t used_in_block_ = kBlockSlots;
  Slot* free_ = nullptr;
};

NodePool& pool() {
  static NodePool instance;
  return instance;
}

}  // namespace

void* tree::operator new(std::size_t) { return pool().take(); }

void tree::operator delete(void* p) noexcept {
  if (p) pool().give_back(p);
}

}  // namespace gorvane
