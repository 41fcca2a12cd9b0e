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

  void note(const std::string& problem) {
    if (std::find(problems.begin(), problems.end(), problem) != problems.end()) return;
    if (problems.size() < kMaxProblems) problems.push_back(problem);
    else if (problems.size() == kMaxProblems) problems.push_back("further problems are not listed");
  }
  bool clean() const { return problems.empty(); }
};

}  // namespace gorvane
