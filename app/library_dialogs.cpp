/*
 * Builds the library commands' small modal dialogs on the stack. Each one lays out a QFormLayout
 * of line edits made from Field values and adds OK and Cancel, wired to accept and reject. It runs
 * exec and reads the widgets back only when the dialog was accepted, so a cancel gives
 * std::nullopt. The layout is created with the dialog as parent, and the widgets it takes are
 * reparented to the dialog, so all of them go when the dialog leaves scope.
 */
#include "app/library_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace gorvane::app {
namespace {

constexpr int kFindTextLength = 999;

QLineEdit* add_field(QFormLayout& form, const Field& field) {
  // The edit opens holding the Field's value and takes at most max_length characters.
  auto* edit = new QLineEdit(field.value);
  edit->setMaxLength(field.max_length);
  form.addRow(field.label, edit);
  return edit;
}

QDialogButtonBox* add_buttons(QDialog& dialog, QFormLayout& form) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form.addRow(buttons);
  return buttons;
}

}  // namespace

std::optional<TwoFields> ask_two_fields(QWidget* parent, const QString& title, const Field& first, const Field& second,
                                        bool first_required) {
  QDialog dialog(parent);
  dialog.setWindowTitle(title);
  auto* form = new QFormLayout(&dialog);
  QLineEdit* a = add_field(*form, first);
  QLineEdit* b = add_field(*form, second);
  QPushButton* ok = add_buttons(dialog, *form)->button(QDialogButtonBox::Ok);
  if (first_required) {
    // This is set once before the first keystroke, so a first field that opens empty keeps OK
    // disabled; the connection below then follows each change.
    ok->setEnabled(!a->text().isEmpty());
    QObject::connect(a, &QLineEdit::textChanged, ok, [ok](const QString& text) { ok->setEnabled(!text.isEmpty()); });
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return TwoFields{a->text(), b->text()};
}

std::optional<TextToFind> ask_text_to_find(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle("Gorvane-Find Comment or Board Text");
  auto* form = new QFormLayout(&dialog);
  QLineEdit* text = add_field(*form, {"", "", kFindTextLength});
  auto* comment = new QRadioButton("注释");
  auto* board_text = new QRadioButton("盘面标记");
  // Both radio buttons end up under the same dialog, so they are exclusive and one is always
  // checked; in_comment is false unless the comment button is chosen.
  board_text->setChecked(true);
  form->addRow(comment, board_text);
  add_buttons(dialog, *form);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return TextToFind{text->text(), comment->isChecked()};
}

std::optional<QString> ask_move_number(QWidget* parent) {
  bool ok = false;
  const QString text = QInputDialog::getText(parent, "Gorvane-Find Move",
                                             "输入着法序号\n序号为空查找所有结束局面\n序号为0查找所有非法着法",
                                             QLineEdit::Normal, {}, &ok);
  // Only Cancel gives nothing: OK on an empty field returns the empty text, so the caller can tell
  // an empty answer from a cancel.
  if (!ok) return std::nullopt;
  return text;
}

}  // namespace gorvane::app
