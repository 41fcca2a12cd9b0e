/*
 * Loads a library into the document and resets what belonged to the previous one, adds pass moves,
 * and builds the window title.
 */
#include "app/document.h"


namespace gorvane::app {

bool Document::open(const std::string& path, const CodePage& code_page, ReadReport& report, std::string& error,
                    const ReadOptions& options) {
  if (!open_file(position, file, path, report, error, options)) return false;
  encoding.set_code_page(detect_code_page(position.root(), code_page));
  restructured = false;
  found.clear();
  history.clear();
  clear_result();
  // The remembered line: the child marked current, then every only child.
  for (tree* next = position.current->remembered_child(); position.moves.count < MOVESET::kCapacity;) {
    // The loop stops at the move set's capacity, so a longer remembered line is walked only as far
    // as moves can be pushed; each step selects the child, records its move and makes it current.
    if (!next && position.current->child_count == 1) next = position.current->first_child;
    if (!next) break;
    next->select();
    position.moves.push(next->move);
    position.current = next;
    next = nullptr;
  }
  return true;
}

bool Document::pass() {
  if (position.moves.count == MOVESET::kCapacity) return false;
  const bool exists = position.current->find_child(kNoSquare) != nullptr;
  tree* child = position.current->add_child(kNoSquare);
  if (!child) return false;
  position.moves.push(kNoSquare);
  position.current = child;
  // Only a newly created pass child marks the library as changed; going to an existing pass child
  // does not.
  position.changed = position.changed || !exists;
  return true;
}

std::string Document::title() const {
  return "Gorvane -- " + file.name.filename().string();
}

}  // namespace gorvane::app
