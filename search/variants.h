#pragma once

// The widths of the searches the best-move driver runs beyond the
// level-limited one: the wider pass that uses the time it leaves, and the
// searches run beside it on other cores.

#include "engine/settings.h"

namespace gorvane {

// The most searches one best-move computation runs side by side.
constexpr int kMaxTeam = 64;

// The deepest level the passes beyond MaxLevel reach.
constexpr int kDeepestLevel = 20;

// The search that goes on alone after MaxLevel: the same question with the
// width limits that cost wins raised, deepening to kDeepestLevel.
Settings wider_search(const Settings& part);

// The level-limited search's widths, deepening to kDeepestLevel.
Settings deeper_search(const Settings& part);

// The settings of a partner: its own search of the same question, with no
// partners of its own; wider (and with no pass beyond its levels) when it
// runs beside a best-move search rather than sharing out a win-only one.
Settings partner_search(const Settings& part, bool wider);

}  // namespace gorvane
