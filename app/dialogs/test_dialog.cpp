/*
 * Chooses the search thread priority from eight radio buttons, slowest first; each button's id
 * equals its index and the value stored in ThreadPriority.
 */
#include "app/dialogs/test_dialog.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {
namespace {

// Order matters: each text's index is the priority value stored.
constexpr std::array<const char*, 8> kPriorities = {
    QT_TRANSLATE_NOOP("gorvane::app::TestDialog", "极慢(推荐使用)"),
    QT_TRANSLATE_NOOP("gorvane::app::TestDialog", "很慢"),
    QT_TRANSLATE_NOOP("gorvane::app::TestDialog", "较慢"),
    QT_TRANSLATE_NOOP("gorvane::app::TestDialog", "稍慢"),
    QT_TRANSLATE_NOOP("gorvane::app::TestDialog", "正常"),
    QT_TRANSLATE_NOOP("gorvane::app::TestDialog", "稍快"),
    QT_TRANSLATE_NOOP("gorvane::app::TestDialog", "较快"),
    QT_TRANSLATE_NOOP("gorvane::app::TestDialog", "最快(不推荐使用)"),
};

}  // namespace

TestDialog::TestDialog(const Settings& settings, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Gorvane-Test "));
  auto* layout = new QVBoxLayout(this);
  // The group is exclusive by default, so at most one button is checked, and its id reports the
  // choice.
  priorities_ = new QButtonGroup(this);
  for (std::size_t i = 0; i < kPriorities.size(); ++i) {
    auto* button = new QRadioButton(tr(kPriorities[i]));
    button->setObjectName(QString("priority%1").arg(i));
    // A priority outside 0 to 7 leaves every button unchecked.
    button->setChecked(settings.ThreadPriority == int(i));
    priorities_->addButton(button, int(i));
    layout->addWidget(button);
  }
  add_ok_cancel(*this, *layout);
}

void TestDialog::apply_to(Settings& settings) const {
  // With nothing checked, checkedId is -1 and the setting keeps its value.
  if (priorities_->checkedId() >= 0) settings.ThreadPriority = priorities_->checkedId();
}

}  // namespace gorvane::app
