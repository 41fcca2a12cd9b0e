/*
 * Maps each short dialog name to a function that builds that dialog with fixed sample arguments,
 * so any dialog can be opened by name without its usual caller. Each table row pairs a name with a
 * captureless maker. dialog_names lists the names in table order, and make_dialog searches the
 * same table for the first match and runs its maker with the settings and parent it was given.
 * Makers of dialogs that take no settings ignore them.
 */
#include "app/dialogs/dialog_registry.h"

#include <array>
#include <functional>

#include "app/dialogs/about_dialog.h"
#include "app/dialogs/add_board_text_dialog.h"
#include "app/dialogs/board_text_dialog.h"
#include "app/dialogs/change_moves_dialog.h"
#include "app/dialogs/edit_board_text_dialog.h"
#include "app/dialogs/find_move_dialog.h"
#include "app/dialogs/find_text_dialog.h"
#include "app/dialogs/insert_moves_dialog.h"
#include "app/dialogs/orc_colour_dialog.h"
#include "app/dialogs/rena_code_dialog.h"
#include "app/dialogs/replace_board_text_dialog.h"
#include "app/dialogs/settings_dialog.h"
#include "app/dialogs/test_dialog.h"
#include "app/dialogs/text_edit_dialog.h"
#include "app/dialogs/vcf_settings_dialog.h"
#include "app/dialogs/view_foul_dialog.h"
#include "app/dialogs/view_setting_dialog.h"
#include "app/main_window.h"

namespace gorvane::app {
namespace {

using Maker = std::unique_ptr<QDialog> (*)(const Settings&, QWidget*);

// Maker for dialogs whose constructor takes only the parent; the settings are dropped.
template <typename D>
std::unique_ptr<QDialog> plain(const Settings&, QWidget* parent) {
  return std::make_unique<D>(parent);
}

// Maker for dialogs built from the settings, which are passed on to the constructor.
template <typename D>
std::unique_ptr<QDialog> of_settings(const Settings& settings, QWidget* parent) {
  return std::make_unique<D>(settings, parent);
}

// One table row: the name matched by make_dialog and the function that builds the dialog.
struct Named {
  const char* name;
  Maker make;
};

// Builds the text input for one kind of code entry, with the prompt MainWindow gives for that
// kind; there is one instantiation per kind, so each can be stored as a plain function pointer.
template <MainWindow::CodeKind kind>
std::unique_ptr<QDialog> code_input(const Settings&, QWidget* parent) {
  return std::make_unique<TextEditDialog>(0, MainWindow::code_prompt(kind), parent);
}

// The lambdas capture nothing, so they convert to Maker and the table can stay constexpr. The
// array size must equal the number of rows, 20 here. Rows whose dialogs need data from a real
// caller get empty or default values.
constexpr std::array<Named, 20> kDialogs = {{
    {"about", plain<AboutDialog>},
    {"view-foul",
     [](const Settings&, QWidget* parent) -> std::unique_ptr<QDialog> {
       return std::make_unique<ViewFoulDialog>(FoulView{}, parent);
     }},
    {"settings", of_settings<SettingsDialog>},
    {"vcf-settings", of_settings<VcfSettingsDialog>},
    {"view-setting", of_settings<ViewSettingDialog>},
    {"test", of_settings<TestDialog>},
    {"board-text", of_settings<BoardTextDialog>},
    {"edit-board-text",
     [](const Settings&, QWidget* parent) -> std::unique_ptr<QDialog> {
       return std::make_unique<EditBoardTextDialog>(QString(), TextEncoding(), parent);
     }},
    {"find-text", plain<FindTextDialog>},
    {"add-board-text", plain<AddBoardTextDialog>},
    {"find-move", plain<FindMoveDialog>},
    {"replace-board-text", plain<ReplaceBoardTextDialog>},
    {"change-moves", plain<ChangeMovesDialog>},
    {"insert-moves", plain<InsertMovesDialog>},
    {"text-edit",
     [](const Settings&, QWidget* parent) -> std::unique_ptr<QDialog> {
       return std::make_unique<TextEditDialog>(QString("8897a6"), parent);
     }},
    {"input-renju2002-code", code_input<MainWindow::CodeKind::Renju2002>},
    {"input-rena-code", code_input<MainWindow::CodeKind::Rena>},
    {"input-numbers", code_input<MainWindow::CodeKind::MoveNumbers>},
    {"rena-code",
     [](const Settings&, QWidget* parent) -> std::unique_ptr<QDialog> {
       return std::make_unique<RenaCodeDialog>(RenaAppletOptions{}, parent);
     }},
    {"orc-colour",
     [](const Settings&, QWidget* parent) -> std::unique_ptr<QDialog> {
       return std::make_unique<OrcColourDialog>(Black, parent);
     }},
}};

}  // namespace

// Names come out in table order.
QStringList dialog_names() {
  QStringList names;
  for (const Named& d : kDialogs) names << d.name;
  return names;
}

// Linear search by exact, case-sensitive comparison; if a name were repeated, only its first row
// would ever be reached. The caller owns the returned dialog.
std::unique_ptr<QDialog> make_dialog(const QString& name, const Settings& settings, QWidget* parent) {
  for (const Named& d : kDialogs)
    if (name == QLatin1String(d.name)) return d.make(settings, parent);
  return nullptr;
}

}  // namespace gorvane::app
