/*
 * Edits the eleven one-character board texts of Settings. The dialog copies each char member into
 * a box in the order of the table, and apply_to writes the boxes back through the same pointers to
 * members. Because the dialog and apply_to use one table, the two always agree on which box
 * belongs to which setting.
 */
#include "app/dialogs/board_text_dialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {
namespace {

// One table row: the box's object name, the Settings member it edits and the label to translate.
struct Text {
  const char* name;
  char Settings::*member;
  const char* label;
};

constexpr std::array<Text, BoardTextDialog::kTexts> kBoardTexts = {{
    {"BoardTextBlackWin", &Settings::BoardTextBlackWin, QT_TRANSLATE_NOOP("gorvane::app::BoardTextDialog", "黑胜")},
    {"BoardTextBlackLose", &Settings::BoardTextBlackLose, QT_TRANSLATE_NOOP("gorvane::app::BoardTextDialog", "黑输")},
    {"BoardTextBlackFoul", &Settings::BoardTextBlackFoul, QT_TRANSLATE_NOOP("gorvane::app::BoardTextDialog", "黑禁")},
    {"BoardTextWhiteWin", &Settings::BoardTextWhiteWin, QT_TRANSLATE_NOOP("gorvane::app::BoardTextDialog", "白胜")},
    {"BoardTextWhiteLose", &Settings::BoardTextWhiteLose, QT_TRANSLATE_NOOP("gorvane::app::BoardTextDialog", "白输")},
    {"BoardTextNoResult", &Settings::BoardTextNoResult, QT_TRANSLATE_NOOP("gorvane::app::BoardTextDialog", "未知")},
    {"BoardTextDraw", &Settings::BoardTextDraw, QT_TRANSLATE_NOOP("gorvane::app::BoardTextDialog", "平")},
    {"BoardTextNotSearch", &Settings::BoardTextNotSearch, QT_TRANSLATE_NOOP("gorvane::app::BoardTextDialog", "不搜")},
    {"BoardTextFirstSearch", &Settings::BoardTextFirstSearch,
     QT_TRANSLATE_NOOP("gorvane::app::BoardTextDialog", "第一个搜")},
    {"BoardTextFinishSearch", &Settings::BoardTextFinishSearch,
     QT_TRANSLATE_NOOP("gorvane::app::BoardTextDialog", "搜完标记")},
    {"BoardTextCurrentSearch", &Settings::BoardTextCurrentSearch,
     QT_TRANSLATE_NOOP("gorvane::app::BoardTextDialog", "正搜标记")},
}};

}  // namespace

BoardTextDialog::BoardTextDialog(const Settings& settings, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Gorvane-Board Text"));
  auto* form = new QFormLayout(this);
  // The pattern allows nothing or a single character from '!' to '~', which leaves out the space
  // and control characters. Because the validator guarantees this, toLatin1 below is lossless.
  const QRegularExpression printable("[\\x21-\\x7e]?");
  for (std::size_t i = 0; i < kBoardTexts.size(); ++i) {
    const char c = settings.*kBoardTexts[i].member;
    // A zero byte means the text is not set and is shown as an empty box.
    boxes_[i] = text_field(kBoardTexts[i].name, c ? QString(QChar::fromLatin1(c)) : QString(), 1);
    boxes_[i]->setValidator(new QRegularExpressionValidator(printable, boxes_[i]));
    // The box is sized to about three wide characters, enough for its single one.
    boxes_[i]->setMaximumWidth(boxes_[i]->fontMetrics().horizontalAdvance("WWW"));
    form->addRow(tr(kBoardTexts[i].label), boxes_[i]);
  }
  add_ok_cancel(*this, *form);
}

void BoardTextDialog::apply_to(Settings& settings) const {
  for (std::size_t i = 0; i < kBoardTexts.size(); ++i) {
    const QString text = boxes_[i]->text();
    // An empty box is written as '\0', the same value the constructor reads as "not set".
    settings.*kBoardTexts[i].member = text.isEmpty() ? '\0' : text[0].toLatin1();
  }
}

}  // namespace gorvane::app
