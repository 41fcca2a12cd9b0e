/*
 * Builds derived solver settings by copying the given ones and raising limits with std::max, so no
 * limit is ever lowered.
 */
#include "search/variants.h"

#include <algorithm>

namespace gorvane {

Settings wider_search(const Settings& part) {
  Settings s = part;
  s.AttackSideDefendVC4Num = std::max(part.AttackSideDefendVC4Num, 40);
  s.MaxLevel = std::max(part.MaxLevel, kDeepestLevel);
  return s;
}

Settings deeper_search(const Settings& part) {
  Settings s = part;
  s.MaxLevel = std::max(part.MaxLevel, kDeepestLevel);
  return s;
}

Settings partner_search(const Settings& part, bool wider) {
  Settings s = wider ? wider_search(part) : part;
  // A wider partner runs no extra pass of its own.
  if (wider) s.VC3WiderPass = 0;
  // A partner never has partners.
  s.Threads = 1;
  return s;
}

}  // namespace gorvane
