/*
 * Builds the main window and routes every command through one dispatcher. The constructor fills
 * two handler maps, guarded_ and unguarded_, and makes one QAction per command id from the command
 * table. Triggering an action calls dispatch, which runs unguarded handlers at once. Guarded ones
 * are dropped while a game client steps or a computation is busy, and otherwise run after an Undo
 * snapshot is prepared. A computation's end comes back queued to search_finished, which runs the
 * stored on_finish, settles the history and refreshes. A one-second timer keeps the run's clock
 * and search status in the last three status panes.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "app/board_view.h"
#include "app/command_table.h"
#include "app/comment_panel.h"
#include "app/game_client_host.h"
#include "app/library_commands.h"
#include "app/setting_values.h"
#include "app/toolbar_icons.h"
#include "app/translation.h"
#include "automation/auto_run.h"
#include "clients/game_menu.h"
#include "engine/notation.h"
#include "search/gvvc3.h"

namespace gorvane::app {
namespace {

// One toolbar: its title, minimum width, the setting that hides it and up to seven command ids.
struct ToolbarEntry {
  const char* name;
  int width;
  // apply_view_settings reads this member of Settings and shows the bar only when it is non-zero.
  std::int32_t Settings::*shown;  // nullptr: always shown
  // build_toolbars stops at the first zero, so a bar's ids must be packed at the front.
  std::array<int, 7> ids;         // zero-padded
};

// The titles are only marked for translation here; build_toolbars translates them for the bar but
// keeps the raw title as its object name. Bands 0 to 4 fill the first row and bands 5 to 7 the
// second.
constexpr std::array<ToolbarEntry, 8> kToolbars = {{
    {QT_TRANSLATE_NOOP("gorvane::app::MainWindow", "File"), 72, nullptr, {kNewFile, kOpenFile, kSave}},
    {QT_TRANSLATE_NOOP("gorvane::app::MainWindow", "Edit"), 72, &Settings::ViewToolBarEdit,
     {kWritableToggle, kStartToggle, kMarkToggle}},
    {QT_TRANSLATE_NOOP("gorvane::app::MainWindow", "Navigate"), 144, &Settings::ViewToolBarNavi,
     {kFirstMove, kPreviousBranch, kBackMove, kForwardMove, kNextBranch, kLastMove}},
    {QT_TRANSLATE_NOOP("gorvane::app::MainWindow", "Navigate Branch"), 48, &Settings::ViewToolBarNavi,
     {kJumpBack, kJumpForward}},
    {QT_TRANSLATE_NOOP("gorvane::app::MainWindow", "Direction"), 96, &Settings::ViewToolBarTran,
     {kFaceUp, kFaceRight, kFaceDown, kFaceLeft}},
    {QT_TRANSLATE_NOOP("gorvane::app::MainWindow", "Flip & Rotate"), 168, &Settings::ViewToolBarTran,
     {kRotateRight, kRotateLeft, kRotate180, kFlipLeftRight, kFlipUpDown, kFlip135, kFlip45}},
    {QT_TRANSLATE_NOOP("gorvane::app::MainWindow", "Find"), 168, &Settings::ViewToolBarFind,
     {kFindComments, kFindMoveNumber, kFindStarts, kFindMarks, kFindSamePositions, kFindPrevious, kFindNext}},
    {QT_TRANSLATE_NOOP("gorvane::app::MainWindow", "Solver"), 144, &Settings::ViewToolBarSolv,
     {kVctSettings, kSolve, kBestMove, kScanThisPosition, kScanAllBranches, kStopAll}},
}};

// Made checkable in build_menus; update_check_buttons sets their state from the node, the writable
// switch and the view.
constexpr std::array kCheckButtons = {kWritableToggle, kStartToggle,   kMarkToggle,  kFaceUp,   kFaceRight,
                                      kFaceDown,       kFaceLeft,      kRotate180,   kFlipLeftRight, kFlip135,
                                      kFlipUpDown,     kFlip45};

// Commands that never change the library: they run without a snapshot for Undo.
constexpr std::array kLeaveLibraryAlone = {
    kFirstMove, kPreviousBranch, kBackMove,   kForwardMove, kNextBranch, kLastMove,  kLastSearchNode, kJumpForward,
    kJumpBack,  kFlipLeftRight,  kFlip135,    kFlipUpDown,  kFlip45,     kRotateRight, kRotate180,    kRotateLeft,
    kFaceUp,    kFaceRight,      kFaceDown,   kFaceLeft,    kFindNext,   kFindPrevious, kUndo,         kRedo,
    kSave,      kSaveAs,         kSaveBranchAs, kCopyLine,  kStopAll,    kStopParent,  kStopPoint};

// The buttons of which exactly one is checked after update_check_buttons, the one matching the
// current view.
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
  // The encoding is moved in before the comment panel and board are made, because both take a
  // reference to document_.encoding.
  document_.encoding = std::move(encoding);
  // The defaults open real message boxes; ask, tell and open_url are public members, so a caller
  // can replace them after construction.
  ask = [this](const QString& question) {
    return QMessageBox::question(this, tr("Info"), question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  };
  tell = [this](const QString& title, const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box.setDetailedText(details);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);  // an address or a path to copy
    box.exec();
  };
  open_url = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  // Each resize restarts this single-shot timer, so the settings are written once, 500 ms after
  // the last resize.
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
  // The order is needed: build_menus enables an action only if a handler for its id is already in
  // a map, and build_toolbars and set_writable look actions up with at().
  build_handlers();
  build_menus();
  build_toolbars();
  build_status_bar();
  apply_view_settings();
  // This comes after build_status_bar because it writes status pane 1.
  set_writable(true);
  resize(settings_.SizeX, settings_.SizeY);
  setWindowFlag(Qt::WindowStaysOnTopHint, settings_.ViewTopestWindow != 0);

  // An id with no action counts as disabled.
  board_->command_enabled = [this](int id) { return action(id) && action(id)->isEnabled(); };
  board_->ask = [this](const QString& question) { return ask(question); };
  connect(board_, &BoardView::commandRequested, this, &MainWindow::dispatch);
  connect(board_, &BoardView::positionChanged, this, &MainWindow::refresh);
  connect(board_, &BoardView::libraryEdited, this, &MainWindow::library_edited);
  connect(board_, &BoardView::statusText, this, &MainWindow::set_status);
  connect(comments_, &CommentPanel::commentEdited, this, [this](const std::string& bytes, bool cut) {
    tree& node = *document_.position.current;
    // The typing snapshot is taken before the comment changes, so Undo can restore the text as it
    // was.
    document_.history.prepare_typing(document_.position, &node);
    if (bytes.empty()) node.clear_comment();
    else node.set_comment(bytes);
    document_.position.changed = true;
    library_edited();
    if (cut) statusBar()->showMessage(tr("A comment holds 255 bytes: the end of the text is not kept"));
  });
  // Queued, so search_finished runs on the window's thread through its event loop, never directly
  // inside the emit.
  connect(&computation_, &Computation::finished, this, &MainWindow::search_finished, Qt::QueuedConnection);
  // Drives timerEvent once a second for the run clock and the game menu's tick.
  startTimer(1000);
  refresh();
  // The keys play on the board until the user types into a comment.
  board_->setFocus();
}

MainWindow::~MainWindow() {
  // The worker is stopped and joined before the members it may use are destroyed.
  computation_.request_stop(StopRequest::All);
  computation_.wait();
}

QAction* MainWindow::action(int id) const {
  const auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

// The pane index is not checked; it must be 0 to 7.
QString MainWindow::status_text(int pane) const { return panes_[std::size_t(pane)]->text(); }

void MainWindow::set_status(int pane, const QString& text) { panes_[std::size_t(pane)]->setText(text); }

void MainWindow::set_info(const QString& text) { comments_->set_text(CommentPanel::Info, text); }

// --- Building -----------------------------------------------------------------

void MainWindow::build_menus() {
  for (const MenuEntry& menu : menus()) {
    // A menu kept off the bar still creates its actions, so their shortcuts work.
    QMenu* bar_menu = menu.on_menu_bar ? menuBar()->addMenu(menu_text(menu.title)) : nullptr;
    std::map<std::string_view, QMenu*> submenus;
    for (const CommandEntry& entry : menu.commands) {
      // One action per id: an id listed in several menus is made the first time it is seen and
      // only added again to later menus.
      QAction*& action = actions_[entry.id];
      if (!action) {
        action = new QAction(menu_text(entry.text), this);
        QList<QKeySequence> keys;
        // Several shortcuts can be listed, separated by ';'.
        for (const QString& key : text_of(entry.keys).split(';', Qt::SkipEmptyParts)) keys << QKeySequence(key);
        action->setShortcuts(keys);
        // A command with no handler in either map stays disabled.
        action->setEnabled(guarded_.contains(entry.id) || unguarded_.contains(entry.id));
        action->setStatusTip(action->text());
        const int id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] { dispatch(id); });
        addAction(action);  // accelerators live whether or not a menu shows the item
      }
      if (!bar_menu) continue;
      QMenu* into = bar_menu;
      if (!entry.submenu.empty()) {
        // Submenus are looked up by name within this menu only, and each is created the first time
        // an entry names it.
        auto [it, added] = submenus.try_emplace(entry.submenu, nullptr);
        if (added) it->second = bar_menu->addMenu(menu_text(entry.submenu));
        into = it->second;
      }
      into->addAction(action);
    }
  }
  // at() throws if an id here, or a toggle's id, was not in any menu's command table.
  for (int id : kCheckButtons) actions_.at(id)->setCheckable(true);
  for (const Toggle& t : toggles_) {
    actions_.at(t.id)->setCheckable(true);
    actions_.at(t.id)->setChecked(settings_.*t.member != 0);
  }
}

void MainWindow::build_toolbars() {
  for (std::size_t band = 0; band < kToolbars.size(); ++band) {
    const ToolbarEntry& entry = kToolbars[band];
    QToolBar* bar = addToolBar(tr(entry.name));
    bar->setObjectName(entry.name);
    bar->setIconSize(QSize(20, 20));
    bar->setMinimumWidth(entry.width);
    for (int id : entry.ids) {
      // Zero ends the padded list.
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
  // Sample texts that size panes 1 to 7; pane 0 stretches to fill the bar, so its entry is never
  // used.
  const std::array<QString, 8> kWidest = {"", tr("Writable"), "000/0000000", "000", "000/0000000",
                                         tr("Level:%1").arg("00"), tr("Nodes:%1").arg("00000000"), " 00:00:00 "};
  for (std::size_t pane = 0; pane < panes_.size(); ++pane) {
    panes_[pane] = new QLabel;
    panes_[pane]->setObjectName(QString("pane%1").arg(pane));
    if (pane == 0) {
      statusBar()->addWidget(panes_[pane], 1);
    } else {
      // The widest sample's width plus 8 pixels, so a full value does not shift the other panes.
      panes_[pane]->setMinimumWidth(metrics.horizontalAdvance(kWidest[pane]) + 8);
      statusBar()->addPermanentWidget(panes_[pane]);
    }
  }
  // Pane 0 also shows each temporary message, and is emptied when the message is cleared.
  connect(statusBar(), &QStatusBar::messageChanged, panes_[0], &QLabel::setText);
  code_page_button_ = new QToolButton;
  code_page_button_->setObjectName("codePage");
  code_page_button_->setAutoRaise(true);
  code_page_button_->setToolTip(tr("Code page of the library's comments and board texts"));
  connect(code_page_button_, &QToolButton::clicked, this, &MainWindow::choose_code_page);
  statusBar()->addPermanentWidget(code_page_button_);
}

void MainWindow::build_handlers() {
  build_navigation_handlers();
  build_file_handlers();
  build_edit_handlers();
  build_code_handlers();
  build_view_handlers();
  build_computation_handlers();
  build_debug_handlers();
  build_game_handlers();
  // The library commands' handlers join the guarded map, so they too are dropped while a
  // computation runs.
  LibraryCommands::add_to(*this, guarded_);
}

void MainWindow::build_navigation_handlers() {
  // Each navigation runs its step and then navigated, which seals the history, clears the result
  // and refreshes.
  auto nav = [this](auto step) { return [this, step] { step(document_.position); navigated(); }; };
  // Odd views are the four flips and even views the four facings, the same numbers
  // update_check_buttons reads back.
  guarded_.insert({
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
  });
}

void MainWindow::apply_view_settings() {
  for (std::size_t band = 0; band < kToolbars.size(); ++band)
    toolbars_[band]->setVisible(!kToolbars[band].shown || settings_.*kToolbars[band].shown != 0);
  comments_->apply_settings();
  comments_->setVisible(settings_.ViewComment != 0);
  splitter_->setSizes(splitter_shares(settings_.nVSplitterPosRatio));
  board_->update();
}

// --- Dispatch -----------------------------------------------------------------

void MainWindow::dispatch(int id) {
  // Unguarded handlers run even while a computation is busy or a game client is stepping.
  if (const auto it = unguarded_.find(id); it != unguarded_.end()) {
    it->second();
    return;
  }
  if (game_host_ && game_host_->stepping()) return;  // a game client's step reads the library
  const bool stop = id == kStopAll || id == kStopParent || id == kStopPoint;
  // While a computation runs, only the three stop commands do anything, and each maps to its own
  // StopRequest.
  if (computation_.busy()) {
    if (stop)
      computation_.request_stop(id == kStopAll ? StopRequest::All
                                : id == kStopParent ? StopRequest::Parent
                                                    : StopRequest::Point);
    else if (action(id) && action(id)->isCheckable())
      update_check_buttons();  // a dropped toggle keeps its button as it was
    return;
  }
  const auto it = guarded_.find(id);
  // An id with no guarded handler is ignored.
  if (it == guarded_.end()) return;
  // What the command changes, Undo takes back: the library as it was is
  // kept until the command has ended (on the worker, until the window has
  // taken in the worker's end, which keeps the computation busy).
  if (std::find(kLeaveLibraryAlone.begin(), kLeaveLibraryAlone.end(), id) == kLeaveLibraryAlone.end())
    document_.history.prepare(document_.position);
  it->second();
  // A handler that finished on this thread has its prepared state cancelled here; if it started a
  // computation, search_finished does this after on_finish has run.
  if (!computation_.busy()) document_.history.cancel();
}

bool MainWindow::start_computation(Computation::Job job, std::function<void()> on_finish) {
  return start_computation(std::move(job), settings_.ThreadPriority, std::move(on_finish));
}

bool MainWindow::start_computation(Computation::Job job, int thread_priority, std::function<void()> on_finish) {
  // When busy, nothing starts and the pending on_finish_ of the running job is kept.
  if (computation_.busy()) return false;
  on_finish_ = std::move(on_finish);
  board_->live = {};
  // The board's live overlay starts from the game's moves and is filled in each second by
  // timerEvent.
  board_->live.game = document_.position.moves;
  // Stop requests from the worker side are routed to pass_stop_on.
  const bool started = computation_.start(std::move(job), thread_priority, [this](StopRequest request) {
    pass_stop_on(request);
  });
  // The comment panel is locked and the cursor set only when the worker actually started.
  if (started) {
    comments_->set_editable(false);
    // What the last run left on show is not this one's.
    clear_run_texts();
    set_info({});
    board_->setCursor(Qt::WaitCursor);
    board_->update();
  }
  return started;
}

bool MainWindow::run_over(std::size_t nodes, const QString& progress, Computation::Job job,
                          std::function<void()> on_finish) {
  // Below this a walk over the nodes takes a few milliseconds.
  constexpr std::size_t kWorkerNodes = 10'000;
  // For example, 9,999 nodes run here at once with a local Control and on_finish straight after,
  // which still returns true; 10,000 or more go to the worker with the progress message shown.
  if (computation_.busy()) return false;
  if (nodes >= kWorkerNodes) {
    statusBar()->showMessage(progress);
    return start_computation(std::move(job), std::move(on_finish));
  }
  Computation::Control control;
  job(control);
  on_finish();
  return true;
}

void MainWindow::search_finished() {
  // The end may have been taken in already, when the window closed during the run.
  if (!computation_.take_end()) return;
  comments_->set_editable(true);
  board_->unsetCursor();
  board_->live = {};
  clear_run_texts();
  // The run's own answer is shown at the node it ended on.
  shown_node_ = document_.position.current;
  // on_finish_ is emptied before it is called, so a finish that starts a new computation can store
  // its own.
  if (auto finish = std::exchange(on_finish_, {})) finish();
  // This comes after on_finish, so the snapshot taken in dispatch is kept through the whole run,
  // including what the finish did.
  document_.history.cancel();
  refresh();
  emit computationEnded();
}

// --- Position changes -----------------------------------------------------------

void MainWindow::clear_run_texts() {
  // Pane 5 is the level, 6 the node count and 7 the clock, all written by timerEvent during a run.
  for (int pane : {5, 6, 7}) set_status(pane, {});
  statusBar()->clearMessage();
}

void MainWindow::refresh() {
  const tree& node = *document_.position.current;
  // A message about the last node ("Win found", "Saved in ...") goes with it.
  if (&node != shown_node_ && !computation_.busy()) {
    shown_node_ = &node;
    set_info({});
  }
  // The comment and scores are left alone while busy, as the worker may be changing the library.
  if (!computation_.busy()) {
    comments_->show_comment(node.comment_title(), node.comment_body());
    show_scores();
  }
  update_check_buttons();
  code_page_button_->setText(text_of(document_.encoding.code_page().name()));
  const QString name = text_of(document_.file.name.filename().string());
  // Until the document has a file name, the title stays plain "Gorvane".
  setWindowTitle(name.isEmpty() ? "Gorvane" : text_of(document_.title()));
  board_->refresh();
}

void MainWindow::navigated() {
  document_.history.seal();
  document_.clear_result();
  refresh();
}

void MainWindow::library_edited() {
  // Commits the snapshot dispatch prepared, so Undo can take the edit back.
  document_.history.commit();
  actions_.at(kSave)->setEnabled(true);
  lock_while_changed();
}

void MainWindow::step_history(bool back) {
  UndoHistory& history = document_.history;
  // Nothing to undo or redo leaves everything as it was.
  if (!(back ? history.undo(document_.position) : history.redo(document_.position))) return;
  // The library was read back whole: nothing may point into the old one.
  document_.found.clear();
  actions_.at(kSave)->setEnabled(true);
  lock_while_changed();
  // Called last, so the refresh shows the position the history restored.
  navigated();
}

void MainWindow::update_check_buttons() {
  const tree& node = *document_.position.current;
  actions_.at(kStartToggle)->setChecked(node.has(kStartFlag));
  actions_.at(kMarkToggle)->setChecked(node.has(kMarkFlag));
  actions_.at(kWritableToggle)->setChecked(document_.writable);
  // All nine are cleared, then the view's one is set, which needs the face ids and flip ids each
  // consecutive in this order. For example, view 4 checks kFaceUp + 2 and view 5 checks
  // kFlipLeftRight + 2.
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
  // Every top-level menu on the bar follows the switch.
  for (QAction* menu : menuBar()->actions()) menu->setEnabled(writable);
  set_status(1, writable ? " " + tr("Writable") : tr("Read only"));
}

// --- Window events ------------------------------------------------------------------

void MainWindow::timerEvent(QTimerEvent*) {
  // The loops wait while a computation runs; their clock counts on.
  if (game_menu_) game_menu_->tick();
  // The clock and status only advance while a computation runs.
  if (!computation_.busy()) return;
  // A stop raised before the search started its clock is passed on again.
  if (computation_.stop_all_requested() && solver_) solver_->request_stop();
  const int seconds = ++computation_.seconds;
  // Hours wrap at 12: for example, 3,725 seconds shows 01:02:05 and 13 hours shows 01:00:00.
  set_status(7, QString::asprintf("%02d:%02d:%02d", (seconds / 3600) % 12, seconds / 60 % 60, seconds % 60));
  // An automatic run shows its own progress instead of the solver's status.
  if (auto_running_) {
    show_run_progress();
    return;
  }
  // The search status is shown only when the ShowStatus setting is on and a solver exists.
  if (!settings_.ShowStatus || !solver_) return;
  const SearchStatus status = solver_->status();
  set_status(5, tr("Level:%1").arg(status.level, 2));
  set_status(6, tr("Nodes:%1").arg(status.nodes, 9));
  QString text = tr("BestValue: %1 \r\nBestLine:").arg(status.best_value, 4);
  for (Square sq : status.best_line) text += text_of(square_name(sq)).toUpper() + ",";
  text += tr("\r\nCurrentValue: %1\r\nCurrentLine:").arg(status.current_value, 4);
  for (Square sq : status.current_line) text += text_of(square_name(sq)).toUpper() + ",";
  set_info(text);
  // The board draws the current line and the best and current moves from these live fields.
  board_->live.line = status.current_line;
  board_->live.attack = status.best_move;
  board_->live.defence = status.current_move;
  board_->update();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Only a real change of size restarts the save timer.
  if (settings_.SizeX == width() && settings_.SizeY == height()) return;
  settings_.SizeX = width();
  settings_.SizeY = height();
  size_saver_->start();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  computation_.request_stop(StopRequest::All);
  computation_.wait();
  search_finished();  // what the run did is in the library before Save is asked
  // On a cancel or a failed save the window stays open, though its computation has already been
  // stopped.
  if (!save_first()) {
    event->ignore();
    return;
  }
  // A size change still waiting on the timer is written now, before the window goes.
  if (size_saver_->isActive()) {
    size_saver_->stop();
    persist_settings();
  }
  lock_.release();  // saved or given up: nothing of the window's is left to write
  event->accept();
}

}  // namespace gorvane::app
