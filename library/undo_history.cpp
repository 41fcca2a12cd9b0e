#include "library/undo_history.h"

#include <cstdint>
#include <cstring>
#include <tuple>

namespace gorvane {
namespace {

// A node: move, flags, four board-text bytes, the comment's length (two
// bytes) and bytes, the child count (two bytes); then its children.
void put_u16(std::string& out, std::size_t value) {
  out += char(value & 0xFF);
  out += char((value >> 8) & 0xFF);
}

void put_node(std::string& out, const tree& node) {
  out += char(node.move);
  out += char(node.flags);
  out.append(node.text.data(), node.text.size());
  const std::string_view comment = node.comment();
  put_u16(out, comment.size());
  out += comment;
  put_u16(out, node.child_count);
  for (const tree* c : node.children()) put_node(out, *c);
}

class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}

  // The snapshot was written by put_node: it is whole and its moves are
  // distinct among siblings.
  void node_into(tree& node) {
    node.flags = byte();
    std::memcpy(node.text.data(), bytes_.data() + at_, node.text.size());
    at_ += node.text.size();
    const std::size_t length = u16();
    node.clear_comment();
    if (length > 0) {
      node.comment_bytes = std::make_unique<char[]>(length + 1);
      std::memcpy(node.comment_bytes.get(), bytes_.data() + at_, length);
      node.comment_bytes[length] = '\0';
      at_ += length;
    }
    for (std::size_t children = u16(); children > 0; --children) {
      tree* child = node.add_child_plain(Square(byte()));
      node_into(*child);
    }
  }
  // The nodes below the node whose move was just read that are not below
  // match, the node of the same line now (nullptr: none).
  std::size_t missing_below(const tree* match) {
    at_ += 1 + std::tuple_size_v<decltype(tree::text)>;  // flags and board text
    at_ += u16();                                         // the comment
    std::size_t missing = 0;
    for (std::size_t children = u16(); children > 0; --children) {
      const Square move = Square(byte());
      const tree* next = match ? match->find_child(move) : nullptr;
      missing += (next ? 0 : 1) + missing_below(next);
    }
    return missing;
  }
  std::uint8_t byte() { return std::uint8_t(bytes_[at_++]); }

 private:
  std::size_t u16() {
    const std::size_t low = byte();
    return low | std::size_t(byte()) << 8;
  }

  const std::string& bytes_;
  std::size_t at_ = 0;
};

MOVESET line_of(const tree& node) {
  MOVESET line;
  line.count = node.depth;
  for (const tree* n = &node; n->parent; n = n->parent) line[n->depth - 1] = n->move;
  return line;
}

// The deepest node along line, and how many of its moves it took.
tree& follow(tree& root, const MOVESET& line, int& taken) {
  tree* node = &root;
  for (taken = 0; taken < line.count; ++taken) {
    tree* next = node->find_child(Square(line[taken]));
    if (!next) break;
    node = next;
  }
  return *node;
}

}  // namespace

LibrarySnapshot take_snapshot(const PositionState& position) {
  LibrarySnapshot snapshot;
  snapshot.nodes.reserve(std::size_t(position.root().subtree_size + 1) * 10);
  put_node(snapshot.nodes, position.root());
  snapshot.nodes.shrink_to_fit();
  snapshot.line = position.moves;
  if (position.last_search_node) snapshot.last_search_line = line_of(*position.last_search_node);
  snapshot.view = position.view;
  snapshot.inverse_view = position.inverse_view;
  snapshot.direction = position.direction;
  return snapshot;
}

void restore_snapshot(PositionState& position, const LibrarySnapshot& snapshot) {
  position.clear_tree();
  tree& root = position.root();
  Reader reader(snapshot.nodes);
  reader.byte();  // the root's move
  reader.node_into(root);
  root.recount();
  int taken = 0;
  position.current = &follow(root, snapshot.line, taken);
  position.moves.clear();
  for (int i = 0; i < taken; ++i) position.moves.push(snapshot.line[i]);
  if (snapshot.last_search_line) {
    tree& last = follow(root, *snapshot.last_search_line, taken);
    position.last_search_node = taken == snapshot.last_search_line->count ? &last : nullptr;
  }
  position.view = snapshot.view;
  position.inverse_view = snapshot.inverse_view;
  position.direction = snapshot.direction;
}

std::size_t nodes_gone(const LibrarySnapshot& before, const tree& now) {
  Reader reader(before.nodes);
  reader.byte();  // the root's move
  return reader.missing_below(&now);
}

void UndoHistory::prepare(const PositionState& position) {
  if (!pending_) pending_ = take_snapshot(position);
  pending_typing_ = nullptr;
}

void UndoHistory::prepare_typing(const PositionState& position, const tree* node) {
  if (!pending_ && node == typing_ && can_undo()) {
    // The step already taken holds the library as it was before the typing.
    pending_typing_ = node;
    return;
  }
  prepare(position);
  pending_typing_ = node;
}

void UndoHistory::commit() {
  if (pending_) {
    for (const LibrarySnapshot& s : redo_) bytes_ -= s.bytes();
    redo_.clear();
    push(undo_, std::move(*pending_));
    pending_.reset();
  }
  typing_ = pending_typing_;
  pending_typing_ = nullptr;
}

bool UndoHistory::undo(PositionState& position) { return step(position, undo_, redo_); }

bool UndoHistory::redo(PositionState& position) { return step(position, redo_, undo_); }

bool UndoHistory::step(PositionState& position, std::deque<LibrarySnapshot>& from,
                       std::deque<LibrarySnapshot>& to) {
  if (from.empty()) return false;
  cancel();
  seal();
  LibrarySnapshot target = std::move(from.back());
  from.pop_back();
  bytes_ -= target.bytes();
  push(to, take_snapshot(position));
  restore_snapshot(position, target);
  position.changed = true;
  return true;
}

void UndoHistory::push(std::deque<LibrarySnapshot>& onto, LibrarySnapshot snapshot) {
  bytes_ += snapshot.bytes();
  onto.push_back(std::move(snapshot));
  keep_within_bounds();
}

void UndoHistory::keep_within_bounds() {
  // Undo's oldest steps go first, then Redo's farthest; the newest Undo step stays.
  while (steps() > kMaxSteps || bytes_ > kMaxBytes) {
    std::deque<LibrarySnapshot>& from = undo_.size() > 1 ? undo_ : redo_;
    if (from.empty()) break;
    bytes_ -= from.front().bytes();
    from.pop_front();
  }
}

void UndoHistory::clear() {
  undo_.clear();
  redo_.clear();
  pending_.reset();
  typing_ = pending_typing_ = nullptr;
  bytes_ = 0;
}

}  // namespace gorvane
