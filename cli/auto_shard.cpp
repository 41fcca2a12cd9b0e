#include "cli/auto_shard.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "library/library_file.h"

namespace gorvane::cli {
namespace {

// The whole text must be read as a number: "3x" stops early and fails, a value too big for
// unsigned fails with an error code, and empty text fails.
bool parse_unsigned(std::string_view text, unsigned& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The attackers end their loop over a node's children at the first child of
// depth 6 or more that wins; a shard cannot see its siblings' wins.
bool attacker_first(AutoCommand command) {
  // Only these four commands are limited by the start node's depth in shard_refusal.
  return command == AutoCommand::AttackMove || command == AutoCommand::SolveAttack ||
         command == AutoCommand::ScanSolveAttack || command == AutoCommand::FinaleCheckAttack;
}

// What makes a command's run at a node one piece, or nullptr: the other
// defenders search every child of the start node whatever the children's
// results.
const char* unsplittable(AutoCommand command) {
  // The returned reason follows "which" in shard_refusal's message, so it is written as a clause.
  // Any command not listed here gives nullptr and is checked further.
  switch (command) {
    case AutoCommand::DefendMove:
    case AutoCommand::SolveDefend: return "stops at the first defence that holds";
    case AutoCommand::Trim: return "stops at the first child that wins";
    case AutoCommand::SlimAll: return "merges the copies of a position from all over the subtree";
    default: return nullptr;
  }
}

// With these values an attacker-first command is refused at a start node of depth 5 or more.
// DeleteNotWinMoves is refused from depth 6 on.
constexpr int kDeepestShardedAttackStart = 4;
constexpr int kFirstPruningDepth = 6;

}  // namespace

// Only the first '/' splits the text, so "1/2/3" fails because "2/3" is not a number. Because
// index < count is required, "0/0" fails and a parsed count is never zero, which the modulo in
// other_shards_children and take_share relies on.
std::optional<Shard> parse_shard(const std::string& text, std::string& error) {
  const auto slash = text.find('/');
  Shard shard;
  if (slash == std::string::npos || !parse_unsigned(std::string_view(text).substr(0, slash), shard.index) ||
      !parse_unsigned(std::string_view(text).substr(slash + 1), shard.count) || shard.index >= shard.count) {
    error = "--shard must be I/N with 0 <= I < N, not '" + text + "'";
    return std::nullopt;
  }
  return shard;
}

// The checks run in order and only the first reason found is returned. A command that cannot be
// split is reported before any depth or settings problem.
std::string shard_refusal(AutoCommand command, const tree& start, const Settings& settings) {
  const std::string label(auto_command_label(command));
  if (const char* reason = unsplittable(command))
    return "--shard splits AttackMove, SolveAttack, ScanSolveAttack, FinaleCheckAttack, ScanAttack, ScanDefend, "
           "ScanSolveDefend and FinaleCheckDefend, not " + label + ", which " + reason;
  if (attacker_first(command) && start.depth > kDeepestShardedAttackStart)
    return "--shard: " + label + " stops at the first winning child from depth 6 on, so it splits only at a node "
           "of depth 4 or less (this one is at depth " + std::to_string(start.depth) + ")";
  if (command == AutoCommand::SolveAttack && settings.AutoLibNumLoops > 1)
    return "--shard: whether SolveAttack makes another pass depends on every child of the start node; "
           "shard it with --set AutoLibNumLoops=1";
  if (settings.UsingSPResult)
    return "--shard needs --set UsingSPResult=0: results taken over from transposed positions would cross "
           "from one shard's children into another's";
  if (settings.DeleteNotWinMoves && start.depth >= kFirstPruningDepth)
    return "--shard: with DeleteNotWinMoves on, settling a node of depth 6 or more deletes children of other "
           "shards";
  return {};
}

// Places count from 0 in the children's order. Five children with shard 1/3 keep places 1 and 4,
// and the moves at places 0, 2 and 3 are returned.
std::vector<Square> other_shards_children(const tree& start, Shard shard) {
  std::vector<Square> others;
  unsigned place = 0;
  for (const tree* child : start.children())
    if (place++ % shard.count != shard.index) others.push_back(child->move);
  return others;
}

// start_text_ keeps the start node's text as it is now, so save can write it even after the run
// changes it. The recount from the root follows because block frees subtrees.
ShardRun::ShardRun(tree& start, Shard shard, std::vector<Square> others, const BoardMarks& marks)
    : start_(start), shard_(shard), marks_(marks), start_text_(start.text), blocked_(std::move(others)) {
  for (tree* child : start.children())
    if (is_blocked(*child)) block(*child);
  start.root()->recount();
}

// If all four bytes are the FirstSearch character, no NotSearch character is written, but the
// subtree is still freed.
void ShardRun::block(tree& child) {
  child.free_subtree();
  if (child.has_char(marks_.not_search)) return;
  // A full text gives up a byte, but never its FirstSearch character: the
  // order of the children must stay the unsharded run's.
  auto slot = std::find(child.text.begin(), child.text.end(), '\0');
  if (slot == child.text.end())
    slot = std::find_if(child.text.begin(), child.text.end(), [&](char c) { return c != marks_.first_search; });
  if (slot != child.text.end()) *slot = marks_.not_search;
}

// This uses the same place rule as other_shards_children, applied to the children present now. The
// new moves join blocked_, so save and mark_searched_children_finished treat them like the first
// ones.
void ShardRun::take_share(tree& start) {
  unsigned place = 0;
  for (tree* child : start.children()) {
    if (place++ % shard_.count == shard_.index || is_blocked(*child)) continue;
    blocked_.push_back(child->move);
    block(*child);
  }
}

// A child is matched by its move, not by its node, and the search is linear over blocked_.
bool ShardRun::is_blocked(const tree& child) const {
  return std::find(blocked_.begin(), blocked_.end(), child.move) != blocked_.end();
}

// The start node gets its construction-time text back and each blocked child gets an all-zero
// text, giving the bare leaves the merge expects. The live texts are put back whether or not the
// save succeeded, so the run goes on with its own markers.
bool ShardRun::save(PositionState& position, const std::filesystem::path& path, std::string& error) {
  const std::array<char, 4> live_start = std::exchange(start_.text, start_text_);
  std::vector<std::pair<tree*, std::array<char, 4>>> live_blocked;
  for (tree* child : start_.children())
    if (is_blocked(*child)) live_blocked.emplace_back(child, std::exchange(child->text, {}));
  LibraryFile file;
  const bool saved = save_as(position, file, path, error);
  for (auto& [child, text] : live_blocked) child->text = text;
  start_.text = live_start;
  return saved;
}

// A child that already has FinishSearch is skipped, so calling this twice adds no second marker.
void ShardRun::mark_searched_children_finished() {
  for (tree* child : start_.children())
    if (!is_blocked(*child) && !child->has_char(marks_.finish_search)) child->add_marker(marks_.finish_search);
}

}  // namespace gorvane::cli
