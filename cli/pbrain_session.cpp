// The Gomocup engine: START, RESTART, BEGIN, TURN, BOARD, INFO, END and
// ABOUT, with the Renju front ends' YXBOARD, YXNBEST and TAKEBACK. Squares
// are "x,y", x the column from the left and y the row from the top, both
// from 0. Gorvane always plays by the Renju rules; a manager's other rule
// gets a MESSAGE saying so.
//
// A move: the best-move driver in Solve mode with two fifths of the turn's
// time (a five, a forced block, a proved win), else the evaluation search
// with the rest, and never a square that is taken or forbidden for Black.
//
// The stones are kept one per square, so the game handed to the solver
// (each colour's stones in turn, passes where one colour has fewer) holds
// at most 2 x 225 moves, well within a move list.

#include "cli/pbrain_session.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <optional>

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

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// A decimal count: digits only. Numbers too big for 64 bits read as the
// largest; the callers clamp to their own bounds.
std::optional<std::int64_t> parse_count(std::string_view text) {
  text = trimmed(text);
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) return std::numeric_limits<std::int64_t>::max();
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
    parts.push_back(text.substr(0, at));
  parts.push_back(text);
  return parts;
}

std::optional<int> parse_coordinate(std::string_view text) {
  const auto n = parse_count(text);
  if (!n || *n >= kBoardSize) return std::nullopt;
  return int(*n);
}

// "x,y" with both on the board.
std::optional<Square> parse_square(std::string_view x_text, std::string_view y_text) {
  const auto x = parse_coordinate(x_text), y = parse_coordinate(y_text);
  if (!x || !y) return std::nullopt;
  return make_square(*y + 1, *x + 1);
}

std::optional<Square> parse_square(std::string_view text) {
  const auto parts = split(text, ',');
  if (parts.size() != 2) return std::nullopt;
  return parse_square(parts[0], parts[1]);
}

std::string square_text(Square sq) {
  return std::to_string(column_of(sq) - 1) + "," + std::to_string(row_of(sq) - 1);
}

bool holds(const std::vector<Stone>& stones, Square sq) {
  return std::any_of(stones.begin(), stones.end(), [sq](const Stone& s) { return s.sq == sq; });
}

}  // namespace

class PbrainSession::Brain {
 public:
  Brain(const Settings& settings, std::int64_t turn_cap_ms)
      : solver_(std::make_unique<GVVC3>(settings)), turn_cap_ms_(std::clamp<std::int64_t>(turn_cap_ms, 1, kMaxTurnMs)) {}

  bool feed(std::string_view line, std::vector<std::string>& out);
  void stop() {
    stopping_.store(true);
    solver_->request_stop();
  }

 private:
  void command(std::string_view command, std::string_view rest, std::vector<std::string>& out);
  void board_line(std::string_view line, std::vector<std::string>& out);
  void turn(std::string_view rest, std::vector<std::string>& out);
  void take_back(std::string_view rest, std::vector<std::string>& out);
  void info(std::string_view rest, std::vector<std::string>& out);
  void answer(std::vector<std::string>& out);
  Square think();
  MOVESET game() const;
  Board board() const;
  static bool legal(Board& board, Color own, Square sq);
  Square best_scored(const MOVESET& game, Board& board, Color own);
  Color own_colour() const;
  std::int64_t turn_budget_ms() const;

  std::unique_ptr<GVVC3> solver_;
  std::int64_t turn_cap_ms_;
  std::vector<Stone> stones_;
  std::int64_t turn_ms_ = kDefaultTurnMs;
  std::int64_t time_left_ms_ = -1;
  bool renju_told_ = false;
  std::atomic<bool> stopping_{false};

  // Between BOARD (or YXBOARD) and DONE: the stones so far, and the first
  // fault, after which the lines are only waited through.
  struct PendingBoard {
    bool answer = false;
    std::vector<Stone> stones;
    std::string fault;
  };
  std::optional<PendingBoard> pending_;
};

bool PbrainSession::Brain::feed(std::string_view line, std::vector<std::string>& out) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (line.size() > kMaxPbrainLine) {
    if (pending_ && pending_->fault.empty()) pending_->fault = "a line over " + std::to_string(kMaxPbrainLine) + " bytes";
    if (!pending_) out.push_back("ERROR line over " + std::to_string(kMaxPbrainLine) + " bytes");
    return true;
  }
  line = trimmed(line);
  if (pending_) {
    board_line(line, out);
    return true;
  }
  const auto space = line.find_first_of(" \t");
  const std::string name = upper(line.substr(0, space));
  const std::string_view rest = space == std::string_view::npos ? std::string_view{} : trimmed(line.substr(space));
  if (name == "END") return false;
  if (!name.empty()) command(name, rest, out);
  return true;
}

void PbrainSession::Brain::command(std::string_view name, std::string_view rest, std::vector<std::string>& out) {
  if (name == "START") {
    if (parse_count(rest) != kBoardSize) {
      out.push_back("ERROR Gorvane plays on a 15x15 board only");
    } else {
      stones_.clear();
      out.push_back("OK");
    }
  } else if (name == "RESTART") {
    stones_.clear();
    out.push_back("OK");
  } else if (name == "BEGIN") {
    stones_.clear();
    answer(out);
  } else if (name == "TURN") {
    turn(rest, out);
  } else if (name == "BOARD" || name == "YXBOARD") {
    pending_ = PendingBoard{name == "BOARD", {}, {}};
  } else if (name == "YXNBEST") {
    const Square sq = think();  // a query: the move is not played
    out.push_back(sq ? square_text(sq) : "ERROR no legal move is left");
  } else if (name == "TAKEBACK") {
    take_back(rest, out);
  } else if (name == "INFO") {
    info(rest, out);
  } else if (name == "ABOUT") {
    out.push_back("name=\"Gorvane\", version=\"1.0\", author=\"Gorvane\", country=\"-\"");
  } else {
    out.push_back("UNKNOWN " + std::string(name));
  }
}

void PbrainSession::Brain::turn(std::string_view rest, std::vector<std::string>& out) {
  const auto sq = parse_square(rest);
  if (!sq) {
    out.push_back("ERROR bad square: " + std::string(rest));
  } else if (holds(stones_, *sq)) {
    out.push_back("ERROR square taken: " + std::string(rest));
  } else {
    stones_.push_back({*sq, false});
    answer(out);
  }
}

// "x,y,field" lines up to DONE: field 1 an own stone, 2 the opponent's. One
// bad line refuses the whole board; the game stays as it was.
void PbrainSession::Brain::board_line(std::string_view line, std::vector<std::string>& out) {
  if (upper(line) == "DONE") {
    PendingBoard board = std::move(*pending_);
    pending_.reset();
    if (!board.fault.empty()) {
      out.push_back("ERROR board refused: " + board.fault);
      return;
    }
    stones_ = std::move(board.stones);
    if (board.answer) answer(out);
    return;
  }
  if (!pending_->fault.empty()) return;
  const auto parts = split(line, ',');
  const auto sq = parts.size() == 3 ? parse_square(parts[0], parts[1]) : std::nullopt;
  const auto field = parts.size() == 3 ? parse_count(parts[2]) : std::nullopt;
  if (!sq || (field != 1 && field != 2))
    pending_->fault = "bad line: " + std::string(line);
  else if (holds(pending_->stones, *sq))
    pending_->fault = "square given twice: " + std::string(line);
  else
    pending_->stones.push_back({*sq, field == 1});
}

void PbrainSession::Brain::take_back(std::string_view rest, std::vector<std::string>& out) {
  const auto sq = parse_square(rest);
  const auto at = std::find_if(stones_.begin(), stones_.end(), [&](const Stone& s) { return sq && s.sq == *sq; });
  if (at == stones_.end()) {
    out.push_back("ERROR no stone at " + std::string(rest));
  } else {
    stones_.erase(at);
    out.push_back("OK");
  }
}

// The numbers Gorvane uses; other keys (and their values) are not its
// business. Times are clamped to a day.
void PbrainSession::Brain::info(std::string_view rest, std::vector<std::string>& out) {
  const auto space = rest.find_first_of(" \t");
  const std::string key(rest.substr(0, space));
  if (key != "timeout_turn" && key != "time_left" && key != "rule") return;
  std::string_view value = trimmed(space == std::string_view::npos ? std::string_view{} : rest.substr(space));
  // A match overrun may report the time left below zero: none is left.
  const bool overrun = key == "time_left" && value.starts_with('-') && parse_count(value.substr(1));
  const auto n = overrun ? std::optional<std::int64_t>(0) : parse_count(value);
  if (!n) {
    out.push_back("ERROR INFO " + key + " wants a number of 0 or more");
    return;
  }
  const std::int64_t ms = std::min(*n, kMaxTurnMs);
  if (key == "timeout_turn") {
    turn_ms_ = ms > 0 ? ms : kFastTurnMs;
  } else if (key == "time_left") {
    time_left_ms_ = ms;
  } else if (!(*n & kRenjuRule) && !renju_told_) {
    out.push_back("MESSAGE Gorvane plays by the Renju rules");
    renju_told_ = true;
  }
}

void PbrainSession::Brain::answer(std::vector<std::string>& out) {
  const Square sq = think();
  if (!sq) {
    out.push_back("ERROR no legal move is left");
    return;
  }
  stones_.push_back({sq, true});
  out.push_back(square_text(sq));
}

// The side to move is Gorvane: Black when the stones are even.
Color PbrainSession::Brain::own_colour() const {
  const auto own = std::count_if(stones_.begin(), stones_.end(), [](const Stone& s) { return s.own; });
  return std::ptrdiff_t(stones_.size()) - own > own ? White : Black;
}

// The stones by colour in their order, Black first, with passes where one
// colour has fewer.
MOVESET PbrainSession::Brain::game() const {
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

Board PbrainSession::Brain::board() const {
  const Color own = own_colour();
  Board b;
  for (const Stone& s : stones_) b.place(s.own ? own : opponent(own), s.sq);
  return b;
}

bool PbrainSession::Brain::legal(Board& board, Color own, Square sq) {
  return on_board(sq) && board.is_empty(sq) && (own == White || forbidden(board, sq) == kAllowed);
}

// The turn's time, with a margin for the answer to reach the manager; a
// tenth of what is left of the match at most.
std::int64_t PbrainSession::Brain::turn_budget_ms() const {
  std::int64_t budget = std::min(turn_ms_, turn_cap_ms_);
  if (time_left_ms_ >= 0) budget = std::min(budget, time_left_ms_ / 10);
  return std::min(std::max<std::int64_t>(budget - std::max<std::int64_t>(50, budget / 10), 10), turn_cap_ms_);
}

// The move, or no square when every free square is forbidden or none is left.
Square PbrainSession::Brain::think() {
  const Clock::time_point start = Clock::now();
  const std::int64_t budget = turn_budget_ms();
  const MOVESET g = game();
  Board position = board();
  const Color own = own_colour();
  MOVESET line;
  solver_->excluded.clear();
  solver_->computation_mode = kModeSolve;
  solver_->time_limit_ms = budget * 2 / 5;
  int move = stopping_ ? 0 : solver_->GetBestMove(g, line);
  const bool decided = solver_->result_flag() == kWinFound || solver_->result_flag() == kMustBlock;
  if ((!decided || move <= 0 || !legal(position, own, Square(move))) && !stopping_) {
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    solver_->computation_mode = kModeEvalEven;
    solver_->eval_time_limit_ms = std::max<std::int64_t>(budget - spent, 1);
    move = solver_->GetEvalBestMove(g);
  }
  return move > 0 && legal(position, own, Square(move)) ? Square(move) : best_scored(g, position, own);
}

// The legal square of the highest square score, for when no search gave one.
Square PbrainSession::Brain::best_scored(const MOVESET& game, Board& board, Color own) {
  SquareScores scores{};
  solver_->GetSquareScores(game, scores);
  Square best = kNoSquare;
  for (int sq = 17; sq < 256; ++sq)
    if (legal(board, own, Square(sq)) && (!best || scores[std::size_t(sq)] > scores[best])) best = Square(sq);
  return best;
}

PbrainSession::PbrainSession(const Settings& settings, std::int64_t turn_cap_ms)
    : brain_(std::make_unique<Brain>(settings, turn_cap_ms)) {}

PbrainSession::~PbrainSession() = default;

bool PbrainSession::feed(std::string_view line, std::vector<std::string>& out) { return brain_->feed(line, out); }

void PbrainSession::request_stop() { brain_->stop(); }

}  // namespace gorvane::cli
