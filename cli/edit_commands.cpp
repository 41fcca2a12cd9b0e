// find and edit: the find commands over a library, and the editing and
// delete commands, written back to the library file.

#include <charconv>
#include <iostream>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/record_files.h"
#include "engine/notation.h"
#include "library/deletions.h"
#include "library/describe.h"
#include "library/editing.h"
#include "library/find.h"
#include "library/found_files.h"
#include "library/library_file.h"
#include "library/library_lock.h"
#include "library/slim.h"

namespace gorvane::cli {
namespace {

// The library and the node a command works at.
struct LibraryArgs {
  // Path of the record file; edit requires a .lib, while find accepts any record file.
  std::string library;
  std::string at;  // the line from the root, "h8 i9" or "h8i9"; the root when empty
};

// Reads the record file and walks to the node args.at names, which must be there.
bool open_at(const LibraryArgs& args, const Context& context, PositionState& position, std::string& error) {
  // The --at line is parsed before the file is read, so a malformed line fails without reading it.
  const MoveList line = parse_moves(args.at);
  if (!line.ok()) {
    error = "--at " + args.at + ": " + line.error;
    return false;
  }
  // The run's code page and the --force reading option both come from the shared context.
  if (!read_records({args.library}, position, context.code_page(), error, context.read_options())) return false;
  return follow_line(position, line.moves, args.library, error);
}

void add_library_args(CLI::App& command, LibraryArgs& args, const std::string& what) {
  command.add_option("lib", args.library, what)->required();
  // Left empty, parse_moves yields an empty line and the walk stays at the root.
  command.add_option("--at", args.at, "The node to work at: its line from the root (default: the root)")
      ->type_name("MOVES");
}

// The code page the library's text reads in, for text typed on the command line.
CodePage library_page(const PositionState& position, const Context& context) {
  // Detected from the library's root, with the run's CodePage setting passed in, so that typed
  // text compares against the bytes stored in the file.
  return detect_code_page(position.root(), context.code_page());
}

// Climbs parent links and inserts each move at the front, so names come out root-first. A node
// reached by h8 then i9 gives i9, then h8 ahead of it: ["h8", "i9"]. The root has no move, so it
// gives an empty list.
std::vector<std::string> line_names(const tree& node) {
  std::vector<std::string> names;
  for (const tree* n = &node; n->parent; n = n->parent) names.insert(names.begin(), move_text(n->move));
  return names;
}

// --- find ---------------------------------------------------------------------

const std::map<std::string, FindKind> kFindKinds = {
    {"marks", FindKind::Marks},
    {"starts", FindKind::Starts},
    {"move-number", FindKind::MoveNumber},
    {"text", FindKind::CommentOrText},
    {"same-positions", FindKind::SamePositions},
    {"no-board-text", FindKind::NoBoardText},
    {"other-board-text", FindKind::OtherBoardText},
    {"black-over-two", FindKind::BlackOverTwo},
    {"white-over-two", FindKind::WhiteOverTwo},
};

// The find command's options; kind is limited to the keys of kFindKinds by its option check.
struct FindArgs {
  LibraryArgs where;
  std::string kind;
  FindQuery query;
  bool json = false;
  // Empty means not saved; the same holds for branches.
  std::string save;      // all found positions into this library
  std::string branches;  // each found position's branch into this folder
};

// ordered_json keeps "message" before "found", and each found entry becomes an array of square
// names. In text form the root's empty line is printed as " root" so that its row is not blank.
void print_found(FindKind kind, const std::vector<state>& found, bool json) {
  if (json) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const state& entry : found) lines.push_back(line_names(*entry.node));
    std::cout << nlohmann::ordered_json{{"message", found_message(kind, found.size())}, {"found", lines}}.dump()
              << '\n';
    return;
  }
  std::cout << found_message(kind, found.size()) << '\n';
  for (const state& entry : found) {
    std::cout << entry.number;
    for (const std::string& name : line_names(*entry.node)) std::cout << ' ' << name;
    if (!entry.node->parent) std::cout << " root";
    std::cout << '\n';
  }
}

// The order is open, then settings, then search; a failing save stops the command before anything
// is printed.
int run_find(const FindArgs& args, const Context& context) {
  PositionState position;
  std::string error;
  if (!open_at(args.where, context, position, error)) return fail(error);
  Settings settings;
  if (!context.settings(settings, error)) return fail(error);
  FindQuery query = args.query;
  // at() cannot throw here, because CLI11's IsMember check already limited kind to this map's
  // keys.
  query.kind = kFindKinds.at(args.kind);
  query.text = library_page(position, context).encode(query.text);
  // The search starts at the --at node, not at the root, and marks are read from the settings.
  const std::vector<state> found = find_positions(*position.current, query, BoardMarks::from(settings));
  if (!args.save.empty() && !save_found_positions(position.root(), found, args.save, error)) return fail(error);
  if (!args.branches.empty() && !save_found_branches(found, args.branches, error)) return fail(error);
  print_found(query.kind, found, args.json);
  return kExitOk;
}

// --- edit -----------------------------------------------------------------------

const std::map<std::string, Deletion> kDeletions = {
    {"delete-board-text", Deletion::BoardText},
    {"delete-all-board-texts", Deletion::AllBoardTexts},
    {"delete-comment", Deletion::Comment},
    {"delete-all-comments", Deletion::AllComments},
    {"delete-illegal-moves", Deletion::IllegalMoves},
    {"delete-all-illegal-moves", Deletion::AllIllegalMoves},
    {"delete-unmarked-moves", Deletion::UnmarkedMoves},
    {"delete-all-unmarked-moves", Deletion::AllUnmarkedMoves},
    {"delete-far-moves", Deletion::FarMoves},
    {"delete-all-far-moves", Deletion::AllFarMoves},
    {"delete-deep-branches", Deletion::DeepBranches},
    {"delete-small-branches", Deletion::SmallBranches},
    {"delete-lost-branches", Deletion::LostBranches},
};

// values collects any number of words; each op checks its own count through expect_values.
struct EditArgs {
  LibraryArgs where;
  std::string op;
  std::vector<std::string> values;
};

// What an edit did: how many things it changed, and how to say so.
struct Edited {
  // A count of 0 means the library is left unsaved, while the summary is still printed.
  std::size_t count = 0;
  std::string summary;
};

// Holds only references, to objects in run_edit that outlive the single apply_edit call it is
// built for.
struct EditInput {
  const EditArgs& args;
  const Settings& settings;
  const CodePage& page;  // the library's, for typed board texts
};

// Low 1 and high 2 with 3 values gives "takes 1 or 2 values, not 3". Low and high both 1 gives
// "takes 1 value, not 2". Both 0 gives "takes 0 values, not 1".
bool expect_values(const EditArgs& args, std::size_t low, std::size_t high, std::string& error) {
  if (args.values.size() >= low && args.values.size() <= high) return true;
  error = args.op + ": takes " + std::to_string(low) + (high > low ? " or " + std::to_string(high) : "") +
          " value" + (high == 1 ? "" : "s") + ", not " + std::to_string(args.values.size());
  return false;
}

// A board-text character: one byte in the library's code page, or none.
bool text_char(const std::string& typed, const CodePage& page, char& c, std::string& error) {
  // Encoded into the library's page, because a character that takes one byte in UTF-8 may take
  // more there, and the reverse.
  const std::string bytes = page.encode(typed);
  if (bytes.size() > 1) {
    error = "'" + typed + "': a board-text character is one byte in the library's code page (" + page.name() + ")";
    return false;
  }
  // An empty typed value ('' on the command line) becomes '\0', which is read as no character.
  c = bytes.empty() ? '\0' : bytes[0];
  return true;
}

bool move_number(const std::string& text, int& n, std::string& error) {
  // from_chars must use up the whole text, so "12x" fails. A value too large for int fails as
  // well, because ec is then not errc().
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec == std::errc() && end == text.data() + text.size()) return true;
  error = "'" + text + "': not a move number";
  return false;
}

bool add_texts(PositionState& p, const EditInput& in, Edited& done, std::string& error) {
  char black, white;
  // The || chain stops at the first failure, so error keeps that failure's message.
  if (!expect_values(in.args, 2, 2, error) || !text_char(in.args.values[0], in.page, black, error) ||
      !text_char(in.args.values[1], in.page, white, error))
    return false;
  done.count = add_board_texts(*p.current, black, white);
  done.summary = "board texts added: " + std::to_string(done.count);
  return true;
}

// The first character of UTF-8 text (the whole text when it is malformed there).
std::string first_char(const std::string& text) {
  // An empty text stays empty, because substr(0, n) of an empty string is empty; as FROM it then
  // becomes '\0' and is refused below.
  const std::size_t length = utf8_sequence_length(text);
  return length == 0 ? text : text.substr(0, length);
}

bool replace_texts(PositionState& p, const EditInput& in, Edited& done, std::string& error) {
  if (!expect_values(in.args, 1, 2, error)) return false;
  // As in the dialog, a text of up to three characters counts by its first.
  char from, to = '\0';
  if (!text_char(first_char(in.args.values[0]), in.page, from, error) ||
      (in.args.values.size() > 1 && !text_char(first_char(in.args.values[1]), in.page, to, error)))
    return false;
  // '\0' stands for no character, so replacing it would have no meaning.
  if (from == '\0') {
    error = in.args.op + ": the character to replace may not be empty";
    return false;
  }
  done.count = replace_board_texts(*p.current, from, to);
  done.summary = "board-text characters replaced: " + std::to_string(done.count);
  return true;
}

bool swap(PositionState& p, const EditInput& in, Edited& done, std::string& error) {
  int a, b;
  if (!expect_values(in.args, 2, 2, error) || !move_number(in.args.values[0], a, error) ||
      !move_number(in.args.values[1], b, error))
    return false;
  // swap_moves gets the whole PositionState, because the moves are counted along the line
  // (p.moves) and not just at the node.
  switch (swap_moves(p, a, b)) {
    case SwapResult::Swapped:
      done = {1, "moves " + in.args.values[0] + " and " + in.args.values[1] + " exchanged"};
      return true;
    case SwapResult::OutOfRange:
      // The range quoted is 1 to the length of the current line.
      error = "swap: two different moves of the line, 1 to " + std::to_string(p.moves.count);
      break;
    case SwapResult::DifferentColours: error = "swap: the two moves are of different colours"; break;
    case SwapResult::DuplicateChild: error = "swap: a renamed move would meet a sibling with the same move"; break;
  }
  return false;
}

bool insert(PositionState& p, const EditInput& in, Edited& done, std::string& error) {
  if (!expect_values(in.args, 1, 1, error)) return false;
  // A name that parses can still be refused by insert_move as off the board, so the two errors are
  // worded apart.
  const std::optional<Square> sq = parse_square(in.args.values[0]);
  if (!sq) {
    error = "'" + in.args.values[0] + "': not a square";
    return false;
  }
  switch (insert_move(p, *sq)) {
    case InsertResult::Inserted: done = {1, square_name(*sq) + " inserted"}; return true;
    case InsertResult::OffBoard: error = "insert: not a square of the board"; break;
    case InsertResult::Occupied:
      error = "insert: " + square_name(*sq) + " is taken on the line or already follows";
      break;
    case InsertResult::TooDeep: error = "insert: the lines below would grow too deep"; break;
  }
  return false;
}

// The new state is read back after set, so the summary reports what the flag now is. Only
// kMarkFlag and kStartFlag are passed, hence the two words.
bool toggle(PositionState& p, std::uint8_t flag, Edited& done) {
  p.current->set(flag, !p.current->has(flag));
  done = {1, std::string(flag == kMarkFlag ? "mark" : "start") + (p.current->has(flag) ? " set" : " cleared")};
  return true;
}

bool apply_edit(PositionState& p, const EditInput& in, Edited& done, std::string& error) {
  const std::string& op = in.args.op;
  // Deletions are looked up first and take no values; deletes_nodes picks between counting removed
  // nodes and counting cleared items.
  if (const auto it = kDeletions.find(op); it != kDeletions.end()) {
    if (!expect_values(in.args, 0, 0, error)) return false;
    done.count = delete_at(p, it->second, in.settings);
    done.summary = (deletes_nodes(it->second) ? "nodes deleted: " : "cleared: ") + std::to_string(done.count);
    return true;
  }
  if (op == "add-board-text") return add_texts(p, in, done, error);
  if (op == "replace-board-text") return replace_texts(p, in, done, error);
  if (op == "swap") return swap(p, in, done, error);
  if (op == "insert") return insert(p, in, done, error);
  // The ops left after this point take no values.
  if (!expect_values(in.args, 0, 0, error)) return false;
  if (op == "mark") return toggle(p, kMarkFlag, done);
  if (op == "start") return toggle(p, kStartFlag, done);
  // The op check leaves only slim here.
  done.count = slim_current(p);
  done.summary = "copies merged: " + std::to_string(done.count);
  return true;
}

// Only a .lib is accepted, because the result is written back in the library format.
int run_edit(const EditArgs& args, const Context& context) {
  if (record_kind(args.where.library) != RecordKind::Library) return fail(args.where.library + ": not a .lib library");
  PositionState position;
  Settings settings;
  std::string error;
  // Held from the read to the save, so that no other writer's changes go between.
  LibraryLock lock;
  // The lock is taken before the read and held until the save. Only a Busy result stops the run;
  // any other result carries on.
  if (lock.acquire(args.where.library, error) == LibraryLock::Result::Busy) return fail(error);
  if (!context.settings(settings, error) || !open_at(args.where, context, position, error)) return fail(error);
  const CodePage page = library_page(position, context);
  Edited done;
  // The braced EditInput binds to args, settings and page, all of which outlive the call.
  if (!apply_edit(position, {args, settings, page}, done, error)) return fail(error);
  // Built from the path only after the edit has succeeded.
  LibraryFile file{args.where.library};
  // Nothing changed means no save, so the file and its backups stay as they were.
  if (done.count > 0 && !save(position, file, error)) return fail(error);
  std::cout << done.summary << '\n';
  return kExitOk;
}

// The fixed ops come first, followed by every key of kDeletions in the map's sorted order;
// IsMember uses this list, so an op outside it is refused before run_edit.
std::vector<std::string> edit_ops() {
  std::vector<std::string> ops = {"mark", "start", "add-board-text", "replace-board-text", "swap", "insert", "slim"};
  for (const auto& [name, deletion] : kDeletions) ops.push_back(name);
  return ops;
}

}  // namespace

void add_edit_commands(CLI::App& app, const Context& context, Command& run) {
  auto find = std::make_shared<FindArgs>();
  auto* f = app.add_subcommand("find", "Find positions in the subtree of a library node and print their lines");
  f->add_option("kind", find->kind, "What to find")->required()->check(CLI::IsMember(kFindKinds));
  add_library_args(*f, find->where, "Library (or other record file) to search");
  f->add_option("--number", find->query.move_number,
                "move-number: the move number to find; 0 the moves off the board, 256 (default) the ends of lines")
      ->check(number_in(0, 256));
  f->add_option("--text", find->query.text, "text: the text to find (default: none)");
  f->add_flag("--comment", find->query.in_comment, "text: search the comments instead of the board texts");
  f->add_flag("--json", find->json, "Print JSON");
  f->add_option("--save", find->save, "Also save the found positions, their lines and subtrees, as one library")
      ->type_name("FILE");
  f->add_option("--branches", find->branches, "Also save each found position's branch as DIR/10001.lib, ...")
      ->type_name("DIR");
  // context is captured by reference, so the Context must outlive run.
  f->callback([find, &context, &run] { run = [find, &context] { return run_find(*find, context); }; });

  auto edit = std::make_shared<EditArgs>();
  auto* e = app.add_subcommand(
      "edit",
      "Edit a library at a node and save it (the old file is kept as the next backup NAME.bakNNN):\n"
      "  delete-...                      the delete commands: board-text, comment, illegal-moves,\n"
      "                                  unmarked-moves, far-moves (each also as delete-all-...),\n"
      "                                  deep-branches, small-branches, lost-branches\n"
      "  mark, start                     toggle the node's flag\n"
      "  add-board-text BLACK WHITE      one character each for the moves of each colour ('' for none)\n"
      "  replace-board-text FROM [TO]    each board-text character FROM becomes TO (or nothing)\n"
      "  swap A B                        exchange moves A and B of the line (same colour)\n"
      "  insert SQUARE                   insert a move between the node and its continuations\n"
      "  slim                            merge the node's transposed copies into it");
  // The list is built once, when the subcommand is registered.
  e->add_option("op", edit->op, "The edit")->required()->check(CLI::IsMember(edit_ops()));
  add_library_args(*e, edit->where, "Library (.lib) to edit");
  e->add_option("values", edit->values, "The edit's values");
  e->callback([edit, &context, &run] { run = [edit, &context] { return run_edit(*edit, context); }; });
}

}  // namespace gorvane::cli
