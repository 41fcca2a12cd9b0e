#include "library/lib_format.h"

#include <algorithm>
#include <vector>

#include "library/code_page.h"
#include "library/level_stack.h"

namespace gorvane {
namespace {

constexpr std::uint8_t kCentreByte = 0x78;
constexpr std::size_t kCommentFieldLimit = 256;
constexpr std::size_t kTextFieldLimit = 6;

constexpr Square square_of_byte(std::uint8_t b) { return Square(b + 16); }
constexpr std::uint8_t byte_of_square(Square sq) { return std::uint8_t(sq - 16); }

class ByteStream {
 public:
  explicit ByteStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool pair(std::uint8_t& a, std::uint8_t& b) {
    if (bytes_.size() - at_ < 2) {
      at_ = bytes_.size();
      return false;
    }
    a = bytes_[at_++];
    b = bytes_[at_++];
    return true;
  }
  void unread_pair() { at_ -= 2; }

  // A zero-terminated field read in pairs up to a pair whose second byte is
  // zero. At most limit bytes are kept; the rest of an over-long field is
  // skipped so the stream stays in step. The padding zero is not kept; a
  // field that was cut keeps all limit bytes, so that its reader can see
  // where the last whole character ends.
  bool field(std::size_t limit, std::string& kept, bool& cut) {
    kept.clear();
    cut = false;
    std::uint8_t a, b, last_first = 0;
    do {
      if (!pair(a, b)) return false;
      if (kept.size() < limit) {
        kept += char(a);
        kept += char(b);
        last_first = a;
      } else {
        cut = true;
      }
    } while (b != 0);
    if (!cut) kept.resize(kept.size() - 1 - (last_first == 0 ? 1 : 0));
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// Reads one node's fields into node (nullptr: read and drop). False at the end of the stream.
bool read_node_fields(ByteStream& in, std::uint8_t& info, tree* node, ReadReport& report) {
  std::uint8_t b = info;
  if ((b & 0x30) == kInfoMark) {
    if (node) node->set(kMarkFlag, true);
    b &= std::uint8_t(~kInfoMark);
  }
  if ((b & (kInfoStart | kInfoText)) == kInfoStart) {
    if (node) node->set(kStartFlag, true);
    b &= std::uint8_t(~kInfoStart);
  }
  std::uint8_t skip_a, skip_b;
  const int low = b & 0x0F;
  if ((low == 1 || low == 3 || low == 9) && !in.pair(skip_a, skip_b)) return false;
  std::string kept;
  bool cut;
  if (b & kInfoComment) {
    if (!in.field(kCommentFieldLimit, kept, cut)) return false;
    if (cut) {
      if (node) report.comment_cut(line_name(*node));
      kept = cut_on_character(kept, kMaxCommentLength);
    }
    if (node && !node->has_comment()) node->set_comment(kept);
    b &= std::uint8_t(~kInfoComment);
  }
  if (b & 0x0F) {
    if (!in.field(kTextFieldLimit, kept, cut)) return false;
    if (node && node->board_text().empty()) node->set_text(cut_on_character(kept, node->text.size()));
  }
  info = b;
  return true;
}

void read_stream(ByteStream& in, tree& top, ReadReport& report) {
  LevelStack levels(top);
  for (;;) {
    std::uint8_t move, info;
    if (!in.pair(move, info)) break;
    tree* parent = levels.parent();
    tree* node = parent ? parent->add_child_plain(square_of_byte(move)) : nullptr;
    if (parent && !node) report.note("lines deeper than 255 moves were cut");
    if (!read_node_fields(in, info, node, report)) break;
    // Only these values of the high nibble carry on; with 0x20 set the level ends.
    const int h = info >> 4;
    const bool has_children = h == 0 || h == 8;
    const bool sibling_follows = h == 8 || h == 12;
    if (!levels.after_node(node, has_children, sibling_follows)) return;
  }
  report.note("the file ends inside the node stream");
}

void put_field(std::string& out, std::string_view bytes) {
  out += bytes;
  out += '\0';
  if (bytes.size() % 2 == 0) out += '\0';
}

void put_node(std::string& out, const tree& node, bool sibling_follows) {
  const std::string_view text = node.board_text();
  std::uint8_t info = 0;
  if (sibling_follows) info |= kInfoSibling;
  if (node.child_count == 0) info |= kInfoLeaf;
  if (node.has(kMarkFlag)) info |= kInfoMark;
  if (node.has(kStartFlag)) info |= kInfoStart;
  if (node.has_comment()) info |= kInfoComment;
  if (!text.empty()) info |= kInfoExtension;
  out += char(byte_of_square(node.move));
  out += char(info);
  if (!text.empty()) out += std::string_view("\0\1", 2);
  // A game log's chat may run past what a reader keeps: write only that much,
  // so that the file reads back as it was written.
  if (node.has_comment()) put_field(out, cut_on_character(node.comment(), kMaxCommentLength));
  if (!text.empty()) put_field(out, text);
}

void put_subtree(std::string& out, const tree& node, bool sibling_follows) {
  put_node(out, node, sibling_follows);
  for (const tree* c : node.children()) put_subtree(out, *c, c->next_sibling != nullptr);
}

constexpr std::uint8_t kHeader[kLibHeaderSize] = {0xFF, 'R', 'e', 'n', 'L', 'i', 'b', 0xFF, 0x03, 0x00,
                                                  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// The bytes every writer shares; the version after them varies.
constexpr std::size_t kSignatureSize = 8;

void put_header(std::string& out) { out.append(reinterpret_cast<const char*>(kHeader), kLibHeaderSize); }

constexpr const char* kNoCentreError = "a library file must start with the centre move h8";

}  // namespace

bool has_library_header(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kLibHeaderSize && std::equal(kHeader, kHeader + kSignatureSize, bytes.begin());
}

void read_library(std::span<const std::uint8_t> bytes, tree& parent, ReadReport& report) {
  ByteStream in(bytes);
  std::uint8_t a, b;
  while (in.pair(a, b)) {
    if (a != kCentreByte) continue;
    in.unread_pair();
    read_stream(in, parent, report);
    break;
  }
  parent.recount();
}

bool write_library(const tree& root, std::string& out, std::string& error) {
  out.clear();
  const tree* centre = root.find_child(kCentre);
  if (root.first_child && !centre) {
    error = kNoCentreError;
    return false;
  }
  put_header(out);
  std::vector<const tree*> order;
  if (centre) order.push_back(centre);
  for (const tree* c : root.children())
    if (c != centre) order.push_back(c);
  for (std::size_t i = 0; i < order.size(); ++i) put_subtree(out, *order[i], i + 1 < order.size());
  return true;
}

bool write_branch(const tree& node, std::string& out, std::string& error) {
  out.clear();
  std::vector<const tree*> line;
  for (const tree* n = &node; n->parent; n = n->parent) line.push_back(n);
  if (line.empty()) return write_library(node, out, error);
  if (line.back()->move != kCentre) {
    error = kNoCentreError;
    return false;
  }
  put_header(out);
  for (std::size_t i = line.size(); i-- > 1;) put_node(out, *line[i], false);
  put_subtree(out, node, false);
  return true;
}

}  // namespace gorvane
