#pragma once

// Board texts as a run reads and writes them. Only the visible text (up to
// the first zero byte) counts, and every write leaves no bytes hidden behind
// a zero: a library file keeps only the visible text, so a library saved in
// the middle of a run and read back must lead the run exactly where the one
// in memory does.

#include "library/marks.h"
#include "library/tree.h"

namespace gorvane {

bool shows(const tree& node, char c);
int times_shown(const tree& node, char c);

// Appends c when the text has room; false when it has none.
bool add_marker_visibly(tree& node, char c);
void strip_marker(tree& node, char c);
void strip_marker_from_children(tree& node, char c);

// A result is one character, the first of the text; it replaces the run's
// own characters (results and the CurrentSearch and FinishSearch markers)
// but never a name the user wrote there. A name of up to two bytes stays
// after the mark, leaving room for a marker ("c预" for the name 预); a longer
// one moves to the front of the comment's title.
void set_mark(tree& node, char c, const BoardMarks& marks);

bool shows_win(const BoardMarks& marks, const tree& node);
bool shows_lose(const BoardMarks& marks, const tree& node);
inline bool shows_result(const BoardMarks& marks, const tree& node) {
  return shows_win(marks, node) || shows_lose(marks, node);
}

// A transient flag a run sets on the nodes whose question the solver has
// answered with nothing proved, so that later passes of the same run need
// not ask again. It lives in a flag bit the library leaves unused and never
// saves, and the run clears it from its subtree when it ends.
constexpr std::uint8_t kAnsweredFlag = 0x04;
static_assert((kAnsweredFlag & (kResultBits | kPathFlag | kMarkFlag | kStartFlag)) == 0);
void clear_answered(tree& node);

}  // namespace gorvane
