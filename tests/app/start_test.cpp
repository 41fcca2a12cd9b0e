// What the start decides before any window: the interface language from the
// setting and the user's languages, and the desktop entry that makes this
// program the one for .lib files, wherever it lives.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/desktop_entry.h"
#include "app/translation.h"

namespace gorvane::app {

// Checks two pure start-up choices through their functions alone, so no widget is created and the
// runner below needs no window system.
class StartTest : public QObject {
  Q_OBJECT

 private slots:
  void interface_language_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("languages");
    // An empty setting leaves the choice to the user's languages: the first Chinese or English
    // entry in the list decides, so French then Chinese gives Chinese, and a list with neither
    // gives English; a non-empty setting must be exactly "zh" or "en".
    QTest::addColumn<int>("chosen");  // -1: the setting is refused
    const int zh = int(InterfaceLanguage::Chinese);
    const int en = int(InterfaceLanguage::English);
    QTest::newRow("Chinese locale") << "" << QStringList{"zh-CN", "zh"} << zh;
    QTest::newRow("Taiwanese, then English") << "" << QStringList{"zh-TW", "en"} << zh;
    QTest::newRow("French, then Chinese") << "" << QStringList{"fr-FR", "zh-CN"} << zh;
    QTest::newRow("English before Chinese") << "" << QStringList{"en-GB", "zh-CN"} << en;
    QTest::newRow("German only") << "" << QStringList{"de-DE"} << en;
    QTest::newRow("C locale") << "" << QStringList{"C"} << en;
    QTest::newRow("none") << "" << QStringList{} << en;
    QTest::newRow("zh over an English locale") << "zh" << QStringList{"en-US"} << zh;
    QTest::newRow("en over a Chinese locale") << "en" << QStringList{"zh-CN"} << en;
    QTest::newRow("unknown") << "fr" << QStringList{"zh-CN"} << -1;
    QTest::newRow("case matters") << "EN" << QStringList{"zh-CN"} << -1;
  }
  void interface_language() {
    QFETCH(QString, setting);
    QFETCH(QStringList, languages);
    QFETCH(int, chosen);
    // A refused setting comes back empty, folded here into -1 so one integer column covers both
    // outcomes.
    const std::optional<InterfaceLanguage> language = chosen_language(setting.toStdString(), languages);
    QCOMPARE(language ? int(*language) : -1, chosen);
  }

  void exec_line_quotes_the_program_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");  // empty: refused
    // Rows expect the path in double quotes, with each of ", $, ` and backslash escaped by a
    // backslash that is then doubled again, so one backslash in the path becomes four in the file;
    // % becomes %% and a newline is refused.
    QTest::newRow("plain") << "/opt/gorvane/gorvane" << "Exec=\"/opt/gorvane/gorvane\" %f";
    QTest::newRow("blank") << "/home/a b/gorvane" << "Exec=\"/home/a b/gorvane\" %f";
    QTest::newRow("quoting characters") << "/x/\"$`/g" << "Exec=\"/x/\\\\\"\\\\$\\\\`/g\" %f";
    QTest::newRow("backslash") << "/x\\y/g" << "Exec=\"/x\\\\\\\\y/g\" %f";
    QTest::newRow("percent") << "/100%/g" << "Exec=\"/100%%/g\" %f";
    QTest::newRow("newline") << "/x\ny/g" << "";
  }
  void exec_line_quotes_the_program() {
    QFETCH(QString, program);
    QFETCH(QString, exec);
    // The temporary folder stands for the data directory, so the entry lands in its applications
    // folder and is removed afterwards.
    QTemporaryDir home;
    const std::filesystem::path data = home.path().toStdString();
    QCOMPARE(associate_library_files(program.toStdString(), data), !exec.isEmpty());
    // A refused program must make the call return false, and no file is then examined.
    if (exec.isEmpty()) return;
    QFile entry(QString::fromStdString((data / "applications" / "gorvane.desktop").string()));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
    // Exactly one Exec line may exist, and it must match the expected quoting.
    QCOMPARE(lines.filter(QRegularExpression("^Exec=")), QStringList{exec});
    QVERIFY(lines.contains("MimeType=application/x-renlib;"));
  }
};

}  // namespace gorvane::app

QTEST_GUILESS_MAIN(gorvane::app::StartTest)
#include "start_test.moc"
