#pragma once

// "Gorvane-View Foul": which side's shapes to show and which shapes. The
// choice is kept by the window for the next opening; nothing else reads it.

#include <QDialog>
#include <array>

class QCheckBox;
class QRadioButton;

namespace gorvane::app {

struct FoulView {
  // The shapes in the order of the dialog: forbidden, five, four, closed
  // four, three, closed three, two.
  static constexpr int kShapes = 7;
  bool white = false;
  std::array<bool, kShapes> shapes{};

  bool operator==(const FoulView&) const = default;
};

class ViewFoulDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ViewFoulDialog(const FoulView& view, QWidget* parent = nullptr);

  FoulView chosen() const;

 private:
  QRadioButton* white_ = nullptr;
  std::array<QCheckBox*, FoulView::kShapes> shapes_{};
};

}  // namespace gorvane::app
