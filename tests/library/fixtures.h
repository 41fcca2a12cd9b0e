#pragma once

// Small libraries and the shared corpus for the library tests.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "library/tree.h"

namespace gorvane {

inline std::span<const std::uint8_t> as_bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

inline std::filesystem::path shared_corpus_dir() { return std::filesystem::path(GORVANE_SHARED_DIR) / "corpus"; }

// The corpus files with the extension, by name; none when the corpus is absent.
inline std::vector<std::string> corpus_files(const std::string& extension) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(shared_corpus_dir(), ec))
    if (entry.path().extension() == extension) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  if (names.empty()) names.push_back("absent" + extension);
  return names;
}

inline std::string test_name(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// h8 with a comment; i9 marked with board text; a sibling g7 with a start
// flag; texts of every length and a comment with a body.
inline void build_annotated_library(tree& root) {
  tree* h8 = root.add_child(136);
  h8->set_comment("Opening\x08Played often.\r\nSecond line");
  tree* i9 = h8->add_child(0x79);
  i9->flags |= kMarkFlag;
  i9->set_text("a");
  tree* g7 = h8->add_child(0x97);
  g7->flags |= kStartFlag;
  g7->set_text("abcd");
  g7->add_child(0x96)->set_text("ab");
  g7->add_child(0x98)->set_text("abc");
  g7->add_child(0x86)->set_comment("even");
  i9->add_child(0x7A)->flags |= kMarkFlag | kStartFlag;
}

}  // namespace gorvane
