#pragma once

// The board: the current line's stones and numbers, the library's
// continuations (board texts or dots), the transposed continuations, the
// solver's result line and marked points, and the live search line. Clicks
// play moves through the view transform, a right click takes one back.

#include <QPoint>
#include <QSize>
#include <QMessageBox>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "app/document.h"
#include "engine/ruling_explanation.h"
#include "engine/settings.h"
#include "library/transposition.h"

class QLabel;
class QPainter;

namespace gorvane::app {

class Computation;
class TextEncoding;

// Where the 17 x 17 cells of the drawing sit in a client area: point (row,
// column) has its centre at origin + (column, row) * cell; the pass is drawn
// at (16, 16), below and right of the board.
struct BoardGeometry {
  int cell = 0;
  QPoint origin;

  static BoardGeometry of(QSize client);
  QPoint centre(Square display) const;
  // Row and column under a client position (0 and 16 are the margins).
  int row_at(QPoint p) const { return (p.y() - origin.y() + cell / 2) / cell; }
  int column_at(QPoint p) const { return (p.x() - origin.x() + cell / 2) / cell; }
};

// What the search shows while it runs, filled from the solver's status.
struct LiveSearch {
  // The game on the board when the computation started: the worker may be
  // changing the library's own move sequence.
  MOVESET game;
  std::vector<Square> line;
  Square attack = kNoSquare;
  Square defence = kNoSquare;
};

class BoardView : public QWidget {
  Q_OBJECT

 public:
  BoardView(Document& document, const Settings& settings, const Computation& computation,
            const TextEncoding& encoding, QWidget* parent = nullptr);

  // Re-reads the position after any change: continuations, counts.
  void refresh();
  void set_background_chosen(bool chosen) { background_chosen_ = chosen; }
  LiveSearch live;
  // The solver's value of every square (empty: none shown).
  std::vector<int> move_values;
  // Whether a context-menu command can run now.
  std::function<bool(int id)> command_enabled;
  // The Yes/No/Cancel question before a branch is deleted.
  std::function<QMessageBox::StandardButton(const QString& question)> ask;

  QSize sizeHint() const override { return {480, 480}; }

  // Marks Black's forbidden points; the mouse resting on one, or on a square
  // where Black would make two threes, then explains it.
  void set_show_forbidden(bool show);
  // Why a Black stone on the display square is forbidden or not: the info
  // box beside it and the lines highlighted, until the mouse leaves it.
  void explain(Square display);
  const std::optional<RulingExplanation>& explanation() const { return explained_; }

 signals:
  void commandRequested(int id);
  void positionChanged();
  void libraryEdited();
  void statusText(int pane, const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void left_click(int row, int column, bool control);
  void edit_board_text(Square board_square);
  // A right click's tidying of the node it leaves (AutoUpdateBoardText,
  // AutoRemoveIllegalMoves), in a writable library.
  void tidy_before_taking_back();
  void point_at_continuation();
  // The game on the engine board in display squares, as the board shows it.
  Board display_board() const;
  void hide_explanation();
  void paint_forbidden(QPainter& p, const BoardGeometry& g) const;
  void paint_explanation(QPainter& p, const BoardGeometry& g) const;

  Document& document_;
  const Settings& settings_;
  const Computation& computation_;
  const TextEncoding& encoding_;
  TranspositionTable continuations_;
  bool background_chosen_ = false;
  bool show_forbidden_ = false;
  std::optional<RulingExplanation> explained_;
  QLabel* info_box_ = nullptr;
};

}  // namespace gorvane::app
