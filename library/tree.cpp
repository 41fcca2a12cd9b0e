/*
 * Implements the library tree's nodes and the helpers that copy, merge, prune, count and name
 * lines. Children hang from first_child through next_sibling links. Every add except
 * insert_above_children goes through find_or_attach, which reuses a child with the same move or
 * appends one at the tail, so moves stay unique and children keep insertion order. The adds differ
 * only in what follows: selecting and growing subtree sizes, nothing, or setting result bits.
 * Deleting a node runs free_subtree, which deletes each child and so frees everything below.
 */
#include "library/tree.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/notation.h"

namespace gorvane {
namespace {

constexpr int kDeepLineDepth = 120;
constexpr std::uint16_t kMaxChildren = 256;

std::unique_ptr<char[]> copy_bytes(std::string_view bytes) {
  auto copy = std::make_unique<char[]>(bytes.size() + 1);
  std::memcpy(copy.get(), bytes.data(), bytes.size());
  copy[bytes.size()] = '\0';
  return copy;
}

// A comment is a zero-terminated string: bytes past a zero byte are not part of it.
std::string_view up_to_zero(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

int deepest_below(const tree& node) {
  int deepest = node.depth;
  for (const tree* c : node.children()) deepest = std::max(deepest, deepest_below(*c));
  return deepest;
}

void deepen(tree& node) {
  ++node.depth;
  for (tree* c : node.children()) deepen(*c);
}

}  // namespace

tree::~tree() { free_subtree(); }

tree* tree::find_child(Square m) const {
  for (tree* c : children())
    if (c->move == m) return c;
  return nullptr;
}

tree* tree::remembered_child() const {
  for (tree* c : children())
    if (c->has(kPathFlag)) return c;
  return nullptr;
}

tree* tree::attach(Square m, std::uint8_t child_flags, tree* last) {
  // A child is refused at depth 255 or at 256 children; child_count is 16 bits, so the count 256
  // fits.
  if (depth >= kMaxDepth || child_count >= kMaxChildren) return nullptr;
  tree* child = new tree;
  child->flags = child_flags;
  child->depth = std::uint8_t(depth + 1);
  child->move = m;
  child->parent = this;
  (last ? last->next_sibling : first_child) = child;
  ++child_count;
  return child;
}

tree* tree::find_or_attach(Square m, std::uint8_t child_flags, bool& created) {
  tree* last = nullptr;
  for (tree* c = first_child; c; c = c->next_sibling) {
    if (c->move == m) {
      created = false;
      return c;
    }
    last = c;
  }
  created = true;
  return attach(m, child_flags, last);
}

void tree::grow_ancestors() {
  for (tree* n = this; n; n = n->parent) ++n->subtree_size;
}

tree* tree::add_child(Square m) {
  bool created;
  tree* child = find_or_attach(m, kResultUnknown, created);
  if (!child) return nullptr;
  // grow_ancestors runs on this parent, so the parent and each ancestor count one more node; the
  // new child's own size stays 0.
  if (created) grow_ancestors();
  child->select();
  return child;
}

tree* tree::add_child_plain(Square m) {
  bool created;
  return find_or_attach(m, kResultUnknown, created);
}

tree* tree::add_child_result(Square m, std::uint8_t r) {
  r &= kResultBits;
  bool created;
  tree* child = find_or_attach(m, r, created);
  // Only the result bits are replaced, so an existing child keeps its path, mark and start flags;
  // a new child gets r alone and no path flag.
  if (child && !created) child->flags = std::uint8_t((child->flags & ~kResultBits) | r);
  return child;
}

tree* tree::insert_above_children(Square m) {
  // Every node below moves one level down: a node at depth 10 whose deepest descendant is at 254
  // may insert, but one with a descendant at 255 is refused.
  if (depth >= kMaxDepth || find_child(m) || deepest_below(*this) >= kMaxDepth) return nullptr;
  tree* inserted = new tree;
  inserted->flags = kResultUnknown | kPathFlag;
  inserted->depth = std::uint8_t(depth + 1);
  inserted->move = m;
  inserted->parent = this;
  // Everything below this node is now below the inserted one; grow_ancestors then counts the
  // inserted node itself in this node and its ancestors.
  inserted->subtree_size = subtree_size;
  inserted->first_child = first_child;
  inserted->child_count = child_count;
  for (tree* c : inserted->children()) {
    c->parent = inserted;
    deepen(*c);
  }
  first_child = inserted;
  child_count = 1;
  grow_ancestors();
  return inserted;
}

void tree::delete_child(Square m) {
  // Stepping through a pointer to the link lets the first child be unlinked like any other. Only
  // the first child with move m is removed, together with its subtree.
  for (tree** link = &first_child; *link; link = &(*link)->next_sibling) {
    if ((*link)->move != m) continue;
    tree* doomed = *link;
    *link = doomed->next_sibling;
    --child_count;
    delete doomed;
    return;
  }
}

void tree::free_subtree() {
  tree* c = first_child;
  first_child = nullptr;
  child_count = 0;
  while (c) {
    tree* next = c->next_sibling;
    delete c;
    c = next;
  }
}

void tree::delete_remembered_children() {
  for (tree** link = &first_child; *link;) {
    tree* c = *link;
    if (!c->has(kPathFlag)) {
      link = &c->next_sibling;
      continue;
    }
    *link = c->next_sibling;
    --child_count;
    delete c;
  }
}

// Post-order: each child is recounted first and then counted as itself plus its subtree, so a node
// with two leaf children gets 2.
void tree::recount() {
  subtree_size = 0;
  for (tree* c : children()) {
    c->recount();
    subtree_size += c->subtree_size + 1;
  }
}

void tree::set_path_on_line(bool on) {
  for (tree* n = this; n; n = n->parent) n->set(kPathFlag, on);
}

void tree::set_path_on_subtree(bool on) {
  set(kPathFlag, on);
  for (tree* c : children()) c->set_path_on_subtree(on);
}

void tree::select() {
  if (parent)
    for (tree* sibling : parent->children()) sibling->set(kPathFlag, false);
  set(kPathFlag, true);
}

tree* tree::root() {
  tree* n = this;
  while (n->parent) n = n->parent;
  return n;
}

std::string_view tree::comment() const {
  return comment_bytes ? std::string_view(comment_bytes.get()) : std::string_view();
}

std::string_view tree::comment_title() const {
  const std::string_view c = comment();
  return c.substr(0, c.find(kCommentBodySeparator));
}

std::string_view tree::comment_body() const {
  const std::string_view c = comment();
  const auto at = c.find(kCommentBodySeparator);
  return at == std::string_view::npos ? std::string_view() : c.substr(at + 1);
}

void tree::set_comment(std::string_view bytes) {
  bytes = up_to_zero(bytes);
  // Empty input, or input starting with a zero byte, keeps any existing comment; longer input
  // keeps only its first 255 bytes.
  if (bytes.empty()) return;
  comment_bytes = copy_bytes(bytes.substr(0, kMaxCommentLength));
}

bool tree::append_comment(std::string_view bytes) {
  bytes = up_to_zero(bytes);
  const std::string_view old = comment();
  // The combined length is checked, and a refused append leaves the old comment as it was: 1000
  // bytes plus 30 more is refused.
  if (old.size() + bytes.size() > kMaxAppendedCommentLength) return false;
  std::string joined(old);
  joined += bytes;
  comment_bytes = copy_bytes(joined);
  return true;
}

std::string_view tree::board_text() const {
  const auto end = std::find(text.begin(), text.end(), '\0');
  return {text.data(), std::size_t(end - text.begin())};
}

void tree::set_text(std::string_view chars) {
  text = {};
  std::copy_n(chars.begin(), std::min(chars.size(), text.size()), text.begin());
}

void tree::append_text(std::string_view chars) {
  // Writing starts at the first zero byte, overwriting any hidden bytes past it, and stops when
  // the array is full.
  std::size_t at = board_text().size();
  for (char c : chars) {
    if (at == text.size()) break;
    text[at++] = c;
  }
}

void tree::add_marker(char c) {
  const auto free_byte = std::find(text.begin(), text.end(), '\0');
  if (free_byte != text.end()) *free_byte = c;
}

// Zeroing a byte in the middle hides what follows it from board_text, while has_char still finds
// it.
void tree::remove_marker(char c) { std::replace(text.begin(), text.end(), c, '\0'); }

bool tree::has_char(char c) const { return std::find(text.begin(), text.end(), c) != text.end(); }

void copy_remembered_part(const tree& src, tree& dst) {
  if (!src.has(kPathFlag)) return;
  // The remembered add selects the copy and grows dst's sizes. A refusal at a limit drops this
  // part, and set_comment cuts the comment to 255 bytes.
  tree* copy = dst.add_child(src.move);
  if (!copy) return;
  if (src.has_comment()) copy->set_comment(src.comment());
  copy->text = src.text;
  copy->flags |= src.flags & (kMarkFlag | kStartFlag);
  for (const tree* c : src.children()) copy_remembered_part(*c, *copy);
}

namespace {

void merge_children(const tree& src, tree& dst) {
  for (const tree* c : src.children()) {
    tree* into = dst.add_child_plain(c->move);
    if (!into) continue;
    if (!into->has_comment() && c->has_comment()) into->append_comment(c->comment());
    if (into->board_text().empty()) into->text = c->text;
    into->flags |= c->flags & (kMarkFlag | kStartFlag);
    merge_children(*c, *into);
  }
}

}  // namespace

void merge_tree(const tree& src, tree& dst) {
  merge_children(src, dst);
  // The plain adds leave subtree sizes alone, so dst is recounted once at the end.
  dst.recount();
}

void merge_result_tree(const tree& src, tree& dst, int ply) {
  const tree* from = &src;
  tree* to = &dst;
  // Even plies follow one chain, the last won child, and with none the merge stops there. From ply
  // 0 the won reply is added; at ply 1 every child of it is added, and each is merged again at ply
  // 2.
  while (ply % 2 == 0) {
    const tree* won = nullptr;
    for (const tree* c : from->children())
      if (c->result() == kResultWon) won = c;
    if (!won) return;
    to = to->add_child_result(won->move, won->result());
    if (!to) return;
    from = won;
    ++ply;
  }
  for (const tree* c : from->children())
    if (tree* added = to->add_child_result(c->move, c->result())) merge_result_tree(*c, *added, ply + 1);
}

void cut_deep_lines(tree& node) {
  if (node.depth >= kDeepLineDepth) {
    node.free_subtree();
    return;
  }
  for (tree* c : node.children()) cut_deep_lines(*c);
}

std::size_t count_nodes(const tree& node) {
  std::size_t n = 0;
  for (const tree* c : node.children()) n += 1 + count_nodes(*c);
  return n;
}

std::string line_name(const tree& node) {
  std::vector<const tree*> line;
  for (const tree* at = &node; at->parent; at = at->parent) line.push_back(at);
  std::string name;
  for (auto it = line.rbegin(); it != line.rend(); ++it) name += (name.empty() ? "" : " ") + square_name((*it)->move);
  return name;
}

}  // namespace gorvane
