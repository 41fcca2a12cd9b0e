#pragma once

// The workbench's library commands: the finds and the found list, the delete
// submenu, the board-text and move edits, merging a folder, saving what was
// found and Slim at the current node. The window dispatches them; each asks
// its dialog, then does its work through the methods below, which the tests
// call with the answers.

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <map>
#include <optional>

#include "library/deletions.h"
#include "library/find.h"
#include "library/folder_merge.h"

namespace gorvane::app {

class MainWindow;

// What a deletion counts when it asks first.
enum class Counted { Nodes, BoardTexts, Comments };

// "Delete 1,234 nodes?" in the interface language.
QString deletion_question(std::size_t count, Counted what);

class LibraryCommands {
  Q_DECLARE_TR_FUNCTIONS(gorvane::app::LibraryCommands)

 public:
  explicit LibraryCommands(MainWindow& window) : window_(window) {}

  // Puts the commands' handlers, by command id, among the window's.
  static void add_to(MainWindow& window, std::map<int, std::function<void()>>& handlers);

  // A find starts a new found list and shows its first entry.
  void find(FindQuery query);
  // "find 3 marks", in the interface language.
  static QString found_text(FindKind kind, std::size_t count);
  // Save and Save as Branches with an empty found list say why nothing happens.
  void nothing_found();
  void find_move_number(int move_number);  // kFindLeaves: the ends of lines
  void find_text(const QString& text, bool in_comment);
  void step_found(bool forward);

  // A deletion beyond the current node's own texts is worked out on the
  // worker on a copy of the library, then asked with the count; Yes puts the
  // copy in the library's place.
  void remove(Deletion what);
  void add_board_texts(const QString& black, const QString& white);
  void replace_board_texts(const QString& from, const QString& to);
  void swap_moves(int first, int second);
  void insert_move(const QString& column, int row);
  void slim_current();

  // On the worker; the library takes the files when it has ended.
  void merge_folder(const QString& folder);
  void save_found(const QString& file);
  void save_found_branches(const QString& folder);

 private:
  // A board-text character as typed: one byte in the library's code page,
  // zero for none; nothing, with the reason told, otherwise.
  std::optional<char> board_text_char(const QString& typed);
  void folder_merged(const QString& folder, bool listed, const std::string& error, FolderMerge& merge);
  void show_found(FindKind kind, std::vector<state> hits);
  void edited(bool restructured);
  void deleted(Deletion what, std::size_t gone, PositionState& copy);
  void status(const QString& text);

  MainWindow& window_;
};

}  // namespace gorvane::app
