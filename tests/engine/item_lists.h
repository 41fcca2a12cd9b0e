#pragma once

// Threat-point lists written as text: "e8/0" is the item of square e8 in
// direction 0, a bare "h9" the plain square.

#include <sstream>
#include <string>
#include <vector>

#include "engine/moveset.h"
#include "engine/threats.h"
#include "tests/engine/diagram.h"

namespace gorvane::test {

inline std::vector<std::uint32_t> items(const std::string& text) {
  std::vector<std::uint32_t> out;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    const auto slash = word.find('/');
    if (slash == std::string::npos) out.push_back(sq(word));
    else out.push_back(threat_item(sq(word.substr(0, slash)), std::stoi(word.substr(slash + 1))));
  }
  return out;
}

inline MOVESET list_of(const std::string& text) {
  MOVESET list;
  for (const std::uint32_t item : items(text)) list.push(item);
  return list;
}

inline std::vector<std::uint32_t> contents(const MOVESET& list) { return {list.begin(), list.end()}; }

}  // namespace gorvane::test
