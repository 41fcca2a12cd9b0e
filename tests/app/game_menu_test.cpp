// The game menu through the window, headless: without a display the first
// command says so once and nothing moves; with an in-memory BlackStone
// client, Start(B) places the window beside it, the window's tick starts a
// game and answers the opponent's move, and Stop(N) ends the loop; Start(O)
// asks which side is ours; "最好走法测试" plays the opening book's move first.

#include "clients/game_menu.h"

#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/command_table.h"
#include "app/main_window.h"
#include "engine/notation.h"
#include "tests/clients/memory_desktop.h"

using namespace gorvane;
using namespace gorvane::app;
using clients::ClientKind;
using clients::testing::Click;
using clients::testing::MemoryDesktop;

namespace {

// BlackStone's window: New clears the board, Play is counted, a left click
// puts the system's stone. Its board is drawn from the stones placed.
struct BlackStoneWindow {
  static constexpr int kLeft = 50, kTop = 60;  // of the board child

  explicit BlackStoneWindow(MemoryDesktop& on) : desktop(on) {
    const clients::WindowId top = desktop.add("BlackStone 3.7", {0, 0, 540, 440});
    board = desktop.add("", {kLeft, kTop, kLeft + 360, kTop + 360}, top);
    desktop.on_click = [this](const Click& c) { answer(c); };
  }
  void answer(const Click& c) {
    const int x = c.x - kLeft, y = c.y - kTop;
    if (x == -31 && y == -42)
      stones.clear();
    else if (x == 107 && y == -42)
      ++plays;
    else
      stones[make_square((y + 8) / 23, (x + 8) / 23)] = false;
    draw();
  }
  void draw() {
    clients::Image& image = desktop.surface(board);
    image.fill(0, 0, image.width(), image.height(), 0xB4A08C);
    for (const auto& [square, black] : stones)
      image.fill(23 * (column_of(square) - 1) + 5, 23 * (row_of(square) - 1) + 5, 19, 19, black ? 0x000000 : 0xFFFFFF);
  }

  MemoryDesktop& desktop;
  clients::WindowId board;
  std::map<Square, bool> stones;  // true for Black
  int plays = 0;
};

}  // namespace

class GameMenuTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  Settings settings_;
  std::unique_ptr<MainWindow> window_;
  QStringList told_;

  std::filesystem::path settings_path() const { return (dir_.path() + "/settings.reg").toStdString(); }

  // Runs the command and answers the dialog it opens.
  bool with_dialog(int id, const std::function<void(QDialog&)>& answer) {
    bool opened = false;
    std::function<void()> look = [&] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        opened = true;
        answer(*dialog);
      } else {
        QTimer::singleShot(10, look);
      }
    };
    QTimer::singleShot(0, look);
    window_->dispatch(id);
    return opened;
  }

 private slots:
  void init() {
    settings_ = Settings{};
    settings_.VC2SecondTime = 1;
    settings_.VC3HashTableSize = 2;
    settings_.VC4HashTableSize = 2;
    window_ = std::make_unique<MainWindow>(settings_, settings_path(), TextEncoding());
    told_.clear();
    window_->tell = [this](const QString& title, const QString& text, const QString&) { told_ << title + "|" + text; };
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void without_a_display_the_first_command_tells_once_and_nothing_moves() {
    const QPoint at = window_->pos();
    for (const int id : {clients::kBlackStoneStart, clients::kQqStart, clients::kOrcStart, clients::kQqSitDown})
      window_->dispatch(id);
    QCOMPARE(told_, QStringList{"Info|" + QString::fromUtf8(clients::kNoDisplayMessage)});
    QCOMPARE(window_->pos(), at);
    QVERIFY(!(window_->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!window_->game_menu().play().running(ClientKind::BlackStone));
    QCOMPARE(settings_.QQTableRightSide, 0);
  }

  void blackstone_starts_beside_its_client_answers_and_stops() {
    auto owned = std::make_unique<MemoryDesktop>();
    MemoryDesktop& desktop = *owned;
    window_->open_game_desktop = [&owned](std::string&) { return std::unique_ptr<clients::Desktop>(std::move(owned)); };
    BlackStoneWindow client(desktop);
    client.stones = {{make_square(1, 1), true}};  // a finished game's stone: New clears it
    client.draw();

    window_->dispatch(clients::kBlackStoneStart);
    QVERIFY(told_.isEmpty());
    QCOMPARE(window_->pos(), QPoint(410, 0));
    QCOMPARE(window_->size(), QSize(settings_.SizeX, settings_.SizeY));
    QVERIFY(window_->windowFlags() & Qt::WindowStaysOnTopHint);

    // The tick starts a game with no opening: the system plays White.
    QTRY_COMPARE_WITH_TIMEOUT(client.plays, 1, 5000);
    QVERIFY(client.stones.empty());
    QCOMPARE(window_->game_menu().play().flags(ClientKind::BlackStone).white, 1);

    // The opponent's move is read from the board and answered.
    client.stones[*parse_square("h8")] = true;
    client.draw();
    PositionState& position = window_->document().position;
    QTRY_COMPARE_WITH_TIMEOUT(position.moves.count, 2, 10000);
    QCOMPARE(Square(position.moves[0]), *parse_square("h8"));
    QCOMPARE(client.stones.size(), std::size_t(2));
    QVERIFY(client.stones.contains(Square(position.moves[1])));

    window_->dispatch(clients::kBlackStoneStop);
    QVERIFY(!window_->game_menu().play().running(ClientKind::BlackStone));
    client.stones[*parse_square("a15")] = true;
    client.draw();
    const std::size_t clicks = desktop.clicks.size();
    QTest::qWait(2500);
    QCOMPARE(desktop.clicks.size(), clicks);
    QCOMPARE(position.moves.count, 2);
  }

  // The opening book answers at once, in the library's own squares whatever
  // the board's view, and its move carries no draw mark.
  void best_move_test_plays_the_book_move_first() {
    for (const int view : {0, int(kRotateRight)}) {
      init();
      QVERIFY(window_->play_moves("h8 i9 j10"));
      PositionState& position = window_->document().position;
      position.current->set_text("!");
      window_->dispatch(kBackMove);
      if (view) window_->dispatch(view);
      window_->dispatch(clients::kBestMoveTest);
      QVERIFY(!window_->computation().busy());
      QCOMPARE(position.moves.count, 3);
      QCOMPARE(Square(position.moves[2]), *parse_square("j10"));
      QCOMPARE(std::string(position.current->board_text()), std::string("!"));
    }
  }

  void orc_start_asks_which_side_is_ours() {
    window_->open_game_desktop = [](std::string&) {
      return std::unique_ptr<clients::Desktop>(std::make_unique<MemoryDesktop>());
    };
    clients::AutoPlay& play = window_->game_menu().play();
    QVERIFY(with_dialog(clients::kOrcStart, [](QDialog& d) { d.reject(); }));
    QVERIFY(!play.running(ClientKind::Orc));
    QVERIFY(with_dialog(clients::kOrcStart, [](QDialog& d) {
      d.findChild<QRadioButton*>("white")->setChecked(true);
      d.accept();
    }));
    QVERIFY(play.running(ClientKind::Orc));
    QCOMPARE(play.flags(ClientKind::Orc).white, 1);
    QCOMPARE(play.flags(ClientKind::Orc).black, 0);
    bool offered_white = false;
    QVERIFY(with_dialog(clients::kOrcStart, [&](QDialog& d) {
      offered_white = d.findChild<QRadioButton*>("white")->isChecked();
      d.accept();
    }));
    QVERIFY2(offered_white, "the last choice is offered again");
  }
};

QTEST_MAIN(GameMenuTest)
#include "game_menu_test.moc"
