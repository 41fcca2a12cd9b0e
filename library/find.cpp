/*
 * Turns a FindQuery into a list of hit nodes by walking the subtree in preorder with two
 * predicates: hit() decides what is recorded and descend() decides whether the walk goes below a
 * node. find_all never prunes, find_branch_points prunes below each hit, and the move-number find
 * prunes below the target depth. Entries are numbered from 1 in walk order, with view 0.
 */
#include "library/find.h"

#include <algorithm>
#include <array>

#include "library/move_checks.h"
#include "library/transposition.h"

namespace gorvane {
namespace {

// Parents before children: records the nodes hit() accepts and goes below a
// node when descend(node, was_hit) says so.
template <class Hit, class Descend>
void walk(tree& node, const Hit& hit, const Descend& descend, std::vector<state>& out) {
  const bool was_hit = hit(node);
  // Numbered by its place in out, so the first hit is 1 and the second 2, whatever their depths.
  if (was_hit) out.push_back({&node, std::uint32_t(out.size() + 1), 0});
  if (!descend(node, was_hit)) return;
  for (tree* c : node.children()) walk(*c, hit, descend, out);
}

template <class Hit>
std::vector<state> find_all(tree& from, const Hit& hit) {
  std::vector<state> out;
  walk(from, hit, [](const tree&, bool) { return true; }, out);
  return out;
}

// A board text labels its node's move on the parent's position, so the
// position to show is the parent's.
template <class TextTest>
std::vector<state> find_parents_of_texts(tree& from, const TextTest& test) {
  return find_all(from, [&](const tree& node) {
    // The node is tested through its children, so a parent with several matching children is still
    // recorded once.
    for (const tree* c : node.children())
      if (test(c->board_text())) return true;
    return false;
  });
}

bool is_result_char(char c, const BoardMarks& marks) {
  const std::array<char, 5> results = {marks.black_win, marks.black_lose, marks.white_win, marks.white_lose,
                                       marks.draw};
  return std::find(results.begin(), results.end(), c) != results.end();
}

std::vector<state> find_by_move_number(tree& from, int n) {
  if (n == kFindOffBoard)
    return find_all(from, [](const tree& node) { return node.depth > 0 && is_off_board_move(node.move); });
  if (n == kFindLeaves) return find_all(from, [](const tree& node) { return node.child_count == 0; });
  std::vector<state> out;
  // Only depth n is hit, and the walk goes no deeper: for n = 3 it visits depths 0 to 3 and
  // records just the nodes at depth 3.
  walk(from, [n](const tree& node) { return node.depth == n; },
       [n](const tree& node, bool) { return node.depth < n; }, out);
  return out;
}

std::vector<state> find_by_comment_or_text(tree& from, const FindQuery& q) {
  const std::string_view text = q.text;
  if (!q.in_comment) return find_parents_of_texts(from, [text](std::string_view t) {
    // An empty search text hits the parents of children with no board text, not every parent.
    return text.empty() ? t.empty() : t.find(text) != std::string_view::npos;
  });
  // In comment mode an empty text hits the nodes without a comment, the root included; a non-empty
  // text skips the root's comment.
  if (text.empty()) return find_all(from, [](const tree& node) { return !node.has_comment(); });
  return find_all(from, [text](const tree& node) {
    return node.depth > 0 && node.comment().find(text) != std::string_view::npos;
  });
}

// A branch point for one side: the walk stops at it, since every line below
// goes through it.
template <class Hit>
std::vector<state> find_branch_points(tree& from, const Hit& hit) {
  std::vector<state> out;
  // Nothing below a hit is visited, so a branch point inside another one's subtree is not listed.
  walk(from, hit, [](const tree&, bool was_hit) { return !was_hit; }, out);
  return out;
}

}  // namespace

std::vector<state> find_positions(tree& from, const FindQuery& q, const BoardMarks& marks) {
  switch (q.kind) {
    case FindKind::Marks: return find_all(from, [](const tree& node) { return node.has(kMarkFlag); });
    case FindKind::Starts: return find_all(from, [](const tree& node) { return node.has(kStartFlag); });
    case FindKind::MoveNumber: return find_by_move_number(from, q.move_number);
    case FindKind::CommentOrText: return find_by_comment_or_text(from, q);
    case FindKind::SamePositions: return find_equal_positions(from, q.view);
    case FindKind::NoBoardText: return find_parents_of_texts(from, [](std::string_view t) { return t.empty(); });
    case FindKind::OtherBoardText:
      return find_parents_of_texts(from,
                                   [&](std::string_view t) { return !t.empty() && !is_result_char(t[0], marks); });
    case FindKind::BlackOverTwo:
      return find_branch_points(from, [](const tree& node) {
        // Even depths are Black to move; two children are enough except at depth 4, so depth 4
        // with two children is passed over while depth 6 with two is hit.
        return node.depth % 2 == 0 && (node.child_count >= 3 || (node.child_count == 2 && node.depth != 4));
      });
    case FindKind::WhiteOverTwo:
      return find_branch_points(from, [](const tree& node) { return node.depth % 2 == 1 && node.child_count >= 2; });
  }
  // Reached only for a kind value outside the enumerators.
  return {};
}

std::string found_message(FindKind kind, std::size_t count) {
  const char* what = "moves";
  switch (kind) {
    case FindKind::Marks: what = "marks"; break;
    case FindKind::Starts: what = "starts"; break;
    case FindKind::CommentOrText: what = "comments"; break;
    case FindKind::SamePositions: what = "same positions"; break;
    // MoveNumber, NoBoardText, OtherBoardText and both branch finds are all counted as moves.
    default: break;
  }
  return "find " + std::to_string(count) + " " + what;
}

}  // namespace gorvane
