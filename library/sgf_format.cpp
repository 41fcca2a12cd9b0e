#include "library/sgf_format.h"

#include <vector>

namespace gorvane {
namespace {

constexpr std::string_view kBoardSizeTag = "SZ[15]";

bool is_coordinate(char c) { return c >= 'a' && c <= 'o'; }

class SgfReader {
 public:
  SgfReader(std::string_view text, tree& root, ReadReport& report) : text_(text), root_(root), report_(report) {}

  void run() {
    for (;;) {
      const auto game = text_.find(kBoardSizeTag, at_);
      if (game == std::string_view::npos) return;
      at_ = game + kBoardSizeTag.size();
      read_game();
    }
  }

 private:
  // After "SZ[15]", inside the game's outermost parenthesis. A variation
  // starts from the node before its '(' and ends at its ')'; the game ends
  // with the outermost ')'.
  void read_game() {
    tree* node = &root_;
    std::vector<tree*> variations;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '[') {
        skip_value();
      } else if (c == '(') {
        variations.push_back(node);
      } else if (c == ')') {
        if (variations.empty()) return;
        node = variations.back();
        variations.pop_back();
      } else if (c == ';' && at_ < text_.size() && (text_[at_] == 'B' || text_[at_] == 'W')) {
        node = add_move(node);
      }
    }
  }

  // At "B[xy]" after a ';'. A pass or a move off the board ends its line: the
  // moves after it in the same variation are dropped, and the loss noted.
  tree* add_move(tree* node) {
    const std::size_t value = at_ + 2;
    if (value + 2 < text_.size() && text_[at_ + 1] == '[' && is_coordinate(text_[value]) &&
        is_coordinate(text_[value + 1]) && text_[value + 2] == ']') {
      at_ = value + 3;
      if (!node) return nullptr;
      tree* child = node->add_child_plain(make_square('a' + kBoardSize - text_[value + 1], text_[value] - 'a' + 1));
      if (!child) report_.note("lines deeper than 255 moves were cut");
      return child;
    }
    if (node) report_.note("a pass or a move off the board ends its line");
    return nullptr;
  }

  void skip_value() {
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '\\') ++at_;
      else if (c == ']') return;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  tree& root_;
  ReadReport& report_;
};

}  // namespace

void read_sgf(std::string_view text, tree& root, ReadReport& report) {
  root.set_path_on_subtree(false);
  SgfReader(text, root, report).run();
  root.recount();
}

}  // namespace gorvane
