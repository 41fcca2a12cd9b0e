// Explained rulings on the board: with Black's forbidden points shown, the
// mouse resting on a forbidden point or on a square of two threes, or the
// context menu's "Why?", shows the explanation beside the square with its
// lines drawn on the board, in Chinese and in English. The pictures are left
// in the build folder (ruling-zh.png, ruling-en.png) to be looked at.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "app/board_view.h"
#include "app/main_window.h"
#include "app/text_encoding.h"
#include "engine/notation.h"

using namespace gorvane;
using namespace gorvane::app;

namespace {

Square sq(const char* name) { return *parse_square(name); }

// Black e8 f8 h9 h10 g9 g10 f7 with White far off, Black to move: on h8 the
// row three e8 f8 is not real, for its straight-four square g8 would be a
// double three; only the column three is real, so h8 is allowed.
constexpr const char* kGame = "e8 a1 f8 a3 h9 a5 h10 a7 g9 a9 g10 a11 f7 a13";

// Pixels of the highlight colours: the orange of lines that count and the
// blue of a three that is not real.
std::pair<int, int> highlight_pixels(const QImage& image) {
  int orange = 0, blue = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      orange += c.red() > 200 && c.green() > 90 && c.green() < 190 && c.blue() < 110;
      blue += c.blue() > c.red() + 60 && c.blue() > c.green() + 20;
    }
  return {orange, blue};
}

}  // namespace

class RulingViewTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  Settings settings_;

  void move_to(BoardView& board, Square display) {
    const QPoint at = BoardGeometry::of(board.size()).centre(display);
    QMouseEvent move(QEvent::MouseMove, at, board.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&board, &move);
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("GORVANE_SETTINGS", dir_.filePath("settings.reg").toUtf8());
  }

  void explains_a_square_in_each_language_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("row_three");
    QTest::addColumn<QString>("why");
    QTest::newRow("Chinese") << "zh" << QString("横线活三（E8 F8）：假活三：G8是禁手（三三）") << QString("为什么？");
    QTest::newRow("English") << "en"
                             << QString("horizontal three (E8 F8): not a real three: G8 is forbidden (double three)")
                             << QString("Why?");
  }

  void explains_a_square_in_each_language() {
    QFETCH(QString, language);
    QFETCH(QString, row_three);
    QFETCH(QString, why);
    QTranslator translator;
    if (language == "en") {
      QVERIFY(translator.load(":/i18n/gorvane_en.qm"));
      QCoreApplication::installTranslator(&translator);
    }
    settings_ = Settings{};
    settings_.UsingContextMenu = 1;
    MainWindow window(settings_, dir_.filePath("settings.reg").toStdString(), TextEncoding());
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.play_moves(kGame));
    BoardView& board = window.board();
    auto* info = board.findChild<QLabel*>("RulingInfo");
    QVERIFY(info);
    board.set_show_forbidden(true);
    const QImage before = board.grab().toImage();

    // A square of two threes explains itself under the mouse.
    move_to(board, sq("h8"));
    QVERIFY(board.explanation());
    QCOMPARE(board.explanation()->square, sq("h8"));
    QVERIFY(info->isVisible());
    QVERIFY2(info->text().contains(row_three), qPrintable(info->text()));
    QVERIFY(window.grab().save(QString(GORVANE_TEST_OUTPUT "/ruling-%1.png").arg(language)));
    const QImage shown = board.grab().toImage();
    const auto [orange_before, blue_before] = highlight_pixels(before);
    const auto [orange, blue] = highlight_pixels(shown);
    QVERIFY2(orange > orange_before + 500 && blue > blue_before + 500,
             qPrintable(
                 QString("orange %1 -> %2, blue %3 -> %4").arg(orange_before).arg(orange).arg(blue_before).arg(blue)));

    // A plain square hides it; one with no threes is explained only on request.
    move_to(board, sq("c3"));
    QVERIFY(!board.explanation());
    QVERIFY(!info->isVisible());
    QTimer::singleShot(0, [why] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* action : menu->actions())
        if (action->text() == why) action->trigger();
      menu->close();
    });
    const QPoint at = BoardGeometry::of(board.size()).centre(sq("c3"));
    QContextMenuEvent menu_event(QContextMenuEvent::Mouse, at, board.mapToGlobal(at));
    QApplication::sendEvent(&board, &menu_event);
    QVERIFY(board.explanation());
    QCOMPARE(board.explanation()->square, sq("c3"));
    QVERIFY(info->isVisible());
    QCoreApplication::removeTranslator(&translator);
  }
};

QTEST_MAIN(RulingViewTest)
#include "ruling_view_test.moc"
