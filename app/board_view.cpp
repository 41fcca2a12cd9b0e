/*
 * Paints a Renju board from the Document's current position and turns clicks and keys into changes
 * of that position. The view then reports them through positionChanged, libraryEdited and
 * commandRequested. BoardGeometry is recomputed from size() in every handler and in paint, to map
 * between pixels and cells. Squares are converted with document_.board_square from library to
 * display and with library_square back. While computation_ is busy, input is ignored and painting
 * uses the live snapshot instead of the library. The ruling explanation keeps explained_ and the
 * info_box_ label in step: explain sets both, and hide_explanation clears both on refresh, on
 * leaving the widget and on moves to another square.
 */
#include "app/board_view.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <map>

#include "app/command_table.h"
#include "app/computation.h"
#include "app/dialogs/edit_board_text_dialog.h"
#include "app/library_commands.h"
#include "app/ruling_words.h"
#include "app/setting_values.h"
#include "app/text_encoding.h"
#include "app/translation.h"
#include "engine/forbidden.h"
#include "engine/notation.h"
#include "engine/ruling_text.h"
#include "library/deletions.h"
#include "library/editing.h"

namespace gorvane::app {
namespace {

// Squares numbered below 17 or lying in column 0 are not board points, and all of them count as
// the pass.
bool is_pass(Square sq) { return sq < 17 || column_of(sq) == 0; }

QRectF box(QPoint centre, double half_width, double half_height) {
  return QRectF(centre.x() - half_width, centre.y() - half_height, 2 * half_width, 2 * half_height);
}

// The point's name and number, "H8,136".
QString point_tip(int row, int column) {
  // square_name is upper-cased for the tip, and the raw square number follows the comma.
  const Square sq = make_square(row, column);
  return QString::fromStdString(square_name(sq)).toUpper() + "," + QString::number(sq);
}

// Squares the mouse explains by resting on them: Black's forbidden points
// and the squares where Black would make two threes.
bool worth_explaining(Board& board, Square sq) {
  // An occupied square is never explained.
  if (!board.is_empty(sq)) return false;
  const ClassSummary s = board.summary(sq, Black);
  int threes = 0;
  // Each of the four directions adds one when a Black stone here would make a three along it. Two
  // or more count, as does any ruling other than kAllowed.
  for (int i = 0; i < 4; ++i) threes += s.line_class(i) == kThree;
  return threes >= 2 || forbidden(board, sq) != kAllowed;
}

// The shape's first and last square along its line, the square included.
std::pair<Square, Square> line_ends(const LineExplanation& line, Square sq) {
  // Dividing a stone's offset from the current end by the direction's step gives its signed
  // position along the line. The ends start at sq, so the square is included even when it is not
  // among the stones. For example, a stone at sq - 2 * step gives -2 and becomes first.
  const int step = kStep[std::size_t(line.direction)];
  Square first = sq, last = sq;
  for (Square s : line.stones) {
    if ((s - first) / step < 0) first = s;
    if ((s - last) / step > 0) last = s;
  }
  return {first, last};
}

}  // namespace

// The cell is an integer, so the leftover pixels are split as margins. For a 480 x 400 client:
// cell = 400 / 17 = 23, 17 * 23 = 391, and the origin is (44, 4). A client under 17 pixels gives
// cell 0, which every handler checks.
BoardGeometry BoardGeometry::of(QSize client) {
  BoardGeometry g;
  g.cell = std::min(client.width(), client.height()) / 17;
  g.origin = QPoint((client.width() - 17 * g.cell) / 2, (client.height() - 17 * g.cell) / 2);
  return g;
}

QPoint BoardGeometry::centre(Square display) const {
  if (is_pass(display)) return origin + QPoint(16 * cell, 16 * cell);
  return origin + QPoint(column_of(display) * cell, row_of(display) * cell);
}

// Mouse tracking lets mouseMoveEvent fire without a button pressed, for tooltips and explanations.
// WA_OpaquePaintEvent suits paintEvent, which fills the whole rectangle first. The info box is
// styled like a tooltip and lets mouse events through to the board, and it stays hidden until
// explain is called.
BoardView::BoardView(Document& document, const Settings& settings, const Computation& computation,
                     const TextEncoding& encoding, QWidget* parent)
    : QWidget(parent), document_(document), settings_(settings), computation_(computation), encoding_(encoding) {
  setObjectName("GorvanePanel");
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(170, 170);
  info_box_ = new QLabel(this);
  info_box_->setObjectName("RulingInfo");
  info_box_->setTextFormat(Qt::PlainText);
  info_box_->setWordWrap(true);
  info_box_->setFrameShape(QFrame::Box);
  info_box_->setMargin(4);
  info_box_->setAutoFillBackground(true);
  info_box_->setPalette(QToolTip::palette());
  info_box_->setAttribute(Qt::WA_TransparentForMouseEvents);
  info_box_->hide();
}

void BoardView::set_show_forbidden(bool show) {
  show_forbidden_ = show;
  // Turning the marks off also drops any explanation on show.
  if (!show) hide_explanation();
  update();
}

Board BoardView::display_board() const {
  Board board;
  const MOVESET& moves = document_.position.moves;
  for (int k = 0; k < moves.count; ++k)
    if (!is_pass(Square(moves[k]))) board.place(k % 2 ? White : Black, document_.board_square(Square(moves[k])));
  return board;
}

void BoardView::explain(Square display) {
  Board board = display_board();
  // explained_ holds the full explanation, which paint_explanation draws until hide_explanation
  // resets it.
  explained_ = explain_forbidden(board, display);
  const QString text = QString::fromStdString(explanation_text(*explained_, ruling_words())).trimmed();
  info_box_->setText(text);
  // As wide as its longest line, up to the board's width; longer lines wrap.
  const BoardGeometry g = BoardGeometry::of(size());
  const int frame = 2 * (info_box_->margin() + info_box_->frameWidth());
  // The huge rectangle and zero flags measure the text without wrapping, so the width is that of
  // the longest line. The frame adds margin and frame width on both sides, and +1 guards against a
  // rounding wrap.
  const int natural = info_box_->fontMetrics().boundingRect(QRect(0, 0, 4000, 4000), 0, text).width() + frame + 1;
  // Capped at the widget width less two cells, but never below 100. For example, natural 300 and
  // width 480 with cell 28 give min(300, 424) = 300.
  const int box_width = std::min(natural, std::max(100, width() - 2 * g.cell));
  info_box_->resize(box_width, info_box_->heightForWidth(box_width));
  // Below the square, or above it when there is no room, clear of its row.
  const QPoint c = g.centre(display);
  const QSize box = info_box_->size();
  // The max(0, ...) keeps the clamp range valid when the box is wider than the widget.
  const int x = std::clamp(c.x() - box.width() / 2, 0, std::max(0, width() - box.width()));
  const int below = c.y() + g.cell / 2 + 2;
  info_box_->move(x, below + box.height() <= height() ? below : std::max(0, c.y() - g.cell / 2 - 2 - box.height()));
  info_box_->show();
  info_box_->raise();
  // Any tooltip is hidden so that it does not overlap the box.
  QToolTip::hideText();
  update();
}

void BoardView::hide_explanation() {
  // Returning early when nothing is explained avoids a repaint on every call.
  if (!explained_) return;
  explained_.reset();
  info_box_->hide();
  update();
}

void BoardView::leaveEvent(QEvent* event) {
  hide_explanation();
  QWidget::leaveEvent(event);
}

void BoardView::refresh() {
  hide_explanation();
  PositionState& position = document_.position;
  // While the worker runs, the library is not read and continuations_ keeps its last result.
  if (!computation_.busy()) find_candidates(*position.current, position.moves, continuations_);
  const tree& node = *position.current;
  // Candidates without a child node are the transposed continuations, reached only through other
  // move orders.
  const auto transposed = std::count_if(continuations_.candidates.begin(), continuations_.candidates.end(),
                                        [&](Square m) { return !node.find_child(m); });
  // Pane 2 counts children plus transposed continuations over subtree plus found nodes. Pane 3
  // shows the depth, and pane 4 shows the node's own children and subtree.
  emit statusText(2, QString::asprintf(" %7d/%7d", int(node.child_count + transposed),
                                       int(node.subtree_size + continuations_.found_size)));
  emit statusText(3, QString::asprintf(" %d", int(node.depth)));
  emit statusText(4, QString::asprintf("%7d/ %7d", int(node.child_count), int(node.subtree_size)));
  update();
}

void BoardView::paintEvent(QPaintEvent*) {
  const BoardGeometry g = BoardGeometry::of(size());
  const int cell = g.cell;
  const PositionState& position = document_.position;
  // While busy, the stones come from the game saved when the computation started.
  const MOVESET& moves = computation_.busy() ? live.game : position.moves;
  const QColor board = colour_from_setting(settings_.BoardRGB);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(),
             background_chosen_ ? colour_from_setting(settings_.BoardBackGroundRGB) : palette().button().color());
  // With cell 0, only the background is drawn.
  if (cell < 1) return;
  p.translate(g.origin);
  // The wooden area starts half a cell in and spans 15.2 cells, around the 15 lines drawn at cells
  // 1 to 15.
  p.fillRect(QRect(cell / 2, cell / 2, int(15.2 * cell), int(15.2 * cell)), board);

  p.setPen(QPen(Qt::black, 1));
  if (settings_.ViewBoardLines)
    for (int k = 1; k <= 15; ++k) {
      p.drawLine(cell, k * cell, 15 * cell, k * cell);
      p.drawLine(k * cell, cell, k * cell, 15 * cell);
    }
  if (settings_.ViewBoardEdges) {
    // The edges sit at 15.7 cells. They are lighter on the top and left and darker on the bottom
    // and right.
    const int far = int(15.7 * cell);
    p.setPen(QPen(board.lighter(150), 2));
    p.drawLine(cell / 2, cell / 2, far, cell / 2);
    p.drawLine(cell / 2, cell / 2, cell / 2, far);
    p.setPen(QPen(board.darker(170), 2));
    p.drawLine(far, cell / 2, far, far);
    p.drawLine(cell / 2, far, far, far);
  }
  if (settings_.ViewBoardHearts) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (auto [r, c] : {std::pair{4, 4}, {12, 12}, {12, 4}, {4, 12}, {8, 8}})
      p.drawEllipse(QPointF(c * cell, r * cell), cell / 8.0, cell / 8.0);
  }
  if (settings_.ViewBoardCoord) {
    p.setFont(font_from_setting(settings_.FontCoord));
    p.setPen(Qt::black);
    for (int k = 1; k <= 15; ++k) {
      // Column letters A to O run along margin row 16. Row labels count down as 16 - k, so grid
      // row 1 is labelled 15. Two-digit labels are aligned to the top, single digits centred.
      p.drawText(QRectF((k - 0.5) * cell, 16 * cell - cell / 2.0, cell, cell), Qt::AlignCenter,
                 QString(QChar('A' + k - 1)));
      p.drawText(QRectF(16 * cell - cell / 2.0, (k - 0.25) * cell - cell / 4.0, cell, cell),
                 Qt::AlignHCenter | (16 - k >= 10 ? Qt::AlignTop : Qt::AlignVCenter), QString::number(16 - k));
    }
  }
  // centre() already includes the origin, so the remaining drawing uses client coordinates.
  p.translate(-g.origin);

  // The current line.
  const double stone = 10.0 / 19 * cell;
  const QFont number_font = font_from_setting(settings_.FontStoneNum);
  for (int k = 1; k <= moves.count; ++k) {
    // Odd move numbers are Black.
    const bool black = k % 2 == 1;
    const QPoint c = g.centre(document_.board_square(Square(moves[k - 1])));
    if (settings_.ViewBoardStones) {
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(black ? Qt::black : Qt::white);
      p.drawEllipse(QPointF(c), stone, stone);
    }
    if (settings_.ViewBoardStoneNum) {
      const bool last = k == moves.count;
      const QRectF number_box = box(c, stone, stone);
      p.setFont(number_font);
      const QString text = QString::number(k);
      // The last move's number stands on a coloured patch, cyan for Black and magenta for White,
      // in black ink.
      if (last) {
        const QRectF tight = p.boundingRect(number_box, Qt::AlignCenter, text);
        p.fillRect(tight, black ? QColor(0, 255, 255) : QColor(255, 0, 255));
        p.setPen(Qt::black);
      } else {
        p.setPen(black ? Qt::white : Qt::black);
      }
      p.drawText(number_box, Qt::AlignCenter, text);
    }
  }

  // The solver's result line and marked points.
  for (std::size_t i = 0; i < document_.result_line.size(); ++i) {
    const QPoint c = g.centre(document_.board_square(document_.result_line[i]));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::gray);
    p.drawEllipse(QPointF(c), stone, stone);
    p.setFont(number_font);
    const QString text = QString::number(i + 1);
    const QRectF tight = p.boundingRect(box(c, stone, stone), Qt::AlignCenter, text);
    p.fillRect(tight, colour_from_setting(settings_.VCF_BackGroundRGB));
    p.setPen(colour_from_setting(settings_.VCF_FontRGB));
    p.drawText(box(c, stone, stone), Qt::AlignCenter, text);
  }
  p.setFont(number_font);
  for (Square sq : document_.marked_points) {
    p.setPen(Qt::red);
    p.drawText(box(g.centre(document_.board_square(sq)), 7.0 / 19 * cell, 7.0 / 19 * cell), Qt::AlignCenter, "x");
  }

  const double dot = 4.0 / 19 * cell;
  // An odd number of moves means White is to move. The dots take the colour of the side to move.
  const bool white_to_move = moves.count % 2 == 1;
  auto small_circle = [&](Square library_square, const QColor& fill) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawEllipse(QPointF(g.centre(document_.board_square(library_square))), dot, dot);
  };
  // Library overlays need the tree, so they are drawn only when no computation is running.
  if (!computation_.busy()) {
    const tree& node = *position.current;
    p.setFont(font_from_setting(settings_.FontBoardText));
    for (const tree* child : node.children()) {
      // A child with no board text is shown as a dot. A child with text shows the decoded text on
      // a patch of board colour.
      if (child->board_text().empty()) {
        small_circle(child->move, white_to_move ? Qt::white : Qt::black);
      } else {
        const QPoint c = g.centre(document_.board_square(child->move));
        const QString text = encoding_.decode(child->board_text());
        const QRectF text_box = box(c, 12.0 / 19 * cell, 12.0 / 19 * cell);
        p.fillRect(p.boundingRect(text_box, Qt::AlignCenter, text), board);
        p.setPen(Qt::black);
        p.drawText(text_box, Qt::AlignCenter, text);
      }
    }
    auto transposed = [&](const std::vector<Square>& list, const QColor& to_white, const QColor& to_black) {
      // Squares that already have a child node or that are the pass are left out. Equal
      // transpositions are green or blue, and extended ones are the lighter shades.
      for (Square m : list)
        if (!is_pass(m) && !node.find_child(m)) small_circle(m, white_to_move ? to_white : to_black);
    };
    transposed(continuations_.from_equal, QColor(0, 255, 0), QColor(0, 0, 255));
    transposed(continuations_.from_extended, QColor(0x88, 0xFF, 0x88), QColor(0x88, 0x88, 0xFF));
    p.setFont(number_font);
    p.setPen(Qt::black);
    for (std::size_t i = 0; i < move_values.size(); ++i) {
      const Square sq = Square(i);
      // move_values is indexed by square number. Values below 100 and squares that are not points
      // are not shown.
      if (move_values[i] < 100 || !on_board(sq) || is_pass(sq)) continue;
      const QPoint c = g.centre(document_.board_square(sq));
      const QString text = QString::asprintf("%4d", move_values[i]);
      const QRectF value_box = box(c, 20.0 / 19 * cell, 12.0 / 19 * cell);
      p.fillRect(p.boundingRect(value_box, Qt::AlignCenter, text), board);
      p.drawText(value_box, Qt::AlignCenter, text);
    }
  } else if (settings_.ShowStatus) {
    for (Square sq : live.line) small_circle(sq, Qt::blue);
    if (live.attack != kNoSquare) small_circle(live.attack, Qt::red);
    if (live.defence != kNoSquare) small_circle(live.defence, Qt::green);
  }
  // The explanation is painted last, so it lies over everything else.
  if (show_forbidden_ && !computation_.busy()) paint_forbidden(p, g);
  if (explained_) paint_explanation(p, g);
}

void BoardView::paint_forbidden(QPainter& p, const BoardGeometry& g) const {
  Board board = display_board();
  const double arm = 0.2 * g.cell;
  p.setPen(QPen(Qt::red, std::max(2, g.cell / 12)));
  // All 256 square numbers are scanned and only board points are kept. The board is in display
  // squares, so each square is drawn where it is.
  for (int sq = 0; sq < 256; ++sq) {
    if (!on_board(sq) || forbidden(board, Square(sq)) == kAllowed) continue;
    const QPointF c = g.centre(Square(sq));
    p.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
    p.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
  }
}

// The lines of the explanation, orange where the shape counts and blue for a
// three that is not real: a stroke through the line and a ring round each of
// its stones. Each straight-four square is ringed green when it may be
// played, red when not; the square itself likewise by its ruling.
void BoardView::paint_explanation(QPainter& p, const BoardGeometry& g) const {
  const Square sq = explained_->square;
  const double stone = 10.0 / 19 * g.cell;
  const int ring = std::max(2, g.cell / 10);
  p.setBrush(Qt::NoBrush);
  for (const LineExplanation& line : explained_->lines) {
    const QColor colour = line.real ? QColor(255, 130, 0) : QColor(40, 110, 255);
    const auto [first, last] = line_ends(line, sq);
    // The stroke is the shape's colour at alpha 140, a quarter cell wide with round caps, so the
    // stones under it stay visible.
    p.setPen(QPen(QColor(colour.red(), colour.green(), colour.blue(), 140), g.cell / 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(g.centre(first), g.centre(last));
    p.setPen(QPen(colour, ring));
    for (Square s : line.stones) p.drawEllipse(QPointF(g.centre(s)), stone, stone);
    for (const FourPoint& point : line.points) {
      p.setPen(QPen(point.counts() ? QColor(0, 160, 0) : QColor(220, 0, 0), ring));
      p.drawEllipse(QPointF(g.centre(point.square)), 0.4 * g.cell, 0.4 * g.cell);
    }
  }
  p.setPen(QPen(explained_->forbidden() ? QColor(220, 0, 0) : QColor(0, 160, 0), ring));
  p.drawEllipse(QPointF(g.centre(sq)), 0.45 * g.cell, 0.45 * g.cell);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  if (computation_.busy()) return;
  const BoardGeometry g = BoardGeometry::of(size());
  if (g.cell < 1) return;
  const QPoint at = event->position().toPoint();
  const int row = g.row_at(at), column = g.column_at(at);
  if (event->button() == Qt::LeftButton) {
    // Rows and columns 1 to 16 are accepted. Row or column 16 is the pass cell in the margin.
    if (row < 1 || row > 16 || column < 1 || column > 16) return;
    left_click(row, column, event->modifiers() & Qt::ControlModifier);
  } else if (event->button() == Qt::RightButton) {
    // With UsingContextMenu, a right press does nothing here and contextMenuEvent handles the
    // button instead.
    if (settings_.UsingContextMenu) return;
    if (!(event->modifiers() & Qt::ControlModifier) && document_.position.moves.count >= 1) {
      // An Undo step is prepared only when tidying may edit the library.
      if (document_.writable && (settings_.AutoUpdateBoardText || settings_.AutoRemoveIllegalMoves))
        document_.history.prepare(document_.position);
      tidy_before_taking_back();
      document_.take_back();
    }
  } else {
    return;
  }
  // A click that changed nothing leaves no step for Undo.
  document_.history.cancel();
  // Every handled click drops the solver's result.
  document_.clear_result();
  setFocus();
  emit positionChanged();
  // The pointer is moved onto the next continuation after every handled click.
  point_at_continuation();
}

void BoardView::left_click(int row, int column, bool control) {
  PositionState& position = document_.position;
  // The node count from before the click shows whether a node was added.
  const std::uint32_t nodes = position.root().subtree_size;
  const bool pass = row == 16 || column == 16;
  const Square board_square = pass ? kNoSquare : make_square(row, column);
  // Only a click on a square the library does not follow yet may add a node.
  if (control || !position.current->find_child(pass ? kNoSquare : document_.library_square(board_square)))
    document_.history.prepare(position);
  if (pass) {
    // A pass is played only in a writable library.
    if (document_.writable) document_.pass();
  } else if (control) {
    edit_board_text(board_square);
    // This returns before the node-count check, because edit_board_text emits libraryEdited
    // itself.
    return;
  } else {
    position.play_square(board_square);
  }
  if (position.root().subtree_size != nodes) emit libraryEdited();
}

void BoardView::edit_board_text(Square board_square) {
  PositionState& position = document_.position;
  const Square m = document_.library_square(board_square);
  // A square already in the line, or a full move sequence, is refused.
  if (position.moves.contains(m) || position.moves.count == MOVESET::kCapacity) return;
  tree* node = position.current->add_child(m);
  if (!node) return;
  // The view steps into the child so the dialog edits that node. take_back at the end restores the
  // position. Cancelling keeps the old text but still emits libraryEdited.
  position.moves.push(m);
  position.current = node;
  position.changed = true;
  document_.restructured = true;
  EditBoardTextDialog dialog(encoding_.decode(node->board_text()), encoding_, this);
  // The text is encoded with the dialog's length limit.
  if (dialog.exec() == QDialog::Accepted) node->set_text(encoding_.encode(dialog.text(), EditBoardTextDialog::kLength));
  emit libraryEdited();
  document_.take_back();
}

void BoardView::tidy_before_taking_back() {
  if (!document_.writable) return;
  const TakeBackTidy tidy = tidy_before_take_back(document_.position, settings_);
  // When the tidy deleted moves, the found list is cleared.
  if (tidy.moves_deleted > 0) document_.found.clear();
  if (tidy.marks_changed || tidy.moves_deleted > 0) emit libraryEdited();
}

void BoardView::point_at_continuation() {
  const tree& node = *document_.position.current;
  // A single child is followed, otherwise the remembered child. A pass is not pointed at.
  const tree* next = node.child_count == 1 ? node.first_child : node.remembered_child();
  if (next && !is_pass(next->move)) {
    const QPoint c = BoardGeometry::of(size()).centre(document_.board_square(next->move));
    // The pointer is placed 3 pixels right of and above the centre.
    QCursor::setPos(mapToGlobal(c + QPoint(3, -3)));
  }
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (computation_.busy() || event->button() != Qt::LeftButton) return;
  const BoardGeometry g = BoardGeometry::of(size());
  const QPoint at = event->position().toPoint();
  const int row = g.row_at(at), column = g.column_at(at);
  // Only points on the board request the solver. Margins and the pass cell do not.
  if (row >= 1 && row <= 15 && column >= 1 && column <= 15) emit commandRequested(kSolve);
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
  if (computation_.busy()) return;
  const BoardGeometry g = BoardGeometry::of(size());
  if (g.cell < 1) return;
  const QPoint at = event->position().toPoint();
  const int row = g.row_at(at), column = g.column_at(at);
  const bool on_the_board = row >= 1 && row <= 15 && column >= 1 && column <= 15;
  const Square display = on_the_board ? make_square(row, column) : kNoSquare;
  // Staying on the explained square keeps the box instead of recomputing it on every pixel.
  if (explained_ && explained_->square == display) return;
  hide_explanation();
  // With the marks shown, an explanation replaces the tooltip for squares worth explaining.
  if (show_forbidden_ && on_the_board) {
    Board board = display_board();
    if (worth_explaining(board, display)) {
      explain(display);
      return;
    }
  }
  if (!settings_.ViewBoardToolTip) return;
  if (on_the_board)
    QToolTip::showText(event->globalPosition().toPoint() - QPoint(2, 2), point_tip(row, column), this);
  else
    QToolTip::hideText();
}

void BoardView::keyPressEvent(QKeyEvent* event) {
  const bool delete_key = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
  if (!delete_key || computation_.busy() || document_.position.moves.count < 1) {
    QWidget::keyPressEvent(event);
    return;
  }
  // The +1 counts the current node itself along with its subtree.
  const std::size_t nodes = std::size_t(document_.position.current->subtree_size) + 1;
  // Without an ask callback nothing is deleted. No and Cancel both abort.
  if (!ask || ask(deletion_question(nodes, Counted::Nodes)) != QMessageBox::Yes) return;
  document_.history.prepare(document_.position);
  // The move is remembered so that, after stepping back to the parent, its child can be deleted by
  // that move.
  const Square m = document_.position.current->move;
  document_.take_back();
  document_.position.current->delete_child(m);
  // forget_freed_nodes runs right after the deletion, before the position is used again.
  forget_freed_nodes(document_.position);
  document_.found.clear();
  document_.position.changed = true;
  emit libraryEdited();
  emit positionChanged();
}

void BoardView::contextMenuEvent(QContextMenuEvent* event) {
  if (!settings_.UsingContextMenu || computation_.busy()) return;
  QMenu menu(this);
  const BoardGeometry g = BoardGeometry::of(size());
  // With cell 0, row and column are 0, so no explain entry is added.
  const int row = g.cell > 0 ? g.row_at(event->pos()) : 0, column = g.cell > 0 ? g.column_at(event->pos()) : 0;
  if (row >= 1 && row <= 15 && column >= 1 && column <= 15) {
    const Square display = make_square(row, column);
    // The first entry explains the square under the pointer, whether or not the forbidden marks
    // are shown.
    menu.addAction(tr("为什么？"), this, [this, display] { explain(display); });
    menu.addSeparator();
  }
  std::map<std::string_view, QMenu*> submenus;
  for (const ContextEntry& entry : context_menu()) {
    QMenu* into = &menu;
    if (!entry.submenu.empty()) {
      // Each submenu is created once, at the first entry that names it. Later entries with the
      // same name join it.
      auto [it, added] = submenus.try_emplace(entry.submenu, nullptr);
      if (added) it->second = menu.addMenu(context_menu_text(entry.submenu));
      into = it->second;
    }
    const int id = entry.id;
    QAction* action = into->addAction(context_menu_text(entry.text), this,
                                      [this, id] { emit commandRequested(id); });
    // Without a command_enabled callback, every entry is disabled.
    action->setEnabled(command_enabled && command_enabled(id));
  }
  menu.exec(event->globalPos());
}

}  // namespace gorvane::app
