// Giving back the pages of bundled files: the files read the same afterwards,
// and resources that live in the heap (where dropping pages would zero them)
// are left alone.
#include "shell/app/resourcepages.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A binary resource file holding big.bin (256 KiB of a known pattern) under
// `prefix`.
QString packResources(const QTemporaryDir &dir, const QString &prefix, QByteArray *payload)
{
    payload->clear();
    for (int i = 0; i < 256 * 1024; ++i)
        payload->append(char('a' + (i * 7919) % 26));
    QFile big(dir.filePath(QStringLiteral("big.bin")));
    if (!big.open(QIODevice::WriteOnly) || big.write(*payload) != payload->size())
        return {};
    big.close();
    QFile qrc(dir.filePath(QStringLiteral("pack.qrc")));
    if (!qrc.open(QIODevice::WriteOnly))
        return {};
    qrc.write(
        QStringLiteral("<RCC><qresource prefix=\"%1\"><file>big.bin</file></qresource></RCC>").arg(prefix).toUtf8());
    qrc.close();
    const QString out = dir.filePath(QStringLiteral("pack.rcc"));
    QProcess rcc;
    rcc.setWorkingDirectory(dir.path());
    rcc.start(QStringLiteral(PLOQ_RCC),
              {QStringLiteral("--binary"), QStringLiteral("--no-compress"), QStringLiteral("pack.qrc"),
               QStringLiteral("-o"), out});
    if (!rcc.waitForFinished(30000) || rcc.exitCode() != 0)
        return {};
    return out;
}
}

class TestResourcePages : public QObject
{
    Q_OBJECT

private slots:
    void bundledFilesReadTheSameAfterwards();
    void mappedResourceFileIsReleased();
    void resourcesInTheHeapAreLeftAlone();
};

void TestResourcePages::bundledFilesReadTheSameAfterwards()
{
    // The program's own script sources and fonts, as the application gives
    // them back once its window has settled.
    const QStringList folders {QStringLiteral(":/ploq/mathjax"), QStringLiteral(":/ploq/fonts")};
    QHash<QString, QByteArray> before;
    for (const QString &path :
         {QStringLiteral(":/ploq/mathjax/es5/core.js"), QStringLiteral(":/ploq/mathjax/es5/output/svg/fonts/tex.js"),
          QStringLiteral(":/ploq/fonts/Manrope-Regular.ttf")}) {
        before.insert(path, QCryptographicHash::hash(contents(path), QCryptographicHash::Sha256));
        QVERIFY2(contents(path).size() > 4096, qPrintable(path));
    }
    QVERIFY(ploq::shell::releaseResourcePages(folders) > 0);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(QCryptographicHash::hash(contents(it.key()), QCryptographicHash::Sha256), it.value());
}

void TestResourcePages::mappedResourceFileIsReleased()
{
    QTemporaryDir dir;
    QByteArray payload;
    const QString rcc = packResources(dir, QStringLiteral("/mapped"), &payload);
    QVERIFY(!rcc.isEmpty());
    // Registered by file name, the resource file is mapped read-only.
    QVERIFY(QResource::registerResource(rcc));
    QCOMPARE(contents(QStringLiteral(":/mapped/big.bin")), payload);

    QVERIFY(ploq::shell::releaseResourcePages({QStringLiteral(":/mapped")}) >= 200 * 1024);
    QCOMPARE(contents(QStringLiteral(":/mapped/big.bin")), payload);
    QVERIFY(QResource::unregisterResource(rcc));
}

void TestResourcePages::resourcesInTheHeapAreLeftAlone()
{
    QTemporaryDir dir;
    QByteArray payload;
    const QString rcc = packResources(dir, QStringLiteral("/heap"), &payload);
    QVERIFY(!rcc.isEmpty());
    // Registered from memory, the resource lives in this heap buffer.
    const QByteArray data = contents(rcc);
    QVERIFY(!data.isEmpty());
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    QVERIFY(QResource::registerResource(bytes));

    QCOMPARE(ploq::shell::releaseResourcePages({QStringLiteral(":/heap")}), 0);
    QCOMPARE(contents(QStringLiteral(":/heap/big.bin")), payload);
    QVERIFY(QResource::unregisterResource(bytes));
}

PLOQ_TEST_MAIN(TestResourcePages)
#include "tst_resourcepages.moc"
