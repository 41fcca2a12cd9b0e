// lib: inspect, convert and merge record files.

#include <iostream>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/record_files.h"
#include "library/describe.h"
#include "library/folder_merge.h"

namespace gorvane::cli {
namespace {

// Options of one lib subcommand. Each subcommand binds its own instance, so one that is not chosen
// leaves its fields at their defaults.
struct LibArgs {
  std::string input;                // one file to read ...
  std::vector<std::string> inputs;  // ... or several (merge)
  std::string output;
  bool json = false;
  std::string code_page;  // dump: read the text in this code page
  bool raw = false;       // dump: the text's bytes, escaped

  // merge fills only inputs, and the other subcommands fill only input. So a non-empty input
  // becomes a one-element list, and otherwise the merge list is used as it stands.
  std::vector<std::string> files() const { return input.empty() ? inputs : std::vector<std::string>{input}; }
};

// Reads the file into a PositionState, then prints seven counts of its tree: "name value" lines,
// or one JSON object with --json.
int run_info(const LibArgs& args, const Context& context) {
  PositionState position;
  std::string error;
  if (!read_records(args.files(), position, context.code_page(), error, context.read_options())) return fail(error);
  const TreeStats s = tree_stats(position.root());
  // The table fixes the printing order for both forms. deepest is cast so that all seven share one
  // value type.
  const std::pair<const char*, std::size_t> rows[] = {
      {"nodes", s.nodes},       {"leaves", s.leaves},           {"deepest", std::size_t(s.deepest)},
      {"comments", s.comments}, {"board_texts", s.board_texts}, {"marks", s.marks},
      {"starts", s.starts},
  };
  // ordered_json keeps insertion order, so the JSON keys come out in the same order as the plain
  // lines.
  nlohmann::ordered_json json;
  for (const auto& [name, value] : rows) {
    if (args.json) json[name] = value;
    else std::cout << name << ' ' << value << '\n';
  }
  if (args.json) std::cout << json.dump() << '\n';
  return kExitOk;
}

// The text is read as the workbench reads it: in the CodePage setting's code
// page, or as UTF-8 where the file's text plainly is UTF-8; --code-page
// names the code page outright.
int run_dump(const LibArgs& args, const Context& context) {
  std::string error;
  std::optional<CodePage> named;
  // Runs only when --code-page is given. A name CodePage::named refuses fails the command before
  // any file is read.
  if (!args.code_page.empty() && !(named = CodePage::named(args.code_page, error))) return fail(error);
  // The code page used for reading: the one named on the command line, else the one from the
  // settings.
  const CodePage code_page = named ? *named : context.code_page();
  PositionState position;
  if (!read_records(args.files(), position, code_page, error, context.read_options())) return fail(error);
  // --raw prints the bytes escaped and undecoded. Otherwise a named page is used outright, and
  // without one detect_code_page decides from the tree and the settings' page.
  if (args.raw) std::cout << dump_tree(position.root());
  else std::cout << dump_tree(position.root(), named ? *named : detect_code_page(position.root(), code_page));
  return kExitOk;
}

// convert and merge: read every input into one library, then write it.
int run_write(const LibArgs& args, const Context& context) {
  // Serves both convert and merge, since files() yields one input or the whole list.
  PositionState position;
  std::string error;
  // Short-circuits: nothing is written unless every input was read. Both steps report into the
  // same error string.
  if (!read_records(args.files(), position, context.code_page(), error, context.read_options()) ||
      !write_records(position, args.output, error))
    return fail(error);
  return kExitOk;
}

// Every record file of the folder, by name, into one library; a file that
// cannot be read is a warning and the others are still merged.
int run_merge_folder(const LibArgs& args, const Context& context) {
  PositionState position;
  // merge_folder collects per-file failures and problems into this object instead of stopping.
  FolderMerge merge(context.code_page());
  std::string error;
  // Only a failure of the folder read as a whole ends the command here.
  if (!merge_folder(position, args.input, merge, error)) return fail(error);
  for (const std::string& failure : merge.failures) std::cerr << "gorvane-cli: warning: " << failure << '\n';
  for (const std::string& problem : merge.report.problems) std::cerr << "gorvane-cli: warning: " << problem << '\n';
  // The library is written even when warnings were printed above.
  if (!write_records(position, args.output, error)) return fail(error);
  return kExitOk;
}

}  // namespace

// Each subcommand's LibArgs lives in a shared_ptr, so the option bindings and the deferred closure
// keep it alive after this function returns. context and run are captured by reference, so both
// must outlive parsing and the call of run.
void add_library_commands(CLI::App& app, const Context& context, Command& run) {
  auto* lib = app.add_subcommand("lib", "Record files: .lib libraries, .pos, .sgf, .orc, .zjr and .txt (tree code)");
  // lib on its own is refused, and so are two of its subcommands.
  lib->require_subcommand(1);

  auto info = std::make_shared<LibArgs>();
  auto* i = lib->add_subcommand("info", "Count the nodes, leaves, deepest line, comments, board texts and marks");
  i->add_option("file", info->input, "Record file")->required();
  i->add_flag("--json", info->json, "Print JSON");
  // The callback fires during parsing only when info was chosen. It does not run the command; it
  // stores it in run for main to call afterwards.
  i->callback([info, &context, &run] { run = [info, &context] { return run_info(*info, context); }; });

  auto dump = std::make_shared<LibArgs>();
  auto* d = lib->add_subcommand("dump", "Print the tree, one node a line: move, flags, board text, comment "
                                        "(text as UTF-8, read in the library's code page)");
  d->add_option("file", dump->input, "Record file")->required();
  d->add_option("--code-page", dump->code_page, "Read the text in this code page (GB18030, WINDOWS-1252, UTF-8, ...)")
      ->type_name("NAME");
  d->add_flag("--raw", dump->raw, "Print the text's bytes, escaped as \\xNN outside printable ASCII");
  d->callback([dump, &context, &run] { run = [dump, &context] { return run_dump(*dump, context); }; });

  auto convert = std::make_shared<LibArgs>();
  auto* c = lib->add_subcommand("convert", "Read IN by its extension and write OUT by its own (.lib, or .pos: "
                                           "the file's game, or the main line of a tree)");
  c->add_option("in", convert->input, "Record file to read")->required();
  c->add_option("out", convert->output, "File to write (.lib or .pos)")->required();
  c->callback([convert, &context, &run] { run = [convert, &context] { return run_write(*convert, context); }; });

  auto merge = std::make_shared<LibArgs>();
  auto* m = lib->add_subcommand("merge", "Merge the record files IN... into one library OUT");
  // out is declared before in, so the first positional is the library to write and every
  // positional after it goes into inputs.
  m->add_option("out", merge->output, "Library to write")->required();
  m->add_option("in", merge->inputs, "Record files to merge, in order")->required();
  m->callback([merge, &context, &run] { run = [merge, &context] { return run_write(*merge, context); }; });

  auto folder = std::make_shared<LibArgs>();
  auto* mf = lib->add_subcommand("merge-folder", "Merge every record file of DIR, in the order of their names, "
                                                 "into one library OUT; files of other kinds are passed over");
  mf->add_option("out", folder->output, "Library to write")->required();
  // The folder goes into input, which run_merge_folder passes to merge_folder as the directory.
  mf->add_option("dir", folder->input, "Folder to read")->required();
  mf->callback([folder, &context, &run] { run = [folder, &context] { return run_merge_folder(*folder, context); }; });
}

}  // namespace gorvane::cli
