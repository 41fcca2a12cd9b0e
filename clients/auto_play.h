#pragma once

// The auto-play loops. The workbench's one-second timer calls tick(); the
// first running client (QQ, then ORC, then BlackStone) reads its board,
// brings the library's current line into step with it and, when it is the
// system's turn, answers from the opening book or the search and clicks the
// answer into the client. Every game is kept in the library as a line, with
// its result marks and comments.
//
// The loops run on the caller's thread and block it during their pauses, as
// they have to: the pointer and the client windows are shared with the user.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clients/blackstone_client.h"
#include "clients/opening_book.h"
#include "clients/orc_client.h"
#include "clients/qq_client.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "library/position.h"
#include "search/gvvc3.h"

namespace gorvane::clients {

enum class ClientKind { BlackStone, Orc, Qq };

// What the loops borrow from the window that runs them.
class AutoPlayHost {
 public:
  virtual ~AutoPlayHost() = default;
  // True while a computation runs; the loops then wait.
  virtual bool busy() const = 0;
  // Held while an ORC or QQ step reads and searches, so that no command
  // changes the library meanwhile.
  virtual void set_busy(bool busy) = 0;
  virtual void bring_to_top() = 0;
  virtual void save_library() = 0;
  // The library or the current line changed: redraw.
  virtual void position_changed() = 0;
  // One line about what a loop did or why it did nothing.
  virtual void note(std::string_view) {}
  // One line the user has to see: a loop that stalls, stops, or refuses
  // what it was about to play. Said once for each occasion.
  virtual void warn(std::string_view text) { note(text); }
};

// The colour flags of a client: 1 for the colour the system plays, 0 for
// the other, 20 in both when no game runs. Squares are display squares.
struct ClientFlags {
  static constexpr int kNoGame = 20;

  int white = 0, black = 0;
  Square last_reply = kNoSquare;
  Square second_fifth = kNoSquare;  // the second of two fifth moves offered
  std::int64_t reply_clicked_ms = 0;  // when the last reply was clicked; 0 when it was held back
  int new_game_reads = 0;             // ticks in a row the board read as a new game mid-game
  int stalled_ticks = 0;              // ticks in a row the board and the line disagree
  int new_clicks = 0;                 // BlackStone's New clicks for the game being started

  bool one_colour() const { return (white == 1) != (black == 1); }
};

class AutoPlay {
 public:
  AutoPlay(Desktop& desktop, GVVC3& solver, PositionState& position, const Settings& settings, AutoPlayHost& host,
           std::uint32_t seed = 1);

  // The game menu's Start and Stop. Starting a client sets its game clock to
  // TotalSecondTime; BlackStone starts with no game, so that its first tick
  // starts one.
  void start(ClientKind kind);
  void stop(ClientKind kind);
  bool running(ClientKind kind) const { return running_[index(kind)]; }
  // Which colour the system plays in the client's running game: ORC's
  // window does not say, so its loop plays only once this is set.
  void set_colour(ClientKind kind, Color colour);

  // The timer's tick: one step of the first running client unless a
  // computation runs, then one more second without a move.
  void tick();

  // "最好走法测试": the reply on the current position, without a client.
  // True when a move was made.
  bool reply_on_demand();
  // The opening book's move for the current line, a library square, or
  // kNoSquare: the reply's first choice, for a window that runs the search
  // of the reply on demand on a worker of its own.
  Square book_move() {
    return book_.move(position_, [this](Square m) { return playable(m, nullptr); });
  }

  // BlackStone's stored opening: "SetInitMoves" keeps the current line,
  // "AddInitMoves" puts it on the client and into the library.
  void set_opening_moves();
  void set_opening_moves(std::vector<Square> display_squares) { opening_ = std::move(display_squares); }
  void add_opening_moves();

  // "SitDown": takes a free seat in the QQ lobby and remembers the table
  // side, which decides how the seat indicators read (the setting
  // QQTableRightSide; the window may store qq_right_side() back into it).
  void sit_down();
  bool qq_right_side() const { return qq_right_side_; }

  bool client_present(ClientKind kind);
  const ClientFlags& flags(ClientKind kind) const { return flags_[index(kind)]; }
  int games_finished() const { return games_finished_; }
  int seconds_without_move() const { return seconds_; }
  int game_seconds_left() const { return game_seconds_; }

  BsClient& blackstone() { return blackstone_; }
  OrcClient& orc() { return orc_; }
  QqClient& qq() { return qq_; }

 private:
  static std::size_t index(ClientKind kind) { return std::size_t(kind); }

  void blackstone_tick();
  void orc_tick();
  void qq_tick();
  void start_blackstone_game();
  void press_qq_start();
  // The synchronisation step, timed; true when a move was made.
  bool timed_step(GameClient& client, ClientFlags& flags);
  bool synchronise(GameClient& client, ClientFlags& flags);
  bool synchronise_read(GameClient& client, ClientFlags& flags, const BoardRead& board);
  bool synchronise_as_white(GameClient& client, ClientFlags& flags, const BoardRead& board, Square m);
  bool keep_fifth(GameClient& client, const BoardRead& board, Square m, Square m2);
  bool take_back_offer(const BoardRead& board);
  // The board read twice a moment apart, when both reads agree.
  std::optional<BoardRead> settled_read(GameClient& client);
  // A board that reads as a new game while the line holds moves is taken
  // for one only when it has read so for several ticks in a row.
  bool new_game_settled(ClientFlags& flags);
  void reclick_reply(GameClient& client, ClientFlags& flags, const BoardRead& board);
  // The board matches the line, or the line waiting for the opponent to
  // take one of the two fifth moves offered.
  bool board_matches_line(const BoardRead& board, const ClientFlags& flags) const;
  void count_stall(ClientFlags& flags, const std::string& why);
  bool reply(GameClient* client, ClientFlags* flags, const BoardRead* board);

  // Whether a library move may be clicked: on the board, off the line, read
  // as empty on `board` (when there is one) and, for Black, not forbidden.
  bool playable(Square move, const BoardRead* board) const;
  // The search's answer, never one of `excluded`; 0 when it has none.
  Square search_reply(const std::vector<Square>& excluded);
  // The search's answer when it is playable; an answer that is not is
  // never clicked: the search is asked once more without it.
  Square playable_search_reply(std::vector<Square> excluded, const BoardRead* board);
  // Adds the opponent's move (a display square) to the line when the board
  // shows it as a stone of the side to move and holds the line's stones.
  bool take_opponent_move(Square m, const BoardRead& board);
  bool line_on_board(const BoardRead& board) const;
  // Every stone read is a move of the line in its colour.
  bool board_within_line(const BoardRead& board) const;
  void record_reply(Square move, bool from_search, GameClient* client, ClientFlags* flags);
  void new_line();
  std::vector<Square> display_line() const;
  Square shown(Square library_square) const { return symmetry(position_.view, library_square); }
  Square stored(Square display_square) const { return symmetry(position_.inverse_view, display_square); }
  void pause_seconds(int upto);
  void note(const std::string& text) { host_.note(text); }
  // Warns unless the same warning was the last one given.
  void warn_once(const std::string& text);

  Desktop& desktop_;
  GVVC3& solver_;
  PositionState& position_;
  const Settings& settings_;
  AutoPlayHost& host_;
  LcgRandom random_;
  OpeningBook book_;
  BsClient blackstone_;
  OrcClient orc_;
  QqClient qq_;

  std::array<bool, 3> running_{};
  std::array<ClientFlags, 3> flags_{};
  std::vector<Square> opening_;  // display squares
  int seconds_ = 0;              // without a move
  int game_seconds_;             // left on the game clock
  int result_ = 0;               // of the last search
  bool qq_right_side_;
  int games_finished_ = 0;
  std::string last_warning_;
};

// Shown once when the game-client commands cannot reach an X display.
inline constexpr std::string_view kNoDisplayMessage =
    "No X display: the game-client commands need an X11 session (Xorg or Xwayland) with the XTest extension.";

}  // namespace gorvane::clients
