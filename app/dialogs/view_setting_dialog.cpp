/*
 * Builds the view settings form from a table. Each entry of kChecks gives a setting's key, the
 * Settings member it edits and its label, and becomes one check box row; a spin box for the number
 * of board moves follows. SettingControls keeps the controls and writes them back when apply_to
 * runs.
 */
#include "app/dialogs/view_setting_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {
namespace {

// One check box row: the key passed to SettingControls, the integer member it reads and writes,
// and the label before translation.
struct Check {
  const char* name;
  std::int32_t Settings::*member;
  const char* text;
};

constexpr Check kChecks[] = {
    {"ViewBoardToolTip", &Settings::ViewBoardToolTip,
     QT_TRANSLATE_NOOP("gorvane::app::ViewSettingDialog", "Board ToolTip")},
    {"ViewBoardCoord", &Settings::ViewBoardCoord,
     QT_TRANSLATE_NOOP("gorvane::app::ViewSettingDialog", "Board Coordinats")},
    {"ViewBoardLines", &Settings::ViewBoardLines, QT_TRANSLATE_NOOP("gorvane::app::ViewSettingDialog", "Board Lines")},
    {"ViewBoardStones", &Settings::ViewBoardStones,
     QT_TRANSLATE_NOOP("gorvane::app::ViewSettingDialog", "Board Stones")},
    {"ViewBoardEdges", &Settings::ViewBoardEdges, QT_TRANSLATE_NOOP("gorvane::app::ViewSettingDialog", "Board Edges")},
    {"ViewBoardHearts", &Settings::ViewBoardHearts,
     QT_TRANSLATE_NOOP("gorvane::app::ViewSettingDialog", "Board Hearts")},
    {"ViewBoardStoneNum", &Settings::ViewBoardStoneNum,
     QT_TRANSLATE_NOOP("gorvane::app::ViewSettingDialog", "Board Stone Num")},
    {"UsingContextMenu", &Settings::UsingContextMenu,
     QT_TRANSLATE_NOOP("gorvane::app::ViewSettingDialog", "Using Context Menu")},
    {"DrawMoveValue", &Settings::DrawMoveValue,
     QT_TRANSLATE_NOOP("gorvane::app::ViewSettingDialog", "Board Move Value")},
};

}  // namespace

ViewSettingDialog::ViewSettingDialog(const Settings& settings, QWidget* parent) : QDialog(parent), controls_(settings) {
  setWindowTitle(tr("Gorvane-View Setting"));
  auto* form = new QFormLayout(this);
  // Rows appear in kChecks order, so reordering the table reorders the dialog.
  for (const Check& c : kChecks) form->addRow(controls_.check(c.name, c.member, tr(c.text)));
  form->addRow(tr("Max Num of Board Moves"), controls_.number("ViewNumBoardMove", &Settings::ViewNumBoardMove));
  add_ok_cancel(*this, *form);
}

}  // namespace gorvane::app
