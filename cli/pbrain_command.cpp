// pbrain: Gorvane as a Gomocup engine. It reads the manager's commands on
// standard input and answers on standard output: START, RESTART, BEGIN,
// TURN, BOARD, INFO, END and ABOUT, with the Renju front ends' YXBOARD,
// YXNBEST and TAKEBACK. Squares are "x,y", x the column from the left and y
// the row from the top, both from 0. Gorvane always plays by the Renju
// rules; a manager's other rule gets a MESSAGE saying so.
//
// A move: the best-move driver in Solve mode with two fifths of the turn's
// time (a five, a forced block, a proved win), else the evaluation search
// with the rest, and never a square that is taken or forbidden for Black.

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <sstream>

#include "cli/commands.h"
#include "engine/forbidden.h"
#include "search/gvvc3.h"

namespace gorvane::cli {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRenjuRule = 4;
constexpr std::int64_t kDefaultTurnMs = 5'000;
constexpr std::int64_t kFastTurnMs = 200;  // timeout_turn 0: as fast as it can

struct Stone {
  Square sq;
  bool own;
};

class Brain {
 public:
  explicit Brain(const Settings& settings) : solver_(std::make_unique<GVVC3>(settings)) {}

  // Answers one command; false after END.
  bool handle(const std::string& line, std::istream& in, std::ostream& out);

 private:
  bool parse_square(const std::string& text, Square& sq) const;
  void read_board(std::istream& in);
  void answer(std::ostream& out);
  Square think();
  MOVESET game() const;
  Board board() const;
  static bool legal(Board& board, Color own, Square sq);
  Square best_scored(const MOVESET& game, Board& board, Color own);
  Color own_colour() const;
  std::int64_t turn_budget_ms() const;
  void info(const std::string& key, const std::string& value, std::ostream& out);

  std::unique_ptr<GVVC3> solver_;
  std::vector<Stone> stones_;
  std::int64_t turn_ms_ = kDefaultTurnMs;
  std::int64_t time_left_ms_ = -1;
  bool renju_told_ = false;
};

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string square_text(Square sq) { return std::to_string(column_of(sq) - 1) + "," + std::to_string(row_of(sq) - 1); }

bool Brain::handle(const std::string& line, std::istream& in, std::ostream& out) {
  std::istringstream words(line);
  std::string command, rest;
  words >> command;
  command = upper(command);
  std::getline(words >> std::ws, rest);
  if (command.empty()) return true;
  if (command == "END") return false;
  if (command == "START") {
    if (rest != "15") {
      out << "ERROR Gorvane plays on a 15x15 board only" << std::endl;
    } else {
      stones_.clear();
      out << "OK" << std::endl;
    }
  } else if (command == "RESTART") {
    stones_.clear();
    out << "OK" << std::endl;
  } else if (command == "BEGIN") {
    stones_.clear();
    answer(out);
  } else if (command == "TURN") {
    Square sq;
    if (!parse_square(rest, sq)) {
      out << "ERROR bad square: " << rest << std::endl;
    } else {
      stones_.push_back({sq, false});
      answer(out);
    }
  } else if (command == "BOARD" || command == "YXBOARD") {
    read_board(in);
    if (command == "BOARD") answer(out);
  } else if (command == "YXNBEST") {
    out << square_text(think()) << std::endl;  // a query: the move is not played
  } else if (command == "TAKEBACK") {
    Square sq = kNoSquare;
    const bool named = parse_square(rest, sq);
    const auto at = std::find_if(stones_.begin(), stones_.end(), [&](const Stone& s) { return s.sq == sq; });
    if (!named || at == stones_.end()) {
      out << "ERROR no stone at " << rest << std::endl;
    } else {
      stones_.erase(at);
      out << "OK" << std::endl;
    }
  } else if (command == "INFO") {
    std::istringstream kv(rest);
    std::string key, value;
    kv >> key >> value;
    info(key, value, out);
  } else if (command == "ABOUT") {
    out << "name=\"Gorvane\", version=\"1.0\", author=\"Gorvane\", country=\"-\"" << std::endl;
  } else {
    out << "UNKNOWN " << command << std::endl;
  }
  return true;
}

bool Brain::parse_square(const std::string& text, Square& sq) const {
  int x = -1, y = -1;
  char comma = 0;
  std::istringstream in(text);
  if (!(in >> x >> comma >> y) || comma != ',' || x < 0 || x >= kBoardSize || y < 0 || y >= kBoardSize) return false;
  sq = make_square(y + 1, x + 1);
  return true;
}

// "x,y,field" lines up to DONE: field 1 an own stone, 2 the opponent's.
void Brain::read_board(std::istream& in) {
  stones_.clear();
  for (std::string line; std::getline(in, line);) {
    if (upper(line).rfind("DONE", 0) == 0) break;
    const auto last = line.rfind(',');
    Square sq;
    if (last == std::string::npos || !parse_square(line.substr(0, last), sq)) continue;
    const int field = std::atoi(line.c_str() + last + 1);
    if (field == 1 || field == 2) stones_.push_back({sq, field == 1});
  }
}

void Brain::info(const std::string& key, const std::string& value, std::ostream& out) {
  const std::int64_t n = std::atoll(value.c_str());
  if (key == "timeout_turn") turn_ms_ = n > 0 ? n : kFastTurnMs;
  else if (key == "time_left") time_left_ms_ = n;
  else if (key == "rule" && !(n & kRenjuRule) && !renju_told_) {
    out << "MESSAGE Gorvane plays by the Renju rules" << std::endl;
    renju_told_ = true;
  }
}

void Brain::answer(std::ostream& out) {
  const Square sq = think();
  stones_.push_back({sq, true});
  out << square_text(sq) << std::endl;
}

// The side to move is Gorvane: Black when the stones are even.
Color Brain::own_colour() const {
  const auto own = std::count_if(stones_.begin(), stones_.end(), [](const Stone& s) { return s.own; });
  return std::ptrdiff_t(stones_.size()) - own > own ? White : Black;
}

// The stones by colour in their order, Black first, with passes where one
// colour has fewer.
MOVESET Brain::game() const {
  const Color own = own_colour();
  std::vector<Square> by[2];
  for (const Stone& s : stones_) by[s.own ? own : opponent(own)].push_back(s.sq);
  MOVESET g;
  for (std::size_t i = 0; i < std::max(by[Black].size(), by[White].size()); ++i) {
    g.push(i < by[Black].size() ? by[Black][i] : kNoSquare);
    g.push(i < by[White].size() ? by[White][i] : kNoSquare);
  }
  if (g.count && g.last() == kNoSquare) g.pop();
  if ((g.count % 2 == 0 ? Black : White) != own) g.push(kNoSquare);
  return g;
}

Board Brain::board() const {
  const Color own = own_colour();
  Board b;
  for (const Stone& s : stones_)
    if (b.is_empty(s.sq)) b.place(s.own ? own : opponent(own), s.sq);
  return b;
}

bool Brain::legal(Board& board, Color own, Square sq) {
  return on_board(sq) && board.is_empty(sq) && (own == White || forbidden(board, sq) == kAllowed);
}

// The turn's time, with a margin for the answer to reach the manager; a
// tenth of what is left of the match at most.
std::int64_t Brain::turn_budget_ms() const {
  std::int64_t budget = turn_ms_;
  if (time_left_ms_ >= 0) budget = std::min(budget, time_left_ms_ / 10);
  return std::max<std::int64_t>(budget - std::max<std::int64_t>(50, budget / 10), 10);
}

Square Brain::think() {
  const Clock::time_point start = Clock::now();
  const std::int64_t budget = turn_budget_ms();
  const MOVESET g = game();
  Board position = board();
  const Color own = own_colour();
  MOVESET line;
  solver_->excluded.clear();
  solver_->computation_mode = kModeSolve;
  solver_->time_limit_ms = budget * 2 / 5;
  int move = solver_->GetBestMove(g, line);
  const bool decided = solver_->result_flag() == kWinFound || solver_->result_flag() == kMustBlock;
  if (!decided || move <= 0 || !legal(position, own, Square(move))) {
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    solver_->computation_mode = kModeEvalEven;
    solver_->eval_time_limit_ms = std::max<std::int64_t>(budget - spent, 1);
    move = solver_->GetEvalBestMove(g);
  }
  return move > 0 && legal(position, own, Square(move)) ? Square(move) : best_scored(g, position, own);
}

// The legal square of the highest square score, for when no search gave one.
Square Brain::best_scored(const MOVESET& game, Board& board, Color own) {
  SquareScores scores{};
  solver_->GetSquareScores(game, scores);
  Square best = kNoSquare;
  for (int sq = 17; sq < 256; ++sq)
    if (legal(board, own, Square(sq)) && (!best || scores[std::size_t(sq)] > scores[best])) best = Square(sq);
  return best;
}

int run_pbrain(const Context& context) {
  Settings settings;
  std::string error;
  if (!context.settings(settings, error)) return fail(error);
  settings.MadeRenlib = 0;
  Brain brain(settings);
  for (std::string line; std::getline(std::cin, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!brain.handle(line, std::cin, std::cout)) break;
  }
  return kExitOk;
}

}  // namespace

void add_pbrain_command(CLI::App& app, const Context& context, Command& run) {
  auto* p = app.add_subcommand("pbrain", "Play as a Gomocup engine on standard input and output (Renju rules)");
  p->callback([&context, &run] { run = [&context] { return run_pbrain(context); }; });
}

}  // namespace gorvane::cli
