/*
 * Builds the settings window from tables with one entry per setting, in three groups: the solver,
 * library automation and game play. Each entry's name becomes the control's object name, and its
 * member pointer ties the control to the setting through SettingControls, which also records how
 * to store it; apply_to runs those stores. Labels are marked for translation in the SettingsDialog
 * context and translated when the controls are made, so the context string must match the class
 * name. The solver group gets extra rows for its hash table size and two method choices.
 */
#include "app/dialogs/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <span>
#include <utility>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {
namespace {

// One setting: the control's object name, a pointer to its Settings member and the untranslated
// label.
struct Entry {
  const char* name;
  std::int32_t Settings::*member;
  const char* label;
};

// Number settings of the solver group, shown in this order. The ranges in the labels are text
// only; the spin boxes take their limits from setting_range.
constexpr Entry kSolverNumbers[] = {
    {"MaxVcfDepth", &Settings::MaxVcfDepth, QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "VCF 深度(0-9)")},
    {"Attack2AttackDist", &Settings::Attack2AttackDist,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "连续两攻击着法距离(4-8)")},
    {"Defend2AttackDist", &Settings::Defend2AttackDist,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "防守与攻击着法距离(4-8) ")},
    {"MaxVC2SearchDepth", &Settings::MaxVC2SearchDepth,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "VC2 深度(0-3)")},
    {"MaxVctFullSearchDepth", &Settings::MaxVctFullSearchDepth,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "全面搜索深度(0-3)")},
    {"MaxAttackMoveNum", &Settings::MaxAttackMoveNum,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "攻击点个数(5-30)")},
    {"MaxLevel", &Settings::MaxLevel, QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "最高级别(8-9)")},
    {"DefendVC2Radius", &Settings::DefendVC2Radius,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "VC2 防守半经(2-3)")},
    {"AttackSideDefendVC4Num", &Settings::AttackSideDefendVC4Num,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "进攻方防守VCF个数(3-10)")},
    {"AttackSideDefendVC3Num", &Settings::AttackSideDefendVC3Num,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "进攻方防守VCT个数(5-20)")},
    {"VC3SolveTime", &Settings::VC3SolveTime, QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "搜杀时间(1-3600秒)")},
};

// Check boxes of the solver group, laid out two per row in this order.
constexpr Entry kSolverChecks[] = {
    {"SearchLessAttackMoves", &Settings::SearchLessAttackMoves,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "考虑少数进攻着法")},
    {"SearchLessDefendMoves", &Settings::SearchLessDefendMoves,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "考虑少数防守着法")},
    {"ClearHashTable", &Settings::ClearHashTable,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "搜索前清空哈西表")},
    {"CheckUpperLevelVC4", &Settings::CheckUpperLevelVC4,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "检查上一层的VCF")},
    {"MadeRenlib", &Settings::MadeRenlib, QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "生成LIB文件")},
    {"AllowErrorSearch", &Settings::AllowErrorSearch, QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "容错搜索")},
    {"VC3SeriesPruneMethod", &Settings::VC3SeriesPruneMethod,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "序列剪枝法")},
    {"VC3BestMovePruneMethod", &Settings::VC3BestMovePruneMethod,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "最好着法剪枝法")},
    {"SortDefendMoves", &Settings::SortDefendMoves, QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "防守着法排序")},
    {"ShowStatus", &Settings::ShowStatus, QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "显示搜索状态")},
    {"ShowWarning", &Settings::ShowWarning, QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "此项无效")},
};

// Number settings of the automation group.
constexpr Entry kAutomationNumbers[] = {
    {"DiagramSearchSeconds", &Settings::DiagramSearchSeconds,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "每个局面搜索时间(秒计)")},
    {"AutoLibDepth", &Settings::AutoLibDepth, QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "自动解题深度")},
    {"AutoLibNumLoops", &Settings::AutoLibNumLoops,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "自动解题循环次数")},
    {"ScreenRefreshSeconds", &Settings::ScreenRefreshSeconds,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "盘面刷新时间(秒计)")},
    {"AutoSaveMinutes", &Settings::AutoSaveMinutes,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "自动存盘时间(分钟计)")},
    {"SlimMaxDepth", &Settings::SlimMaxDepth, QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "合并同型最大深度")},
    {"SlimMinDepth", &Settings::SlimMinDepth, QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "合并同型开始深度")},
};

// Check boxes of the automation group.
constexpr Entry kAutomationChecks[] = {
    {"AddWinBranchs", &Settings::AddWinBranchs, QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "添加赢的分枝")},
    {"DeleteNotWinMoves", &Settings::DeleteNotWinMoves,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "删除没有赢的分枝")},
    {"SearchKnownMoves", &Settings::SearchKnownMoves,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "搜索已有结果的分枝")},
    {"AutoDefendFive", &Settings::AutoDefendFive, QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "冲四自动防守")},
    {"UsingSPResult", &Settings::UsingSPResult, QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "使用同型标记")},
    {"AutoUpdateBoardText", &Settings::AutoUpdateBoardText,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "自动更新盘面标记")},
    {"AutoRemoveNotDefendMoves", &Settings::AutoRemoveNotDefendMoves,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "自动删除不是防守的着法")},
    {"AutoRemoveIllegalMoves", &Settings::AutoRemoveIllegalMoves,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "自动删除非法着法")},
};

// Number settings of the game play group.
constexpr Entry kGameNumbers[] = {
    {"MinNumLibMoves", &Settings::MinNumLibMoves,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "Min Number of Moves in LibFiles to Use")},
    {"VC2SecondTime", &Settings::VC2SecondTime,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "Seconds to Find VC2")},
    {"OppoVC2SecondTime", &Settings::OppoVC2SecondTime,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "Seconds Compute Opposite VC2")},
    {"OppoVC2SecondTimeAfter", &Settings::OppoVC2SecondTimeAfter,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "Seconds Compute Opposite VC2 After Made move")},
    {"TotalSecondTime", &Settings::TotalSecondTime,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "Seconds Total Time")},
};

// Check boxes of the game play group.
constexpr Entry kGameChecks[] = {
    {"ThirdSwapColor", &Settings::ThirdSwapColor,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "3rd Move Swap Color")},
    {"FifthTwoMoves", &Settings::FifthTwoMoves,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "5th Move Make Two Moves")},
    {"QQTableRightSide", &Settings::QQTableRightSide,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "QQ Table Right (Left) Side")},
    {"UsingOpeningBook", &Settings::UsingOpeningBook,
     QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "Using Openning Book")},
};

// Each item's position is the value stored in VC2DefendMethod, so reordering the items changes
// what stored values mean.
constexpr const char* kDefendMethods[] = {QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "Full Rectangle Defend"),
                                          QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "Partial Polygon Defend"),
                                          QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "Selective Method Defend"),
                                          QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "Neighbor Method Defend")};
// The same holds for VC2AttackMethod, whose stored value is index 0 or 1.
constexpr const char* kAttackMethods[] = {QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "Selective Method Attack"),
                                          QT_TRANSLATE_NOOP("gorvane::app::SettingsDialog", "Neighbor Method Attack")};

// Translates the marked texts at run time in the SettingsDialog context and keeps their order,
// since they become combo box items.
QStringList translated(std::span<const char* const> texts) {
  QStringList list;
  for (const char* text : texts) list << SettingsDialog::tr(text);
  return list;
}

}  // namespace

// controls_ is built from settings before the body runs, and every control reads its starting
// value from it.
SettingsDialog::SettingsDialog(const Settings& settings, QWidget* parent) : QDialog(parent), controls_(settings) {
  setWindowTitle(tr("Gorvane-Settings"));
  // A group: numbers in a form, then check boxes two abreast.
  const auto group = [this](const QString& title, std::span<const Entry> numbers, std::span<const Entry> checks) {
    // The group box owns its layout and, through it, every control added below.
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    auto* form = new QFormLayout;
    // Rows follow the table order.
    for (const Entry& e : numbers) form->addRow(tr(e.label), controls_.number(e.name, e.member));
    layout->addLayout(form);
    // Check i goes to row i/2, column i%2; with eleven solver checks, the last row, row 5, uses
    // only column 0.
    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < checks.size(); ++i)
      grid->addWidget(controls_.check(checks[i].name, checks[i].member, tr(checks[i].label)), int(i / 2), int(i % 2));
    layout->addLayout(grid);
    // Keeps the controls at the top when the group is taller than its content.
    layout->addStretch();
    // The form is returned too, so the caller can add rows to it after the group is built.
    return std::pair(box, form);
  };

  // The structured binding takes the solver group and its form, which gets the extra rows below.
  const auto [solver, solver_form] = group(tr("VCT"), kSolverNumbers, kSolverChecks);
  QLabel* memory = nullptr;
  // Stored as an exponent; the label beside it shows 64 shifted left by that amount, so exponent
  // 10 shows 65536.
  QSpinBox* hash = controls_.table_size("VC3HashTableSize", &Settings::VC3HashTableSize, 64, memory);
  auto* hash_row = new QHBoxLayout;
  hash_row->addWidget(memory);
  hash_row->addWidget(hash);
  // Inserted at row 0, so the memory size comes first, above the table's numbers.
  solver_form->insertRow(0, tr("使用内存大小"), hash_row);
  // The method choices go after the numbers; each stores the chosen index.
  solver_form->addRow(tr("VC2 Defend"),
                      controls_.choice("VC2DefendMethod", &Settings::VC2DefendMethod, translated(kDefendMethods)));
  solver_form->addRow(tr("VC2 Attack"),
                      controls_.choice("VC2AttackMethod", &Settings::VC2AttackMethod, translated(kAttackMethods)));

  // The solver group sits on the left, with the automation and game play groups stacked on the
  // right.
  auto* columns = new QHBoxLayout;
  columns->addWidget(solver);
  auto* right = new QVBoxLayout;
  // Only the box is needed here, since these forms get no extra rows.
  right->addWidget(group(tr("AutoLib"), kAutomationNumbers, kAutomationChecks).first);
  right->addWidget(group(tr("BestMove"), kGameNumbers, kGameChecks).first);
  columns->addLayout(right);

  // Setting the top layout on the dialog reparents every group box and control to it.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  // OK and Cancel go below both columns; accepting stores nothing by itself, and apply_to does the
  // storing.
  add_ok_cancel(*this, *layout);
}

}  // namespace gorvane::app
