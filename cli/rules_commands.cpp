// forbidden and classes: the rules engine's view of one position.

#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/position_args.h"
#include "engine/forbidden.h"
#include "engine/notation.h"
#include "engine/ruling_explanation.h"
#include "engine/ruling_text.h"

namespace gorvane::cli {
namespace {

using nlohmann::json;
// An explanation keeps its keys in the order a reader expects.
using ordered_json = nlohmann::ordered_json;

struct ForbiddenArgs {
  PositionArgs position;
  std::string at;
  bool explain = false;
  int depth = 0;
  bool json = false;
};

// point_json and lines_json call each other (line, then its points, then each point's own
// explanation), so one must be declared first.
ordered_json lines_json(const RulingExplanation& e, const RulingWords& words);

// A straight-four square; explained further when the explanation went on.
ordered_json point_json(const FourPoint& point, const RulingWords& words) {
  // Any positive code counts as forbidden, so zero and negative codes both read as not forbidden.
  ordered_json j = {{"square", square_name(point.square)},
                    {"forbidden", point.code > 0},
                    {"ruling", ruling_name(ruling_of(point.code, point.five))}};
  // When why is empty, the point carries only its square, forbidden and ruling; an entry keys code
  // and lines straight onto the point object.
  for (const RulingExplanation& why : point.why) {
    j["code"] = why.code;
    j["lines"] = lines_json(why, words);
  }
  return j;
}

ordered_json lines_json(const RulingExplanation& e, const RulingWords& words) {
  ordered_json lines = ordered_json::array();
  for (const LineExplanation& line : e.lines) {
    ordered_json stones = ordered_json::array(), points = ordered_json::array();
    for (Square sq : line.stones) stones.push_back(square_name(sq));
    for (const FourPoint& point : line.points) points.push_back(point_json(point, words));
    lines.push_back({{"direction", direction_name(line.direction)},
                     {"shape", shape_name(line.shape)},
                     {"real", line.real},
                     {"stones", stones},
                     {"points", points},
                     {"reason", line_reason(line, words)}});
  }
  return lines;
}

// In text mode explanation_text prints everything. In JSON mode the top-level fields come first,
// and ordered_json keeps them in the order written.
int print_explanation(Board& board, Square sq, const ForbiddenArgs& args) {
  const RulingExplanation e = explain_forbidden(board, sq, args.depth);
  const RulingWords words;
  if (!args.json) {
    std::cout << explanation_text(e, words);
    return kExitOk;
  }
  const ordered_json j = {{"square", square_name(sq)},
                         {"forbidden", e.forbidden()},
                         {"code", e.code},
                         {"ruling", ruling_name(e.ruling)},
                         {"lines", lines_json(e, words)}};
  std::cout << j.dump() << '\n';
  return kExitOk;
}

int run_forbidden(const ForbiddenArgs& args) {
  Position pos;
  std::string error;
  if (!build_position(args.position, pos, error)) return fail(error);

  // --at asks about one square. Without it, the whole board is scanned below.
  if (!args.at.empty()) {
    Square sq;
    if (!parse_square_arg(args.at, sq, error)) return fail(error);
    // --explain can only be set together with --at, because add_rules_commands requires it; the
    // explanation therefore replaces the bare code.
    if (args.explain) return print_explanation(pos.board, sq, args);
    // As the --at help says, 0 stands for both an allowed and an occupied square.
    const int code = forbidden(pos.board, sq);
    if (args.json) std::cout << json{{"square", square_name(sq)}, {"code", code}}.dump() << '\n';
    else std::cout << code << '\n';
    return kExitOk;
  }

  json list = json::array();
  // Each on-board square is tested in index order, and only codes other than kAllowed are listed;
  // in JSON mode the list is printed once, after the scan.
  for (int sq = 0; sq < 256; ++sq) {
    if (!on_board(sq)) continue;
    const int code = forbidden(pos.board, Square(sq));
    if (code == kAllowed) continue;
    if (args.json) list.push_back({{"square", square_name(Square(sq))}, {"code", code}});
    else std::cout << square_name(Square(sq)) << ' ' << code << '\n';
  }
  if (args.json) std::cout << json{{"forbidden", list}}.dump() << '\n';
  return kExitOk;
}

// position.moves holds MOVES with SQUARE as its last word.
struct ClassesArgs {
  PositionArgs position;  // its moves end with the square
  bool json = false;
};

// For one colour, this gathers the class in each of the four directions, the four summary entries
// with their directions, and the square's value.
json colour_view(const Board& board, Square sq, Color c) {
  json classes = json::array(), summary = json::array();
  for (int d = 0; d < 4; ++d) classes.push_back(board.line_class(sq, d, c));
  const ClassSummary s = board.summary(sq, c);
  for (int i = 0; i < 4; ++i) summary.push_back({{"class", s.line_class(i)}, {"direction", s.direction(i)}});
  return {{"classes", classes}, {"summary", summary}, {"value", board.square_value(sq, c)}};
}

void print_colour_view(const char* name, const json& view) {
  std::cout << name << "  classes";
  for (int c : view["classes"]) std::cout << ' ' << c;
  std::cout << "  summary";
  for (const auto& e : view["summary"]) std::cout << ' ' << int(e["class"]) << '/' << int(e["direction"]);
  std::cout << "  value " << int(view["value"]) << '\n';
}

// The last positional word is the square and the others are the moves: "h8 i9 j10" asks about j10
// after h8 i9.
int run_classes(const ClassesArgs& args) {
  if (args.position.moves.empty()) return fail("classes needs a square");
  // A copy is taken because args is const and the square has to be removed before the position is
  // built.
  PositionArgs position = args.position;
  Square sq;
  std::string error;
  if (!parse_square_arg(position.moves.back(), sq, error)) return fail(error);
  position.moves.pop_back();
  Position pos;
  if (!build_position(position, pos, error)) return fail(error);

  // The JSON view is built even for text output, and the text lines read back from it, so both
  // forms show the same numbers.
  const json view = {{"square", square_name(sq)},
                     {"occupied", !pos.board.is_empty(sq)},
                     {"forbidden", forbidden(pos.board, sq)},
                     {"black", colour_view(pos.board, sq, Black)},
                     {"white", colour_view(pos.board, sq, White)}};
  if (args.json) {
    std::cout << view.dump() << '\n';
    return kExitOk;
  }
  std::cout << "square " << square_name(sq) << (pos.board.is_empty(sq) ? "" : " (occupied)")
            << "  forbidden " << int(view["forbidden"]) << '\n';
  print_colour_view("black", view["black"]);
  print_colour_view("white", view["white"]);
  return kExitOk;
}

}  // namespace

// Each subcommand's arguments sit in a shared_ptr held by its callbacks, so they outlive this
// function. A callback only stores the runner in run; the caller decides when to invoke it.
void add_rules_commands(CLI::App& app, Command& run) {
  auto forbidden_args = std::make_shared<ForbiddenArgs>();
  auto* f = app.add_subcommand("forbidden", "Black's forbidden squares after MOVES (code 11 overline, "
                                            "10 four-four in one line, 7 double four, 2-4 double three)");
  f->add_option("moves", forbidden_args->position.moves, "The game so far, Black first (h8 i9 j10, or h8i9j10)");
  forbidden_args->position.add_options(*f, false);
  auto* at = f->add_option("--at", forbidden_args->at, "Print only the code of this square (0: allowed or occupied)");
  auto* explain = f->add_flag("--explain", forbidden_args->explain,
                              "With --at: the ruling and the lines it rests on (directions: horizontal, vertical, "
                              "diagonal a15-o1, anti-diagonal a1-o15); each three's straight-four squares with "
                              "their own rulings");
  // --explain is rejected on the command line unless --at is also given.
  explain->needs(at);
  // The depth must lie between 0 and 225, and it is accepted only together with --explain.
  f->add_option("--depth", forbidden_args->depth, "With --explain: explain the straight-four squares N levels down")
      ->check(number_in(0, 225))
      ->needs(explain);
  f->add_flag("--json", forbidden_args->json, "Print JSON");
  f->callback([forbidden_args, &run] { run = [forbidden_args] { return run_forbidden(*forbidden_args); }; });

  auto classes_args = std::make_shared<ClassesArgs>();
  auto* c = app.add_subcommand("classes", "Each colour's threat class per direction at SQUARE after MOVES");
  // The option is required because the square is taken from these words, even when the stones come
  // from --black and --white.
  c->add_option("moves_and_square", classes_args->position.moves, "MOVES... SQUARE")->required();
  classes_args->position.add_options(*c, false);
  c->add_flag("--json", classes_args->json, "Print JSON");
  c->callback([classes_args, &run] { run = [classes_args] { return run_classes(*classes_args); }; });
}

}  // namespace gorvane::cli
