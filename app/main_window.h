#pragma once

// The workbench's main window: menus and accelerators built from the command
// table, the eight toolbars, the board and the comment panel side by side,
// the eight-pane status bar, and the dispatcher every command goes through.
// While a computation runs the dispatcher drops every command but the three
// stop commands; the view toggles, fonts and settings stay available.

#include <QMainWindow>
#include <QMessageBox>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "app/computation.h"
#include "app/dialogs/view_foul_dialog.h"
#include "app/document.h"
#include "app/text_encoding.h"
#include "engine/settings.h"
#include "engine/threats.h"
#include "library/forum_codes.h"
#include "library/library_lock.h"
#include "library/read_report.h"

class QLabel;
class QTimer;
class QToolButton;
class QSplitter;
class QToolBar;
class QUrl;

namespace gorvane::clients {
class Desktop;
class GameMenu;
struct GameCommandResult;
}

namespace gorvane {
class AutoRun;
class GVVC3;
enum class AutoCommand;
}

namespace gorvane::app {

class BoardView;
class CommentPanel;
class GameClientHost;

class MainWindow : public QMainWindow {
  Q_OBJECT
  friend class LibraryCommands;  // the library commands' handlers, in a file of their own
  friend class GameClientHost;   // what the game-client loops borrow from the window

 public:
  // Questions and warnings to the user; the tests answer and read them
  // without a dialog.
  using Ask = std::function<QMessageBox::StandardButton(const QString& question)>;
  using Tell = std::function<void(const QString& title, const QString& text, const QString& details)>;

  // encoding: the code page of libraries whose text is not plainly UTF-8,
  // and of new ones.
  MainWindow(Settings& settings, std::filesystem::path settings_path, TextEncoding encoding,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // Opens a library file and shows its name in the title. When it cannot be
  // read: false, and the reason in error, or told without one. What the
  // reader went past is told, or printed on standard error with error.
  bool open_library(const QString& path, QString* error = nullptr);
  // The same as a computation: the window stays live while the file is read.
  // `without_header` reads a file that lacks the library header anyway, as
  // the user asked after its refusal.
  void open_in_background(const QString& path, bool without_header = false);
  // Plays moves given by name ("h8 i9 ..."), as clicks on the library would.
  bool play_moves(const QString& moves);

  // Merges the files in turn, as a computation; what could not be read is
  // told when it has ended.
  void merge_in_background(const QStringList& paths);
  // Save As for a file already chosen; false, with the reason told, when
  // nothing was written.
  bool save_to(const QString& path);
  // Reads the open library's text in another code page; its bytes stay as
  // they are. False, with the reason told, for an unknown code page.
  bool set_code_page(const QString& name);

  void dispatch(int id);
  // A computation of the workbench's own or, for the tests, any job, at the
  // ThreadPriority setting's priority or the one given.
  bool start_computation(Computation::Job job, std::function<void()> on_finish = {});
  bool start_computation(Computation::Job job, int thread_priority, std::function<void()> on_finish);
  // Work over a subtree of this many nodes: on the worker, with the busy
  // cursor and the progress line, when it is large enough to hold up the
  // window; at once otherwise. False when a computation runs.
  bool run_over(std::size_t nodes, const QString& progress, Computation::Job job, std::function<void()> on_finish);

  Document& document() { return document_; }
  Computation& computation() { return computation_; }
  BoardView& board() { return *board_; }
  CommentPanel& comments() { return *comments_; }
  QAction* action(int id) const;
  QString status_text(int pane) const;
  const Settings& settings() const { return settings_; }
  // The View Foul choice and the Rena applet's options, kept for the next
  // opening of their dialogs.
  const FoulView& foul_view() const { return foul_view_; }
  const RenaAppletOptions& rena_options() const { return rena_options_; }

  Ask ask;
  Tell tell;

  // The codes typed in, and what their input window asks for.
  enum class CodeKind { Renju2002, Rena, MoveNumbers };
  static QString code_prompt(CodeKind kind);
  // The desktop the game clients are found on, opened at the first game
  // command; nullptr, with the reason in error, when there is none. The
  // tests lend the window an in-memory one.
  std::function<std::unique_ptr<clients::Desktop>(std::string& error)> open_game_desktop;
  // Opens an address in the web browser; false when none could be started.
  // The tests lend the window one of their own.
  std::function<bool(const QUrl&)> open_url;

  // The game menu's loops, created with the desktop at first use.
  clients::GameMenu& game_menu();

 public slots:
  // After every change of the position: continuations, comment, counts, title.
  void refresh();

 signals:
  // A computation has ended and the window has taken in what it did.
  void computationEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  struct Toggle {
    int id;
    std::int32_t Settings::*member;
  };

  void build_menus();
  void build_toolbars();
  void build_status_bar();
  // The handlers by menu, each group in the file of its area.
  void build_handlers();
  void build_navigation_handlers();
  void build_file_handlers();
  void build_edit_handlers();
  void build_code_handlers();
  void build_view_handlers();
  void build_computation_handlers();
  void build_debug_handlers();
  void build_game_handlers();

  // Position and library state.
  // The check buttons from the node's flags, the writable switch and the view.
  void update_check_buttons();
  void set_writable(bool writable);
  // A change of the library: Undo takes it back, Save is offered.
  void library_edited();
  // Undo (back) or Redo.
  void step_history(bool back);
  void navigated();
  void set_status(int pane, const QString& text);
  void set_info(const QString& text);
  // The counters and progress of a run, cleared when it ends or the next starts.
  void clear_run_texts();

  // Files.
  // What a reader of path went past, told at once.
  void tell_report(const QString& path, const ReadReport& report);
  void take_opened(Document& opened);
  void choose_code_page();
  bool save_first();  // false when the user cancels or the save fails
  // Takes the file's lock when the library has changes to save, lets it go
  // when it has none.
  void lock_while_changed();
  // Holds the file's lock, or lets it go; false when another Gorvane holds
  // it, which is told once a change.
  bool hold_lock(bool wanted);
  void new_library();
  void open_dialog();
  void merge_dialog();
  bool save();
  void save_as();
  void save_branch_as();
  void associate_files();

  // Settings and view.
  void persist_settings();
  void apply_view_settings();
  // After a dialog changed settings the menus show too.
  void settings_changed();
  void choose_colour(std::uint32_t Settings::*member, bool board_background);
  void choose_font(std::string Settings::*member);
  void toggle(const Toggle& toggle);
  void view_foul();
  void vcf_settings();
  void open_home_page();

  // Forum codes and the text codes typed in.
  void show_code(const std::string& code);
  void rena_ubb_code();
  void input_code(CodeKind kind);
  void paste_line();
  void rena_applet_code();

  // Computations and the debug lists.
  GVVC3& solver();
  // A stop command goes to the run, or to the solver's search.
  void pass_stop_on(StopRequest request);
  void run_search(int mode);
  void next_best_move();
  void test_best_move();
  void run_auto(AutoCommand command);
  // The run's command as its menu names it.
  QString auto_command_name(AutoCommand command) const;
  void save_from_worker();
  void show_run_progress();
  void collect(int (GVVC3::*collector)(const MOVESET&, MOVESET&));
  void show_collected(const MOVESET& points);
  void score(int (GVVC3::*scorer)(const MOVESET&, SquareScores&));
  void search_finished();
  void show_scores();
  void show_class_sizes();
  void write_intermediate_records();
  // "最好走法测试": the opening book's move, else the search's, with what the
  // search found out about it.
  void record_test_reply(Square move, int flag, bool from_search);

  // The game clients.
  void run_game_command(int id);
  bool choose_orc_colour();
  void show_game_result(const clients::GameCommandResult& result);

  Settings& settings_;
  std::filesystem::path settings_path_;
  CodePage default_code_page_;
  Document document_;
  Computation computation_;
  std::unique_ptr<GVVC3> solver_;
  std::unique_ptr<AutoRun> auto_run_;
  bool auto_running_ = false;
  std::function<void()> on_finish_;
  // The library file's lock, held while the window has changes to save.
  LibraryLock lock_;
  bool lock_refusal_told_ = false;
  const tree* shown_node_ = nullptr;  // the node the info box speaks of

  BoardView* board_ = nullptr;
  CommentPanel* comments_ = nullptr;
  QSplitter* splitter_ = nullptr;
  std::array<QLabel*, 8> panes_{};
  QToolButton* code_page_button_ = nullptr;
  QTimer* size_saver_ = nullptr;  // a drag saves the size once, when it ends
  std::array<QToolBar*, 8> toolbars_{};
  std::map<int, QAction*> actions_;
  std::map<int, std::function<void()>> guarded_;    // dropped while busy
  std::map<int, std::function<void()>> unguarded_;  // the window's own: always
  std::vector<Toggle> toggles_;
  FoulView foul_view_;
  RenaAppletOptions rena_options_;
  Color orc_colour_ = Black;
  // After the document and the solver, which the loops hold on to.
  std::unique_ptr<GameClientHost> game_host_;
  std::unique_ptr<clients::GameMenu> game_menu_;
};

}  // namespace gorvane::app
