#pragma once

// Games for the solver tests: moves in Renju notation, Black first, "-" a
// pass.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/moveset.h"
#include "engine/notation.h"

namespace gorvane::test {

inline MOVESET game(const std::string& moves) {
  MOVESET out;
  std::istringstream in(moves);
  for (std::string name; in >> name;) out.push(name == "-" ? 0u : *parse_square(name));
  return out;
}

inline MOVESET with(MOVESET g, std::initializer_list<Square> more) {
  for (Square m : more) g.push(m);
  return g;
}

struct SharedPosition {
  std::string moves;
  bool vcf;
};

// The shared puzzle positions (side to move wins), or none when absent.
inline std::vector<SharedPosition> shared_positions() {
  std::vector<SharedPosition> out;
  std::ifstream in(std::string(GORVANE_SHARED_DIR) + "/positions/vcf.jsonl");
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const auto j = nlohmann::json::parse(line);
    out.push_back({j["moves"].get<std::string>(), j["vcf"].get<bool>()});
  }
  return out;
}

}  // namespace gorvane::test
