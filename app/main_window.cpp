#include "app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>

#include "app/board_view.h"
#include "app/command_table.h"
#include "app/comment_panel.h"
#include "app/desktop_entry.h"
#include "app/library_commands.h"
#include "app/setting_values.h"
#include "app/toolbar_icons.h"
#include "app/translation.h"
#include "automation/auto_run.h"
#include "engine/notation.h"
#include "library/forum_codes.h"
#include "library/marks.h"
#include "library/read_report.h"
#include "library/text_codes.h"
#include "library/tree_code.h"
#include "search/gvvc3.h"

namespace gorvane::app {
namespace {

struct ToolbarEntry {
  const char* name;
  int width;
  std::int32_t Settings::*shown;  // nullptr: always shown
  std::array<int, 7> ids;         // zero-padded
};

constexpr std::array<ToolbarEntry, 8> kToolbars = {{
    {"File", 72, nullptr, {kNewFile, kOpenFile, kSave}},
    {"Edit", 72, &Settings::ViewToolBarEdit, {kWritableToggle, kStartToggle, kMarkToggle}},
    {"Navigate", 144, &Settings::ViewToolBarNavi,
     {kFirstMove, kPreviousBranch, kBackMove, kForwardMove, kNextBranch, kLastMove}},
    {"Navigate Branch", 48, &Settings::ViewToolBarNavi, {kJumpBack, kJumpForward}},
    {"Direction", 96, &Settings::ViewToolBarTran, {kFaceUp, kFaceRight, kFaceDown, kFaceLeft}},
    {"Flip & Rotate", 168, &Settings::ViewToolBarTran,
     {kRotateRight, kRotateLeft, kRotate180, kFlipLeftRight, kFlipUpDown, kFlip135, kFlip45}},
    {"Find", 168, &Settings::ViewToolBarFind,
     {kFindComments, kFindMoveNumber, kFindStarts, kFindMarks, kFindSamePositions, kFindPrevious, kFindNext}},
    {"Solver", 144, &Settings::ViewToolBarSolv,
     {kVctSettings, kSolve, kBestMove, kScanThisPosition, kScanAllBranches, kStopAll}},
}};

constexpr const char* kRecordFiles = "Renju files (*.lib *.pos *.orc *.zjr *.sgf *.txt);;All files (*)";

constexpr std::array kCheckButtons = {kWritableToggle, kStartToggle,   kMarkToggle,  kFaceUp,   kFaceRight,
                                      kFaceDown,       kFaceLeft,      kRotate180,   kFlipLeftRight, kFlip135,
                                      kFlipUpDown,     kFlip45};

constexpr std::array kTransformButtons = {kFaceUp,        kFaceRight,  kFaceDown,   kFaceLeft, kRotate180,
                                          kFlipLeftRight, kFlip135,    kFlipUpDown, kFlip45};

}  // namespace

MainWindow::MainWindow(Settings& settings, std::filesystem::path settings_path, TextEncoding encoding,
                       QWidget* parent)
    : QMainWindow(parent),
      settings_(settings),
      settings_path_(std::move(settings_path)),
      default_code_page_(encoding.code_page()) {
  setObjectName("Gorvane");
  setWindowTitle("Gorvane");
  document_.encoding = std::move(encoding);
  ask = [this](const QString& question) {
    return QMessageBox::question(this, "Info", question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  };
  tell = [this](const QString& title, const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box.setDetailedText(details);
    box.exec();
  };
  size_saver_ = new QTimer(this);
  size_saver_->setSingleShot(true);
  size_saver_->setInterval(500);
  connect(size_saver_, &QTimer::timeout, this, &MainWindow::persist_settings);
  comments_ = new CommentPanel(settings_, document_.encoding);
  board_ = new BoardView(document_, settings_, computation_, document_.encoding);
  splitter_ = new QSplitter(Qt::Horizontal);
  splitter_->addWidget(board_);
  splitter_->addWidget(comments_);
  splitter_->setHandleWidth(12);
  splitter_->setContentsMargins(8, 8, 8, 8);
  setCentralWidget(splitter_);
  build_handlers();
  build_menus();
  build_toolbars();
  build_status_bar();
  apply_view_settings();
  set_writable(true);
  resize(settings_.SizeX, settings_.SizeY);
  setWindowFlag(Qt::WindowStaysOnTopHint, settings_.ViewTopestWindow != 0);

  board_->command_enabled = [this](int id) { return action(id) && action(id)->isEnabled(); };
  board_->ask = [this](const QString& question) { return ask(question); };
  connect(board_, &BoardView::commandRequested, this, &MainWindow::dispatch);
  connect(board_, &BoardView::positionChanged, this, &MainWindow::refresh);
  connect(board_, &BoardView::libraryEdited, this, &MainWindow::library_edited);
  connect(board_, &BoardView::statusText, this, &MainWindow::set_status);
  connect(comments_, &CommentPanel::commentEdited, this, [this](const std::string& bytes, bool cut) {
    tree& node = *document_.position.current;
    if (bytes.empty()) node.clear_comment();
    else node.set_comment(bytes);
    document_.position.changed = true;
    library_edited();
    if (cut) statusBar()->showMessage("A comment holds 255 bytes: the end of the text is not kept");
  });
  connect(&computation_, &Computation::finished, this, &MainWindow::search_finished, Qt::QueuedConnection);
  startTimer(1000);
  refresh();
}

MainWindow::~MainWindow() {
  computation_.request_stop(StopRequest::All);
  computation_.wait();
}

QAction* MainWindow::action(int id) const {
  const auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

QString MainWindow::status_text(int pane) const { return panes_[std::size_t(pane)]->text(); }

void MainWindow::set_status(int pane, const QString& text) { panes_[std::size_t(pane)]->setText(text); }

void MainWindow::set_info(const QString& text) { comments_->set_text(CommentPanel::Info, text); }

// --- Building -----------------------------------------------------------------

void MainWindow::build_menus() {
  for (const MenuEntry& menu : menus()) {
    QMenu* bar_menu = menu.on_menu_bar ? menuBar()->addMenu(menu_text(menu.title)) : nullptr;
    std::map<std::string_view, QMenu*> submenus;
    for (const CommandEntry& entry : menu.commands) {
      QAction*& action = actions_[entry.id];
      if (!action) {
        action = new QAction(menu_text(entry.text), this);
        QList<QKeySequence> keys;
        for (const QString& key : text_of(entry.keys).split(';', Qt::SkipEmptyParts)) keys << QKeySequence(key);
        action->setShortcuts(keys);
        action->setEnabled(guarded_.contains(entry.id) || unguarded_.contains(entry.id));
        action->setStatusTip(action->text());
        const int id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] { dispatch(id); });
        addAction(action);  // accelerators live whether or not a menu shows the item
      }
      if (!bar_menu) continue;
      QMenu* into = bar_menu;
      if (!entry.submenu.empty()) {
        auto [it, added] = submenus.try_emplace(entry.submenu, nullptr);
        if (added) it->second = bar_menu->addMenu(menu_text(entry.submenu));
        into = it->second;
      }
      into->addAction(action);
    }
  }
  for (int id : kCheckButtons) actions_.at(id)->setCheckable(true);
  for (const Toggle& t : toggles_) {
    actions_.at(t.id)->setCheckable(true);
    actions_.at(t.id)->setChecked(settings_.*t.member != 0);
  }
}

void MainWindow::build_toolbars() {
  for (std::size_t band = 0; band < kToolbars.size(); ++band) {
    const ToolbarEntry& entry = kToolbars[band];
    QToolBar* bar = addToolBar(entry.name);
    bar->setObjectName(entry.name);
    bar->setIconSize(QSize(20, 20));
    bar->setMinimumWidth(entry.width);
    for (int id : entry.ids) {
      if (id == 0) break;
      QAction* a = actions_.at(id);
      a->setIcon(toolbar_icon(id));
      a->setToolTip(a->text());
      bar->addAction(a);
    }
    toolbars_[band] = bar;
    // Two rows, as a narrow window's rebar wraps them.
    if (band == 4) addToolBarBreak();
  }
}

void MainWindow::build_status_bar() {
  const QFontMetrics metrics(statusBar()->font());
  constexpr std::array<const char*, 8> kWidest = {"",    "Writable", "000/0000000", "000", "000/0000000",
                                                  "Level:00", "Nodes:00000000", " 00:00:00 "};
  for (std::size_t pane = 0; pane < panes_.size(); ++pane) {
    panes_[pane] = new QLabel;
    panes_[pane]->setObjectName(QString("pane%1").arg(pane));
    if (pane == 0) {
      statusBar()->addWidget(panes_[pane], 1);
    } else {
      panes_[pane]->setMinimumWidth(metrics.horizontalAdvance(kWidest[pane]) + 8);
      statusBar()->addPermanentWidget(panes_[pane]);
    }
  }
  connect(statusBar(), &QStatusBar::messageChanged, panes_[0], &QLabel::setText);
  code_page_button_ = new QToolButton;
  code_page_button_->setObjectName("codePage");
  code_page_button_->setAutoRaise(true);
  code_page_button_->setToolTip("Code page of the library's comments and board texts");
  connect(code_page_button_, &QToolButton::clicked, this, &MainWindow::choose_code_page);
  statusBar()->addPermanentWidget(code_page_button_);
}

void MainWindow::build_handlers() {
  auto nav = [this](auto step) { return [this, step] { step(document_.position); navigated(); }; };
  auto shift = [this](int rows, int columns) {
    return [this, rows, columns] {
      if (document_.position.shift(rows, columns)) {
        document_.position.changed = true;
        library_edited();
      }
      navigated();
    };
  };
  guarded_ = {
      {kNewFile, [this] { new_library(); }},
      {kOpenFile, [this] { open_dialog(); }},
      {kMergeFile, [this] { merge_dialog(); }},
      {kSave, [this] { save(); }},
      {kSaveAs, [this] { save_as(); }},
      {kSaveBranchAs, [this] { save_branch_as(); }},
      {kExit, [this] { close(); }},
      {kPass, [this] { if (document_.pass()) library_edited(); navigated(); }},
      {kStopPoint, [] {}},
      {kStopParent, [] {}},
      {kStopAll, [] {}},
      {kFirstMove, nav([](PositionState& p) { p.first_move(); })},
      {kPreviousBranch, nav([](PositionState& p) { p.previous_branch(); })},
      {kBackMove, nav([](PositionState& p) { p.previous_move(); })},
      {kForwardMove, nav([](PositionState& p) { p.next_move(); })},
      {kNextBranch, nav([](PositionState& p) { p.next_branch(); })},
      {kLastMove, nav([](PositionState& p) { p.last_move(); })},
      {kLastSearchNode, nav([](PositionState& p) { p.go_to_last_search_node(); })},
      {kJumpForward, nav([](PositionState& p) { p.jump(+1); })},
      {kJumpBack, nav([](PositionState& p) { p.jump(-1); })},
      {kFlipLeftRight, nav([](PositionState& p) { p.apply_view(1); })},
      {kFlip135, nav([](PositionState& p) { p.apply_view(3); })},
      {kFlipUpDown, nav([](PositionState& p) { p.apply_view(5); })},
      {kFlip45, nav([](PositionState& p) { p.apply_view(7); })},
      {kRotateRight, nav([](PositionState& p) { p.rotate(2); })},
      {kRotate180, nav([](PositionState& p) { p.rotate(4); })},
      {kRotateLeft, nav([](PositionState& p) { p.rotate(6); })},
      {kFaceUp, nav([](PositionState& p) { p.face(0); })},
      {kFaceRight, nav([](PositionState& p) { p.face(1); })},
      {kFaceDown, nav([](PositionState& p) { p.face(2); })},
      {kFaceLeft, nav([](PositionState& p) { p.face(3); })},
      {kWritableToggle, [this] { set_writable(actions_.at(kWritableToggle)->isChecked()); }},
      {kStartToggle, [this] {
         document_.position.current->set(kStartFlag, actions_.at(kStartToggle)->isChecked());
         library_edited();
       }},
      {kMarkToggle, [this] {
         document_.position.current->set(kMarkFlag, actions_.at(kMarkToggle)->isChecked());
         library_edited();
       }},
      {kAssociateFiles, [this] { associate_files(); }},
      {kBoardColour, [this] { choose_colour(&Settings::BoardRGB, false); }},
      {kBackgroundColour, [this] { choose_colour(&Settings::BoardBackGroundRGB, true); }},
      {kVcfBackgroundColour, [this] { choose_colour(&Settings::VCF_BackGroundRGB, false); }},
      {kVcfFontColour, [this] { choose_colour(&Settings::VCF_FontRGB, false); }},
      {kFontBoardText, [this] { choose_font(&Settings::FontBoardText); }},
      {kFontStoneNum, [this] { choose_font(&Settings::FontStoneNum); }},
      {kFontCoord, [this] { choose_font(&Settings::FontCoord); }},
      {kCopyLine, [this] { QApplication::clipboard()->setText(text_of(encode_renju2002(document_.position.moves))); }},
      {kPasteLine, [this] {
         std::string error;
         ReadReport report;
         if (input_renju2002(document_.position, QApplication::clipboard()->text().toStdString(), report, error))
           library_edited();
         else
           tell("Info", QString("The clipboard holds no RENJU2002 code: %1").arg(text_of(error)), {});
         tell_report("The clipboard's code", report);
         navigated();
       }},
      {32948, [this] { show_code(renlib_applet(document_.position.moves)); }},
      {32952, [this] { show_code(renlib_ubb(document_.position.moves)); }},
      {32951, [this] { show_code(rena_ubb(encode_tree_code(*document_.position.current, document_.position.moves))); }},
      {32891, [this] { show_code(encode_renju2002(document_.position.moves)); }},
      {33168, [this] { show_code(move_number_list(document_.position.moves)); }},
      {32892, [this] { input_code(CodeKind::Renju2002); }},
      {32953, [this] { input_code(CodeKind::Rena); }},
      {33167, [this] { input_code(CodeKind::MoveNumbers); }},
      {33072, [this] { score(&GVVC3::ScoreDefendMoves); }},
      {33121, [this] { score(&GVVC3::GetSquareScores); }},
      // Commands that by design do nothing but redraw.
      {32989, [this] { board_->update(); }},
      {33169, [this] { board_->update(); }},
      {32897, [this] { board_->update(); }},
      {33108, [this] { board_->update(); }},
      {33109, [this] { board_->update(); }},
      {33065, [this] { collect(&GVVC3::CollectVcfDefendMoves); }},
      {33066, [this] { collect(&GVVC3::CollectVcfDefendArea); }},
      {32887, [this] { collect(&GVVC3::CollectVc2DefendMoves); }},
      {32884, [this] { collect(&GVVC3::CollectVctAttackMoves); }},
      {32992, [this] { collect(&GVVC3::CollectHiddenFourMoves); }},
      {33044, [this] { collect(&GVVC3::CollectHiddenThreeMoves); }},
      {33039, [this] { collect(&GVVC3::CollectWhiteForbiddenAttacks); }},
      {33041, [this] { collect(&GVVC3::CollectBlackUnforbidMoves); }},
      {33048, [this] { collect(&GVVC3::CollectGoodMoves); }},
      {33063, [this] { collect(&GVVC3::CollectVctDefendMoves); }},
      {33064, [this] { collect(&GVVC3::CollectVctDefendArea); }},
      {kShiftLeft, shift(0, -1)},
      {kShiftRight, shift(0, 1)},
      {kShiftUp, shift(-1, 0)},
      {kShiftDown, shift(1, 0)},
  };
  build_computation_handlers();
  LibraryCommands::add_to(*this, guarded_);
  toggles_ = {
      {kBoardCoord, &Settings::ViewBoardCoord},      {kBoardLines, &Settings::ViewBoardLines},
      {kBoardStones, &Settings::ViewBoardStones},    {kBoardEdges, &Settings::ViewBoardEdges},
      {kBoardHearts, &Settings::ViewBoardHearts},    {kBoardStoneNum, &Settings::ViewBoardStoneNum},
      {kCommentTitle, &Settings::ViewCommentTitle},  {kCommentBody, &Settings::ViewCommentBody},
      {kCommentInfo, &Settings::ViewCommentInfo},    {kCommentPanel, &Settings::ViewComment},
      {kToolBarFile, &Settings::ViewToolBarFile},    {kToolBarEdit, &Settings::ViewToolBarEdit},
      {kToolBarMove, &Settings::ViewToolBarMove},    {kToolBarNavi, &Settings::ViewToolBarNavi},
      {kToolBarSolv, &Settings::ViewToolBarSolv},    {kToolBarFind, &Settings::ViewToolBarFind},
      {kToolBarTran, &Settings::ViewToolBarTran},    {kTopmostWindow, &Settings::ViewTopestWindow},
      {kDrawMoveValue, &Settings::DrawMoveValue},
  };
  for (const Toggle& t : toggles_) unguarded_[t.id] = [this, t] { toggle(t); };
  unguarded_[kFontEditBox] = [this] { choose_font(&Settings::FontEditBox); };
}

// --- Dispatch -----------------------------------------------------------------

void MainWindow::dispatch(int id) {
  if (const auto it = unguarded_.find(id); it != unguarded_.end()) {
    it->second();
    return;
  }
  const bool stop = id == kStopAll || id == kStopParent || id == kStopPoint;
  if (computation_.busy()) {
    if (stop)
      computation_.request_stop(id == kStopAll ? StopRequest::All
                                : id == kStopParent ? StopRequest::Parent
                                                    : StopRequest::Point);
    else if (action(id) && action(id)->isCheckable())
      update_check_buttons();  // a dropped toggle keeps its button as it was
    return;
  }
  if (const auto it = guarded_.find(id); it != guarded_.end()) it->second();
}

bool MainWindow::start_computation(Computation::Job job, std::function<void()> on_finish) {
  return start_computation(std::move(job), settings_.ThreadPriority, std::move(on_finish));
}

bool MainWindow::start_computation(Computation::Job job, int thread_priority, std::function<void()> on_finish) {
  if (computation_.busy()) return false;
  on_finish_ = std::move(on_finish);
  board_->live = {};
  board_->live.game = document_.position.moves;
  const bool started = computation_.start(std::move(job), thread_priority, [this](StopRequest request) {
    pass_stop_on(request);
  });
  if (started) {
    board_->setCursor(Qt::WaitCursor);
    board_->update();
  }
  return started;
}

void MainWindow::search_finished() {
  computation_.wait();
  board_->unsetCursor();
  board_->live = {};
  if (auto finish = std::exchange(on_finish_, {})) finish();
  refresh();
}

// --- Position changes -----------------------------------------------------------

void MainWindow::refresh() {
  const tree& node = *document_.position.current;
  if (!computation_.busy()) {
    comments_->show_comment(node.comment_title(), node.comment_body());
    show_scores();
  }
  update_check_buttons();
  code_page_button_->setText(text_of(document_.encoding.code_page().name()));
  const QString name = text_of(document_.file.name.filename().string());
  setWindowTitle(name.isEmpty() ? "Gorvane" : text_of(document_.title()));
  board_->refresh();
}

void MainWindow::navigated() {
  document_.clear_result();
  refresh();
}

void MainWindow::library_edited() {
  actions_.at(kSave)->setEnabled(true);
}

void MainWindow::update_check_buttons() {
  const tree& node = *document_.position.current;
  actions_.at(kStartToggle)->setChecked(node.has(kStartFlag));
  actions_.at(kMarkToggle)->setChecked(node.has(kMarkFlag));
  actions_.at(kWritableToggle)->setChecked(document_.writable);
  for (int id : kTransformButtons) actions_.at(id)->setChecked(false);
  const int view = document_.position.view;
  if (view % 2 == 0)
    actions_.at(kFaceUp + view / 2)->setChecked(true);
  else
    actions_.at(kFlipLeftRight + (view - 1) / 2)->setChecked(true);
}

void MainWindow::set_writable(bool writable) {
  document_.writable = writable;
  actions_.at(kWritableToggle)->setChecked(writable);
  actions_.at(kStartToggle)->setEnabled(writable);
  actions_.at(kMarkToggle)->setEnabled(writable);
  for (QAction* menu : menuBar()->actions()) menu->setEnabled(writable);
  set_status(1, writable ? " Writable" : "Read only");
}

// --- Files ------------------------------------------------------------------------

bool MainWindow::open_library(const QString& path, QString* error_text) {
  Document opened;
  opened.position.view = document_.position.view;
  opened.position.inverse_view = document_.position.inverse_view;
  opened.position.direction = document_.position.direction;
  ReadReport report;
  std::string error;
  if (!opened.open(path.toStdString(), default_code_page_, report, error)) {
    if (error_text) *error_text = text_of(error);
    else tell("Info", text_of(error), {});
    return false;
  }
  take_opened(opened);
  navigated();
  if (!error_text) {
    tell_report(path, report);
  } else {
    for (const std::string& problem : report.problems)
      std::fprintf(stderr, "gorvane: warning: %s: %s\n", qPrintable(path), problem.c_str());
  }
  return true;
}

void MainWindow::take_opened(Document& opened) {
  document_.position = std::move(opened.position);
  // The backup counter runs over the whole session, whatever file is open.
  document_.file.name = opened.file.name;
  document_.encoding.set_code_page(opened.encoding.code_page());
  document_.restructured = false;
  document_.found.clear();
  document_.clear_result();
  actions_.at(kSave)->setEnabled(true);
}

void MainWindow::tell_report(const QString& path, const ReadReport& report) {
  if (report.clean()) return;
  QStringList problems;
  for (const std::string& problem : report.problems) problems << text_of(problem);
  tell("Info", QString("%1 was not read whole; the library holds what could be read (see the details).").arg(path),
       problems.join('\n'));
}

bool MainWindow::set_code_page(const QString& name) {
  std::string error;
  const std::optional<CodePage> code_page = CodePage::named(name.trimmed().toStdString(), error);
  if (!code_page) {
    tell("Info", text_of(error), {});
    return false;
  }
  document_.encoding.set_code_page(*code_page);
  comments_->redecode();
  refresh();
  return true;
}

void MainWindow::choose_code_page() {
  static const QStringList kCommon = {"GB18030", "UTF-8", "BIG5", "WINDOWS-1252", "WINDOWS-1251", "SHIFT_JIS",
                                      "EUC-KR"};
  bool ok = false;
  const QString current = text_of(document_.encoding.code_page().name());
  const QString name = QInputDialog::getItem(this, "Code page",
                                             "Read the library's comments and board texts as:", kCommon,
                                             std::max<int>(0, int(kCommon.indexOf(current))), true, &ok);
  if (ok) set_code_page(name);
}

bool MainWindow::play_moves(const QString& moves) {
  const MoveList list = parse_moves(moves.toStdString());
  bool played = list.ok();
  for (const Square sq : list.moves) played = played && document_.position.play_square(sq);
  if (document_.position.changed) library_edited();
  navigated();
  return played;
}

bool MainWindow::save_first() {
  if (!document_.asks_to_save()) return true;
  const auto answer = ask("Do you want to save the file?");
  return answer == QMessageBox::No || (answer == QMessageBox::Yes && save());
}

void MainWindow::new_library() {
  if (!save_first()) return;
  gorvane::new_library(document_.position, document_.file);
  document_.encoding.set_code_page(default_code_page_);
  document_.restructured = false;
  document_.found.clear();
  navigated();
}

void MainWindow::open_dialog() {
  if (!save_first()) return;
  const QString path = QFileDialog::getOpenFileName(this, "Open", {}, kRecordFiles);
  if (!path.isEmpty()) open_in_background(path);
}

void MainWindow::open_in_background(const QString& path) {
  // The worker reads into a document of its own; the window keeps showing
  // the old library until the new one takes its place.
  struct Opening {
    Document document;
    ReadReport report;
    std::string error;
    bool read = false;
  };
  auto opening = std::make_shared<Opening>();
  opening->document.position.view = document_.position.view;
  opening->document.position.inverse_view = document_.position.inverse_view;
  opening->document.position.direction = document_.position.direction;
  start_computation(
      [opening, file = path.toStdString(), code_page = default_code_page_](Computation::Control&) {
        opening->read = opening->document.open(file, code_page, opening->report, opening->error);
      },
      [this, opening, path] {
        if (!opening->read) {
          tell("Info", text_of(opening->error), {});
          return;
        }
        take_opened(opening->document);
        tell_report(path, opening->report);
      });
}

void MainWindow::merge_dialog() {
  const QString path = QFileDialog::getOpenFileName(this, "Merge", {}, kRecordFiles);
  if (!path.isEmpty()) merge_library(path);
}

bool MainWindow::merge_library(const QString& path) {
  ReadReport report;
  std::string error;
  // Into an empty library the file brings its own code page; into one with
  // text, its text is written in the library's.
  const bool empty = !document_.position.root().first_child;
  const bool read = empty ? merge_file(document_.position, path.toStdString(), report, error)
                          : merge_file(document_.position, path.toStdString(), document_.encoding.code_page(),
                                       default_code_page_, report, error);
  if (!read) {
    tell("Info", text_of(error), {});
    return false;
  }
  if (empty) document_.encoding.set_code_page(detect_code_page(document_.position.root(), default_code_page_));
  document_.position.changed = true;
  library_edited();
  navigated();
  tell_report(path, report);
  return true;
}

bool MainWindow::save() {
  if (document_.file.name.empty()) {
    save_as();
    return !document_.modified();
  }
  std::string error;
  if (!gorvane::save(document_.position, document_.file, error)) {
    tell("Info", QString("The library was not saved: %1").arg(text_of(error)), {});
    return false;
  }
  document_.position.changed = false;
  actions_.at(kSave)->setEnabled(false);
  set_info(QString("Saved in %1").arg(text_of(document_.file.name.string())));
  return true;
}

void MainWindow::save_as() {
  const QString path = QFileDialog::getSaveFileName(this, "Save As", {}, "Renju library (*.lib);;Position (*.pos)");
  if (!path.isEmpty()) save_to(path);
}

bool MainWindow::save_to(const QString& path) {
  std::string error;
  if (!gorvane::save_as(document_.position, document_.file, path.toStdString(), error)) {
    tell("Info", QString("The library was not saved: %1").arg(text_of(error)), {});
    return false;
  }
  document_.position.changed = false;
  document_.restructured = false;
  actions_.at(kSave)->setEnabled(false);
  refresh();
  return true;
}

void MainWindow::save_branch_as() {
  const QString path = QFileDialog::getSaveFileName(this, "Save Branch As", {}, "Renju library (*.lib)");
  if (path.isEmpty()) return;
  std::string error;
  if (!gorvane::save_branch_as(*document_.position.current, path.toStdString(), error))
    tell("Info", QString("The branch was not saved: %1").arg(text_of(error)), {});
}

// --- Settings -----------------------------------------------------------------------

void MainWindow::persist_settings() {
  std::string error;
  if (!save_settings(settings_, settings_path_, error))
    statusBar()->showMessage(QString("The settings were not saved: %1").arg(text_of(error)));
}

void MainWindow::apply_view_settings() {
  for (std::size_t band = 0; band < kToolbars.size(); ++band)
    toolbars_[band]->setVisible(!kToolbars[band].shown || settings_.*kToolbars[band].shown != 0);
  comments_->apply_settings();
  comments_->setVisible(settings_.ViewComment != 0);
  splitter_->setSizes(splitter_shares(settings_.nVSplitterPosRatio));
  board_->update();
}

void MainWindow::toggle(const Toggle& t) {
  const bool on = settings_.*t.member == 0;
  settings_.*t.member = on ? 1 : 0;
  actions_.at(t.id)->setChecked(on);
  if (t.id == kCommentPanel) settings_.nVSplitterPosRatio = on ? 700 : 1024;
  if (t.id == kTopmostWindow) {
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    show();
  }
  apply_view_settings();
  if (t.id == kDrawMoveValue) refresh();
  persist_settings();
}

void MainWindow::choose_colour(std::uint32_t Settings::*member, bool board_background) {
  const QColor chosen = QColorDialog::getColor(colour_from_setting(settings_.*member), this);
  if (!chosen.isValid()) return;
  settings_.*member = colour_setting(chosen);
  if (board_background) board_->set_background_chosen(true);
  board_->update();
  persist_settings();
}

void MainWindow::choose_font(std::string Settings::*member) {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, font_from_setting(settings_.*member), this);
  if (!ok) return;
  settings_.*member = font_setting(font);
  comments_->apply_settings();
  board_->update();
  persist_settings();
}

void MainWindow::associate_files() {
  const bool ok = associate_library_files(QApplication::applicationFilePath().toStdString(), user_data_home());
  set_info(ok ? "Library files open with Gorvane" : "The file association could not be written");
}

// --- Forum codes ----------------------------------------------------------------------

void MainWindow::show_code(const std::string& code) {
  QInputDialog::getMultiLineText(this, "Gorvane - Text Edit", "", text_of(code));
}

void MainWindow::input_code(CodeKind kind) {
  bool ok = false;
  const QString text = QInputDialog::getMultiLineText(this, "Gorvane - Text Edit", "", {}, &ok);
  if (!ok) return;
  std::string error;
  ReadReport report;
  const std::string code = text.toStdString();
  PositionState& position = document_.position;
  const bool read = kind == CodeKind::Renju2002 ? input_renju2002(position, code, report, error)
                    : kind == CodeKind::Rena    ? input_tree_code(position, code, report, error)
                                                : input_move_numbers(position, code, report, error);
  if (read) library_edited();
  else if (error == "The file is too big") tell("error", text_of(error), {});
  else tell("Info", QString("The code was not read: %1").arg(text_of(error)), {});
  tell_report("The code", report);
  navigated();
}

// --- Window events ------------------------------------------------------------------

void MainWindow::timerEvent(QTimerEvent*) {
  if (!computation_.busy()) return;
  // A stop raised before the search started its clock is passed on again.
  if (computation_.stop_all_requested() && solver_) solver_->request_stop();
  const int seconds = ++computation_.seconds;
  set_status(7, QString::asprintf("%02d:%02d:%02d", (seconds / 3600) % 12, seconds / 60 % 60, seconds % 60));
  if (auto_running_) {
    show_run_progress();
    return;
  }
  if (!settings_.ShowStatus || !solver_) return;
  const SearchStatus status = solver_->status();
  set_status(5, QString::asprintf("Level:%2d", status.level));
  set_status(6, QString::asprintf("Nodes:%9u", status.nodes));
  QString text = QString::asprintf("BestValue: %4d \r\nBestLine:", status.best_value);
  for (Square sq : status.best_line) text += text_of(square_name(sq)).toUpper() + ",";
  text += QString::asprintf("\r\nCurrentValue: %4d\r\nCurrentLine:", status.current_value);
  for (Square sq : status.current_line) text += text_of(square_name(sq)).toUpper() + ",";
  set_info(text);
  board_->live.line = status.current_line;
  board_->live.attack = status.best_move;
  board_->live.defence = status.current_move;
  board_->update();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (settings_.SizeX == width() && settings_.SizeY == height()) return;
  settings_.SizeX = width();
  settings_.SizeY = height();
  size_saver_->start();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  computation_.request_stop(StopRequest::All);
  computation_.wait();
  if (!save_first()) {
    event->ignore();
    return;
  }
  if (size_saver_->isActive()) {
    size_saver_->stop();
    persist_settings();
  }
  event->accept();
}

}  // namespace gorvane::app
