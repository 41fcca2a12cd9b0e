#pragma once

// Small libraries and runs for the automation tests.

#include <cctype>
#include <memory>
#include <sstream>
#include <string>

#include "automation/auto_run.h"
#include "engine/notation.h"
#include "library/describe.h"
#include "search/gvvc3.h"

namespace gorvane::test {

// Positions, each a game from the empty board in Renju notation.
// Black to move wins by fours (j10 i9 k9: the third four is a straight four).
inline const std::string kBlackVcf = "h8 h9 l8 j9 g7 l9 i7 j7 m7 j6 f6 k6 i6 e5";
// Black to move wins, by threes and fours only.
inline const std::string kBlackVct = "j9 g9 h8 h9 j8 i9 k8 k9 h7 i8 i7 h6";
// An opening: nothing is won yet.
inline const std::string kOpening = "h8 i9 i8 j9 g8";

inline MOVESET moves_of(const std::string& line) {
  MOVESET out;
  std::istringstream in(line);
  for (std::string name; in >> name;) out.push(*parse_square(name));
  return out;
}

// The node the line reaches, added with remembered adds where missing.
inline tree& add_line(tree& root, const std::string& line) {
  tree* node = &root;
  std::istringstream in(line);
  for (std::string name; in >> name;) node = node->add_child(*parse_square(name));
  return *node;
}

inline tree* find_line(tree& root, const std::string& line) {
  tree* node = &root;
  std::istringstream in(line);
  for (std::string name; node && in >> name;) node = node->find_child(*parse_square(name));
  return node;
}

// The line added to the library and made the current position.
inline void go_to(PositionState& position, const std::string& line) {
  position.current = &add_line(position.root(), line);
  position.moves = moves_of(line);
}

// Settings for quick runs: small tables, one pass of depth 1.
inline Settings quick_settings() {
  Settings s;
  s.VC3HashTableSize = 2;
  s.VC4HashTableSize = 2;
  s.AutoLibNumLoops = 1;
  s.AutoLibDepth = 1;
  s.ScreenRefreshSeconds = 0;
  return s;
}

// Empty when the two dumps are equal, else their first different line.
inline std::string first_difference(const std::string& got, const std::string& expected) {
  std::istringstream a(got), b(expected);
  std::string x, y;
  for (int line = 1;; ++line) {
    const bool more_a = bool(std::getline(a, x)), more_b = bool(std::getline(b, y));
    if (!more_a && !more_b) return {};
    if (!more_a || !more_b || x != y)
      return "line " + std::to_string(line) + ": \"" + (more_a ? x : "(end)") + "\", expected \"" +
             (more_b ? y : "(end)") + "\"";
  }
}

// A test name of letters, digits and underscores.
inline std::string test_name(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

constexpr std::uint64_t kQuickNodes = 3000;

// A solver and a run for one set of settings.
struct Runner {
  explicit Runner(const Settings& s) : settings(s), solver(std::make_unique<GVVC3>(s)), run(settings, *solver) {}

  AutoSummary go(AutoCommand command, PositionState& position, AutoOptions options = {}) {
    if (options.node_limit == 0) options.node_limit = kQuickNodes;
    return run.run(command, position, options);
  }

  Settings settings;
  std::unique_ptr<GVVC3> solver;
  AutoRun run;
};

}  // namespace gorvane::test
