#pragma once

// The RenLib library format (.lib): a 20-byte header, then the nodes in
// depth-first order, each a move byte ((row - 1) * 16 + column), an info
// byte, and the optional extension, comment and board-text fields.

#include <cstdint>
#include <span>
#include <string>

#include "library/read_report.h"
#include "library/tree.h"

namespace gorvane {

// Info-byte bits.
constexpr std::uint8_t kInfoSibling = 0x80;     // another sibling follows this subtree
constexpr std::uint8_t kInfoLeaf = 0x40;        // no children
constexpr std::uint8_t kInfoMark = 0x10;
constexpr std::uint8_t kInfoComment = 0x08;
constexpr std::uint8_t kInfoStart = 0x04;
constexpr std::uint8_t kInfoText = 0x02;        // old files: a board text follows
constexpr std::uint8_t kInfoExtension = 0x01;   // extension bytes and a board text follow

constexpr std::size_t kLibHeaderSize = 20;

// Whether bytes start as a library file does: 0xFF, "RenLib", 0xFF, then the
// version (3.0 from this writer, others from other programs) and ten reserved
// bytes, 20 bytes in all.
bool has_library_header(std::span<const std::uint8_t> bytes);

// Merges the node stream of a library file below parent and recounts the
// subtree sizes. The header is not checked here (see has_library_header): pairs of bytes are skipped up to
// the first pair that starts with the centre move. A stream that ends early
// keeps every node read so far; what was lost is noted in report. A comment
// or board text cut to its limit ends on a character boundary (of UTF-8 when
// the text reads so, else of GB18030; see cut_on_character).
void read_library(std::span<const std::uint8_t> bytes, tree& parent, ReadReport& report);

// The whole library as file bytes. The root's children are all written, the
// one on the centre first, since a reader only finds a stream that starts
// there. False, with error set, when the root has children but none on the
// centre.
bool write_library(const tree& root, std::string& out, std::string& error);

// The line from the root to node as single nodes, then node with its subtree.
bool write_branch(const tree& node, std::string& out, std::string& error);

}  // namespace gorvane
