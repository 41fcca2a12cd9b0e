// code: forum codes out of a game or a library, and games in from codes.

#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/record_files.h"
#include "engine/notation.h"
#include "library/forum_codes.h"
#include "library/text_codes.h"
#include "library/tree_code.h"

namespace gorvane::cli {
namespace {

// The export command's options, filled by CLI11 before run_export reads them.
struct ExportArgs {
  std::string kind;
  std::string library;
  std::vector<std::string> moves;
  // Flags passed through to the Rena applet; a valid --bgcolor overrides their colour on a copy.
  RenaAppletOptions rena;
  // Kept as typed and parsed only in run_export, so a bad value is reported there as text.
  std::string colour;
};

// Parses RRGGBB into the three colour bytes. For example, "debe9e" gives rgb 0xdebe9e, so red is
// 0xde (222), green is 0xbe (190) and blue is 0x9e (158).
bool parse_colour(const std::string& text, RenaAppletOptions& o) {
  // Six hexadecimal digits and nothing else means stoul below cannot throw or overflow, and signs
  // and spaces are refused here.
  if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
  const unsigned long rgb = std::stoul(text, nullptr, 16);
  o.red = std::uint8_t(rgb >> 16);
  o.green = std::uint8_t(rgb >> 8);
  o.blue = std::uint8_t(rgb);
  return true;
}

// The position MOVES leads to: in the library when one is given (the line must
// be there), else on a bare line of its own.
bool reach(const ExportArgs& args, PositionState& position, std::string& error) {
  std::string joined;
  // Joining with spaces lets "h8 i9" and "h8i9" and any mix of words go through one parse.
  for (const std::string& word : args.moves) joined += word + ' ';
  const MoveList list = parse_moves(joined);
  if (!list.ok()) {
    error = list.error;
    return false;
  }
  // With no library, the moves are played on a bare line from an empty position.
  if (args.library.empty()) return play_game(position, list.moves, error);
  // One file: its text is taken as it is, whatever its code page.
  if (!read_records({args.library}, position, CodePage::utf8(), error)) return false;
  position.first_move();  // a .pos file leaves the position at its game's end
  // Walking down the library from its root fails, with the library named, when a move of the line
  // is not in the tree.
  return follow_line(position, list.moves, args.library, error);
}

int run_export(const ExportArgs& args) {
  PositionState position;
  std::string error;
  // A copy, because args is const and the parsed colour must land in the options passed on.
  RenaAppletOptions rena = args.rena;
  // The colour is checked before any file is read, so a bad value fails without touching the
  // library.
  if (!args.colour.empty() && !parse_colour(args.colour, rena))
    return fail("--bgcolor " + args.colour + ": not six hexadecimal digits");
  if (!reach(args, position, error)) return fail(error);
  const MOVESET& moves = position.moves;
  // Only the Rena kinds carry a tree: they encode the subtree below the node reached, while the
  // other kinds use the line alone. The last branch serves "numbers", the one kind left by the
  // option's check.
  if (args.kind == "renlib-applet") std::cout << renlib_applet(moves);
  else if (args.kind == "renlib-ubb") std::cout << renlib_ubb(moves);
  else if (args.kind == "rena-applet") std::cout << rena_applet(encode_tree_code(*position.current, moves), rena);
  else if (args.kind == "rena-ubb") std::cout << rena_ubb(encode_tree_code(*position.current, moves));
  else if (args.kind == "renju2002") std::cout << encode_renju2002(moves) << '\n';
  else std::cout << move_number_list(moves) << '\n';
  return kExitOk;
}

struct ImportArgs {
  std::string kind;
  std::string text;
  std::string output;
};

int run_import(const ImportArgs& args) {
  PositionState position;
  std::string error;
  ReadReport report;
  // The option check allows only rena, renju2002 and numbers, so anything reaching the last branch
  // is numbers.
  const bool read = args.kind == "rena"        ? input_tree_code(position, args.text, report, error)
                    : args.kind == "renju2002" ? input_renju2002(position, args.text, report, error)
                                               : input_move_numbers(position, args.text, report, error);
  if (!read) return fail(error);
  // A code that reads without error but yields no first move is refused, so no empty library is
  // written.
  if (!position.root().first_child) return fail("no moves in the " + args.kind + " code");
  // Problems in the report are only warnings; the import still writes its output.
  for (const std::string& problem : report.problems) std::cerr << "gorvane-cli: warning: " << problem << '\n';
  if (!write_records(position, args.output, error)) return fail(error);
  return kExitOk;
}

}  // namespace

// Each callback only stores a closure in run, and the work happens when the caller invokes run
// after parsing. The shared_ptr keeps the filled options alive for that closure.
void add_code_commands(CLI::App& app, Command& run) {
  auto* code = app.add_subcommand("code", "Forum codes: export a game or a library node, import a game");
  // Exactly one of export or import must follow code.
  code->require_subcommand(1);

  auto ex = std::make_shared<ExportArgs>();
  auto* e = code->add_subcommand("export", "Print the forum code of MOVES (the Rena codes carry the subtree of "
                                           "the node MOVES reaches in --lib)");
  e->add_option("kind", ex->kind, "Code to print")
      ->required()
      ->check(CLI::IsMember({"renlib-applet", "renlib-ubb", "rena-applet", "rena-ubb", "renju2002", "numbers"}));
  e->add_option("moves", ex->moves, "The game, Black first (h8 i9 j10, or h8i9j10)");
  e->add_option("--lib", ex->library, "Library (or other record file) the Rena codes take the node from");
  e->add_option("--bgcolor", ex->colour, "Rena applet background, RRGGBB (default debe9e)");
  e->add_flag("--update", ex->rena.update, "Rena applet: update");
  e->add_flag("--shownum", ex->rena.show_numbers, "Rena applet: show numbers");
  // CLI11's "!" prefix makes this flag clear new_position, so it stays at its default unless
  // --no-newpos is given.
  e->add_flag("!--no-newpos", ex->rena.new_position, "Rena applet: newpos off");
  e->add_flag("--editor", ex->rena.editor, "Rena applet: editor");
  e->callback([ex, &run] { run = [ex] { return run_export(*ex); }; });

  auto im = std::make_shared<ImportArgs>();
  auto* i = code->add_subcommand("import", "Read a game (renju2002, numbers) or a tree (rena) from TEXT into a library");
  i->add_option("kind", im->kind, "Code to read")->required()->check(CLI::IsMember({"renju2002", "numbers", "rena"}));
  i->add_option("text", im->text, "The code")->required();
  i->add_option("-o,--output", im->output, "Library to write (.lib, or .pos for the game)")->required();
  i->callback([im, &run] { run = [im] { return run_import(*im); }; });
}

}  // namespace gorvane::cli
