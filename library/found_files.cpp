/*
 * Saves what a find found in one of two ways. copy_found builds a separate tree from the found
 * nodes by marking them with path flags and copying the remembered parts, and that copy is written
 * as one .lib file. Otherwise each found node is saved as its own numbered branch file.
 */
#include "library/found_files.h"

#include "engine/file_io.h"
#include "library/lib_format.h"
#include "library/library_file.h"
#include "library/tree_walk.h"

namespace gorvane {
namespace {

constexpr std::size_t kFirstBranchNumber = 10001;

// The found nodes, their lines and their subtrees, copied below copy's root.
// The copy follows the path flags, so the remembered lines must not join
// it; they are put back afterwards.
void copy_found(tree& root, const std::vector<state>& found, tree& copy) {
  // The existing path flags are recorded first, because copying needs the flags to mark only the
  // found lines.
  std::vector<tree*> flagged;
  for_each_node(root, [&](tree& n) {
    if (n.has(kPathFlag)) flagged.push_back(&n);
  });
  root.set_path_on_subtree(false);
  for (const state& entry : found) {
    entry.node->set_path_on_subtree(true);
    entry.node->set_path_on_line(true);
  }
  for (const tree* c : root.children()) copy_remembered_part(*c, copy);
  root.set_path_on_subtree(false);
  // Everything was cleared just before, so setting the recorded nodes again restores exactly the
  // earlier flags.
  for (tree* n : flagged) n->set(kPathFlag, true);
}

bool refuse_empty(const std::vector<state>& found, std::string& error) {
  if (!found.empty()) return false;
  error = "nothing was found";
  return true;
}

}  // namespace

bool save_found_positions(tree& root, const std::vector<state>& found, const std::filesystem::path& file,
                          std::string& error) {
  if (refuse_empty(found, error)) return false;
  if (record_kind(file) != RecordKind::Library) {
    error = "cannot save as " + file.string() + ": the name must end in .lib";
    return false;
  }
  tree copy;
  copy_found(root, found, copy);
  std::string bytes;
  return write_library(copy, bytes, error) && write_file_atomically(file, bytes, error);
}

std::filesystem::path found_branch_file(const std::filesystem::path& folder, std::size_t index) {
  // Index 0 gives 10001.lib and index 1 gives 10002.lib.
  return folder / (std::to_string(kFirstBranchNumber + index) + ".lib");
}

bool save_found_branches(const std::vector<state>& found, const std::filesystem::path& folder, std::string& error) {
  if (refuse_empty(found, error)) return false;
  for (std::size_t i = 0; i < found.size(); ++i)
    if (!save_branch_as(*found[i].node, found_branch_file(folder, i), error)) return false;
  return true;
}

}  // namespace gorvane
