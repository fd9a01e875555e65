// The desktop integration files pass the freedesktop validators, and
// `cmake --install` puts the program and those files where desktops look.
#include "testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

namespace {
// The source folder is compiled in, so the checks work from whatever directory the test is started
// in.
const QString kSource = QStringLiteral(PLOQ_SOURCE_DIR);
const QString kAppId = QStringLiteral("app.ploq.Ploq");

struct Run
{
    // Stays -1 unless the program ran and exited normally, so a check for 0 also fails on a
    // missing tool, a timeout or a crash.
    int code = -1;
    QString output;
};

// Runs a program to its end and returns its exit code with stdout and stderr merged, so a failed
// check can print everything the tool said. It blocks for at most 90 seconds; a program that can't
// start or takes longer gives the default Run, with code -1 and no output.
Run run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(90000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}
}

class TestDesktopFiles : public QObject
{
    Q_OBJECT

private slots:
    void desktopEntryValidates();
    void metainfoValidates();
    void installPutsEverythingInPlace();
};

void TestDesktopFiles::desktopEntryValidates()
{
    const QString entry = kSource + QStringLiteral("/resources/desktop/") + kAppId + QStringLiteral(".desktop");
    const Run r = run(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY2(r.code == 0, qPrintable(r.output));
    // The output is searched as well as the exit code, so a mere warning also fails the test.
    QVERIFY2(!r.output.contains(QStringLiteral("error")) && !r.output.contains(QStringLiteral("warning")),
             qPrintable(r.output));
    // The entry names the installed icon and binary.
    QSettings ini(entry, QSettings::IniFormat);
    // A desktop entry has INI syntax, so QSettings can read its keys from the "Desktop Entry"
    // group.
    ini.beginGroup(QStringLiteral("Desktop Entry"));
    QCOMPARE(ini.value(QStringLiteral("Icon")).toString(), kAppId);
    // An exact match: a path or an argument such as "ploq %u" would fail.
    QCOMPARE(ini.value(QStringLiteral("Exec")).toString(), QStringLiteral("ploq"));
}

void TestDesktopFiles::metainfoValidates()
{
    const QString metainfo = kSource + QStringLiteral("/resources/desktop/") + kAppId + QStringLiteral(".metainfo.xml");
    // With --no-net the result doesn't depend on a connection or on remote servers.
    const Run r
        = run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
    QVERIFY2(r.code == 0, qPrintable(r.output));
    // Multiline mode lets ^ match at the start of each output line, so an "E:" or "W:" line is
    // caught wherever it stands.
    QVERIFY2(!r.output.contains(QRegularExpression(QStringLiteral("^[EW]:"), QRegularExpression::MultilineOption)),
             qPrintable(r.output));
}

void TestDesktopFiles::installPutsEverythingInPlace()
{
    QTemporaryDir prefix;
    // Installs from the existing build tree into a temporary prefix, leaving the system untouched.
    // "Unspecified" is CMake's name for install rules without a component, so rules assigned to
    // another component are left out.
    const Run r = run(QStringLiteral("cmake"),
                      {QStringLiteral("--install"), QStringLiteral(PLOQ_BINARY_DIR), QStringLiteral("--component"),
                       QStringLiteral("Unspecified"), QStringLiteral("--prefix"), prefix.path()});
    QVERIFY2(r.code == 0, qPrintable(r.output));
    const QDir root(prefix.path());
    const QStringList expected {
        QStringLiteral("bin/ploq"),
        QStringLiteral("share/applications/") + kAppId + QStringLiteral(".desktop"),
        QStringLiteral("share/icons/hicolor/scalable/apps/") + kAppId + QStringLiteral(".svg"),
        QStringLiteral("share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"),
        QStringLiteral("share/doc/Ploq/licenses/lucide-static.txt"),
        QStringLiteral("share/doc/Ploq/licenses/devicon.txt"),
        QStringLiteral("share/doc/Ploq/licenses/LICENSE-Manrope.txt"),
    };
    // Each path is relative to the prefix and doubles as the failure message, so a failure names
    // the first missing file.
    for (const QString &path : expected)
        QVERIFY2(QFileInfo::exists(root.filePath(path)), qPrintable(path));
    // Existence alone would not show that the program kept its execute permission.
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("bin/ploq"))).isExecutable());
    // The installed entry still validates where it lies.
    const Run v = run(QStringLiteral("desktop-file-validate"),
                      {root.filePath(QStringLiteral("share/applications/") + kAppId + QStringLiteral(".desktop"))});
    QVERIFY2(v.code == 0, qPrintable(v.output));
}

PLOQ_TEST_MAIN(TestDesktopFiles)
#include "tst_desktopfiles.moc"
