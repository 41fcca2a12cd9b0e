#pragma once

// The position sets gorvane-cli bench solves, one position a line:
// set, question (vcf or solve), the answer that counts as solved (win or
// none), then the game, Black first, "-" a pass.

namespace gorvane::cli {

extern const char* const kBenchPositions;

}  // namespace gorvane::cli
