#pragma once

// The library tree. The root stands for the empty board; every other node is
// one move played in its parent's position, so a node's line from the root is
// the game that reaches it. Nodes carry the user's annotations (comment,
// board text, mark and start flags) and, in the solver's record trees, two
// result bits.
//
// Nodes are plain records owned through their parent: deleting a node frees
// its whole subtree. Children are kept in insertion order as a singly linked
// sibling list, which keeps a node at 48 bytes. No two children of one node
// have the same move.
//
// Lines are at most kMaxDepth moves deep and a node has at most 256 children
// (one per byte value); the add operations return nullptr instead of going
// past either limit, so malformed input can never build an unbounded tree.
//
// A tree is not locked: one thread at a time may change it. Separate trees
// (the library and a solver's record tree) may be built on separate threads.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/square.h"

namespace gorvane {

// Bits of tree::flags.
constexpr std::uint8_t kResultBits = 0x03;  // 0 lost, 1 unknown, 2 won, for the side that moved
constexpr std::uint8_t kPathFlag = 0x20;    // on the remembered line
constexpr std::uint8_t kMarkFlag = 0x40;
constexpr std::uint8_t kStartFlag = 0x80;

constexpr std::uint8_t kResultLost = 0;
constexpr std::uint8_t kResultUnknown = 1;
constexpr std::uint8_t kResultWon = 2;

constexpr int kMaxDepth = 255;

// Comments: at most this long when set whole, and when grown by appending.
constexpr std::size_t kMaxCommentLength = 255;
constexpr std::size_t kMaxAppendedCommentLength = 1024;

// Separates a comment's one-line part (its title) from its multi-line body.
constexpr char kCommentBodySeparator = '\x08';

struct tree final {
  std::uint8_t flags = kResultUnknown;
  std::uint8_t depth = 0;  // 0 at the root; odd depths are Black moves
  Square move = kNoSquare;
  std::uint16_t child_count = 0;
  std::uint32_t subtree_size = 0;  // nodes below this one; exact after recount()
  std::array<char, 4> text{};      // board text, zero-padded; no terminator when full
  std::unique_ptr<char[]> comment_bytes;  // zero-terminated, or none
  tree* parent = nullptr;
  tree* first_child = nullptr;
  tree* next_sibling = nullptr;

  tree() = default;
  tree(const tree&) = delete;
  tree& operator=(const tree&) = delete;
  ~tree();

  // Nodes come from a pool of fixed-size slots (no per-node heap header).
  static void* operator new(std::size_t size);
  static void operator delete(void* p) noexcept;

  std::uint8_t result() const { return flags & kResultBits; }
  bool has(std::uint8_t flag) const { return (flags & flag) != 0; }
  void set(std::uint8_t flag, bool on) { flags = std::uint8_t(on ? flags | flag : flags & ~flag); }

  // Children in order: for (tree* c : node.children()) ...
  struct ChildIterator {
    tree* node;
    tree* operator*() const { return node; }
    ChildIterator& operator++() {
      node = node->next_sibling;
      return *this;
    }
    bool operator==(const ChildIterator&) const = default;
  };
  struct ChildRange {
    tree* first;
    ChildIterator begin() const { return {first}; }
    ChildIterator end() const { return {nullptr}; }
  };
  ChildRange children() const { return {first_child}; }

  tree* find_child(Square m) const;

  // --- Adding ---------------------------------------------------------------
  // Remembered add: the child with move m (created if missing, with the
  // ancestors' subtree sizes grown by one) gets the path flag and every other
  // child loses it.
  tree* add_child(Square m);
  // Plain add, for readers that recount afterwards: no path flag is touched
  // and no subtree size changes.
  tree* add_child_plain(Square m);
  // Record-tree add: an existing child's result bits become r; a new child's
  // flags are r alone.
  tree* add_child_result(Square m, std::uint8_t r);
  // A new node with move m takes over all children and becomes the only
  // child, with the path flag. Refused (nullptr) when a line would become
  // deeper than kMaxDepth or m is already a child.
  tree* insert_above_children(Square m);

  // --- Removing ---------------------------------------------------------------
  void delete_child(Square m);
  void free_subtree();
  void delete_remembered_children();

  // --- Flags and sizes ------------------------------------------------------
  void recount();
  void set_path_on_line(bool on);
  void set_path_on_subtree(bool on);
  void select();  // this child alone among its siblings carries the path flag
  tree* root();
  tree* remembered_child() const;  // the first child with the path flag

  // --- Comment ----------------------------------------------------------------
  bool has_comment() const { return comment_bytes != nullptr; }
  std::string_view comment() const;
  std::string_view comment_title() const;  // before the first 0x08
  std::string_view comment_body() const;   // after the first 0x08
  void set_comment(std::string_view bytes);     // keeps the first 255; empty changes nothing
  bool append_comment(std::string_view bytes);  // refused past 1024 bytes
  void clear_comment() { comment_bytes.reset(); }

  // --- Board text -------------------------------------------------------------
  std::string_view board_text() const;  // up to the first zero, at most 4
  void set_text(std::string_view chars);
  void append_text(std::string_view chars);
  void add_marker(char c);     // into the first free byte, if any
  void remove_marker(char c);  // every occurrence, hidden bytes included
  bool has_char(char c) const;
  void clear_text() { text = {}; }

 private:
  tree* attach(Square m, std::uint8_t flags, tree* last);
  tree* find_or_attach(Square m, std::uint8_t flags, bool& created);
  void grow_ancestors();
};

// Deep copy of the path-flagged part of src below dst (remembered adds, with
// comment, board text, mark and start flags); used to save the found
// positions.
void copy_remembered_part(const tree& src, tree& dst);

// Merges src's children and their subtrees below dst as the file readers
// merge: a node dst already holds keeps its comment and board text and gains
// src's mark and start flags. Subtree sizes are recounted.
void merge_tree(const tree& src, tree& dst);

// Merges a solver record tree into dst. At even plies (the attacker to move)
// only the last child won for its mover is followed; at odd plies every child.
void merge_result_tree(const tree& src, tree& dst, int ply);

// Frees the subtrees of every node at depth 120 or more.
void cut_deep_lines(tree& node);

// Total number of nodes below node, counted now (not from subtree_size).
std::size_t count_nodes(const tree& node);

// The node's line from the root by move names, "h8 h9" ("-" for a pass).
std::string line_name(const tree& node);

}  // namespace gorvane
