#pragma once

// "Gorvane-About": what the program is, its version date and two links that
// open in the desktop's browser.

#include <QDialog>
#include <QUrl>

namespace gorvane::app {

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);

  // The product's home page, also opened by "主页".
  static QUrl home_page();
};

}  // namespace gorvane::app
