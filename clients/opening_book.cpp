/*
 * Answers from the library tree and its transposition table. move() gathers candidates from the
 * current node's children and from the candidates that find_candidates put into the table. It
 * returns from the first tier that is not empty: winning, search-first, well explored (a weighted
 * draw), then drawn. swap() and keep_fifth() ask the same marks of the current line, or of the
 * line extended by one move. Both fall back to a random bit when the book is off.
 */
#include "clients/opening_book.h"

#include <vector>

#include "library/transposition.h"

namespace gorvane::clients {
namespace {

// Subtree size from which a move counts as well explored in the third tier.
constexpr std::uint32_t kWellExplored = 100;

// A copy of the line with m appended, so the transposition checks can look at the position after m
// without changing position.moves.
MOVESET extended(const MOVESET& moves, Square m) {
  MOVESET line = moves;
  line.push(m);
  return line;
}

}  // namespace

Square OpeningBook::move(PositionState& position, const Allowed& allowed) {
  // Needs at least two moves, and room for the one more move that extended() pushes onto its copy.
  if (!book_on() || position.moves.count < 2 || position.moves.count >= MOVESET::kCapacity) return kNoSquare;
  const BoardMarks marks = BoardMarks::from(settings_);
  tree& current = *position.current;
  tree& root = position.root();
  // Fills the table's candidates before the tiers read them; below, candidates[i] is read together
  // with nodes[i].
  find_candidates(current, position.moves, position.table);
  const TranspositionTable& table = position.table;
  // An empty Allowed offers every move.
  const auto offered = [&](Square m) { return !allowed || allowed(m); };
  // A uniform choice within one tier; kNoSquare when the tier is empty.
  const auto pick = [&](const std::vector<Square>& moves) {
    return moves.empty() ? kNoSquare : moves[std::size_t(random_.below(int(moves.size())))];
  };

  // With ThirdSwapColor set at depth 2, the winning tier is skipped and the move comes from the
  // lower tiers only.
  if (!(settings_.ThirdSwapColor && current.depth == 2)) {
    std::vector<Square> winning;
    for (const tree* child : current.children())
      if (offered(child->move) && marks.has_win_mark(*child)) winning.push_back(child->move);
    for (Square m : table.candidates)
      if (offered(m) && has_transposed_win(root, extended(position.moves, m), marks)) winning.push_back(m);
    if (!winning.empty()) return pick(winning);
  }

  std::vector<Square> first;
  for (const tree* child : current.children())
    if (offered(child->move) && marks.has_first_search_mark(*child)) first.push_back(child->move);
  for (Square m : table.candidates)
    if (offered(m) && has_transposed_first_search(root, extended(position.moves, m), marks)) first.push_back(m);
  if (!first.empty()) return pick(first);

  // Well explored: chosen with probability in proportion to the square of
  // the subtree size.
  std::vector<std::pair<Square, std::int64_t>> explored;
  // A node marked lost never qualifies, whatever its size.
  const auto explored_enough = [&](const tree& node) {
    return node.subtree_size >= kWellExplored && !marks.has_lose_mark(node);
  };
  for (const tree* child : current.children())
    if (offered(child->move) && explored_enough(*child)) explored.emplace_back(child->move, child->subtree_size);
  for (std::size_t i = 0; i < table.candidates.size(); ++i)
    if (offered(table.candidates[i]) && explored_enough(*table.nodes[i]))
      explored.emplace_back(table.candidates[i], table.nodes[i]->subtree_size);
  if (!explored.empty()) {
    // A roulette draw in which each move owns w*w of the total. Example: sizes 100 and 200 give
    // 10000 and 40000. A draw of 25000 leaves 15000 after the first move and -25000 after the
    // second, so the second move is taken.
    std::uint64_t total = 0;
    for (const auto& [m, w] : explored) total += std::uint64_t(w) * std::uint64_t(w);
    // Two draws are combined, the first scaled by 32768, to spread the value before the modulo.
    const std::uint64_t draw = std::uint64_t(random_.next()) * 32768u + std::uint64_t(random_.next());
    std::int64_t r = std::int64_t(draw % total);
    for (const auto& [m, w] : explored) {
      r -= w * w;
      if (r < 0) return m;
    }
  }

  std::vector<Square> drawn;
  for (const tree* child : current.children())
    if (offered(child->move) && marks.has_draw_mark(*child)) drawn.push_back(child->move);
  for (std::size_t i = 0; i < table.candidates.size(); ++i)
    if (offered(table.candidates[i]) && marks.has_draw_mark(*table.nodes[i])) drawn.push_back(table.candidates[i]);
  // A uniform choice among the drawn moves; kNoSquare when none is marked drawn.
  return pick(drawn);
}

bool OpeningBook::swap(PositionState& position) {
  if (!book_on()) return random_bit() == 1;
  const BoardMarks marks = BoardMarks::from(settings_);
  // Swaps when the current node, or any transposition of the line, carries a win mark.
  return marks.has_win_mark(*position.current) || has_transposed_win(position.root(), position.moves, marks);
}

bool OpeningBook::held_as_win(PositionState& position, Square m) {
  return has_transposed_win(position.root(), extended(position.moves, m), BoardMarks::from(settings_));
}

bool OpeningBook::held_as_first_search(PositionState& position, Square m) {
  return has_transposed_first_search(position.root(), extended(position.moves, m), BoardMarks::from(settings_));
}

// Keeps the other move when one of the two is held as a win, or failing that as search-first; both
// win tests come before either search-first test. Example: if m is search-first and m2 is a win,
// the result is m. A full line, or the book off, falls through to a coin toss.
Square OpeningBook::keep_fifth(PositionState& position, Square m, Square m2) {
  if (book_on() && position.moves.count < MOVESET::kCapacity) {
    if (held_as_win(position, m)) return m2;
    if (held_as_win(position, m2)) return m;
    if (held_as_first_search(position, m)) return m2;
    if (held_as_first_search(position, m2)) return m;
  }
  return random_bit() == 0 ? m2 : m;
}

}  // namespace gorvane::clients
