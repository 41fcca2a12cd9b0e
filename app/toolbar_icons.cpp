/*
 * Paints a toolbar icon for a command id onto a 24x24 transparent pixmap with antialiasing. draw
 * picks one helper or inline drawing per id, and any id it does not list gets a "?". The helpers
 * share the painter: arrow and turned_letter save and restore their transforms, while the others
 * leave the pen, brush or font they set, which is harmless because each icon gets a fresh painter.
 */
#include "app/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include "app/command_table.h"

namespace gorvane::app {
namespace {

constexpr int kSize = 24;

// An arrow pointing along (dx, dy) with an optional bar where it stops.
void arrow(QPainter& p, int dx, int dy, bool bar, bool twice = false) {
  p.save();
  p.translate(kSize / 2.0, kSize / 2.0);
  // dx is checked first: right is 0 degrees, left 180, down 90 (y grows downward), up -90.
  p.rotate(dx > 0 ? 0 : dx < 0 ? 180 : dy > 0 ? 90 : -90);
  p.setBrush(QColor(30, 70, 160));
  p.setPen(Qt::NoPen);
  // Two triangles are centred together: their x values are -3.5 and 3.5 instead of a single 0.
  const double shift = twice ? -3.5 : 0;
  for (int k = 0; k < (twice ? 2 : 1); ++k) {
    const double x = shift + 7.0 * k;
    // Each triangle spans x-4 to x+4 with its tip at x+4, pointing along +x before rotation.
    p.drawPolygon(QPolygonF({QPointF(x - 4, -7), QPointF(x + 4, 0), QPointF(x - 4, 7)}));
  }
  // The bar sits just past the tip: a single tip at 4 puts the bar at 5, a double tip at 7.5 puts
  // it at 7.5.
  if (bar) p.drawRect(QRectF(twice ? 7.5 : 5, -7, 2.5, 14));
  p.restore();
}

void page(QPainter& p, const QColor& mark) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  // A page with a cut top-right corner; the mark is a filled dot of radius 4, which the
  // transparent mark of kNewFile leaves invisible.
  p.drawPolygon(QPolygonF({QPointF(5, 2), QPointF(15, 2), QPointF(19, 6), QPointF(19, 22), QPointF(5, 22)}));
  p.setBrush(mark);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(12, 14), 4, 4);
}

void stone(QPainter& p, QPointF centre, double radius, bool black) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(black ? Qt::black : Qt::white);
  p.drawEllipse(centre, radius, radius);
}

void label(QPainter& p, const QString& text, const QColor& colour = QColor(30, 70, 160)) {
  QFont font = p.font();
  // Texts longer than two characters, such as "VCT" or "180", get 9 px so they fit in 24 px;
  // shorter ones get 13 px.
  font.setPixelSize(text.size() > 2 ? 9 : 13);
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// A small board with an "F" that shows how the view is turned or flipped.
void turned_letter(QPainter& p, double angle, bool mirror_x, bool mirror_y) {
  p.setPen(QPen(QColor(120, 90, 40), 1));
  p.setBrush(QColor(0xF9, 0xD6, 0x5B));
  // Half-pixel offsets put the 1-px outline on whole pixels.
  p.drawRect(QRectF(2.5, 2.5, 19, 19));
  p.save();
  p.translate(12, 12);
  p.rotate(angle);
  // Scaling comes after the rotation, so the mirror acts along the axes of the already turned
  // frame.
  p.scale(mirror_x ? -1 : 1, mirror_y ? -1 : 1);
  p.setPen(QPen(Qt::black, 2.2));
  p.drawLine(QPointF(-3, -6), QPointF(-3, 6));
  p.drawLine(QPointF(-3, -6), QPointF(4, -6));
  p.drawLine(QPointF(-3, 0), QPointF(2, 0));
  p.restore();
}

void draw(QPainter& p, int id) {
  switch (id) {
    case kNewFile: page(p, Qt::transparent); break;
    case kOpenFile:
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(240, 200, 90));
      p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(9, 6), QPointF(11, 8), QPointF(22, 8), QPointF(22, 20),
                               QPointF(2, 20)}));
      break;
    case kSave:
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(60, 90, 170));
      p.drawRect(QRectF(3.5, 3.5, 17, 17));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(7.5, 3.5, 9, 6));
      break;
    case kWritableToggle: label(p, "RW", QColor(160, 40, 40)); break;
    case kStartToggle: label(p, "S", QColor(0, 120, 0)); break;
    case kMarkToggle: label(p, "M", QColor(160, 40, 40)); break;
    case kFirstMove: arrow(p, -1, 0, true, true); break;
    case kPreviousBranch: arrow(p, 0, -1, true); break;
    case kBackMove: arrow(p, -1, 0, false); break;
    case kForwardMove: arrow(p, 1, 0, false); break;
    case kNextBranch: arrow(p, 0, 1, true); break;
    case kLastMove: arrow(p, 1, 0, true, true); break;
    case kJumpBack: label(p, "<=", QColor(0, 120, 0)); break;
    case kJumpForward: label(p, "=>", QColor(0, 120, 0)); break;
    case kFaceUp: turned_letter(p, 0, false, false); break;
    case kFaceRight: turned_letter(p, 90, false, false); break;
    case kFaceDown: turned_letter(p, 180, false, false); break;
    case kFaceLeft: turned_letter(p, 270, false, false); break;
    case kRotateRight: label(p, "↻"); break;
    case kRotateLeft: label(p, "↺"); break;
    case kRotate180: label(p, "180"); break;
    case kFlipLeftRight: turned_letter(p, 0, true, false); break;
    case kFlipUpDown: turned_letter(p, 0, false, true); break;
    // Turned 90 degrees, then mirrored along the turned x axis.
    case kFlip45: turned_letter(p, 90, true, false); break;
    case kFlip135: turned_letter(p, 90, false, true); break;
    case kFindComments: label(p, "T?"); break;
    case kFindMoveNumber: label(p, "#?"); break;
    case kFindStarts: label(p, "S?", QColor(0, 120, 0)); break;
    case kFindMarks: label(p, "M?", QColor(160, 40, 40)); break;
    case kFindSamePositions: label(p, "=?"); break;
    case kFindPrevious: arrow(p, 0, -1, false); break;
    case kFindNext: arrow(p, 0, 1, false); break;
    case kVctSettings: label(p, "VCT"); break;
    case kSolve:
      stone(p, QPointF(9, 12), 6, true);
      stone(p, QPointF(16, 12), 6, false);
      break;
    case kBestMove:
      stone(p, QPointF(12, 12), 7, true);
      // A white "!" over the black stone.
      label(p, "!", Qt::white);
      break;
    case kScanThisPosition: label(p, "S1"); break;
    case kScanAllBranches: label(p, "S*"); break;
    case kStopAll:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 30, 30));
      p.drawRect(QRectF(5, 5, 14, 14));
      break;
    default: label(p, "?"); break;
  }
}

}  // namespace

QIcon toolbar_icon(int command_id) {
  QPixmap pixmap(kSize, kSize);
  // Filling with transparent first makes every unpainted pixel show the toolbar behind it.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter, command_id);
  return QIcon(pixmap);
}

}  // namespace gorvane::app
