// Writes a small library for the end-to-end tests: each argument after the
// file name is one line of moves, and a move written "SQ:T" gets the board
// text T (a result character or a search marker).
//
//   make_book BOOK.lib "h8 i9 j6:a" "h8 i9 j6 i10:!" ...

#include <iostream>
#include <sstream>

#include "engine/notation.h"
#include "library/library_file.h"

int main(int argc, char** argv) {
  using namespace gorvane;
  if (argc < 3) {
    std::cerr << "usage: make_book BOOK.lib LINE...\n";
    return 2;
  }
  PositionState position;
  for (int i = 2; i < argc; ++i) {
    std::istringstream words(argv[i]);
    tree* node = &position.root();
    for (std::string word; words >> word;) {
      const std::size_t colon = word.find(':');
      const std::optional<Square> sq = parse_square(word.substr(0, colon));
      if (!sq || !(node = node->add_child(*sq))) {
        std::cerr << "make_book: bad move " << word << '\n';
        return 2;
      }
      if (colon != std::string::npos) node->set_text(word.substr(colon + 1));
    }
  }
  LibraryFile file;
  std::string error;
  if (!save_as(position, file, argv[1], error)) {
    std::cerr << "make_book: " << error << '\n';
    return 1;
  }
  return 0;
}
