/*
 * Each tick from the host serves one running game client, chosen in the order QQ, Orc, BlackStone,
 * unless the host is busy. A step reads the client's board twice, then reconciles it with the line
 * held in PositionState. This covers taking in the opponent's stone, recognising a new game, a
 * third-move swap or a fifth-move offer, and clicking a reply again when it did not show. The
 * system then replies from the book, or from the solver when the book has nothing, and clicks the
 * move. Each client's ClientFlags carry, between ticks, the colour the system plays (kNoGame for
 * none), the last reply clicked, the second fifth offered, and the stall and new-game counters.
 * Line moves go through shown() before they are compared with or clicked on the board, and board
 * squares go through stored() before they meet the line.
 */
#include "clients/auto_play.h"

#include <algorithm>

#include "engine/forbidden.h"
#include "engine/notation.h"

namespace gorvane::clients {
namespace {

// When a reply leaves the line at 120 moves or more without a win or a loss, the game is recorded
// as a draw.
constexpr int kDrawLength = 120;
// At a QQ table, after this many ticks without a synchronised step and with no game on, the system
// leaves for another table.
constexpr int kQqLeaveAfterSeconds = 801;
constexpr int kNewGameTries = 3;     // New clicks for one game start before the loop gives up
constexpr int kRereadMs = 150;       // between the two reads of a board that must agree
constexpr int kNewGameTicks = 3;     // a board that reads as a new game mid-game must read so this long
constexpr int kStallTicks = 10;      // a board and a line that disagree this long are a stall
constexpr int kDrawGraceMs = 3000;   // a client's time to draw a clicked reply before it is clicked again
constexpr std::string_view kBoardNotEmpty = "the board does not read as empty: check the client's colours";

// Holds the host's busy flag for the length of a step, where the client
// asks for it.
class BusyScope {
 public:
  // When hold is false nothing happens, so callers can pass the client's wish straight in. Copying
  // is deleted so the busy flag is cleared exactly once.
  BusyScope(AutoPlayHost& host, bool hold) : host_(host), hold_(hold) {
    if (hold_) host_.set_busy(true);
  }
  ~BusyScope() {
    if (hold_) host_.set_busy(false);
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  AutoPlayHost& host_;
  bool hold_;
};

bool holds(const std::vector<Square>& stones, Square s) { return std::find(stones.begin(), stones.end(), s) != stones.end(); }

}  // namespace

// book_ and qq_ are handed random_, so random_ must be declared before them in the class; members
// are initialised in declaration order.
AutoPlay::AutoPlay(Desktop& desktop, GVVC3& solver, PositionState& position, const Settings& settings,
                   AutoPlayHost& host, std::uint32_t seed)
    : desktop_(desktop), solver_(solver), position_(position), settings_(settings), host_(host), random_(seed),
      book_(settings, random_), blackstone_(desktop), orc_(desktop), qq_(desktop, random_),
      game_seconds_(settings.TotalSecondTime), qq_right_side_(settings.QQTableRightSide != 0) {}

// Only BlackStone's flags are reset to kNoGame, and that makes its next tick start a game. The
// other clients keep the colours given by set_colour or read from the seat.
void AutoPlay::start(ClientKind kind) {
  running_[index(kind)] = true;
  game_seconds_ = settings_.TotalSecondTime;
  if (kind == ClientKind::BlackStone) {
    ClientFlags& flags = flags_[index(kind)];
    flags.white = flags.black = ClientFlags::kNoGame;
  }
}

void AutoPlay::stop(ClientKind kind) { running_[index(kind)] = false; }

void AutoPlay::set_colour(ClientKind kind, Color colour) {
  ClientFlags& flags = flags_[index(kind)];
  flags.white = colour == White ? 1 : 0;
  flags.black = colour == Black ? 1 : 0;
}

bool AutoPlay::client_present(ClientKind kind) {
  switch (kind) {
    case ClientKind::BlackStone: return blackstone_.present();
    case ClientKind::Orc: return orc_.present();
    case ClientKind::Qq: return qq_.present();
  }
  return false;
}

// A busy host skips the step, but seconds_ still counts, so busy ticks also count toward the QQ
// leave time.
void AutoPlay::tick() {
  if (!host_.busy()) {
    if (running(ClientKind::Qq))
      qq_tick();
    else if (running(ClientKind::Orc))
      orc_tick();
    else if (running(ClientKind::BlackStone))
      blackstone_tick();
  }
  ++seconds_;
}

// ---- Client ticks -----------------------------------------------------------

bool AutoPlay::timed_step(GameClient& client, ClientFlags& flags) {
  // After a synchronised step, seconds_ restarts and the warning memory is cleared. The game clock
  // loses the step's length in whole seconds plus one: a 2.4 s step costs 2 + 1 = 3 s.
  const std::int64_t started = desktop_.clock_ms();
  if (!synchronise(client, flags)) return false;
  seconds_ = 0;
  last_warning_.clear();
  game_seconds_ -= int((desktop_.clock_ms() - started) / 1000) + 1;
  host_.bring_to_top();
  host_.position_changed();
  return true;
}

void AutoPlay::blackstone_tick() {
  ClientFlags& flags = flags_[index(ClientKind::BlackStone)];
  // Both colours set to kNoGame means no game is on, so a game is started once the client is
  // found.
  if (flags.white == ClientFlags::kNoGame && flags.black == ClientFlags::kNoGame) {
    if (blackstone_.present()) start_blackstone_game();
  } else if (flags.white == 0 && flags.black == 1 && position_.moves.count == 3 && blackstone_.swap_dialog_present()) {
    // The opponent took Black after the third move.
    blackstone_.confirm_swap_dialog();
    // The colours swap only after the dialog is confirmed, while the system plays Black and the
    // line holds three moves.
    flags.black = 0;
    flags.white = 1;
    note("the opponent swapped: playing White");
  } else {
    timed_step(blackstone_, flags);
  }
}

void AutoPlay::start_blackstone_game() {
  ClientFlags& flags = flags_[index(ClientKind::BlackStone)];
  int count = blackstone_.count_stones();
  // When the client is not found, the tick waits 5 s and ends; new_clicks is kept for the next
  // try.
  if (count == BsClient::kNotFound) {
    desktop_.sleep_ms(5000);
    return;
  }
  // New is tried a few times for each start, however many ticks it spans:
  // a board that never reads empty is misread, and more clicks would not
  // change that.
  while (count != 0) {
    if (flags.new_clicks >= kNewGameTries) {
      host_.warn(kBoardNotEmpty);
      stop(ClientKind::BlackStone);
      return;
    }
    blackstone_.click_new();
    ++flags.new_clicks;
    desktop_.sleep_ms(1000);
    count = blackstone_.count_stones();
    // A lost window ends the tick with new_clicks kept, so the three tries can span several ticks.
    if (count == BsClient::kNotFound) return;
  }
  flags.new_clicks = 0;
  add_opening_moves();
  // An odd opening, for example three moves ending with Black, makes the system Black, so the
  // other player moves next as White. An even opening makes the system White.
  const bool system_black = opening_.size() % 2 == 1;
  flags.white = system_black ? 0 : 1;
  flags.black = system_black ? 1 : 0;
  blackstone_.click_play();
  desktop_.sleep_ms(2000);
  // The reply memory is cleared so that reclick_reply and board_matches_line see nothing from the
  // last game.
  flags.last_reply = flags.second_fifth = kNoSquare;
  game_seconds_ = settings_.TotalSecondTime;
  note(system_black ? "new game: playing Black" : "new game: playing White");
}

void AutoPlay::orc_tick() {
  ClientFlags& flags = flags_[index(ClientKind::Orc)];
  // Orc is stepped only when its flags name exactly one colour, and those flags come only from
  // set_colour.
  if (flags.one_colour()) timed_step(orc_, flags);
}

void AutoPlay::qq_tick() {
  ClientFlags& flags = flags_[index(ClientKind::Qq)];
  qq_.dismiss_small_dialog();
  qq_.close_popups();
  qq_.arrange();
  host_.bring_to_top();

  // The seat read overwrites the colours on every tick, so the QQ colours always follow the
  // screen.
  const auto [white, black] = qq_.seat_flags(qq_right_side_);
  flags.white = white;
  flags.black = black;
  const std::int64_t clock_seconds = desktop_.clock_ms() / 1000;

  if (qq_.start_active()) {
    // While Start shows, the library is saved during the first 100 of every 1000 clock seconds;
    // otherwise a random pause of up to 4 s is taken. Either way, Start is pressed afterwards.
    if (clock_seconds % 1000 < 100) {
      BusyScope busy(host_, true);
      host_.save_library();
    } else {
      pause_seconds(4);
    }
    press_qq_start();
  } else if (flags.one_colour()) {
    // During clock seconds where the remainder by 240 is 1, a tick without a synchronised step
    // sends a chat or an emotion, chosen by one random bit.
    if (!timed_step(qq_, flags) && clock_seconds % 240 == 1) {
      if (random_.next() % 2 == 0)
        qq_.chat();
      else
        qq_.emotion();
    }
  } else if (seconds_ < kQqLeaveAfterSeconds) {
    const bool at_table = qq_.present();
    // A seat is sought when the system is not at a table, or, at a table with no game on, on every
    // 8th clock second.
    const bool seek = !at_table || (flags.white == ClientFlags::kNoGame && flags.black == ClientFlags::kNoGame &&
                                    clock_seconds % 8 == 0 && !qq_.start_active());
    if (seek) sit_down();
  } else {
    // Nobody played here for too long: find another table.
    qq_.close_game_window();
    desktop_.sleep_ms(2000);
    sit_down();
    // seconds_ restarts so the new table gets the full wait.
    seconds_ = 0;
  }
}

void AutoPlay::sit_down() {
  // sit_down returns no value when no seat was taken, and the side is kept only when one was.
  if (const std::optional<bool> right_side = qq_.sit_down()) {
    qq_right_side_ = *right_side;
    note(*right_side ? "seat taken (right side)" : "seat taken (left side)");
  }
  host_.bring_to_top();
}

void AutoPlay::press_qq_start() {
  ClientFlags& flags = flags_[index(ClientKind::Qq)];
  qq_.click_start();
  desktop_.sleep_ms(2000);
  new_line();
  // The members not listed, such as the counters and the click time, go back to their default
  // initialisers.
  flags = ClientFlags{ClientFlags::kNoGame, ClientFlags::kNoGame, kNoSquare, kNoSquare};
  game_seconds_ = settings_.TotalSecondTime;
  host_.position_changed();
  note("START pressed");
}

// ---- Opening moves (BlackStone) ---------------------------------------------

void AutoPlay::set_opening_moves() {
  opening_.clear();
  // The current line is kept in shown squares, to be right-clicked again at each BlackStone game
  // start.
  for (std::uint32_t m : position_.moves) opening_.push_back(shown(Square(m)));
}

void AutoPlay::add_opening_moves() {
  // The line restarts first. Each opening move is then right-clicked and played into the library.
  // If the library refuses a move, the rest are skipped, and the refused move has already been
  // clicked on the client.
  new_line();
  for (Square s : opening_) {
    blackstone_.right_click_point(s);
    if (!position_.play_square(s)) {
      note("opening move " + square_name(s) + " refused by the library");
      break;
    }
  }
  host_.position_changed();
}

// ---- The synchronisation step ------------------------------------------------

std::optional<BoardRead> AutoPlay::settled_read(GameClient& client) {
  // Two reads 150 ms apart must agree. A failed first read, a failed second read or a changed
  // board all give no value.
  const std::optional<BoardRead> first = client.read_board();
  if (!first) return std::nullopt;
  desktop_.sleep_ms(kRereadMs);
  std::optional<BoardRead> second = client.read_board();
  if (second && *second != *first) {
    note("the board changed while it was read: waiting");
    return std::nullopt;
  }
  return second;
}

bool AutoPlay::synchronise(GameClient& client, ClientFlags& flags) {
  // The busy flag is held for the whole step, but only for clients that ask for it.
  BusyScope busy(host_, client.holds_busy());
  const std::optional<BoardRead> board = settled_read(client);
  if (!board) {
    note("the board could not be read: covered, changing or gone");
    count_stall(flags, "the board could not be read (covered, changing or gone)");
    return false;
  }
  if (synchronise_read(client, flags, *board)) {
    flags.stalled_ticks = 0;
    return true;
  }
  // When no step was taken, a board that still matches the line is a normal wait and resets the
  // stall count; only a mismatch counts toward the warning.
  if (board_matches_line(*board, flags))
    flags.stalled_ticks = 0;
  else
    count_stall(flags, "the board (" + std::to_string(board->black.size()) + " black, " +
                           std::to_string(board->white.size()) + " white) and the line (" +
                           std::to_string(position_.moves.count) + " moves) disagree");
  return false;
}

bool AutoPlay::synchronise_read(GameClient& client, ClientFlags& flags, const BoardRead& board) {
  const int white = int(board.white.size()), black = int(board.black.size());
  const int line = position_.moves.count;
  if (flags.white == 0 && client.waits_as_black(black, white)) return false;

  // m is the client's last move, found by scanning forward against the shown line.
  const Square m = client.last_move(Scan::Forward, display_line());
  // An empty board under a line of one move is the system's first reply
  // not drawn yet, not a new game.
  const bool reads_new_game =
      (m == kNoSquare && flags.white == 0 && flags.black == 1 && board.empty() && line != 1) ||
      (flags.white == 1 && black == 1 && white == 0 && !board_within_line(board));
  if (!reads_new_game) {
    flags.new_game_reads = 0;
  } else if (new_game_settled(flags)) {
    new_line();
    if (flags.white == 1 && !take_opponent_move(m, board)) return false;
    return reply(&client, &flags, &board);
  } else {
    return false;
  }
  // Example: 2 black and 2 white stones with a line of 5 moves means Black's fifth, the system's
  // reply, is not on the board.
  if (flags.white == 0 && black == white && line == white + black + 1) {
    // The last reply did not reach the board.
    reclick_reply(client, flags, board);
    return false;
  }
  if (flags.white == 1) return synchronise_as_white(client, flags, board, m);
  if (settings_.FifthTwoMoves && white == 3 && black == 3 && line == 4) {
    // White removed one of the two fifth moves offered and answered.
    return take_back_offer(board) && reply(&client, &flags, &board);
  }
  // When the board holds one stone more than the line, that stone is the opponent's move m; it is
  // taken into the line, then answered.
  if (line == white + black - 1) return take_opponent_move(m, board) && reply(&client, &flags, &board);
  // The system's turn on a board that holds the line, and on no other: the
  // counts alone may fit a board read wrong.
  if (line == white + black && black == white && line_on_board(board)) return reply(&client, &flags, &board);
  return false;
}

bool AutoPlay::new_game_settled(ClientFlags& flags) {
  // An empty line accepts a new game at once. Mid-game readings count up in new_game_reads, which
  // resets whenever a tick does not read a new game.
  if (position_.moves.count == 0) return true;
  if (++flags.new_game_reads < kNewGameTicks) {
    note("the board reads as a new game in the middle of one: waiting to be sure");
    return false;
  }
  flags.new_game_reads = 0;
  note("a new game");
  return true;
}

void AutoPlay::reclick_reply(GameClient& client, ClientFlags& flags, const BoardRead& board) {
  const Square reply = flags.last_reply;
  // A reply is clicked again only while it is still the last move of the line.
  if (reply == kNoSquare || position_.moves.count == 0 || shown(Square(position_.moves.last())) != reply) return;
  // The client draws a stone when it has taken the click in (an online one
  // when its server has answered): until then the point is not clicked
  // again, and never when it reads as taken.
  if (flags.reply_clicked_ms != 0 && desktop_.clock_ms() - flags.reply_clicked_ms < kDrawGraceMs) return;
  if (board.holds(reply)) return;
  note("the reply " + square_name(reply) + " is not on the board: clicked again");
  // When the click fails because the board is covered, the time is zeroed so the next tick may
  // click again at once.
  flags.reply_clicked_ms = client.click_point(reply) ? desktop_.clock_ms() : 0;
}

bool AutoPlay::board_matches_line(const BoardRead& board, const ClientFlags& flags) const {
  const std::size_t stones = board.black.size() + board.white.size();
  if (!line_on_board(board)) return false;
  // A board that holds the line with exactly as many stones as the line has moves matches it.
  if (stones == std::size_t(position_.moves.count)) return true;
  // The system's two fifth moves, offered and not yet in the line.
  return stones == std::size_t(position_.moves.count) + 2 && flags.second_fifth != kNoSquare &&
         holds(board.black, flags.last_reply) && holds(board.black, flags.second_fifth);
}

void AutoPlay::count_stall(ClientFlags& flags, const std::string& why) {
  // The warning fires only on the tick where the count reaches exactly 10; later stalled ticks
  // stay silent until the count is reset.
  if (++flags.stalled_ticks == kStallTicks)
    host_.warn("no move for " + std::to_string(kStallTicks) + " s: " + why);
}

bool AutoPlay::synchronise_as_white(GameClient& client, ClientFlags& flags, const BoardRead& board, Square m) {
  const int white = int(board.white.size()), black = int(board.black.size());
  const int line = position_.moves.count;
  // Example: 3 black and 2 white stones with a line of 6 moves means White's reply is not on the
  // board.
  if (black == white + 1 && line == white + black + 1) {
    reclick_reply(client, flags, board);
    return false;
  }
  // With the line at two moves, the opponent's third stone is taken in, and the book may choose to
  // swap, after which the system waits. With the line at three moves and the board holding it, the
  // system simply replies.
  if (settings_.ThirdSwapColor && black == 2 && white == 1) {
    if (line == 2) {
      if (!take_opponent_move(m, board)) return false;
      host_.position_changed();
      if (client.swap_button_active() && book_.swap(position_)) {
        client.click_swap_button();
        note("swapped after the third move");
        return false;
      }
      return reply(&client, &flags, &board);
    }
    if (line == 3 && line_on_board(board)) return reply(&client, &flags, &board);
  }
  // A line of four moves with four black and two white stones on the board means two black fifths
  // are on offer. With two white stones and any other black count, the offer is not complete yet,
  // so the system waits.
  if (settings_.FifthTwoMoves && line == 4) {
    if (black == 4 && white == 2) {
      const Square m2 = client.last_move(Scan::Backward, display_line());
      return keep_fifth(client, board, m, m2) && reply(&client, &flags, &board);
    }
    if (white == 2) return false;
  }
  if (line == white + black - 1) return take_opponent_move(m, board) && reply(&client, &flags, &board);
  if (line == white + black && black == white + 1 && line_on_board(board)) return reply(&client, &flags, &board);
  return false;
}

bool AutoPlay::keep_fifth(GameClient& client, const BoardRead& board, Square m, Square m2) {
  // Both candidates must be distinct black stones on the board.
  if (!on_board(m) || !on_board(m2) || m == m2 || !holds(board.black, m) || !holds(board.black, m2)) {
    note("two offered fifth moves expected, the board shows " + square_name(m) + " and " + square_name(m2));
    return false;
  }
  // The book chooses in stored squares, and its choice is converted back to shown for the
  // comparison and the click.
  const Square keep = shown(book_.keep_fifth(position_, stored(m), stored(m2)));
  const Square other = keep == m ? m2 : m;
  // Depending on the client, clicking a fifth either removes it or keeps it.
  client.click_point(client.fifth_click_removes() ? other : keep);
  note("fifth move " + square_name(keep) + " kept, " + square_name(other) + " removed");
  return take_opponent_move(keep, board);
}

bool AutoPlay::take_back_offer(const BoardRead& board) {
  const auto line_move = [&](int i) { return Square(position_.moves[i]); };
  // Each lookup checks at most the first three stones of a colour and returns the first one that
  // is not at either of the two given line places: the black stones against moves 0 and 2, the
  // white stones against moves 1 and 3.
  const auto first_new = [&](const std::vector<Square>& stones, int a, int b) {
    for (std::size_t i = 0; i < stones.size() && i < 3; ++i) {
      const Square s = stored(stones[i]);
      if (s != line_move(a) && s != line_move(b)) return stones[i];
    }
    return kNoSquare;
  };
  const Square kept = first_new(board.black, 0, 2);
  if (!take_opponent_move(kept, board)) return false;
  const Square answer = first_new(board.white, 1, 3);
  if (!take_opponent_move(answer, board)) {
    // When White's answer cannot be taken, the kept fifth is undone so the line stays at four
    // moves.
    position_.previous_move();
    return false;
  }
  return true;
}

// ---- Moves into the library -------------------------------------------------

std::vector<Square> AutoPlay::display_line() const {
  std::vector<Square> line;
  for (std::uint32_t m : position_.moves) line.push_back(shown(Square(m)));
  return line;
}

bool AutoPlay::line_on_board(const BoardRead& board) const {
  // Line moves alternate Black and White from index 0, and each one must be on the board in its
  // colour; extra stones on the board are allowed.
  for (int i = 0; i < position_.moves.count; ++i) {
    const Square s = shown(Square(position_.moves[i]));
    if (!holds(i % 2 == 0 ? board.black : board.white, s)) return false;
  }
  return true;
}

// This is the converse check: every board stone must be a line move of its own colour. Together
// with line_on_board, it makes the two sets equal.
bool AutoPlay::board_within_line(const BoardRead& board) const {
  const std::vector<Square> line = display_line();
  const auto on_line = [&](Square s, std::size_t parity) {
    for (std::size_t i = parity; i < line.size(); i += 2)
      if (line[i] == s) return true;
    return false;
  };
  return std::all_of(board.black.begin(), board.black.end(), [&](Square s) { return on_line(s, 0); }) &&
         std::all_of(board.white.begin(), board.white.end(), [&](Square s) { return on_line(s, 1); });
}

bool AutoPlay::take_opponent_move(Square m, const BoardRead& board) {
  // Even line length means the opponent's new stone must be black.
  const bool black_to_move = position_.moves.count % 2 == 0;
  if (!on_board(m) || !holds(black_to_move ? board.black : board.white, m)) {
    note("no " + std::string(black_to_move ? "black" : "white") + " stone read at the opponent's move " +
         square_name(m));
    return false;
  }
  // The move is refused when the board no longer holds the line, so a misread board is never
  // extended.
  if (!line_on_board(board)) {
    note("the board does not hold the current line");
    return false;
  }
  if (!position_.play_square(m)) {
    note("the library refused the opponent's move " + square_name(m));
    return false;
  }
  note("opponent " + square_name(m));
  return true;
}

void AutoPlay::new_line() {
  position_.first_move();
  position_.apply_view(position_.inverse_view);
}

// ---- The reply step -----------------------------------------------------------

bool AutoPlay::playable(Square move, const BoardRead* board) const {
  // A move is refused when it is off the board, already in the line, or read as taken. A White
  // move needs no further test. A Black move is tested for being forbidden on a board rebuilt from
  // the line, with off-board entries such as passes left out.
  if (!on_board(move) || position_.moves.contains(move)) return false;
  if (board && board->holds(shown(move))) return false;
  if (position_.moves.count % 2 == 1) return true;  // White has no forbidden moves
  Board rules;
  for (int i = 0; i < position_.moves.count; ++i)
    if (const Square s = Square(position_.moves[i]); on_board(s)) rules.place(i % 2 == 0 ? Black : White, s);
  return forbidden(rules, move) == kAllowed;
}

Square AutoPlay::search_reply(const std::vector<Square>& excluded) {
  // Root children that the library marks as lost are excluded from the search, together with the
  // caller's list.
  const BoardMarks marks = BoardMarks::from(settings_);
  solver_.excluded.clear();
  for (const tree* child : position_.current->children())
    if (marks.has_lose_mark(*child)) solver_.excluded.push(child->move);
  for (Square s : excluded) solver_.excluded.add_if_absent(s);
  std::int64_t limit = std::int64_t(settings_.VC2SecondTime) * 1000;
  // With under a minute left on the game clock, the search is capped at 13 s; for example, a
  // VC2SecondTime of 20 becomes 13,000 ms.
  if (game_seconds_ < 60) limit = std::min<std::int64_t>(limit, 13'000);
  solver_.time_limit_ms = limit;
  solver_.game_clock_seconds = game_seconds_;
  solver_.computation_mode = kModeBestMove;
  MOVESET vcf;
  const int answer = solver_.GetBestMove(position_.moves, vcf);
  result_ = solver_.result_flag();
  solver_.excluded.clear();
  // Answers outside 1 to 255 become square 0, the pass, and the next line returns kNoSquare for
  // any answer that cannot be played.
  const Square m = Square(answer > 0 && answer < 256 ? answer : 0);
  if (!on_board(m) || position_.moves.contains(m) || holds(excluded, m)) return kNoSquare;
  return m;
}

Square AutoPlay::playable_search_reply(std::vector<Square> excluded, const BoardRead* board) {
  // At most two searches are made. An unplayable answer is excluded and the search is run again; a
  // second bad answer gives no move.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Square m = search_reply(excluded);
    if (m == kNoSquare || playable(m, board)) return m;
    warn_once("the search answered " + square_name(shown(m)) +
              ", which is not a legal move on the board read: it is not clicked");
    excluded.push_back(m);
  }
  return kNoSquare;
}

void AutoPlay::warn_once(const std::string& text) {
  // The same text given twice in a row is warned only once; timed_step clears this memory.
  if (text == last_warning_) return;
  last_warning_ = text;
  host_.warn(text);
}

void AutoPlay::pause_seconds(int upto) { desktop_.sleep_ms(random_.below(upto + 1) * 1000); }

bool AutoPlay::reply(GameClient* client, ClientFlags* flags, const BoardRead* board) {
  // A line within one move of MOVESET's capacity takes no further reply.
  if (position_.moves.count >= MOVESET::kCapacity - 1) return false;
  const bool pauses = client && client->pauses_before_reply();
  result_ = kNothingProved;
  // Every move clicked or stored is checked against the board just read and
  // the rules first: the book's move that fails is passed over like a lost
  // one, the search's is never clicked.
  const auto allowed = [&](Square m) { return playable(m, board); };
  Square move = book_.move(position_, allowed);
  const bool from_search = move == kNoSquare;
  if (from_search) {
    move = playable_search_reply({}, board);
    // The pause comes before book replies and before search replies whose result is kMustBlock;
    // other search replies are not delayed.
    if (pauses && result_ == kMustBlock) pause_seconds(4);
  } else if (pauses) {
    pause_seconds(4);
  }
  if (move == kNoSquare) {
    note("no reply found");
    return false;
  }
  if (client) {
    const bool clicked = client->click_point(shown(move));
    if (!clicked) note("the board is covered: the reply is clicked when it shows again");
    // The reply is recorded even when the click fails, so reclick_reply can place it on a later
    // tick.
    flags->last_reply = shown(move);
    flags->reply_clicked_ms = clicked ? desktop_.clock_ms() : 0;
  }
  note(std::string(from_search ? "search" : "book") + " reply " + square_name(shown(move)));

  // When the system plays Black at four moves with FifthTwoMoves set, a second fifth is clicked
  // too, and neither enters the line. White's choice is read later by take_back_offer.
  if (client && position_.moves.count == 4 && flags->white == 0 && settings_.FifthTwoMoves) {
    Square second = book_.move(position_, [&](Square m) { return m != move && allowed(m); });
    if (second == kNoSquare) second = playable_search_reply({move}, board);
    if (second == kNoSquare) {
      note("no second fifth move found");
      return true;
    }
    client->click_point(shown(second));
    flags->second_fifth = shown(second);
    note("second fifth move " + square_name(shown(second)));
    return true;
  }
  record_reply(move, from_search, client, flags);
  return true;
}

void AutoPlay::record_reply(Square move, bool from_search, GameClient* client, ClientFlags* flags) {
  if (!position_.play_square(shown(move))) return;
  tree& node = *position_.current;
  // An odd depth is read as the reply having been Black's move, which picks the Black or White
  // mark text.
  const bool black_moved = node.depth % 2 == 1;
  const int length = position_.moves.count;
  bool finished = true;
  // A loss or a win ends the game with a mark. Under 120 moves play goes on, and a search reply is
  // tagged with the draw text. At 120 moves or more the game is a draw.
  if (result_ == kEveryDefenceLoses) {
    node.set_comment("lose");
    node.set_text(std::string(1, black_moved ? settings_.BoardTextBlackLose : settings_.BoardTextWhiteLose));
  } else if (result_ == kWinFound) {
    node.set_comment("win");
    node.set_text(std::string(1, black_moved ? settings_.BoardTextBlackWin : settings_.BoardTextWhiteWin));
  } else if (length < kDrawLength) {
    finished = false;
    if (from_search) node.set_text(std::string(1, settings_.BoardTextDraw));
  } else {
    node.set_comment("draw");
    if (client) client->after_draw();
  }
  position_.changed = true;
  host_.position_changed();
  if (!finished) return;
  ++games_finished_;
  note("game over: " + std::string(node.comment()));
  // Only BlackStone's flags go back to no game, which starts a new game on its next tick.
  if (client == &blackstone_) flags->white = flags->black = ClientFlags::kNoGame;
}

bool AutoPlay::reply_on_demand() {
  // Without a client, the reply is only chosen and stored in the line, with nothing clicked; busy
  // is set around the call.
  host_.set_busy(true);
  const bool moved = reply(nullptr, nullptr, nullptr);
  host_.set_busy(false);
  return moved;
}

}  // namespace gorvane::clients
