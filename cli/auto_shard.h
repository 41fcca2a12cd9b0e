#pragma once

// One share of an automation run, for spreading a long run over several
// machines. The share is fixed by the tree: shard I of N searches the start
// node's children whose place among them is I modulo N and leaves the others
// alone. Its library ends like that of a stopped run: the start node is as it
// was, the children it finished carry the FinishSearch character, and the
// other shards' children are bare leaves without board text, so that merging
// the shards' libraries gives every child the text and subtree of the one
// shard that searched it. An ordinary run of the same command on the merged
// library then skips the finished children and settles the start node, which
// gives the library one unsharded run would have given.
//
// The split is fixed by the start node's children in their order: those it
// has in the library the shards start from, then, for the commands whose
// first walker is a defender, the defences the run adds there (which every
// shard finds alike). Moves an attacker adds at the start node (its first
// moves, when the node has none yet) are searched by every shard alike.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "automation/auto_run.h"
#include "library/marks.h"
#include "library/position.h"

namespace gorvane::cli {

struct Shard {
  unsigned index = 0;
  unsigned count = 1;
};

// "I/N" with 0 <= I < N; nullopt, with error set, otherwise.
std::optional<Shard> parse_shard(const std::string& text, std::string& error);

// Why a sharded run of the command at start would not end in the library
// of an unsharded run, or empty when it would.
std::string shard_refusal(AutoCommand command, const tree& start, const Settings& settings);

// The moves of the start node's children that the other shards search.
std::vector<Square> other_shards_children(const tree& start, Shard shard);

class ShardRun {
 public:
  // Takes the start node's children with the other shards' moves out of the
  // run: their subtrees are dropped (their owners hold them) and they get
  // the NotSearch character.
  ShardRun(tree& start, Shard shard, std::vector<Square> others, const BoardMarks& marks);

  // After a defender added its defences at the start node: the ones in the
  // other shards' places are taken out of the run too.
  void take_share(tree& start);

  // Writes the shard's library to path, the tree staying as the run needs it.
  bool save(PositionState& position, const std::filesystem::path& path, std::string& error);
  // After a run that was not stopped: the children this shard searched keep
  // the FinishSearch character the settling of the start node took away.
  void mark_searched_children_finished();

 private:
  bool is_blocked(const tree& child) const;
  void block(tree& child);

  tree& start_;
  Shard shard_;
  BoardMarks marks_;
  std::array<char, 4> start_text_;
  std::vector<Square> blocked_;
};

}  // namespace gorvane::cli
