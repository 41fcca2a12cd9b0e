// forbidden and classes: the rules engine's view of one position.

#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/position_args.h"
#include "engine/forbidden.h"
#include "engine/notation.h"

namespace gorvane::cli {
namespace {

using nlohmann::json;

struct ForbiddenArgs {
  PositionArgs position;
  std::string at;
  bool json = false;
};

int run_forbidden(const ForbiddenArgs& args) {
  Position pos;
  std::string error;
  if (!build_position(args.position, pos, error)) return fail(error);

  if (!args.at.empty()) {
    Square sq;
    if (!parse_square_arg(args.at, sq, error)) return fail(error);
    const int code = forbidden(pos.board, sq);
    if (args.json) std::cout << json{{"square", square_name(sq)}, {"code", code}}.dump() << '\n';
    else std::cout << code << '\n';
    return kExitOk;
  }

  json list = json::array();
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

struct ClassesArgs {
  PositionArgs position;  // its moves end with the square
  bool json = false;
};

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

int run_classes(const ClassesArgs& args) {
  if (args.position.moves.empty()) return fail("classes needs a square");
  PositionArgs position = args.position;
  Square sq;
  std::string error;
  if (!parse_square_arg(position.moves.back(), sq, error)) return fail(error);
  position.moves.pop_back();
  Position pos;
  if (!build_position(position, pos, error)) return fail(error);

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

void add_rules_commands(CLI::App& app, Command& run) {
  auto forbidden_args = std::make_shared<ForbiddenArgs>();
  auto* f = app.add_subcommand("forbidden", "Black's forbidden squares after MOVES (code 11 overline, "
                                            "10 four-four in one line, 7 double four, 2-4 double three)");
  f->add_option("moves", forbidden_args->position.moves, "The game so far, Black first (h8 i9 j10, or h8i9j10)");
  forbidden_args->position.add_options(*f, false);
  f->add_option("--at", forbidden_args->at, "Print only the code of this square (0: allowed or occupied)");
  f->add_flag("--json", forbidden_args->json, "Print JSON");
  f->callback([forbidden_args, &run] { run = [forbidden_args] { return run_forbidden(*forbidden_args); }; });

  auto classes_args = std::make_shared<ClassesArgs>();
  auto* c = app.add_subcommand("classes", "Each colour's threat class per direction at SQUARE after MOVES");
  c->add_option("moves_and_square", classes_args->position.moves, "MOVES... SQUARE")->required();
  classes_args->position.add_options(*c, false);
  c->add_flag("--json", classes_args->json, "Print JSON");
  c->callback([classes_args, &run] { run = [classes_args] { return run_classes(*classes_args); }; });
}

}  // namespace gorvane::cli
