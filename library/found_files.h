#pragma once

// Saving what a find found: all the found positions in one library, or each
// found position's branch in a file of its own.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "library/state_list.h"
#include "library/tree.h"

namespace gorvane {

// Every found node with its line and its subtree, comments and board texts
// included, written as one .lib file. The library's path flags are left as
// they were. False, with error set, when nothing was found or the file
// cannot be written.
bool save_found_positions(tree& root, const std::vector<state>& found, const std::filesystem::path& file,
                          std::string& error);

// The branch file of the index-th entry (from 0): folder/10001.lib, 10002.lib, ...
std::filesystem::path found_branch_file(const std::filesystem::path& folder, std::size_t index);

// One Save Branch file per entry, in order. False, with error set, when
// nothing was found or at the first file that cannot be written.
bool save_found_branches(const std::vector<state>& found, const std::filesystem::path& folder, std::string& error);

}  // namespace gorvane
