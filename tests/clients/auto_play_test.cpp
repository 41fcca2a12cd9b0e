// The auto-play loops against in-memory client windows: how BlackStone
// starts a game, when QQ waits, the swap after the third move, the reply's
// time limit and result marks, the opening book's choices, and boards that
// do not extend the current line, which must leave the library as it was.

#include <gtest/gtest.h>

#include <sstream>

#include "clients/auto_play.h"
#include "clients/game_menu.h"
#include "engine/forbidden.h"
#include "engine/notation.h"
#include "tests/clients/memory_desktop.h"

namespace gorvane::clients {
namespace {

using testing::Click;
using testing::MemoryDesktop;
using testing::paint_block_sum;

Square sq(const char* name) { return *parse_square(name); }

// Each word is a square name, optionally followed by ":TEXT", which sets that node's text. For
// example, "j6:a" adds j6 and marks it "a". Without a colon, substr(0, npos) takes the whole word.
// The returned node is the last one on the line.
tree& add_line(tree& root, const std::string& line) {
  tree* node = &root;
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    const std::size_t colon = word.find(':');
    node = node->add_child(*parse_square(word.substr(0, colon)));
    if (colon != std::string::npos) node->set_text(word.substr(colon + 1));
  }
  return *node;
}

// The move list is rebuilt from current up to the root, which pushes the moves last-first. Only
// the first count items are then reversed, so that moves[0] is the first move played.
void go_to(PositionState& position, const std::string& line) {
  position.current = &add_line(position.root(), line);
  position.moves.clear();
  for (tree* n = position.current; n->parent; n = n->parent) position.moves.push(n->move);
  std::reverse(position.moves.items.begin(), position.moves.items.begin() + position.moves.count);
}

// The host only records warnings and the busy flag. Saving, raising the window and position-change
// notices do nothing, so tests can check warnings without side effects.
class Host final : public AutoPlayHost {
 public:
  bool busy() const override { return busy_; }
  void set_busy(bool busy) override { busy_ = busy; }
  void bring_to_top() override {}
  void save_library() override {}
  void position_changed() override {}
  void warn(std::string_view text) override { warnings.emplace_back(text); }

  std::vector<std::string> warnings;

 private:
  bool busy_ = false;
};

// Small hash tables and a one-second search keep each reply quick in tests.
Settings quick_settings() {
  Settings s;
  s.VC3HashTableSize = 2;
  s.VC4HashTableSize = 2;
  s.VC2SecondTime = 1;
  return s;
}

// A client window drawn from a map of stones; clicks on its points place
// the colour whose turn it is.
struct BoardWindow {
  MemoryDesktop& desktop;
  WindowId window;
  const CellGeometry& geometry;
  // Squares missing from the map are drawn in the empty colour, true is drawn black (0x000000) and
  // false is drawn white (0xFFFFFF).
  std::map<Square, bool> stones;  // true for Black
  std::vector<Square> markers;    // QQ's red crosses
  std::uint32_t empty = 0xB4A08C;

  // Repaints the cells alone, so that whatever else the window shows stays.
  void draw() {
    Image& image = desktop.surface(window);
    for (int column = 1; column <= kBoardSize; ++column)
      for (int row = 1; row <= kBoardSize; ++row) {
        const auto found = stones.find(make_square(row, column));
        image.fill(geometry.x0 + geometry.step * (column - 1) + geometry.block_x,
                   geometry.y0 + geometry.step * (row - 1) + geometry.block_y, geometry.block_size,
                   geometry.block_size, found == stones.end() ? empty : found->second ? 0x000000 : 0xFFFFFF);
      }
    for (Square s : markers) {
      // The cross positions use fixed coordinates rather than geometry: column 1, row 1 centres at
      // (118, 109). Each cross is an 11 by 2 bar and a 2 by 11 bar in red around that centre.
      const int x = 118 + 35 * (column_of(s) - 1), y = 109 + 35 * (row_of(s) - 1);
      image.fill(x - 6, y - 1, 11, 2, 0xFF0000);
      image.fill(x - 1, y - 6, 2, 11, 0xFF0000);
    }
  }
  // The map is cleared first, so the board shows only the listed stones. White is read second, so
  // a square named in both strings ends up white.
  void set(const std::string& black, const std::string& white) {
    stones.clear();
    std::istringstream b(black), w(white);
    for (std::string name; b >> name;) stones[sq(name.c_str())] = true;
    for (std::string name; w >> name;) stones[sq(name.c_str())] = false;
    draw();
  }
};

// Members are built in declaration order: settings first, then solver and play, which take
// references to the earlier members. play must stay declared last.
struct Loops {
  explicit Loops(Settings s = quick_settings()) : settings(s) {}

  Settings settings;
  MemoryDesktop desktop;
  GVVC3 solver{settings};
  PositionState position;
  Host host;
  AutoPlay play{desktop, solver, position, settings, host};
};

// ---- QQ ---------------------------------------------------------------------

struct QqTable : Loops {
  // Two 15-pixel squares are painted in opposite colours chosen by system_white, and the loop is
  // started only after that.
  explicit QqTable(bool system_white, Settings s = quick_settings()) : Loops(s) {
    window = desktop.add("五子棋", {0, 0, 1000, 740});
    board.window = window;
    Image& image = desktop.surface(window);
    image.fill(670, 180, 15, 15, system_white ? 0xFFFFFF : 0x000000);
    image.fill(40, 180, 15, 15, system_white ? 0x000000 : 0xFFFFFF);
    play.start(ClientKind::Qq);
  }
  // The 3 by 3 patch at (190, 646) is painted in one of two greys depending on active.
  void swap_button(bool active) { desktop.surface(window).fill(190, 646, 3, 3, active ? 0xB4B4B4 : 0x646464); }
  bool clicked(int x, int y) const {
    return std::any_of(desktop.clicks.begin(), desktop.clicks.end(), [&](const Click& c) { return c.x == x && c.y == y; });
  }
  static std::pair<int, int> point(const char* name) {
    const Square s = sq(name);
    // Column 1, row 1 gives (135, 125).
    return {35 * column_of(s) + 100, 35 * row_of(s) + 90};
  }

  WindowId window;
  // The board starts with window 0, and the constructor then points it at the window it added.
  BoardWindow board{desktop, 0, kLargeGridCells, {}, {}};
};

TEST(QqLoop, WaitsAsBlackUntilWhiteHasAnswered) {
  // The system plays Black and the line already ends with Black's j6, which the board shows and
  // marks. With White yet to answer, a tick must click nothing and keep the three moves.
  QqTable table(false);
  go_to(table.position, "h8 i9 j6");
  table.board.set("h8 j6", "i9");
  table.board.markers = {sq("j6")};
  table.board.draw();
  table.play.tick();
  EXPECT_TRUE(table.desktop.clicks.empty());
  EXPECT_EQ(table.position.moves.count, 3);
}

TEST(QqLoop, ThirdMoveJoinsTheLineBeforeTheSwapDecision) {
  for (const bool book_says_win : {true, false}) {
    QqTable table(true);
    // Only when the book marks j6 "a" does the test expect the click at (180, 671) and three
    // moves. Otherwise the book's i10 is clicked and joins the line as the fourth move.
    add_line(table.position.root(), book_says_win ? "h8 i9 j6:a i10:!" : "h8 i9 j6 i10:!");
    go_to(table.position, "h8 i9");
    table.board.set("h8 j6", "i9");
    table.board.markers = {sq("j6")};
    table.board.draw();
    table.swap_button(true);
    table.play.tick();
    ASSERT_EQ(table.position.moves.count, book_says_win ? 3 : 4) << book_says_win;
    EXPECT_EQ(Square(table.position.moves[2]), sq("j6"));
    EXPECT_EQ(table.clicked(180, 671), book_says_win);
    const auto [x, y] = QqTable::point("i10");
    EXPECT_EQ(table.clicked(x, y), !book_says_win);
  }
}

// Boards that do not extend the line by one stone of the side to move: the
// library keeps its nodes, the line its moves, and nothing is clicked.
TEST(QqLoop, MisreadsLeaveTheLibraryAsItWas) {
  // The line has six moves, so it is Black's turn. The book expects Black's a1 next and answers it
  // with i12. Each case below breaks exactly one part of that reading.
  const std::string line = "h8 i9 j6 i10 o1 i11";
  struct Case {
    const char* name;
    const char* black;
    const char* white;
    const char* marker;
  } const cases[] = {
      {"marker on an empty point", "h8 j6 o1 a1", "i9 i10 i11", "k11"},
      {"marker on a stone of the wrong colour", "h8 j6 o1 a1", "i9 i10 i11", "i10"},
      {"marker on a stone of the line", "h8 j6 o1 a1", "i9 i10 i11", "h8"},
      {"a stone of the line missing", "h8 j6 a1 b1", "i9 i10 i11", "a1"},
      {"a stone of the line in the other colour", "h8 j6 o1 a1", "i9 i10 n2", "a1"},
      {"no marker at all", "h8 j6 o1 a1", "i9 i10 i11", nullptr},
  };
  for (const Case& c : cases) {
    QqTable table(true);
    add_line(table.position.root(), line + " a1 i12:!");
    go_to(table.position, line);
    // The node count is taken before the tick, so any node that a misread adds shows up in the
    // comparison after it.
    const std::size_t nodes = count_nodes(table.position.root());
    table.board.set(c.black, c.white);
    table.board.markers.clear();
    if (c.marker) table.board.markers.push_back(sq(c.marker));
    table.board.draw();
    table.play.tick();
    EXPECT_EQ(table.position.moves.count, 6) << c.name;
    EXPECT_EQ(count_nodes(table.position.root()), nodes) << c.name;
    EXPECT_TRUE(table.desktop.clicks.empty()) << c.name;
  }
  // The same table read right: the move joins the line and the book answers.
  QqTable table(true);
  add_line(table.position.root(), line + " a1 i12:!");
  go_to(table.position, line);
  table.board.set("h8 j6 o1 a1", "i9 i10 i11");
  table.board.markers = {sq("a1")};
  table.board.draw();
  table.play.tick();
  // Eight moves: Black's a1 read from the board and the book's i12 played in reply.
  EXPECT_EQ(table.position.moves.count, 8);
  const auto [x, y] = QqTable::point("i12");
  EXPECT_TRUE(table.clicked(x, y));
}

// ---- BlackStone ---------------------------------------------------------------

struct BlackStoneDesk : Loops {
  // The board window is a child of a top-level window titled "BlackStone 3.7", with its origin at
  // (50, 60). Clicks are routed to answer, so the in-memory client reacts like a live one.
  BlackStoneDesk() {
    const WindowId top = desktop.add("BlackStone 3.7", {0, 0, 540, 440});
    board.window = desktop.add("", {50, 60, 410, 420}, top);
    desktop.on_click = [this](const Click& c) { answer(c); };
  }
  // New clears the board; a right click puts the next stone of the opening.
  void answer(const Click& c) {
    // Offsets are taken from the board's origin: New sits at (-31, -42) and the play button at
    // (107, -42).
    const int x = c.x - 50, y = c.y - 60;
    if (x == -31 && y == -42) {
      board.stones.clear();
      ++new_clicks;
    } else if (x == 107 && y == -42) {
      ++play_clicks;
    } else if (c.button == MouseButton::Right) {
      // A right click at 23 * c - 8 maps back to (23 * c - 8 + 8) / 23 = c. C++17 evaluates the
      // right side of = first, so the stone count is read before the new entry is inserted: on an
      // empty board, size 0 gives a black stone.
      board.stones[make_square((y + 8) / 23, (x + 8) / 23)] = board.stones.size() % 2 == 0;
    }
    board.draw();
  }

  BoardWindow board{desktop, 0, kBlackStoneCells, {}, {}};
  int new_clicks = 0, play_clicks = 0;
};

TEST(BlackStoneLoop, NewGamePutsTheOpeningAndTakesTheColourItLeaves) {
  struct Case {
    const char* opening;
    int white_flag, black_flag;
  } const cases[] = {{"", 1, 0}, {"h8 i9", 1, 0}, {"h8 i9 j10", 0, 1}};
  for (const Case& c : cases) {
    BlackStoneDesk desk;
    // Stones a1 and b2 are drawn before the start, so the stone count checked after the tick shows
    // that New cleared them.
    desk.board.set("a1", "b2");
    std::vector<Square> opening;
    std::istringstream words(c.opening);
    for (std::string w; words >> w;) opening.push_back(sq(w.c_str()));
    desk.play.set_opening_moves(opening);
    desk.play.start(ClientKind::BlackStone);
    desk.play.tick();
    EXPECT_EQ(desk.new_clicks, 1) << c.opening;
    EXPECT_EQ(desk.play_clicks, 1) << c.opening;
    EXPECT_EQ(desk.board.stones.size(), opening.size()) << c.opening;
    EXPECT_EQ(desk.position.moves.count, int(opening.size())) << c.opening;
    const ClientFlags& flags = desk.play.flags(ClientKind::BlackStone);
    EXPECT_EQ(flags.white, c.white_flag) << c.opening;
    EXPECT_EQ(flags.black, c.black_flag) << c.opening;
  }
}

TEST(BlackStoneLoop, NoWindowNoGame) {
  Loops loops;
  loops.play.start(ClientKind::BlackStone);
  loops.play.tick();
  EXPECT_TRUE(loops.desktop.clicks.empty());
  // Without a BlackStone window the tick clicks nothing, and the white flag holds kNoGame.
  EXPECT_EQ(loops.play.flags(ClientKind::BlackStone).white, ClientFlags::kNoGame);
}

// Without an X display the window lends the loops a desktop with no
// windows: every client stays idle, and the reply on demand still works.
TEST(EmptyDesktopLoops, ClientsIdleRepliesOnDemandStillWork) {
  Settings settings = quick_settings();
  EmptyDesktop desktop;
  GVVC3 solver(settings);
  PositionState position;
  Host host;
  AutoPlay play(desktop, solver, position, settings, host);
  // Every client kind is started and ticked against the empty desktop, and none may report itself
  // present.
  for (const ClientKind kind : {ClientKind::BlackStone, ClientKind::Orc, ClientKind::Qq}) {
    play.start(kind);
    play.tick();
    EXPECT_FALSE(play.client_present(kind));
  }
  EXPECT_EQ(position.moves.count, 0);
  go_to(position, "h8 i9");
  // The reply on demand needs no client: it adds one move, taking the line from 2 to 3.
  EXPECT_TRUE(play.reply_on_demand());
  EXPECT_EQ(position.moves.count, 3);
}

TEST(BlackStoneLoop, KeepsTheFifthMoveTheBookDoesNotHoldAsBlacksWin) {
  for (const bool first_wins : {true, false}) {
    BlackStoneDesk desk;
    // The board shows both b2 and n14, and the book marks only one of them "a". The system plays
    // White and must keep the other as the fifth move, click the one it removes, and then play the
    // book's k10, which makes six moves.
    add_line(desk.position.root(), std::string("h8 i10 g9 j10 ") + (first_wins ? "b2:a" : "n14:a"));
    add_line(desk.position.root(), "h8 i10 g9 j10 b2 k10:!");
    add_line(desk.position.root(), "h8 i10 g9 j10 n14 k10:!");
    go_to(desk.position, "h8 i10 g9 j10");
    desk.board.set("h8 g9 b2 n14", "i10 j10");
    // With no click handler the board is never redrawn, so only the recorded clicks show what the
    // loop did.
    desk.desktop.on_click = nullptr;
    desk.play.start(ClientKind::BlackStone);
    desk.play.set_colour(ClientKind::BlackStone, White);
    desk.play.tick();
    const Square kept = first_wins ? sq("n14") : sq("b2"), removed = first_wins ? sq("b2") : sq("n14");
    ASSERT_EQ(desk.position.moves.count, 6);
    EXPECT_EQ(Square(desk.position.moves[4]), kept);
    ASSERT_FALSE(desk.desktop.clicks.empty());
    EXPECT_EQ(desk.desktop.clicks[0].x, 50 + 23 * column_of(removed) - 8) << "the removed stone is clicked";
    EXPECT_EQ(desk.desktop.clicks[0].y, 60 + 23 * row_of(removed) - 8);
  }
}

// ---- Boards that are not what they seem ---------------------------------------

// BlackStone in a running game: the system's colour set, the board showing
// the line, and no client answering clicks unless a test says so.
struct RunningBlackStone : BlackStoneDesk {
  RunningBlackStone(Color system, const std::string& line, const std::string& black, const std::string& white) {
    go_to(position, line);
    board.set(black, white);
    desktop.on_click = nullptr;
    play.start(ClientKind::BlackStone);
    play.set_colour(ClientKind::BlackStone, system);
  }
  // Counts clicks at 50 + 23 * column - 8, 60 + 23 * row - 8, the same point answer maps back to
  // that square.
  int clicks_at(const char* name) const {
    const Square s = sq(name);
    return int(std::count_if(desktop.clicks.begin(), desktop.clicks.end(), [&](const Click& c) {
      return c.x == 50 + 23 * column_of(s) - 8 && c.y == 60 + 23 * row_of(s) - 8;
    }));
  }
};

TEST(ReplyLegality, TheBooksForbiddenChildIsPassedOver) {
  // j8 makes two threes for Black (row 8 and column j): the book's win mark
  // on it does not make it playable.
  const std::string line = "h8 a1 i8 a3 j6 o15 j7 o1";
  RunningBlackStone desk(Black, line, "h8 i8 j6 j7", "a1 a3 o15 o1");
  add_line(desk.position.root(), line + " j8:a");
  add_line(desk.position.root(), line + " c14:!");
  go_to(desk.position, line);
  desk.play.tick();
  // Nine moves: the forbidden j8 is skipped and the book's c14 joins the line.
  ASSERT_EQ(desk.position.moves.count, 9);
  EXPECT_EQ(Square(desk.position.moves.last()), sq("c14")) << "the next class of the book answers";
  EXPECT_EQ(desk.clicks_at("j8"), 0);
  EXPECT_EQ(desk.clicks_at("c14"), 1);
}

TEST(ReplyLegality, RepliesOnDemandAreLegalToo) {
  const std::string line = "h8 a1 i8 a3 j6 o15 j7 o1";
  Loops loops;
  add_line(loops.position.root(), line + " j8:a");
  go_to(loops.position, line);
  ASSERT_TRUE(loops.play.reply_on_demand());
  const Square reply = Square(loops.position.moves.last());
  EXPECT_NE(reply, sq("j8"));
  Board rules;
  // Every move but the last is replayed onto a fresh board, so the reply is checked against the
  // position it was chosen in.
  for (int i = 0; i + 1 < loops.position.moves.count; ++i)
    rules.place(i % 2 == 0 ? Black : White, Square(loops.position.moves[i]));
  EXPECT_TRUE(rules.is_empty(reply));
  EXPECT_EQ(forbidden(rules, reply), kAllowed);
}

// A small dark window over an empty point reads as a black stone: it is
// never taken for Black's move. The client's window is raised over it; one
// that stays on top makes the read void.
TEST(Misreads, APopupOverAPointIsNoMove) {
  for (const bool popup_stays_on_top : {false, true}) {
    RunningBlackStone desk(White, "h8 i9", "h8", "i9");
    const Square k10 = sq("k10");
    // The popup is 26 pixels square, inset 2 pixels into k10's cell, and filled dark (0x202020) so
    // that it reads like a stone.
    const WindowId popup = desk.desktop.add("", {50 + 23 * (column_of(k10) - 1) + 2, 60 + 23 * (row_of(k10) - 1) + 2,
                                                 50 + 23 * (column_of(k10) - 1) + 28, 60 + 23 * (row_of(k10) - 1) + 28});
    desk.desktop.surface(popup).fill(0, 0, 26, 26, 0x202020);
    if (popup_stays_on_top) desk.desktop.pin_under_others(desk.desktop.top_level_windows(10).back());
    // Four ticks give the loop several chances to take the popup for a move. The line must stay at
    // two moves, with no clicks and at least one raise.
    for (int tick = 0; tick < 4; ++tick) desk.play.tick();
    EXPECT_EQ(desk.position.moves.count, 2) << popup_stays_on_top;
    EXPECT_TRUE(desk.desktop.clicks.empty()) << popup_stays_on_top;
    EXPECT_GT(desk.desktop.raises, 0) << popup_stays_on_top;
  }
}

// Mid-game, a board covered by a plain window reads empty; a board the
// client has really cleared reads so too, but for good. Only the second is a
// new game, and only after a few ticks.
TEST(Misreads, AnEmptyBoardMidGameIsANewGameOnlyWhenItStaysSo) {
  for (const bool covered : {true, false}) {
    RunningBlackStone desk(Black, "h8 i9 j10 i10", "h8 j10", "i9 i10");
    if (covered) {
      desk.desktop.add("Editor", {20, 30, 480, 430});
      desk.desktop.pin_under_others(desk.desktop.top_level_windows(10).back());
    } else {
      desk.board.set("", "");
    }
    int ticks_to_restart = 0;
    // The loop records the first tick at which the line stops being four moves, and 0 if that
    // never happens within five ticks.
    for (int tick = 1; tick <= 5 && ticks_to_restart == 0; ++tick) {
      desk.play.tick();
      if (desk.position.moves.count != 4) ticks_to_restart = tick;
    }
    if (covered) {
      EXPECT_EQ(ticks_to_restart, 0) << "a covered board";
      EXPECT_TRUE(desk.desktop.clicks.empty());
    } else {
      EXPECT_EQ(ticks_to_restart, 3) << "a cleared board";
      // The cleared board restarts at the third tick. The line then holds one move, the system's
      // first reply as Black.
      EXPECT_EQ(desk.position.moves.count, 1);
    }
  }
}

TEST(Misreads, TwoReadsThatDifferAreNoMove) {
  RunningBlackStone desk(White, "h8 i9", "h8 k10", "i9");
  // The stone at k10 is gone a moment later: a flicker, not a move.
  desk.desktop.on_sleep = [&](int) {
    desk.board.set("h8", "i9");
    desk.desktop.on_sleep = nullptr;
  };
  desk.play.tick();
  EXPECT_EQ(desk.position.moves.count, 2);
  EXPECT_TRUE(desk.desktop.clicks.empty());
}

// A reply the client has not drawn yet is clicked again only after the
// client has had its time, and only while its point reads empty.
TEST(Misreads, AReplyIsClickedAgainOnlyWhenItIsTrulyMissing) {
  // With no click handler, j10 is clicked but never drawn, so the board keeps reading it as
  // missing.
  RunningBlackStone desk(Black, "h8 i9", "h8", "i9");
  add_line(desk.position.root(), "h8 i9 j10:!");
  desk.play.tick();
  ASSERT_EQ(desk.clicks_at("j10"), 1);
  desk.play.tick();
  EXPECT_EQ(desk.clicks_at("j10"), 1) << "at once after the reply";
  // Moving the clock on by 3.5 seconds gives the client its time, so the next tick clicks j10
  // again, once.
  desk.desktop.now_ms += 3500;
  desk.play.tick();
  EXPECT_EQ(desk.clicks_at("j10"), 2) << "still missing a while later";
  desk.play.tick();
  EXPECT_EQ(desk.clicks_at("j10"), 2) << "and not again at once";
  EXPECT_EQ(desk.position.moves.count, 3);
}

TEST(Misreads, AnEmptyBoardUnderTheFirstReplyIsThatReplyNotDrawnYet) {
  // With the system as Black on an empty board, the first tick plays a reply that is never drawn.
  // The ticks that follow must not take the still-empty board for a new game.
  RunningBlackStone desk(Black, "", "", "");
  desk.play.tick();
  ASSERT_EQ(desk.position.moves.count, 1);
  ASSERT_EQ(desk.desktop.clicks.size(), 1u);
  for (int tick = 0; tick < 3; ++tick) desk.play.tick();
  desk.desktop.now_ms += 3500;
  desk.play.tick();
  EXPECT_EQ(desk.position.moves.count, 1) << "no new game";
  ASSERT_EQ(desk.desktop.clicks.size(), 2u) << "the reply clicked again, once";
  EXPECT_EQ(desk.desktop.clicks[1].x, desk.desktop.clicks[0].x);
  EXPECT_EQ(desk.desktop.clicks[1].y, desk.desktop.clicks[0].y);
}

TEST(Misreads, ABlackStoneBoardThatNeverReadsEmptyStopsTheLoopWithAMessage) {
  BlackStoneDesk desk;
  desk.board.empty = 0x8C7864;  // a board colour the thresholds read as black
  desk.board.draw();
  desk.play.start(ClientKind::BlackStone);
  for (int tick = 0; tick < 5; ++tick) desk.play.tick();
  // The tick count is 5 but New is clicked only 3 times, and then the loop stops with one warning.
  EXPECT_EQ(desk.new_clicks, 3);
  EXPECT_FALSE(desk.play.running(ClientKind::BlackStone));
  ASSERT_EQ(desk.host.warnings.size(), 1u);
  EXPECT_EQ(desk.host.warnings[0], "the board does not read as empty: check the client's colours");
}

TEST(Misreads, CountsThatFitABoardWithoutTheLineAreNoTurn) {
  // The line's i9 reads at j9: the counts say it is Black's turn, the board
  // says the position is another.
  RunningBlackStone desk(Black, "h8 i9", "h8", "j9");
  add_line(desk.position.root(), "h8 i9 j10:!");
  desk.play.tick();
  EXPECT_EQ(desk.position.moves.count, 2);
  EXPECT_TRUE(desk.desktop.clicks.empty());
}

TEST(Misreads, AStallIsReportedOnce) {
  // The line's i9 is gone from the board and a stone off the line is there.
  RunningBlackStone desk(White, "h8 i9", "h8", "a2");
  // Twenty-five ticks of a stalled board still yield exactly one warning, and neither the line nor
  // the clicks change.
  for (int tick = 0; tick < 25; ++tick) desk.play.tick();
  ASSERT_EQ(desk.host.warnings.size(), 1u);
  EXPECT_NE(desk.host.warnings[0].find("disagree"), std::string::npos) << desk.host.warnings[0];
  EXPECT_EQ(desk.position.moves.count, 2);
  EXPECT_TRUE(desk.desktop.clicks.empty());
}

// ---- The game menu ----------------------------------------------------------------

TEST(GameMenu, StartsMoveTheWindowAndDiagnosticsAnswerInMessages) {
  Settings settings = quick_settings();
  GVVC3 solver(settings);
  PositionState position;
  Host host;
  // The menu takes ownership of the desktop, so a reference is kept before the move to add windows
  // and paint them afterwards.
  auto owned = std::make_unique<MemoryDesktop>();
  MemoryDesktop& desktop = *owned;
  GameMenu menu(std::move(owned), solver, position, settings, host);

  GameCommandResult qq = menu.run(kQqStart);
  EXPECT_EQ(qq.place_main_window, std::make_pair(730, 30));
  EXPECT_TRUE(menu.play().running(ClientKind::Qq));
  EXPECT_EQ(menu.run(kBlackStoneStart).place_main_window, std::make_pair(410, 0));
  menu.run(kQqStop);
  EXPECT_FALSE(menu.play().running(ClientKind::Qq));
  // Command 32817 is not a game command, so run reports it as unhandled.
  EXPECT_FALSE(menu.run(32817).handled) << "not a game command";

  const WindowId game = desktop.add("五子棋", {0, 0, 1000, 740});
  // The block at (346, 667) is painted so that its sum is 214 times 27. The first probe message
  // reports 214 under the caption "START".
  paint_block_sum(desktop.surface(game), 346, 667, 3, 3, 214L * 27);
  const GameCommandResult probes = menu.run(kQqCheckStart);
  ASSERT_EQ(probes.messages.size(), 2u);
  EXPECT_EQ(probes.messages[0].caption, "START");
  EXPECT_EQ(probes.messages[0].text, "  214   ");
  EXPECT_EQ(probes.messages[1].caption, "SWAP COLOR");
}

TEST(GameMenu, WithoutADisplayTellsOnceAndDoesNothing) {
  Settings settings = quick_settings();
  GVVC3 solver(settings);
  PositionState position;
  Host host;
  // With a null desktop the first start returns the no-display message. The second start returns
  // nothing, so the message is shown only once.
  GameMenu menu(nullptr, solver, position, settings, host);
  const GameCommandResult first = menu.run(kQqStart);
  ASSERT_EQ(first.messages.size(), 1u);
  EXPECT_EQ(first.messages[0].text, kNoDisplayMessage);
  EXPECT_FALSE(first.place_main_window);
  EXPECT_FALSE(menu.play().running(ClientKind::Qq));
  EXPECT_TRUE(menu.run(kBlackStoneStart).messages.empty());
  go_to(position, "h8 i9");
  EXPECT_TRUE(menu.run(kBestMoveTest).position_changed) << "the reply on demand needs no client";
}

// ---- The reply step -------------------------------------------------------------

TEST(ReplyStep, TimeLimitShrinksWhenTheGameClockRunsLow) {
  struct Case {
    int total_seconds, search_seconds;
    std::int64_t limit_ms;
  } const cases[] = {{30, 20, 13'000}, {840, 20, 20'000}, {30, 5, 5'000}};
  for (const Case& c : cases) {
    Settings s = quick_settings();
    s.TotalSecondTime = c.total_seconds;
    s.VC2SecondTime = c.search_seconds;
    Loops loops(s);
    go_to(loops.position, "h8 i9");
    ASSERT_TRUE(loops.play.reply_on_demand());
    EXPECT_EQ(loops.solver.time_limit_ms, c.limit_ms) << c.total_seconds << " s left";
    EXPECT_EQ(loops.position.moves.count, 3);
    EXPECT_EQ(loops.position.current->board_text(), "B") << "a searched reply short of the draw length";
  }
}

TEST(ReplyStep, AWinningReplyIsMarkedAndEndsTheGame) {
  Loops loops;
  // Black has h8 i8 j8 k8 in a row and White's a-file stones block nothing, so Black's reply can
  // make five. The move is marked as a Black win, commented "win", and ends one game.
  go_to(loops.position, "h8 a1 i8 a2 j8 a3 k8 a4");
  ASSERT_TRUE(loops.play.reply_on_demand());
  EXPECT_EQ(loops.position.current->comment(), "win");
  EXPECT_EQ(loops.position.current->board_text(), std::string(1, loops.settings.BoardTextBlackWin));
  EXPECT_EQ(loops.play.games_finished(), 1);
}

TEST(ReplyStep, TheHundredAndTwentiethMoveEndsTheGameDrawn) {
  Loops loops;
  std::string line;
  // Squares are taken row by row, 15 per row: 119 moves fill rows 1 to 7 and the first 14 cells of
  // row 8. The book's "!" child at row 9, column 1 then becomes move 120.
  for (int i = 0; i < 119; ++i) line += square_name(Square(make_square(1 + i / 15, 1 + i % 15))) + ' ';
  go_to(loops.position, line);
  add_line(*loops.position.current, square_name(make_square(9, 1)) + ":!");
  ASSERT_TRUE(loops.play.reply_on_demand());
  EXPECT_EQ(loops.position.moves.count, 120);
  EXPECT_EQ(loops.position.current->comment(), "draw");
  EXPECT_EQ(loops.play.games_finished(), 1);
}

TEST(ReplyStep, LostChildrenAreNeverChosen) {
  const std::string line = "h8 i10 g9 j8";
  Loops first;
  go_to(first.position, line);
  // A first run finds the move the engine would choose. A second, fresh run marks that same square
  // as a Black loss under the line and must choose something else.
  ASSERT_TRUE(first.play.reply_on_demand());
  const Square choice = Square(first.position.moves.last());

  Loops loops;
  go_to(loops.position, line);
  loops.position.current->add_child(choice)->set_text(std::string(1, loops.settings.BoardTextBlackLose));
  ASSERT_TRUE(loops.play.reply_on_demand());
  EXPECT_NE(Square(loops.position.moves.last()), choice);
}

// ---- The opening book ------------------------------------------------------------

TEST(OpeningBook, ClassesInOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;  // below "h8 i9 j6"
    const char* expected;            // "" for none
    Square excluded = kNoSquare;
  };
  const Case cases[] = {
      {"a win before a search-first move", {"k5:!", "g5:a"}, "g5"},
      {"a search-first move before a drawn one", {"k5:B", "g5:!"}, "g5"},
      {"a drawn move as the last resort", {"k5:B", "g5"}, "k5"},
      {"the excluded move is never taken", {"k5:B", "g5:!"}, "k5", sq("g5")},
      {"nothing the book would play", {"k5", "g5:c"}, ""},
  };
  for (const Case& c : cases) {
    Settings settings = quick_settings();
    LcgRandom random;
    PositionState position;
    for (const std::string& line : c.lines) add_line(position.root(), "h8 i9 j6 " + line);
    go_to(position, "h8 i9 j6");
    OpeningBook book(settings, random);
    // The filter accepts every square except the excluded one, and kNoSquare (the default)
    // excludes nothing. An empty expected name means the book must return kNoSquare.
    const Square m = book.move(position, [&](Square s) { return s != c.excluded; });
    EXPECT_EQ(m, *c.expected ? sq(c.expected) : kNoSquare) << c.name;
  }
}

TEST(OpeningBook, WellExploredMovesNeedAHundredNodes) {
  Settings settings = quick_settings();
  LcgRandom random;
  PositionState position;
  tree& big = add_line(position.root(), "h8 i9 j6 k5");
  add_line(position.root(), "h8 i9 j6 g5");
  // k5 gets 100 children, one on each cell of a 10 by 10 block, while g5 has none, so only k5
  // passes the size test.
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) big.add_child(make_square(r, c));
  go_to(position, "h8 i9 j6");
  OpeningBook book(settings, random);
  EXPECT_EQ(book.move(position), sq("k5"));
  big.delete_child(make_square(1, 1));
  // After one child is deleted, the counts are recomputed so that the book sees 99 nodes.
  position.root().recount();
  EXPECT_EQ(book.move(position), kNoSquare) << "99 nodes are not enough";
}

TEST(OpeningBook, SilentWhenOffOrTooEarly) {
  Settings settings = quick_settings();
  LcgRandom random;
  PositionState position;
  add_line(position.root(), "h8 i10:!");
  add_line(position.root(), "h8 i10 j6:!");
  OpeningBook book(settings, random);
  go_to(position, "h8");
  // After one move the book answers nothing even though h8 has a "!" child. After two moves it
  // plays j6.
  EXPECT_EQ(book.move(position), kNoSquare) << "one move played";
  go_to(position, "h8 i10");
  EXPECT_EQ(book.move(position), sq("j6"));
  // Settings are changed after the book was built, and the test expects the book to follow the
  // change.
  settings.UsingOpeningBook = 0;
  EXPECT_EQ(book.move(position), kNoSquare);
}

TEST(OpeningBook, FifthMoveChoiceFollowsTheMarks) {
  struct Case {
    const char* marked;  // "SQ:T" below the line
    const char* kept;
  } const cases[] = {{"a1:a", "o15"}, {"o15:a", "a1"}, {"a1:!", "o15"}, {"o15:!", "a1"}};
  for (const Case& c : cases) {
    Settings settings = quick_settings();
    LcgRandom random;
    PositionState position;
    add_line(position.root(), std::string("h8 i9 j6 i10 ") + c.marked);
    go_to(position, "h8 i9 j6 i10");
    OpeningBook book(settings, random);
    EXPECT_EQ(book.keep_fifth(position, sq("a1"), sq("o15")), sq(c.kept)) << c.marked;
  }
}

}  // namespace
}  // namespace gorvane::clients
