/*
 * Builds the About box as a column: a description, the version date, two clickable links and an OK
 * button that accepts the dialog.
 */
#include "app/dialogs/about_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace gorvane::app {
namespace {

// The version date the settings file is keyed by.
constexpr const char* kVersionDate = QT_TRANSLATE_NOOP("gorvane::app::AboutDialog", "July 30, 2006");
constexpr const char* kHomePage = "https://github.com/gorvane/gorvane";
constexpr const char* kRulesPage = "https://www.renju.net/rules/";

// The URL and the text are HTML-escaped before they are placed in the anchor, so that characters
// like & or < cannot break the markup.
QLabel* link(const QString& name, const QString& url, const QString& text) {
  auto* label = new QLabel(QString("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), text.toHtmlEscaped()));
  label->setObjectName(name);
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::TextBrowserInteraction);
  // Following the link hands the URL to the desktop through QDesktopServices instead of emitting
  // linkActivated for the dialog to handle.
  label->setOpenExternalLinks(true);
  return label;
}

}  // namespace

QUrl AboutDialog::home_page() { return QUrl(kHomePage); }

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Gorvane-About"));
  auto* layout = new QVBoxLayout(this);
  auto* name =
      new QLabel(tr("Gorvane, a Renju workbench: a game-record library, a VCF and VCT solver and "
                    "automatic library building."));
  name->setWordWrap(true);
  layout->addWidget(name);
  // tr looks up kVersionDate in this class's context, which is the same context the
  // QT_TRANSLATE_NOOP above registered it under.
  auto* version = new QLabel(tr(kVersionDate));
  version->setObjectName("version");
  layout->addWidget(version);
  layout->addWidget(link("homePage", kHomePage, tr("Gorvane home page")));
  layout->addWidget(link("rulesPage", kRulesPage, tr("The rules of Renju")));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

}  // namespace gorvane::app
