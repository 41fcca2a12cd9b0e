#pragma once

// What a reader could not take in. Readers of outside files go on past
// damage where their format allows it; each kind of damage is noted once so
// the caller can tell the user what was lost.

#include <algorithm>
#include <string>
#include <vector>

namespace gorvane {

struct ReadReport {
  static constexpr std::size_t kMaxProblems = 100;  // a damaged file must not flood the caller

  std::vector<std::string> problems;
  // Set when a .lib file was refused for not starting with the library header,
  // so that a caller can offer to read it anyway (ReadOptions::without_header).
  bool not_a_library = false;
  // The lines ("h8 h9") of the nodes whose comment was cut to 255 bytes; each
  // is among the problems as well.
  std::vector<std::string> cut_comments;

  void note(const std::string& problem) {
    if (std::find(problems.begin(), problems.end(), problem) != problems.end()) return;
    if (problems.size() < kMaxProblems) problems.push_back(problem);
    else if (problems.size() == kMaxProblems) problems.push_back("further problems are not listed");
  }
  void comment_cut(const std::string& line) {
    if (cut_comments.size() < kMaxProblems) cut_comments.push_back(line);
    note(comment_cut_text(line));
  }
  static std::string comment_cut_text(const std::string& line) {
    return "the comment of " + line + " was longer than 255 bytes: its end is not kept and will not be saved";
  }
  bool clean() const { return problems.empty(); }
};

}  // namespace gorvane
