// Every text the workbench shows, in each interface language: its dialogs
// and Qt's own (buttons, file, colour and font choosers, message boxes), the
// menus, toolbars, status bar and context menu, the messages of commands, and
// every entry of the translation files, and the messages of the core (files,
// codes, settings, the solver and the game clients) as the window shows
// them. A text left in the other language fails; the names of programs,
// files, settings, codes and the solver's terms (VCF, VCT, BM ...) are the
// same in both. Pictures of every dialog in both
// languages are written beside the test for a look by eye.

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolBar>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/command_table.h"
#include "app/comment_panel.h"
#include "app/core_text.h"
#include "app/dialogs/dialog_registry.h"
#include "app/main_window.h"
#include "app/translation.h"
#include "clients/game_menu.h"
#include "tests/clients/memory_desktop.h"
#include "engine/notation.h"
#include "engine/settings.h"
#include "library/code_page.h"
#include "library/library_file.h"
#include "library/text_codes.h"
#include "library/tree_code.h"

using namespace gorvane;
using namespace gorvane::app;

namespace {

enum : int { kSaveFound = 32938, kSaveFoundBranches = 33076, kHomePage = 32805 };

// Latin words a Chinese text may hold: names of programs, files, formats and
// codes, the solver's terms, keys and units.
const std::set<QString> kSameInBoth = {
    "Gorvane", "VCF", "VCT", "VC2", "VC3", "BM", "Rena", "RenLib", "Renlib", "Applet", "UBB", "LIB", "lib", "pos",
    "ren", "orc", "zjr", "sgf", "htm", "html", "txt", "rena", "ORC", "QQ", "Qt", "HTML", "ESC", "Alpha", "Unicode",
    "LRM", "RLM", "ZWJ", "ZWNJ", "ZWSP", "LRE", "RLE", "LRO", "RLO", "PDF", "LRI", "RLI", "FSI", "PDI", "K", "KB",
    "MB", "GB", "TB", "Ctrl", "Alt", "Shift", "x", "UTF", "BIG5", "EUC", "KR", "SHIFT_JIS", "WINDOWS", "MiB", "FFFD",
    "ASCII", "RenLib", "DISPLAY", "Xorg", "Xwayland", "XTest", "zh", "en"};

// The names of the settings, as the settings file spells them.
bool is_setting_name(const QString& word) {
  return std::any_of(kSettingFields.begin(), kSettingFields.end(),
                     [&](const SettingField& field) { return word == text_of(field.name); });
}

// The part of text in the other language: Latin words beyond the names
// above in Chinese (a word with a digit is a code, a square or a count), Han
// characters in English.
QString foreign(const QString& text, bool chinese) {
  QString plain = text;
  if (Qt::mightBeRichText(text)) {
    QTextDocument document;
    document.setHtml(text);
    plain = document.toPlainText();
  }
  plain.remove('&');  // mnemonics
  static const QRegularExpression path("\\S*/\\S*");
  plain.remove(path);  // files and addresses
  if (!chinese) {
    static const QRegularExpression han("\\p{Han}+");
    const QRegularExpressionMatch m = han.match(plain);
    return m.hasMatch() ? m.captured() : QString();
  }
  static const QRegularExpression word("[A-Za-z][A-Za-z0-9_]*");
  for (auto it = word.globalMatch(plain); it.hasNext();) {
    const QString w = it.next().captured();
    if (w.size() == 1 || kSameInBoth.contains(w) || is_setting_name(w) || w.contains(QRegularExpression("[0-9]")))
      continue;
    return w;
  }
  return {};
}

// The texts a widget and its children show.
QStringList texts_of(QWidget& root) {
  QStringList texts{root.windowTitle()};
  for (QLabel* label : root.findChildren<QLabel*>())
    if (label->isVisibleTo(&root)) texts << label->text();
  for (QAbstractButton* button : root.findChildren<QAbstractButton*>())
    if (button->isVisibleTo(&root)) texts << button->text() << button->toolTip();
  for (QGroupBox* box : root.findChildren<QGroupBox*>()) texts << box->title();
  return texts;
}

// Messages of the core, made as a user's files and entries make them: files
// missing, empty, of another kind or in the way, saves refused, codes,
// code pages, moves and settings that do not read.
std::vector<std::string> core_messages(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  fs::create_directories(dir);
  std::vector<std::string> messages;
  const auto file = [&](const char* name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return dir / name;
  };
  const auto take = [&](const std::string& error, const ReadReport& report) {
    if (!error.empty()) messages.push_back(error);
    messages.insert(messages.end(), report.problems.begin(), report.problems.end());
  };
  for (const fs::path& path :
       {dir / "missing.lib", dir, file("empty.lib", ""), file("short.lib", "abc"),
        file("text.lib", std::string(64, 'x')), file("notes.doc", "x"), file("empty.pos", ""),
        file("claims.pos", "\xff\x88"),
        fs::path(GORVANE_SHARED_DIR) / "corpus" / "shuxingge_opening_guide.lib"}) {
    PositionState position;
    LibraryFile library;
    ReadReport report;
    std::string error;
    open_file(position, library, path, report, error);
    take(error, report);
  }
  PositionState position;
  LibraryFile library;
  std::string error;
  gorvane::save(position, library, error);
  messages.push_back(error);
  gorvane::save_as(position, library, dir / "x.lib", error);
  messages.push_back(error);
  const std::vector<Square> game = {kCentre, Square(kCentre + 1)};
  play_game(position, game, error);
  for (const char* name : {"x.txt", "folder.lib"}) {
    fs::create_directory(dir / "folder.lib");
    error.clear();
    gorvane::save_as(position, library, dir / name, error);
    messages.push_back(error);
  }
  for (const std::string& code : {std::string(), std::string("8897zz"), std::string(2000, '8')}) {
    ReadReport report;
    error.clear();
    input_renju2002(position, code, report, error);
    take(error, report);
  }
  for (const std::string& code : {std::string("zz"), std::string(40000, 'a')}) {
    ReadReport report;
    error.clear();
    input_tree_code(position, code, report, error);
    take(error, report);
  }
  for (const char* name : {"X-99", "UTF-16"}) {
    error.clear();
    CodePage::named(name, error);
    messages.push_back(error);
  }
  for (const char* moves : {"h8 z99", "h8 h8"}) messages.push_back(parse_moves(moves).error);
  for (const fs::path& path : {dir, file("empty.reg", ""), file("garbage.reg", "garbage")}) {
    std::vector<std::string> problems;
    load_settings(path, problems);
    messages.insert(messages.end(), problems.begin(), problems.end());
  }
  Settings settings;
  for (const auto& [name, value] : {std::pair{"X1", "1"}, {"MaxLevel", "x"}, {"BoardTextBlackWin", "ab"}}) {
    error.clear();
    assign_setting(settings, name, value, error);
    messages.push_back(error);
  }
  return messages;
}

}  // namespace

class LanguagesTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  Settings settings_;

  // The interface in language, as the workbench installs it at start.
  static void use(const QByteArray& language) {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    std::vector<std::string> problems;
    install_translation(*qApp, language.toStdString(), problems);
    QVERIFY2(problems.empty(), problems.empty() ? "" : problems.front().c_str());
  }

  static void check(const QStringList& texts, const QString& where) {
    QFETCH(QByteArray, language);
    const bool chinese = language == "zh";
    for (const QString& text : texts) {
      const QString wrong = foreign(text, chinese);
      QVERIFY2(wrong.isEmpty(), qPrintable(QString("%1 [%2]: \"%3\" in \"%4\"").arg(where, language, wrong, text)));
    }
  }

  static void languages() {
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("Chinese") << QByteArray("zh");
    QTest::newRow("English") << QByteArray("en");
  }

  std::unique_ptr<MainWindow> window(QStringList& told) {
    auto w = std::make_unique<MainWindow>(settings_, dir_.filePath("settings.reg").toStdString(), TextEncoding());
    w->ask = [&told](const QString& question) {
      told << question;
      return QMessageBox::No;
    };
    w->tell = [&told](const QString& title, const QString& text, const QString& details) {
      told << title << text << details;
    };
    w->open_url = [](const QUrl&) { return false; };
    w->resize(900, 700);
    return w;
  }

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }
  void cleanupTestCase() { use(""); }

  void every_dialog_speaks_the_interface_language_data() { languages(); }
  void every_dialog_speaks_the_interface_language() {
    QFETCH(QByteArray, language);
    use(language);
    QWidget parent;
    for (const QString& name : dialog_names()) {
      const std::unique_ptr<QDialog> dialog = make_dialog(name, settings_, &parent);
      dialog->show();
      QStringList texts = texts_of(*dialog);
      for (QComboBox* box : dialog->findChildren<QComboBox*>())
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
      check(texts, name);
      // A picture for the eye, kept with the test's output.
      dialog->grab().save(QString("%1/language-%2-%3.png").arg(GORVANE_PICTURES_DIR, language, name));
    }
  }

  void qt_dialogs_speak_the_interface_language_data() { languages(); }
  void qt_dialogs_speak_the_interface_language() {
    QFETCH(QByteArray, language);
    use(language);
    QFileDialog files(nullptr, QString(), dir_.path());
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.show();
    QStringList texts = texts_of(files);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    texts << texts_of(files);
    check(texts, "QFileDialog");

    QMessageBox box(QMessageBox::Question, "Gorvane", "?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDetailedText("details");
    box.show();
    check(texts_of(box), "QMessageBox");

    QColorDialog colour;
    colour.setOption(QColorDialog::DontUseNativeDialog);
    colour.show();
    check(texts_of(colour), "QColorDialog");

    QFontDialog font;
    font.setOption(QFontDialog::DontUseNativeDialog);
    font.show();
    check(texts_of(font), "QFontDialog");

    QInputDialog input;
    input.setComboBoxItems({"GB18030", "UTF-8"});
    input.show();
    check(texts_of(input), "QInputDialog");
  }

  void the_window_speaks_the_interface_language_data() { languages(); }
  void the_window_speaks_the_interface_language() {
    QFETCH(QByteArray, language);
    use(language);
    QStringList told;
    const std::unique_ptr<MainWindow> w = window(told);
    w->show();
    QStringList texts;
    const std::function<void(QMenu&)> menu_texts = [&](QMenu& menu) {
      texts << menu.title();
      for (QAction* action : menu.actions()) {
        texts << action->text();
        if (action->menu()) menu_texts(*action->menu());
      }
    };
    for (QAction* action : w->menuBar()->actions()) menu_texts(*action->menu());
    // The game menu lives on its keys alone; its texts are listed all the same.
    for (const MenuEntry& menu : menus()) {
      texts << menu_text(menu.title);
      for (const CommandEntry& entry : menu.commands) texts << menu_text(entry.text) << menu_text(entry.submenu);
    }
    for (QToolBar* bar : w->findChildren<QToolBar*>()) {
      texts << bar->windowTitle();
      for (QAction* action : bar->actions()) texts << action->toolTip();
    }
    for (int pane = 0; pane < 8; ++pane) texts << w->status_text(pane);
    for (const ContextEntry& entry : context_menu()) texts << context_menu_text(entry.text);
    for (int box = CommentPanel::Title; box <= CommentPanel::CommentBox; ++box)
      texts << w->comments().text(CommentPanel::Box(box));
    texts << texts_of(*w->statusBar());
    check(texts, "window");
  }

  void messages_speak_the_interface_language_data() { languages(); }
  void messages_speak_the_interface_language() {
    QFETCH(QByteArray, language);
    use(language);
    QStringList told;
    const std::unique_ptr<MainWindow> w = window(told);
    // Every message the status bar shows meanwhile.
    QStringList shown;
    connect(w->statusBar(), &QStatusBar::messageChanged, [&shown](const QString& text) { shown << text; });
    // Commands with nothing to do, and a home page without a browser.
    for (int id : {kSaveFound, kSaveFoundBranches, kHomePage}) w->dispatch(id);
    QCOMPARE(told.size(), 3 * 3);
    // A library whose comment is cut on reading.
    const std::filesystem::path long_comment =
        std::filesystem::path(GORVANE_SHARED_DIR) / "corpus" / "shuxingge_opening_guide.lib";
    if (std::filesystem::exists(long_comment)) {
      QVERIFY(w->open_library(QString::fromStdString(long_comment.string())));
      QVERIFY(told.last().contains("255"));
    }
    w->dispatch(kFirstMove);
    QVERIFY(w->play_moves("h8"));
    told << w->comments().text(CommentPanel::CommentBox) << w->comments().text(CommentPanel::Info);
    for (int kind = 0; kind < 3; ++kind) told << MainWindow::code_prompt(MainWindow::CodeKind(kind));
    // A game command without a display says why it does nothing.
    w->dispatch(clients::kBlackStoneStart);
    QVERIFY(told.size() > 9 + 1);
    QVERIFY(!shown.isEmpty());
    check(told + shown, "messages");
  }

  void game_client_notes_speak_the_interface_language_data() { languages(); }
  void game_client_notes_speak_the_interface_language() {
    QFETCH(QByteArray, language);
    use(language);
    QStringList told;
    const std::unique_ptr<MainWindow> w = window(told);
    QStringList shown;
    connect(w->statusBar(), &QStatusBar::messageChanged, [&shown](const QString& text) { shown << text; });
    // A BlackStone window whose board keeps a stone that New does not clear.
    auto owned = std::make_unique<clients::testing::MemoryDesktop>();
    clients::testing::MemoryDesktop& desktop = *owned;
    const clients::WindowId top = desktop.add("BlackStone 3.7", {0, 0, 540, 440});
    const clients::WindowId board = desktop.add("", {50, 60, 410, 420}, top);
    clients::Image& image = desktop.surface(board);
    image.fill(5, 5, 19, 19, 0x000000);  // a black stone in the corner
    w->open_game_desktop = [&owned](std::string&) { return std::unique_ptr<clients::Desktop>(std::move(owned)); };
    w->dispatch(clients::kBlackStoneStart);
    for (int tick = 0; tick < 3; ++tick) w->game_menu().tick();
    QVERIFY(!shown.isEmpty());
    check(told + shown, "game client notes");
  }

  void core_messages_speak_the_interface_language_data() { languages(); }
  void core_messages_speak_the_interface_language() {
    QFETCH(QByteArray, language);
    use(language);
    const std::vector<std::string> messages = core_messages(dir_.filePath("core").toStdString());
    QVERIFY(messages.size() > 20);
    QStringList texts;
    for (const std::string& message : messages) {
      QVERIFY2(!message.empty(), "a failure without its message");
      texts << core_text(message);
    }
    check(texts, "core messages");
  }

  // Each wording of the core, its parts filled in, reads back as itself:
  // no other wording takes it over, its translation keeps every part, and a
  // part keeps what it holds.
  void every_core_wording_reads_back_data() { languages(); }
  void every_core_wording_reads_back() {
    QFETCH(QByteArray, language);
    use(language);
    for (const QString& wording : core_wordings()) {
      QString message = wording;
      QString expected = QCoreApplication::translate("CoreText", wording.toUtf8().constData());
      for (int n = 9; n >= 1; --n) {
        const QString part = QString("%%1").arg(n);
        QVERIFY2(message.contains(part) == expected.contains(part), qPrintable(wording + " / " + expected));
        message.replace(part, QString("h%1").arg(n));
        expected.replace(part, QString("h%1").arg(n));
      }
      const QString shown = core_text(message.toStdString());
      QCOMPARE(shown, expected);
      check({shown}, wording);
    }
  }

  // Each text in the sources has its translation: a text written in English
  // has a Chinese one, a text written in Chinese an English one.
  void the_translation_files_are_complete_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("gorvane_zh") << "gorvane_zh.ts" << QByteArray("zh");
    QTest::newRow("gorvane_en") << "gorvane_en.ts" << QByteArray("en");
    QTest::newRow("qt_zh") << "qt_zh.ts" << QByteArray("zh");
  }
  void the_translation_files_are_complete() {
    QFETCH(QString, file);
    QFETCH(QByteArray, language);
    QFile ts(QString(GORVANE_TRANSLATIONS_DIR) + "/" + file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString context, source;
    int messages = 0;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == u"name") {
        context = xml.readElementText();
      } else if (xml.name() == u"source") {
        source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      } else if (xml.name() == u"translation") {
        const bool unfinished = xml.attributes().value("type") == u"unfinished";
        const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        ++messages;
        const QString wrong = foreign(source, language == "zh");
        const QString where = QString("%1 %2: %3").arg(file, context, source);
        if (!wrong.isEmpty()) QVERIFY2(!unfinished && !translation.isEmpty(), qPrintable(where + ": not translated"));
        if (!unfinished && !translation.isEmpty())
          QVERIFY2(foreign(translation, language == "zh").isEmpty(), qPrintable(where + ": " + translation));
      }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 0);
  }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
