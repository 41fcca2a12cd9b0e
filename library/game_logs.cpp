/*
 * Replays two kinds of client game logs onto a tree. The text is cut into lines, and each command
 * line moves a LogCursor that adds moves as children, walks the remembered line and appends chat
 * to comments. Commands and their fields sit at fixed 1-based columns, read through at(), which
 * gives zero past a line's end. Problems go into the ReadReport as notes and reading carries on;
 * the tree is recounted once after the last line.
 */
#include "library/game_logs.h"

#include <algorithm>
#include <string>

namespace gorvane {
namespace {

constexpr std::size_t kMinCommandLine = 15;

// Column n of a line, counting from 1; zero past its end.
char at(std::string_view line, std::size_t column) { return column - 1 < line.size() ? line[column - 1] : '\0'; }

bool is_letter(char c) { return c >= 'A' && c <= 'O'; }

// Column letter then row letter from the bottom; -1 when either is off the board.
int letter_square(char column, char row) {
  if (!is_letter(column) || !is_letter(row)) return -1;
  // Row letter 'A' gives row 15 and 'O' gives row 1; column letter 'A' gives column 1.
  return make_square('P' - row, column - 'A' + 1);
}

// Three decimal digits at from; -1 when they are not digits.
int three_digits(std::string_view line, std::size_t from) {
  int value = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const char c = at(line, from + i);
    if (c < '0' || c > '9') return -1;
    // Digits build up left to right: "047" gives 0, then 4, then 47.
    value = value * 10 + (c - '0');
  }
  return value;
}

// The lines of a text, each with its line feed (as the clients' logs were
// read), except an over-long one, which is reported and skipped.
template <class Handle>
void for_each_line(std::string_view text, ReadReport& report, const char* too_long, Handle handle) {
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end + 1;
    const std::string_view line = text.substr(start, stop - start);
    start = stop;
    // Lines shorter than kMinCommandLine are dropped without a note; a last line with no line feed
    // is still handled.
    if (line.size() >= kMaxLogLineLength) report.note(too_long);
    else if (line.size() >= kMinCommandLine) handle(line);
  }
}

// The position a log works on: a node of the tree that the commands move.
class LogCursor {
 public:
  LogCursor(tree& root, ReadReport& report) : root_(root), node_(&root), report_(report) {}

  tree& node() { return *node_; }

  bool add(int square) {
    // Squares outside 1 to 255 are refused without a note; a null child is reported as a cut line.
    if (square <= 0 || square > 255) return false;
    tree* child = node_->add_child_plain(Square(square));
    if (!child) {
      report_.note("lines deeper than 255 moves were cut");
      return false;
    }
    node_ = child;
    return true;
  }
  void to_root() { node_ = &root_; }
  bool back() {
    if (!node_->parent) return false;
    // The node being left gets the path flag, so going back keeps the line it came from marked.
    node_->set(kPathFlag, true);
    node_ = node_->parent;
    return true;
  }
  bool forward() {
    tree* next = node_->remembered_child();
    if (next) node_ = next;
    return next != nullptr;
  }
  void to_line_end() {
    while (forward()) {
    }
  }
  // Along the remembered line to move number n (or as near as it goes).
  void go_to(int n) {
    // First goes forward along the remembered line while shallower than n, then goes up, selecting
    // each node it leaves; from depth 3, go_to(1) selects the nodes at depths 3 and 2 and stops at
    // depth 1.
    while (node_->depth < n && forward()) {
    }
    while (node_->depth > n) {
      node_->select();
      node_ = node_->parent;
    }
  }
  // Appends a chat line (without its line end) to the node's comment, the
  // first one as its body.
  void append_chat(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    std::string piece;
    // Only a node with no comment yet gets the body separator, so the first chat line becomes the
    // body and later lines follow it.
    if (!node_->has_comment()) piece += kCommentBodySeparator;
    piece += text;
    piece += "\r\n";
    if (!node_->append_comment(piece)) report_.note("chat beyond 1024 bytes of a comment was dropped");
  }

 private:
  tree& root_;
  tree* node_;
  ReadReport& report_;
};

// Letter pairs from column `from`; the first that is not a board square ends them.
void add_letter_line(LogCursor& cursor, std::string_view line, std::size_t from, std::size_t pairs) {
  for (std::size_t i = 0; i < pairs; ++i) {
    const int sq = letter_square(at(line, from + 2 * i), at(line, from + 2 * i + 1));
    if (sq < 0 || !cursor.add(sq)) return;
  }
}

std::size_t pairs_in(std::string_view line, std::size_t from) {
  // Counts the pairs left from column from, line feed included: a 30-byte line read from column 24
  // gives 3 pairs.
  return line.size() >= from ? (line.size() - from + 1) / 2 : 0;
}

void orc_line(LogCursor& cursor, std::string_view line, tree& root) {
  // substr(11, 5) takes columns 12 to 16; every line here has at least kMinCommandLine bytes, so
  // the start is never past the end.
  const std::string_view command = line.substr(11, 5);
  const auto brace = line.find('}');
  // With no brace the column lands past the end, where at() reads zero and the move letters fail.
  const std::size_t after = brace == std::string_view::npos ? line.size() + 1 : brace + 2;  // column after '}'
  if (command.starts_with("MOVE")) {
    const int sq = letter_square(at(line, after), at(line, after + 1));
    // A move to kCentre appends the root's comment to the new node.
    if (sq >= 0 && cursor.add(sq) && sq == kCentre && root.has_comment()) cursor.node().append_comment(root.comment());
  } else if (command.starts_with("BACK")) {
    cursor.back();
  } else if (command.starts_with("NEXT")) {
    cursor.forward();
  } else if (command.starts_with("GOTO")) {
    if (const int n = three_digits(line, after); n >= 0) cursor.go_to(n);
  } else if (command.starts_with("LOAD")) {
    // The move number sits three columns after the brace, and the moves start three columns after
    // that.
    const int n = three_digits(line, after + 3);
    if (n < 0) return;
    cursor.to_root();
    add_letter_line(cursor, line, after + 6, pairs_in(line, after + 6));
    cursor.go_to(n);
  } else if (command.starts_with("CLEAR")) {
    cursor.to_root();
  } else if (command.starts_with("FIRST")) {
    cursor.to_root();
    cursor.add(kCentre);
  } else if (command.starts_with("RESET")) {
    const int n = three_digits(line, 21);
    // Needs the column where the moves start to exist and a move number above zero.
    if (line.size() < 24 || n <= 0) return;
    cursor.to_root();
    add_letter_line(cursor, line, 24, pairs_in(line, 24));
    cursor.go_to(n);
  } else if (command.starts_with("LAST")) {
    cursor.to_line_end();
  } else if (command.starts_with("TALK")) {
    const std::string_view speaker = line.substr(std::min<std::size_t>(17, line.size()));
    // Only two speaker names carry chat, with the text starting at column 30 or 31; any other TALK
    // line is ignored.
    const std::size_t from = speaker.starts_with("GrandMaster") ? 30 : speaker.starts_with("RenjuTeacher") ? 31 : 0;
    if (from && line.size() >= from) cursor.append_chat(line.substr(from - 1));
  }
}

class ZjrLine {
 public:
  ZjrLine(LogCursor& cursor, std::string_view line, ReadReport& report)
      : cursor_(cursor), line_(line), report_(report) {}

  void run() {
    const std::string_view command = line_.substr(11, 3);
    // Apart from 100, 300 and 201, only the last two characters pick the command, so the first
    // character is not checked.
    const std::string_view step = command.substr(1);
    if (command == "100") chat();
    else if (command == "300") line_of_moves();
    else if (command == "201") counted_moves();
    else if (step == "02") raw_move(19, false);
    else if (step == "12") raw_move(21, true);
    else if (step == "03") check(cursor_.back());
    else if (step == "04") check(cursor_.forward());
    else if (step == "05") cursor_.go_to(1);
    else if (step == "06") cursor_.to_line_end();
    else if (step == "07") cursor_.go_to(0);
    else if (step == "08") go_to_number(18);
    else error("unknow command");
  }

 private:
  void error(const char* title) { report_.note(std::string(title) + ": " + std::string(trimmed())); }
  std::string_view trimmed() const {
    std::string_view l = line_;
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.remove_suffix(1);
    return l;
  }
  void check(bool possible) {
    if (!possible) error("unknow command");
  }

  void chat() {
    const auto gt = line_.find('>', 13);
    if (gt != std::string_view::npos) cursor_.append_chat(line_.substr(gt + 1));
  }

  void go_to_number(std::size_t from) {
    const int n = three_digits(line_, from);
    if (n < 0) error("unknow command");
    else cursor_.go_to(n);
  }

  void line_of_moves() {
    const int count = three_digits(line_, 16), n = three_digits(line_, 19);
    if (count < 0 || n < 0) return error("unknow command");
    for (int i = 0; i < count; ++i) {
      const int sq = letter_square(at(line_, 23 + 2 * std::size_t(i)), at(line_, 24 + 2 * std::size_t(i)));
      // A bad pair stops the list and skips the go_to; the moves added so far stay.
      if (sq < 0) return error("unknow e2");
      cursor_.add(sq);
    }
    cursor_.go_to(n);
  }

  void counted_moves() {
    const auto paren = line_.find(')', 13);
    if (paren == std::string_view::npos) return error("unknow error2");
    const std::size_t first = paren + 2;  // column of the count
    const int count = three_digits(line_, first);
    if (count < 0) return error("error");
    // After the three-digit count, each move takes three columns, the first skipped and the next
    // two the letters; column ends on what follows the last move.
    std::size_t column = first + 3;
    for (int i = 0; i < count; ++i, column += 3) {
      const int sq = letter_square(at(line_, column + 1), at(line_, column + 2));
      if (sq < 0) return error("error");
      cursor_.add(sq);
    }
    const char next = at(line_, column);
    // Anything after the moves other than a line end or the end of the line is noted, but the
    // moves stay added.
    if (next != '\n' && next != '\r' && next != '\0') error("unknow error1");
  }

  // Raw bytes: the column as it is, the row as 76 minus the byte.
  void raw_move(std::size_t column_at, bool with_text) {
    const int column = static_cast<unsigned char>(at(line_, column_at));
    const int row = 76 - static_cast<unsigned char>(at(line_, column_at + 1));
    // A column byte of 8 and a row byte of 68 give row 8 and square 136.
    const int sq = row * 16 + column;
    if (!on_board(sq)) error("unknow command");
    if (!cursor_.add(sq)) return;
    // The byte after the square, when it is nonzero, becomes the new node's one-character board
    // text.
    if (const char mark = at(line_, column_at + 2); with_text && mark) cursor_.node().append_text({&mark, 1});
  }

  LogCursor& cursor_;
  std::string_view line_;
  ReadReport& report_;
};

}  // namespace

void read_orc(std::string_view text, tree& root, ReadReport& report) {
  LogCursor cursor(root, report);
  for_each_line(text, report, "a line of 10,240 bytes or more was skipped",
                [&](std::string_view line) { orc_line(cursor, line, root); });
  root.recount();
}

void read_zjr(std::string_view text, tree& root, ReadReport& report) {
  LogCursor cursor(root, report);
  for_each_line(text, report, "Error: a line of 10,240 bytes or more was skipped",
                [&](std::string_view line) { ZjrLine(cursor, line, report).run(); });
  root.recount();
}

}  // namespace gorvane
