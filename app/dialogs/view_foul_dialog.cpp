/*
 * Shows the foul-view choice as two radio buttons for the side and one check box per shape, all
 * set from the FoulView passed in; chosen reads the same widgets back into a new FoulView. Only
 * white_ is kept for the side: the two buttons share the dialog as parent and so exclude each
 * other, and black checked means white unchecked.
 */
#include "app/dialogs/view_foul_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_parts.h"

namespace gorvane::app {
namespace {

// The labels are in FoulView's shape order; QT_TRANSLATE_NOOP only marks them, and tr translates
// them when the boxes are made.
constexpr std::array<const char*, FoulView::kShapes> kShapeNames = {
    QT_TRANSLATE_NOOP("gorvane::app::ViewFoulDialog", "禁"), QT_TRANSLATE_NOOP("gorvane::app::ViewFoulDialog", "五"),
    QT_TRANSLATE_NOOP("gorvane::app::ViewFoulDialog", "四"), QT_TRANSLATE_NOOP("gorvane::app::ViewFoulDialog", "眠四"),
    QT_TRANSLATE_NOOP("gorvane::app::ViewFoulDialog", "三"), QT_TRANSLATE_NOOP("gorvane::app::ViewFoulDialog", "眠三"),
    QT_TRANSLATE_NOOP("gorvane::app::ViewFoulDialog", "二"),
};

}  // namespace

ViewFoulDialog::ViewFoulDialog(const FoulView& view, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Gorvane-View Foul"));
  auto* layout = new QVBoxLayout(this);
  auto* sides = new QHBoxLayout;
  auto* black = new QRadioButton(tr("黑"));
  black->setObjectName("black");
  white_ = new QRadioButton(tr("白"));
  white_->setObjectName("white");
  (view.white ? white_ : black)->setChecked(true);
  sides->addWidget(black);
  sides->addWidget(white_);
  layout->addLayout(sides);
  auto* shapes = new QHBoxLayout;
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    shapes_[i] = new QCheckBox(tr(kShapeNames[i]));
    // The object names shape0 to shape6 follow the array index.
    shapes_[i]->setObjectName(QString("shape%1").arg(i));
    shapes_[i]->setChecked(view.shapes[i]);
    shapes->addWidget(shapes_[i]);
  }
  layout->addLayout(shapes);
  add_ok_cancel(*this, *layout);
}

FoulView ViewFoulDialog::chosen() const {
  FoulView view;
  view.white = white_->isChecked();
  for (std::size_t i = 0; i < shapes_.size(); ++i) view.shapes[i] = shapes_[i]->isChecked();
  return view;
}

}  // namespace gorvane::app
