// The main window's Settings and Help menus: the settings dialogs, colours,
// fonts and view toggles, each saved at once, and About and the home page.

#include <QColorDialog>
#include <QFontDialog>
#include <QStatusBar>

#include "app/board_view.h"
#include "app/command_table.h"
#include "app/comment_panel.h"
#include "app/core_text.h"
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/board_text_dialog.h"
#include "app/dialogs/settings_dialog.h"
#include "app/dialogs/test_dialog.h"
#include "app/dialogs/vcf_settings_dialog.h"
#include "app/dialogs/view_setting_dialog.h"
#include "app/main_window.h"
#include "app/setting_values.h"
#include "search/gvvc3.h"

namespace gorvane::app {
namespace {

// Binds the window's Settings and Help commands to handlers and keeps settings_ and the checkable
// actions in step. build_view_handlers pairs each view toggle's command id with an int member of
// Settings in toggles_, then files every handler under unguarded_ or guarded_ by its id. Dialog
// handlers edit settings_ through edit_settings and, on OK, go through settings_changed, which
// re-checks every toggle action, reapplies the view, refreshes and saves. Toggles, colours and
// fonts change one member and save at once through persist_settings, which only reports a failed
// save in the status bar. Colours and fonts are stored in the settings-file forms from
// setting_values.
enum : int {
  kViewFoul = 32840,
  kVcfSettings = 32983,
  kBoardTextSettings = 32914,
  kTestSettings = 32941,
  kVctAlgorithm = 33169,
  kViewSetting = 33104,
  kHomePage = 32805,
};

// Runs a dialog that edits settings; OK stores them and saves them all.
template <typename Dialog>
bool edit_settings(Settings& settings, QWidget* parent) {
  // The dialog reads the current values on construction; apply_to runs only on Accepted, so Cancel
  // leaves settings untouched and returns false so callers skip refreshing and saving.
  Dialog dialog(settings, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.apply_to(settings);
  return true;
}

}  // namespace

void MainWindow::build_view_handlers() {
  // Each entry names the command and the int member it flips; settings_changed walks this same
  // table to reset every check mark.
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
  // What only the window and the board read stays open while a computation
  // runs; what the worker reads changes only between computations.
  for (const Toggle& t : toggles_) unguarded_[t.id] = [this, t] { toggle(t); };
  unguarded_[kFontEditBox] = [this] { choose_font(&Settings::FontEditBox); };
  unguarded_[kViewFoul] = [this] { view_foul(); };
  unguarded_[kViewSetting] = [this] {
    if (edit_settings<ViewSettingDialog>(settings_, this)) settings_changed();
  };
  guarded_.insert({
      {kVctSettings, [this] {
         if (edit_settings<SettingsDialog>(settings_, this)) settings_changed();
       }},
      {kVcfSettings, [this] { vcf_settings(); }},
      {kTestSettings, [this] {
         if (edit_settings<TestDialog>(settings_, this)) settings_changed();
       }},
      {kBoardTextSettings, [this] {
         if (edit_settings<BoardTextDialog>(settings_, this)) settings_changed();
       }},
      {kVctAlgorithm, [this] { board_->update(); }},
      {kBoardColour, [this] { choose_colour(&Settings::BoardRGB, false); }},
      {kBackgroundColour, [this] { choose_colour(&Settings::BoardBackGroundRGB, true); }},
      {kVcfBackgroundColour, [this] { choose_colour(&Settings::VCF_BackGroundRGB, false); }},
      {kVcfFontColour, [this] { choose_colour(&Settings::VCF_FontRGB, false); }},
      {kFontBoardText, [this] { choose_font(&Settings::FontBoardText); }},
      {kFontStoneNum, [this] { choose_font(&Settings::FontStoneNum); }},
      {kFontCoord, [this] { choose_font(&Settings::FontCoord); }},
      {kAbout, [this] { AboutDialog(this).exec(); }},
      {kHomePage, [this] { open_home_page(); }},
  });
}

void MainWindow::open_home_page() {
  // Kept as text so the same address goes to the status bar and to the message below.
  const QString address = AboutDialog::home_page().toString();
  // A browser started from here may still fail on its own: the address
  // stays in the status bar to copy.
  statusBar()->showMessage(tr("Home page: %1").arg(address));
  // The message is shown only when open_url reports that no browser could be started.
  if (!open_url(AboutDialog::home_page()))
    tell(tr("Info"), tr("No web browser could be started. The home page is at\n%1\n(select the address to copy it).")
                         .arg(address),
         {});
}

void MainWindow::settings_changed() {
  // A dialog may have changed any toggle member, so every check mark is reset from settings_; any
  // nonzero value counts as checked.
  for (const Toggle& t : toggles_) actions_.at(t.id)->setChecked(settings_.*t.member != 0);
  apply_view_settings();
  refresh();
  // Saving comes last, after the window already shows the new values.
  persist_settings();
}

void MainWindow::view_foul() {
  // The dialog starts from the current foul_view_; on Cancel it is left as it was.
  ViewFoulDialog dialog(foul_view_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  foul_view_ = dialog.chosen();
  // White has no forbidden points: only Black's side shows them.
  board_->set_show_forbidden(!foul_view_.white && foul_view_.shapes[0]);
}

void MainWindow::vcf_settings() {
  if (edit_settings<VcfSettingsDialog>(settings_, this)) persist_settings();
  // The VCF table takes its size now, whether or not it changed.
  GVVC3& s = solver();
  // configure reads settings_ as it stands now: the edited values after OK, the earlier ones after
  // Cancel.
  s.configure(settings_);
  s.clear_hash_tables();
}

void MainWindow::persist_settings() {
  std::string error;
  // A failed save leaves the new values in memory; only the status bar tells of it.
  if (!save_settings(settings_, settings_path_, error))
    statusBar()->showMessage(tr("The settings were not saved: %1").arg(core_text(error)));
}

void MainWindow::toggle(const Toggle& t) {
  // on is the new state: 0 becomes 1, any nonzero value becomes 0.
  const bool on = settings_.*t.member == 0;
  settings_.*t.member = on ? 1 : 0;
  actions_.at(t.id)->setChecked(on);
  // Switching the comment panel also resets the splitter: 700 gives the first pane 700/1024 of the
  // length, 1024 gives it all (splitter_shares yields {1024, 0}).
  if (t.id == kCommentPanel) settings_.nVSplitterPosRatio = on ? 700 : 1024;
  if (t.id == kTopmostWindow) {
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing a window flag hides a visible Qt window, so it must be shown again.
    show();
  }
  apply_view_settings();
  // Only the move-value drawing needs a full refresh; the other toggles are handled by
  // apply_view_settings.
  if (t.id == kDrawMoveValue) refresh();
  persist_settings();
}

void MainWindow::choose_colour(std::uint32_t Settings::*member, bool board_background) {
  const QColor chosen = QColorDialog::getColor(colour_from_setting(settings_.*member), this);
  // An invalid colour means the dialog was cancelled, and nothing is stored.
  if (!chosen.isValid()) return;
  settings_.*member = colour_setting(chosen);
  if (board_background) board_->set_background_chosen(true);
  board_->update();
  persist_settings();
}

void MainWindow::choose_font(std::string Settings::*member) {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, font_from_setting(settings_.*member), this);
  // ok is false on Cancel, and the stored font stays as it was.
  if (!ok) return;
  settings_.*member = font_setting(font);
  // The comment panel rereads its fonts and the board repaints, since either may use the changed
  // font.
  comments_->apply_settings();
  board_->update();
  persist_settings();
}

}  // namespace gorvane::app
