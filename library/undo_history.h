#pragma once

// Undo and Redo for the library the user edits. Before a change the whole
// tree is written into a compact byte string (about ten bytes a node, plus
// its comment), with the line to the current node, the last search node and
// the view; Undo reads the string back in place of the tree. Writing and
// reading a snapshot are single passes over the nodes, with no allocation
// per node for the string.
//
// The history keeps at most kMaxSteps steps and kMaxBytes bytes of
// snapshots, Undo's and Redo's together; past either bound the oldest steps
// go. The newest Undo step is always kept, however large.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "engine/moveset.h"
#include "library/position.h"

namespace gorvane {

struct LibrarySnapshot {
  std::string nodes;  // every node, parents before children
  MOVESET line;       // from the root to the current node
  std::optional<MOVESET> last_search_line;
  int view = 0;
  int inverse_view = 0;
  int direction = 0;

  std::size_t bytes() const { return sizeof(LibrarySnapshot) + nodes.capacity(); }
};

LibrarySnapshot take_snapshot(const PositionState& position);

// The library as the snapshot holds it. The current node is the deepest node
// of the snapshot's line; the jump history and the transposition table start
// empty.
void restore_snapshot(PositionState& position, const LibrarySnapshot& snapshot);

// How many nodes of the snapshot's library no line of now reaches: what a
// change freed of the nodes there before it, leaving out the nodes it added
// and freed itself. A walk over the snapshot, with no allocation.
std::size_t nodes_gone(const LibrarySnapshot& before, const tree& now);

class UndoHistory {
 public:
  static constexpr std::size_t kMaxSteps = 100;
  static constexpr std::size_t kMaxBytes = std::size_t(256) << 20;

  // Before a command that may change the library: the library as it is now,
  // held until the change is committed or cancelled. A second prepare
  // before either keeps the first.
  void prepare(const PositionState& position);
  // Typing into one node's comment: a run of edits of the same node, with
  // nothing else between them, is one step.
  void prepare_typing(const PositionState& position, const tree* node);
  // The prepared change happened: Undo takes it back; Redo's steps go.
  void commit();
  // Nothing changed after all.
  void cancel() {
    pending_.reset();
    pending_typing_ = nullptr;
  }
  // The library as prepared, or nullptr.
  const LibrarySnapshot* prepared() const { return pending_ ? &*pending_ : nullptr; }
  // Ends a run of typing: the next edit is a step of its own.
  void seal() { typing_ = nullptr; }

  bool can_undo() const { return !undo_.empty(); }
  bool can_redo() const { return !redo_.empty(); }
  // The library as it was before the last change (after the last Undo);
  // false, changing nothing, when there is none. Marks the library changed.
  bool undo(PositionState& position);
  bool redo(PositionState& position);

  // A new or newly opened library starts a history of its own.
  void clear();
  std::size_t steps() const { return undo_.size() + redo_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  bool step(PositionState& position, std::deque<LibrarySnapshot>& from, std::deque<LibrarySnapshot>& to);
  void push(std::deque<LibrarySnapshot>& onto, LibrarySnapshot snapshot);
  void keep_within_bounds();

  std::deque<LibrarySnapshot> undo_;
  std::deque<LibrarySnapshot> redo_;
  std::optional<LibrarySnapshot> pending_;
  const tree* typing_ = nullptr;          // the node of the last step's typing
  const tree* pending_typing_ = nullptr;  // the node of the prepared typing
  std::size_t bytes_ = 0;
};

}  // namespace gorvane
