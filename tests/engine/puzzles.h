/*
 * Loads the shared puzzles from positions/vcf.jsonl, one JSON object per line holding moves, a vcf
 * flag and a source. A missing file yields no lines and so an empty list, and blank lines are
 * skipped.
 */
#pragma once

// The shared puzzle positions, or none when the material is absent.

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "engine/notation.h"

namespace gorvane::test {

struct Puzzle {
  std::vector<Square> moves;
  bool vcf;
  std::string source;
};

inline std::vector<Puzzle> puzzles() {
  std::ifstream in(std::string(GORVANE_SHARED_DIR) + "/positions/vcf.jsonl");
  std::vector<Puzzle> out;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const auto j = nlohmann::json::parse(line);
    out.push_back({parse_moves(j["moves"].get<std::string>()).moves, j["vcf"].get<bool>(), j["source"]});
  }
  return out;
}

}  // namespace gorvane::test
